#include "profiles/PlayerFiles.h"

#include <optional>
#include <vector>

#include "core/TGame.h"
#include "gfx/TGameText.h"
#include "platform/Files.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/NamePrompt.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/QVProfile.h"
#include "profiles/RunningGame.h"
#include "util/ccErrors.h"

int OverrideSaveShit = 0;
std::string PlayerFileProblem;

namespace {

std::string PlayerPath(const QVProfile& profile, const std::string& extension) {
  return Game->ProfilePath + profile.Name + extension;
}

void WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (!platform::writeFileAtomic(path, bytes))
    ccRunTimeError(GameText->FindString("Could Not Create File") + path + "'", 1);
}

std::vector<std::string> ReadPhrases(const std::string& path) {
  const std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
  return bytes ? ReadPlayerPhr(*bytes) : std::vector<std::string>{};
}

// The player's file is missing (or was moved aside): it is written at once
// with no game in progress, the record held now and every category on, as a
// new player starts.
int WriteFirstFile(QVProfile& profile) {
  TSaveData& data = *profile.savedata;
  if (!data.previousPhrases) data.previousPhrases = std::make_shared<std::vector<std::string>>();
  CategoriesEnabled.fill(1);
  data.savenew = 1;
  profile.Save();
  data.savenew = 0;
  return 0;
}

// A damaged ".dat": said, kept aside as name + ".dat.bad" and begun afresh.
int StartAfresh(QVProfile& profile, const std::string& datPath) {
  PlayerFileProblem = GameText->FindString("Corrupt Save Game");
  // Should it not move, the fresh file replaces it.
  platform::renameFile(datPath, datPath + ".bad");
  TSaveData& data = *profile.savedata;
  data.numPhrasesSolved = 0;
  data.numWords = 0;
  data.numPhrasesFailed = 0;
  data.longestWord.clear();
  data.bestWord.clear();
  data.averageWordLength = 0.0f;
  data.currentRound = 0;
  data.totalRounds = 0;
  data.triesLeft = 0;
  data.currentScore = 0;
  // The played phrases are a file of their own and still good.
  data.previousPhrases =
      std::make_shared<std::vector<std::string>>(ReadPhrases(PlayerPath(profile, ".phr")));
  return WriteFirstFile(profile);
}

}  // namespace

int SaveProfile() {
  const std::shared_ptr<QVProfile> profile = currentProfile;
  if (!profile || !profile->savedata) return 1;
  // A name that cannot be a file name, or a player deleted in the chooser,
  // is never written.
  if (IsValidPlayerName(profile->Name) == 0 || profile->Deleted != 0) return 1;
  TSaveData& data = *profile->savedata;
  const std::string datPath = PlayerPath(*profile, ".dat");
  const int running = RunningGame.IsRunning();
  if (ccFileExists(datPath) != 0 && OverrideSaveShit == 0 &&
      (running == 0 || RunningGame.EarnedScore() == 0))
    return 1;

  TPlayerDat dat;
  if (running != 0 && data.savenew == 0 && RunningGame.Capture) {
    dat.gameForm = 1;
    dat.game = RunningGame.Capture();
  }
  dat.categories = CategoriesEnabled;
  dat.averageWordLength = data.averageWordLength;
  dat.bestWord = data.bestWord;
  dat.longestWord = data.longestWord;
  dat.savedScore = data.currentScore;
  dat.numPhrasesFailed = data.numPhrasesFailed;
  dat.numPhrasesSolved = data.numPhrasesSolved;
  dat.numWords = data.numWords;
  dat.currentRound = data.currentRound;
  dat.totalRounds = data.totalRounds;
  dat.triesLeft = data.triesLeft;

  if (!data.previousPhrases) data.previousPhrases = std::make_shared<std::vector<std::string>>();
  // The phrases first: a ".dat" on disk always has its ".phr" beside it.
  WriteWhole(PlayerPath(*profile, ".phr"), WritePlayerPhr(*data.previousPhrases));
  WriteWhole(datPath, WritePlayerDat(dat));
  return 1;
}

int LoadProfile() {
  const std::shared_ptr<QVProfile> profile = currentProfile;
  if (!profile || !profile->savedata) return 0;
  TSaveData& data = *profile->savedata;
  if (IsValidPlayerName(profile->Name) == 0) {
    if (!data.previousPhrases) data.previousPhrases = std::make_shared<std::vector<std::string>>();
    return 0;
  }
  const std::string datPath = PlayerPath(*profile, ".dat");
  const std::optional<std::vector<uint8_t>> bytes = platform::readFile(datPath);
  if (!bytes) return WriteFirstFile(*profile);
  TPlayerDat dat;
  if (ReadPlayerDat(*bytes, dat) == 0) return StartAfresh(*profile, datPath);

  if (RunningGame.IsRunning() != 0 && RunningGame.Restore) RunningGame.Restore(dat.game);
  data.previousPhrases =
      std::make_shared<std::vector<std::string>>(ReadPhrases(PlayerPath(*profile, ".phr")));
  CategoriesEnabled = dat.categories;
  data.averageWordLength = dat.averageWordLength;
  data.bestWord = dat.bestWord;
  data.longestWord = dat.longestWord;
  data.numPhrasesFailed = dat.numPhrasesFailed;
  data.numPhrasesSolved = dat.numPhrasesSolved;
  data.numWords = dat.numWords;
  // The score row, not the saved-score row: it is what a continued game shows.
  data.currentScore = dat.game.score;
  data.currentRound = dat.currentRound;
  data.totalRounds = dat.totalRounds;
  data.triesLeft = dat.triesLeft;
  return 1;
}

int CustomDeleteProfile(QVPlayerManager&) { return 0; }
