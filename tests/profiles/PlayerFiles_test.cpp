// The current player's files on disk: when a save writes and what, what a
// load takes from them, a missing or damaged file, and the write itself.
#include "profiles/PlayerFiles.h"

#include "ProfilesFixture.h"
#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/QVProfile.h"
#include "profiles/RunningGame.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Fixture for the current player's files. makeCurrent, runGame, captured and restored come from
// ProfilesTest.
class PlayerFilesTest : public ProfilesTest {
 protected:
  // Anna's record as a game left it.
  void playedSome() {
    // This writes through currentProfile->savedata, so it needs a current player with a record, as
    // makeCurrent sets up. Category 3 is switched off so a later load can show it restored.
    TSaveData& data = *currentProfile->savedata;
    data.numWords = 9;
    data.bestWord = "zephyr";
    data.longestWord = "starlight";
    data.averageWordLength = 5.25f;
    data.currentRound = 2;
    data.totalRounds = 10;
    data.triesLeft = 13;
    data.previousPhrases = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"first phrase", "second phrase"});
    CategoriesEnabled.fill(1);
    CategoriesEnabled[3] = 0;
  }
  // This reads Anna.dat and expects it to parse. A failed parse is reported, and the default
  // record is returned.
  TPlayerDat annasFile() {
    TPlayerDat dat;
    EXPECT_EQ(ReadPlayerDat(Bytes(readProfileFile("Anna.dat")), dat), 1);
    return dat;
  }
  // The save below writes "hidden words" and these scores, so the saved game is taken from
  // `captured`. scoreadder 15 makes the stored score 200 + 15 = 215.
  void captureSmallBoard() {
    captured = TSavedGame{};
    captured.currentMode = 1;
    captured.cells.assign(16, TSavedGame::Cell{3, 1, 0, 2});
    captured.phrase = "hidden words";
    captured.quote = "line one\r\nline two";
    captured.numQuoteLines = 1;
    captured.score = 200;
    captured.scoreadder = 15;
    captured.roundScore = 40;
  }
};

// A name with no files loads as 0 and gets a blank 1165-byte .dat and an empty .phr. savenew is
// cleared and the phrase list is set but empty. The categories, cleared first, all come back on.
TEST_F(PlayerFilesTest, ANewPlayersFirstLoadWritesItsFiles) {
  makeCurrent("Anna");
  CategoriesEnabled.fill(0);
  EXPECT_EQ(LoadProfile(), 0);
  EXPECT_EQ(readProfileFile("Anna.dat").size(), 1165u);
  EXPECT_EQ(readProfileFile("Anna.phr"), std::string(4, '\0'));
  EXPECT_EQ(currentProfile->savedata->savenew, 0);
  ASSERT_TRUE(currentProfile->savedata->previousPhrases);
  EXPECT_TRUE(currentProfile->savedata->previousPhrases->empty());
  // A file made for a name without one starts with every category, as a
  // created player does.
  for (int on : CategoriesEnabled) EXPECT_EQ(on, 1);
  for (int on : annasFile().categories) EXPECT_EQ(on, 1);
  EXPECT_TRUE(PlayerFileProblem.empty());
}

// SaveProfile returns 1 in every case here. Whether it writes depends on the running game's score
// and on OverrideSaveShit.
TEST_F(PlayerFilesTest, AnExistingFileIsOnlyReplacedByAGameWithAScoreOrAForcedSave) {
  makeCurrent("Anna");
  LoadProfile();
  const std::string blank = readProfileFile("Anna.dat");
  playedSome();

  // No game, no override: nothing at all is written, not even the phrases.
  EXPECT_EQ(SaveProfile(), 1);
  EXPECT_EQ(readProfileFile("Anna.dat"), blank);
  EXPECT_EQ(readProfileFile("Anna.phr"), std::string(4, '\0'));

  // A game that has earned no points is not saved.
  captureSmallBoard();
  runGame(0);
  EXPECT_EQ(SaveProfile(), 1);
  EXPECT_EQ(readProfileFile("Anna.dat"), blank);

  // A game with a score is saved in the game form.
  runGame(200);
  SaveProfile();
  TPlayerDat dat = annasFile();
  EXPECT_EQ(dat.game.currentMode, 1);
  EXPECT_EQ(dat.game.cells.size(), 16u);
  EXPECT_EQ(dat.game.phrase, "hidden words");
  EXPECT_EQ(dat.game.quote, "line one\r\nline two");
  // 215 is the captured score 200 plus scoreadder 15.
  EXPECT_EQ(dat.game.score, 215);
  EXPECT_EQ(dat.game.roundScore, 40);
  EXPECT_EQ(dat.numWords, 9);
  EXPECT_EQ(dat.categories[3], 0);
  EXPECT_EQ(ReadPlayerPhr(Bytes(readProfileFile("Anna.phr"))),
            (std::vector<std::string>{"first phrase", "second phrase"}));

  // The forced save without a game blanks the game in progress.
  RunningGame = TRunningGame{};
  OverrideSaveShit = 1;
  SaveProfile();
  dat = annasFile();
  EXPECT_EQ(dat.game.phrase, "0");
  EXPECT_EQ(dat.game.score, 0);
  EXPECT_EQ(dat.game.roundScore, 0);
  EXPECT_EQ(dat.numWords, 9);
  // The file is the blank form's size plus 6 and 9, the lengths of "zephyr" and "starlight" that
  // playedSome set.
  EXPECT_EQ(readProfileFile("Anna.dat").size(), 1165u + 6 + 9);
}

// The game is saved, then RunningGame is reset before reloading. The record comes back with
// categories set from the file, overriding the fill(1), and no game is restored.
TEST_F(PlayerFilesTest, LoadingWithoutAGameTakesTheRecordAndSkipsTheGame) {
  makeCurrent("Anna");
  LoadProfile();
  playedSome();
  captureSmallBoard();
  runGame(200);
  SaveProfile();

  RunningGame = TRunningGame{};
  makeCurrent("Anna");
  CategoriesEnabled.fill(1);
  EXPECT_EQ(LoadProfile(), 1);
  const TSaveData& data = *currentProfile->savedata;
  EXPECT_EQ(data.numWords, 9);
  EXPECT_EQ(data.bestWord, "zephyr");
  EXPECT_EQ(data.longestWord, "starlight");
  EXPECT_FLOAT_EQ(data.averageWordLength, 5.25f);
  EXPECT_EQ(data.currentRound, 2);
  EXPECT_EQ(data.totalRounds, 10);
  EXPECT_EQ(data.triesLeft, 13);
  EXPECT_EQ(data.currentScore, 215) << "the score row, shown score plus running points";
  EXPECT_EQ(CategoriesEnabled[3], 0);
  EXPECT_EQ(*data.previousPhrases, (std::vector<std::string>{"first phrase", "second phrase"}));
  EXPECT_TRUE(restored.empty());
}

// runGame(0) before the load means a round is running, so the load hands the saved game to
// `restored`, once.
TEST_F(PlayerFilesTest, LoadingIntoARunningRoundRestoresTheGame) {
  makeCurrent("Anna");
  LoadProfile();
  playedSome();
  captureSmallBoard();
  runGame(200);
  SaveProfile();

  makeCurrent("Anna");
  runGame(0);
  EXPECT_EQ(LoadProfile(), 1);
  ASSERT_EQ(restored.size(), 1u);
  const TSavedGame& game = restored.front();
  EXPECT_EQ(game.currentMode, 1);
  EXPECT_EQ(game.cells.size(), 16u);
  EXPECT_EQ(game.cells[5].letter, 3);
  EXPECT_EQ(game.cells[5].star, 2);
  EXPECT_EQ(game.phrase, "hidden words");
  EXPECT_EQ(game.quote, "line one\r\nline two");
  EXPECT_EQ(game.score, 215);
  EXPECT_EQ(game.roundScore, 40);
  EXPECT_EQ(currentProfile->savedata->currentScore, 215);
}

// For each damaged .dat, the load returns 0 and reports the problem. It moves the bytes to
// Anna.dat.bad and writes a fresh file. The record is reset (numWords goes from 4 to 0), but the
// phrases are still read from the intact .phr.
TEST_F(PlayerFilesTest, ADamagedFileIsSaidMovedAsideAndThePlayerStartsAfresh) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8)},
      {"wrong marker", std::string(1165, '\x05')},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeProfileFile("Anna.dat", c.bytes);
    writeProfileFile("Anna.phr", std::string("\x01\x00\x00\x00kept phrase\r\n", 17));
    makeCurrent("Anna");
    currentProfile->savedata->numWords = 4;
    PlayerFileProblem.clear();
    restored.clear();
    runGame(0);
    EXPECT_EQ(LoadProfile(), 0);
    EXPECT_EQ(PlayerFileProblem, Text("Corrupt Save Game"));
    EXPECT_EQ(readProfileFile("Anna.dat.bad"), c.bytes);
    EXPECT_EQ(readProfileFile("Anna.dat").size(), 1165u) << "a fresh file";
    EXPECT_TRUE(restored.empty()) << "no game is restored from it";
    const TSaveData& data = *currentProfile->savedata;
    EXPECT_EQ(data.numWords, 0);
    EXPECT_EQ(*data.previousPhrases, std::vector<std::string>{"kept phrase"});
    for (int on : CategoriesEnabled) EXPECT_EQ(on, 1);

    // The next start reads the fresh file without a word.
    RunningGame = TRunningGame{};
    PlayerFileProblem.clear();
    makeCurrent("Anna");
    EXPECT_EQ(LoadProfile(), 1);
    EXPECT_TRUE(PlayerFileProblem.empty());
  }
}

// Only the two files remain after the write, with no execute bits and no write bit for others.
TEST_F(PlayerFilesTest, FilesAreWrittenWholeWithTheUsersPermissions) {
  makeCurrent("Anna");
  LoadProfile();
  EXPECT_EQ(profileFolder(), (std::vector<std::string>{"Anna.dat", "Anna.phr"}))
      << "no temporary file is left";
  for (const char* file : {"Anna.dat", "Anna.phr"}) {
    EXPECT_EQ(profileFileMode(file) & 0111u, 0u) << file << " is not executable";
    EXPECT_EQ(profileFileMode(file) & 0002u, 0u) << file << " is not writable by all";
  }
}

TEST_F(PlayerFilesTest, AFileThatCannotBeWrittenIsFatalAndTheOldOneStays) {
  makeCurrent("Anna");
  LoadProfile();
  const std::string before = readProfileFile("Anna.dat");
  // The phrases are written first: when they cannot be, the ".dat" keeps
  // what it held.
  platform::deleteFile(profiles + "Anna.phr");
  platform::createDir(profiles + "Anna.phr");
  OverrideSaveShit = 1;
  try {
    SaveProfile();
    FAIL() << "no report";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(std::string(error.what()), Text("Could Not Create File") + profiles + "Anna.phr'");
  }
  EXPECT_EQ(readProfileFile("Anna.dat"), before);
}

// These names cannot be file names. Save returns 1 and load returns 0, but the record still gets a
// phrase list. Nothing is written in the folder, nor above it where "../Anna" would land.
TEST_F(PlayerFilesTest, NoFileIsTouchedUnderANameThatIsNoFileName) {
  for (const char* name : {"", "..", "../Anna", "a/b"}) {
    makeCurrent(name);
    OverrideSaveShit = 1;
    EXPECT_EQ(SaveProfile(), 1);
    EXPECT_EQ(LoadProfile(), 0);
    EXPECT_TRUE(currentProfile->savedata->previousPhrases);
  }
  EXPECT_TRUE(profileFolder().empty());
  EXPECT_EQ(platform::fileType(dir.path() + "Anna.dat"), platform::FileType::None);
}

// With no current player, or a player with no record, save returns 1 and load returns 0. Nothing
// is written even when the save is forced.
TEST_F(PlayerFilesTest, WithoutAPlayerOrRecordNothingHappens) {
  EXPECT_EQ(SaveProfile(), 1);
  EXPECT_EQ(LoadProfile(), 0);
  makeCurrent("Anna");
  currentProfile->savedata = nullptr;
  OverrideSaveShit = 1;
  EXPECT_EQ(SaveProfile(), 1);
  EXPECT_EQ(LoadProfile(), 0);
  EXPECT_TRUE(profileFolder().empty());
}

// Deleted = 1 stops Save from writing the file again. Load clears Deleted and writes the player as
// new.
TEST_F(PlayerFilesTest, ADeletedCurrentPlayerIsNotWrittenAgainUntilLoaded) {
  makeCurrent("Anna");
  currentProfile->Load();
  platform::deleteFile(profiles + "Anna.dat");
  currentProfile->Deleted = 1;
  currentProfile->Save();  // as the program's end does
  EXPECT_FALSE(profileFileExists("Anna.dat"));
  // Chosen again (or created again), the player is written as new.
  currentProfile->Load();
  EXPECT_EQ(currentProfile->Deleted, 0);
  EXPECT_TRUE(profileFileExists("Anna.dat"));
}

// Anna.dat is missing, so Anna is new, and the load writes an empty phrase list over the leftover
// one.
TEST_F(PlayerFilesTest, ThePhrasesOfAnEarlierPlayerOfTheNameAreReplaced) {
  writeProfileFile("Anna.phr", std::string("\x01\x00\x00\x00old\r\n", 9));
  makeCurrent("Anna");
  LoadProfile();
  EXPECT_EQ(readProfileFile("Anna.phr"), std::string(4, '\0'));
}

}  // namespace
