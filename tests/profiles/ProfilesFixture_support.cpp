// The publisher fixture is shared with the publisher tests.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "ProfilesFixture.h"
#include "core/TGame.h"
#include "gfx/TGameText.h"
#include "gui/TBox.h"
#include "gui/TListBox.h"
#include "gui/TMenu.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "profiles/RunningGame.h"
#include "profiles/TWordHighScoreList.h"
#include "publisher/PublisherFixture_support.cpp"
#include "util/TIniFile.h"
#include "util/ccStrings.h"

namespace {

// The entries SetUp loads into the game's text table; tests compare dialog captions against Text()
// of the same keys, so the two always agree.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"Enter Name", "Your name?"},
    {"Name Error", "That name is taken."},
    {"Name Starts With Dot", "No dot first."},
    {"Name Not Allowed", "Not that character."},
    {"Name Too Long", "Too long."},
    {"Could Not Create File", "Cannot create: '"},
    {"Corrupt Save Game", "The saved game is damaged."},
    {"Failed Save File", "Cannot save: "},
    {"Choose Player", "Who is playing?"},
    {"Player No More", "The list is full."},
    {"Player One Player", "One player must stay."},
    {"Player Delete Player", "Delete this player?"},
};

}  // namespace

std::string Text(const std::string& key) {
  // The ten high-score names are not in kTexts; 15 is the length of "Highscore Name ", so
  // "Highscore Name 3" gives "Champion3".
  if (key.rfind("Highscore Name ", 0) == 0) return "Champion" + key.substr(15);
  for (const auto& [k, v] : kTexts)
    if (k == key) return v;
  // Any other key gives "", the same as a key that is absent from the table.
  return "";
}

void ProfilesTest::SetUp() {
  PublisherTest::SetUp();
  // The profile folder lies inside the base fixture's temporary folder, which is made fresh by
  // PublisherTest::SetUp, so that call must come first.
  profiles = dir.path() + "profiles/";
  // Made up front so that tests can write player files before any code under test touches the
  // folder.
  std::filesystem::create_directories(profiles);
  Game->ProfilePath = profiles;
  Game->UseCorrectPath = 1;
  Game->SubPath = dir.path();
  // setting() reads "settings.ini" in the same folder, so tests read back what the game wrote
  // under this name.
  Game->Ini->FileName = dir.path() + "settings";
  GameText = std::make_shared<TGameText>();
  // The table is keyed by the upper-cased key, and each text is stored as a one-element list.
  for (const auto& [key, text] : kTexts) (*GameText)[platform::toUpper(key)] = {text};
  // Names 1 to 10 fill the table's ten default entries in the high-score tests.
  for (int i = 1; i <= 10; ++i) {
    const std::string key = "Highscore Name " + std::to_string(i);
    (*GameText)[platform::toUpper(key)] = {Text(key)};
  }
  // Every players' global is reset so that no current player, hook, override or problem message
  // carries over from an earlier test.
  currentProfile = nullptr;
  HighscoreList = nullptr;
  OverrideSaveShit = 0;
  PlayerFileProblem.clear();
  CategoriesEnabled.fill(0);
  RunningGame = TRunningGame{};
}

void ProfilesTest::TearDown() {
  // The RunningGame hooks capture `this`; clearing them here keeps a later call from reaching a
  // destroyed fixture.
  currentProfile = nullptr;
  HighscoreList = nullptr;
  RunningGame = TRunningGame{};
  OverrideSaveShit = 0;
  PlayerFileProblem.clear();
  GameText = nullptr;
  PublisherTest::TearDown();
}

std::string ProfilesTest::readProfileFile(const std::string& name) const {
  // A missing file and an empty file both read as "", so use profileFileExists() to tell them
  // apart.
  if (!profileFileExists(name)) return "";
  return testsupport::ReadText(profiles + name);
}

void ProfilesTest::writeProfileFile(const std::string& name, const std::string& bytes) {
  testsupport::WriteText(profiles + name, bytes);
}

bool ProfilesTest::profileFileExists(const std::string& name) const {
  // Only a regular file counts; a folder of that name gives false.
  return platform::fileType(profiles + name) == platform::FileType::File;
}

unsigned ProfilesTest::profileFileMode(const std::string& name) const {
  struct stat st {};
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits; if stat fails, the
  // result is 0.
  return ::stat((profiles + name).c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

std::vector<std::string> ProfilesTest::profileFolder() const {
  std::vector<std::string> names = platform::listDir(profiles);
  // Sorted, so comparisons do not depend on the order the platform lists names in.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ProfilesTest::setting(const std::string& key) const {
  const std::string path = dir.path() + "settings.ini";
  if (platform::fileType(path) != platform::FileType::File) return "";
  // The key is upper-cased and matched at the start of each line, so "Profile Name" finds "PROFILE
  // NAME=Ben" and yields "Ben". The first match in any section wins.
  const std::string prefix = platform::toUpper(key) + "=";
  for (const std::string& line : ccSplitStringIntoLines(testsupport::ReadText(path)))
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  return "";
}

int ProfilesTest::clickButton(TDialog& dialog, const char* name) {
  TButtonPtr button = dialog.Menu ? dialog.Menu->FindButton(name) : nullptr;
  // A missing button fails the test with its name, and the tick is skipped.
  EXPECT_TRUE(button) << name;
  if (!button) return 0;
  // The mouse moves 3 pixels inside the button's corner. The press is held through Manage() and
  // released afterwards, so the next tick sees the button come up.
  newTick();
  moveMouse(int(button->x) + 3, int(button->y) + 3);
  press(1);
  const int answer = dialog.Manage();
  release(1);
  return answer;
}

int ProfilesTest::key(TDialog& dialog, int code) {
  newTick();
  keyDown(code);
  const int answer = dialog.Manage();
  keyUp(code);
  return answer;
}

int ProfilesTest::clickRow(TPlayerManager& chooser, int row) {
  const TBox& box = *chooser.ListBox->Box;
  newTick();
  // The point is 5 pixels into the row. For example, with LineHeight 20, row 1 lands at box.Y +
  // 25. Two calls on the same row in a row make a double click.
  moveMouse(int(box.X) + 10, int(box.Y) + chooser.ListBox->LineHeight * row + 5);
  press(1);
  const int answer = chooser.Manage();
  release(1);
  return answer;
}

void ProfilesTest::chooserPictures() {
  // These are the buttons the chooser, its yes/no question and its message box look up, plus the
  // name prompt's pictures.
  for (const char* b : {"OK", "Create", "Delete", "Cancel", "Yes", "No"}) writeButton(b, 60, 24);
  writePicture("entername.png", 400, 200);
  bankPicture("inputlong", 400, 120);
}

void ProfilesTest::makeCurrent(const std::string& name) {
  // Each call replaces currentProfile with a new object, and the hooks are set without running
  // Load().
  currentProfile = QVProfile::Create(name);
  currentProfile->SaveFunction = SaveProfile;
  currentProfile->LoadFunction = LoadProfile;
}

void ProfilesTest::runGame(int earnedScore) {
  // Exists reports a round until Drop clears it. Each Drop is counted in `drops`. Capture returns
  // `captured` as it stands at call time.
  RunningGame.Exists = [] { return 1; };
  RunningGame.Score = [earnedScore] { return earnedScore; };
  RunningGame.Capture = [this] { return captured; };
  RunningGame.Restore = [this](const TSavedGame& game) { restored.push_back(game); };
  RunningGame.Drop = [this] {
    ++drops;
    RunningGame.Exists = nullptr;
  };
}
