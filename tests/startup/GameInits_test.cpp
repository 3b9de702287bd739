// Start-up from the game object to the title screen, and the ways it fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "game/round/TPhraseCategory.h"
#include "game/round/TWordList.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gui/TLoadingBar.h"
#include "gui/TMousePointer.h"
#include "platform/Files.h"
#include "startup/GameInits.h"
#include "startup/LoadData.h"
#include "startup/QVLoadingScreen.h"
#include "startup/StartupFixture.h"
#include "startup/pakfile/PakWriter.h"
#include "startup/pakfile/TPakFile.h"
#include "startup/pakfile/TPakFileManager.h"
#include "util/ccStrings.h"

namespace {

class GameInitsTest : public startuptest::StartupFixture {
 protected:
  void TearDown() override {
    phrases.clear();
    pakManager = nullptr;
    ResourcesPath.clear();
    StartupFixture::TearDown();
  }
  // The shipped archive less one item.
  std::string ArchiveWithout(const std::string& item) {
    auto pak = TPakFile::Create(std::string(QUILL_SHARE_DIR) + "/data/resources/data.pak");
    std::vector<PakEntry> entries;
    for (const auto& it : pak->Items)
      if (it->Name != item) entries.push_back({it->Name, it->Data, it->VarType});
    auto bytes = PakWrite(entries);
    return std::string(bytes.begin(), bytes.end());
  }
  // The text-table entry as the data set words it.
  static std::string TextEntry(const std::string& key) {
    auto lines = ccSplitStringIntoLines(
        testsupport::ReadText(std::string(QUILL_SHARE_DIR) + "/data/text/gametext.txt"));
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == key) return lines[i + 1];
    return std::string();
  }
};

TEST_F(GameInitsTest, StartUpReachesTheTitleScreen) {
  MakeInstall();
  // A save of the last run was cut off by a kill (no process has that number).
  const std::string stale = WritableDir() + ".quillmark.ini.999999999-0-1a2b.tmp";
  testsupport::WriteText(stale, "VERSION NO=0.1\r\nFULL SC");
  ASSERT_EQ(StartUpError(), "");
  EXPECT_EQ(platform::fileType(stale), platform::FileType::None);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_EQ(LoadingScreen->Destination, TitleScreen);
  // All six steps of the bar: the dictionary has more than 100,000 words.
  EXPECT_EQ(LoadingScreen->LoadingBar->CurrentStep, 6);
  EXPECT_EQ(LoadingScreen->Finished, 1);
  EXPECT_GT(wordlist->numWords, TWordList::LOADING_STEP_LINE);
  EXPECT_EQ(wordlist->IsValidWord("house"), 1);
  EXPECT_GE(phrases.size(), 6u);
  EXPECT_EQ(Game->MusicFileName, "music.ogg");
  EXPECT_EQ(Game->Channels->MaxVol, 16.0f);
  EXPECT_EQ(Game->IgnoreFrameworkKeys, 1);
  EXPECT_EQ(ResourcesPath, Game->DataPrefix + "data/resources/");
  for (const auto& font : {FontCalibri14, FontCalibri16, FontCalibri18, FontCalibri20,
                           FontCalibri25, FontCalibri34})
    EXPECT_NE(font, nullptr);
  EXPECT_NE(BitMapFont25, nullptr);
  ASSERT_NE(states, nullptr);
  EXPECT_EQ(states->disableButtons, 0);
  EXPECT_EQ(sounds->Items.size(), 16u);
  // The 21 main pictures and the ten from the archive.
  EXPECT_EQ(images->size(), 31u);
  for (const char* name : {"particle1", "gamescreen5", "titlescreen", "font20", "paused"})
    EXPECT_NE(images->FindTImage(name), nullptr) << name;
  EXPECT_EQ(imagesGameplay->size(), 24u);
  EXPECT_EQ(imgUsed[0], nullptr);
  EXPECT_EQ(imgUsedDark[0], nullptr);
  for (const auto* set : {&imgNormal, &imgSmall, &imgPhrase, &imgGuess})
    for (int n = 0; n <= 26; ++n) EXPECT_NE((*set)[size_t(n)], nullptr) << n;
  EXPECT_EQ(imgUsed[26], imagesUsedLettersLight->FindTImage("l26"));
  // Handles: the top box and the bar at their corners, the rest centred.
  EXPECT_EQ(imagesGameplay->FindTImage("topbox")->handleX(), 0.0f);
  EXPECT_GT(imagesGameplay->FindTImage("selected")->handleX(), 0.0f);
  EXPECT_EQ(images->FindTImage("playscreen")->handleX(), 0.0f);
  // Masked, and filtered unless the table says otherwise.
  EXPECT_FALSE(imagesGameplay->FindTImage("wordbox")->filtered());
  EXPECT_TRUE(imagesGameplay->FindTImage("wordbox")->masked());
  EXPECT_TRUE(imagesGameplay->FindTImage("goodmatch")->filtered());
  ASSERT_TRUE(GameMousePointer());
  EXPECT_TRUE(GameMousePointer()->ParticleFunc);
  // The config file of a first start.
  auto config = ccSplitStringIntoLines(testsupport::ReadText(WritableDir() + "config.ini"));
  EXPECT_EQ(config.size(), 9u);
}

TEST_F(GameInitsTest, AShortDictionaryLeavesTheBarAtFiveSteps) {
  MakeInstall({"graphics/words"});
  testsupport::WriteText(DataDir() + "graphics/words", "ab\nhouse\n");
  ASSERT_EQ(StartUpError(), "");
  EXPECT_EQ(LoadingScreen->LoadingBar->CurrentStep, 5);
  EXPECT_EQ(LoadingScreen->Finished, 0);
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
}

TEST_F(GameInitsTest, StartUpFailures) {
  struct Case {
    const char* name;
    std::string leaveOut;
    std::string replaced;  // the new content of leaveOut; "" leaves it out
    std::string error;     // after the progress marker
    std::string path;      // below the data folder, ending the message
  };
  const std::string pakError = TextEntry("Data Pak Error");
  ASSERT_NE(pakError, "");
  const Case cases[] = {
      {"no archive", "resources/data.pak", "", pakError, ""},
      {"a damaged archive", "resources/data.pak", std::string("!PAK\x01\x00\x01\x00garbage", 15),
       "TPakFile::", ""},
      {"no font in the archive", "resources/data.pak", ArchiveWithout("calibri.ttf"),
       "Error loading file ", "resources/calibri.ttf"},
      {"a picture missing from the archive", "resources/data.pak",
       ArchiveWithout("gamescreen3.jpg"), "Error loading bitmap ", "resources/gamescreen3.jpg"},
      {"no phrases", "resources/phrases.txt", "", "Error loading file ", "resources/phrases.txt"},
      {"no dictionary", "graphics/words", "", "Error loading file ", "graphics/words"},
      {"an empty dictionary", "graphics/words", "\n", "Error loading file ", "graphics/words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::deleteDir(home.path() + "share", true);
    platform::deleteDir(home.path() + "user", true);
    phrases.clear();
    MakeInstall({c.leaveOut});
    if (!c.replaced.empty()) testsupport::WriteText(DataDir() + c.leaveOut, c.replaced);
    const std::string error = StartUpError();
    // The archive is tested before the window opens, with the marker of the
    // settings' last step.
    const std::string marker =
        c.path.empty() || c.path == "resources/calibri.ttf" ? "(9) " : "(" + std::to_string(DebugInt) + ") ";
    EXPECT_EQ(error.substr(0, marker.size() + c.error.size()), marker + c.error);
    if (!c.path.empty()) {
      EXPECT_EQ(error, marker + c.error + Game->DataPrefix + "data/" + c.path);
    }
  }
}

TEST_F(GameInitsTest, AnArchiveThatIsAFolderCountsAsMissing) {
  MakeInstall({"resources/data.pak"});
  platform::createDir(DataDir() + "resources/data.pak", false);
  const std::string error = StartUpError();
  EXPECT_EQ(error, "(9) " + GameText->FindString("Data Pak Error"));
  // Nothing after the archive test ran: the config file was never read.
  EXPECT_EQ(platform::fileType(WritableDir() + "config.ini"), platform::FileType::None);
}

}  // namespace
