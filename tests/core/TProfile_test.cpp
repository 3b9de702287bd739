// The framework's profile and its file: the starting values, a round trip of
// every stored field, hint flags, short files and the game's data hooks.
#include "core/TProfile.h"

#include <sys/stat.h>

#include <climits>

#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "support/HeadlessGameTest.h"

namespace {

// Each test gets its own empty profiles directory, set as the game's profile path, so Save and
// Load touch only files made here.
class TProfileTest : public testsupport::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    profiles = dir.path() + "profiles/";
    platform::createDir(profiles);
    Game->ProfilePath = profiles;
  }
  // The raw bytes of a saved profile, used to check sizes and layout.
  std::string file(const std::string& name) const {
    return testsupport::ReadText(profiles + name + ".dat");
  }
  std::string profiles;
};

// A default-constructed profile starts at level 0. Init then sets the starting values and clears
// any hint flags set earlier.
TEST_F(TProfileTest, InitGivesTheStartingValues) {
  TProfile anna;
  EXPECT_EQ(anna.CurrentLevel, 0);
  anna.HintsSet(1);
  anna.Init("Anna");
  EXPECT_EQ(anna.Name, "Anna");
  EXPECT_EQ(anna.CurrentLevel, 1);
  EXPECT_EQ(anna.LockedLevel, 2);
  EXPECT_EQ(anna.Score, 0);
  EXPECT_EQ(anna.Lives, 3);
  EXPECT_EQ(anna.Kills, 0);
  EXPECT_EQ(anna.TimeTaken, 0);
  EXPECT_EQ(anna.Difficulty, 0);
  EXPECT_EQ(anna.TipsFlag, 1);
  EXPECT_EQ(anna.InstructionsFlag, 1);
  for (int flag : anna.HintsShown) EXPECT_EQ(flag, 0);
}

// Create runs the static create hook with the new, already named profile. The hook is reset at
// once because it is shared by every later test.
TEST_F(TProfileTest, CreateCallsTheCreateHook) {
  std::string seen;
  TProfile::CreateUserFunction = [&](TProfile& p) {
    seen = p.Name;
    return 0;
  };
  auto ben = TProfile::Create("Ben");
  TProfile::CreateUserFunction = nullptr;
  EXPECT_EQ(seen, "Ben");
  EXPECT_EQ(ben->Lives, 3);
}

// Every stored field must survive Save and Load, including the extreme and negative scores and a
// negative life count. Each save is 440 bytes whatever the score.
TEST_F(TProfileTest, EveryStoredFieldComesBack) {
  for (const int score : {-5, INT_MAX, INT_MIN, 0}) {
    auto anna = TProfile::Create("Anna");
    anna->CurrentLevel = 7;
    anna->LockedLevel = 9;
    anna->Score = score;
    anna->Lives = -1;
    anna->Kills = 123456;
    anna->TimeTaken = 98.25;
    anna->Difficulty = 2;
    anna->TipsFlag = 0;
    anna->InstructionsFlag = 0;
    anna->HintsShown[0] = 1;
    anna->HintsShown[99] = 1;
    EXPECT_EQ(anna->Save(), 0);
    EXPECT_EQ(file("Anna").size(), 440u);
    EXPECT_EQ(file("Anna").find(std::string("\x07\x00\x00\x00", 4)), std::string::npos)
        << "the level is not stored plainly";

    // A separate profile with only the name set, so every value checked must come from the file.
    TProfile back;
    back.Name = "Anna";
    EXPECT_EQ(back.Load(), 1);
    EXPECT_EQ(back.CurrentLevel, 7);
    EXPECT_EQ(back.LockedLevel, 9);
    EXPECT_EQ(back.Score, score);
    EXPECT_EQ(back.Lives, -1);
    EXPECT_EQ(back.Kills, 123456);
    EXPECT_EQ(back.TimeTaken, 98.25);
    EXPECT_EQ(back.Difficulty, 2);
    EXPECT_EQ(back.TipsFlag, 0);
    EXPECT_EQ(back.InstructionsFlag, 0);
    EXPECT_EQ(back.HintsShown, anna->HintsShown);
  }
}

// Saving leaves only the profile's own file in the directory, with no other file beside it. The
// file has no execute bits and is not writable by others.
TEST_F(TProfileTest, TheFileIsWholeAndNotOpenToEveryone) {
  TProfile::Create("Anna")->Save();
  EXPECT_EQ(platform::listDir(profiles), std::vector<std::string>{"Anna.dat"});
  struct stat st {};
  ASSERT_EQ(::stat((profiles + "Anna.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0111, 0u);
  EXPECT_EQ(st.st_mode & 0002, 0u);
}

// ShowHint returns 1 and saves the profile only the first time a hint is shown. The second call
// returns 0 and writes nothing, so the deleted file stays absent. Indices outside 0..99 also
// return 0, and ClearHints zeroes every flag.
TEST_F(TProfileTest, AHintIsShownOnceAndSavedTheFirstTime) {
  auto anna = TProfile::Create("Anna");
  EXPECT_EQ(anna->ShowHint(7, 1), 1);
  EXPECT_EQ(file("Anna").size(), 440u);
  platform::deleteFile(profiles + "Anna.dat");
  EXPECT_EQ(anna->ShowHint(7, 1), 0);
  EXPECT_EQ(platform::fileType(profiles + "Anna.dat"), platform::FileType::None);
  EXPECT_EQ(anna->ShowHint(100, 1), 0);
  EXPECT_EQ(anna->ShowHint(-1, 1), 0);
  anna->HintsSet(1);
  anna->ClearHints();
  for (int flag : anna->HintsShown) EXPECT_EQ(flag, 0);
}

// Loading with no file returns 0, keeps the values already held and writes them out as a full
// 440-byte file.
TEST_F(TProfileTest, AMissingFileIsWrittenFromTheValuesHeld) {
  auto anna = TProfile::Create("Anna");
  anna->Score = 40;
  EXPECT_EQ(anna->Load(), 0);
  EXPECT_EQ(anna->Score, 40);
  EXPECT_EQ(file("Anna").size(), 440u);
}

// The 44-byte cut keeps the stored fields and only the first hint flag. That flag loads as set,
// and the flags the file no longer holds load as zero.
TEST_F(TProfileTest, AFileMayEndAfterAnyWholeFlag) {
  auto anna = TProfile::Create("Anna");
  anna->HintsSet(1);
  anna->Save();
  testsupport::WriteText(profiles + "Anna.dat", file("Anna").substr(0, 44));
  TProfile back;
  back.Name = "Anna";
  EXPECT_EQ(back.Load(), 1);
  EXPECT_EQ(back.HintsShown[0], 1);
  EXPECT_EQ(back.HintsShown[1], 0);
  EXPECT_EQ(back.HintsShown[99], 0);
}

// Each length ends before the first hint flag is whole or partway through one, and every such cut
// makes Load throw. The 40-byte cut throws too, so a file must carry at least one whole flag.
TEST_F(TProfileTest, AFileThatEndsInsideAValueIsAnError) {
  auto anna = TProfile::Create("Anna");
  anna->Save();
  const std::string whole = file("Anna");
  for (const size_t n : {size_t(0), size_t(10), size_t(40), size_t(43), size_t(46)}) {
    testsupport::WriteText(profiles + "Anna.dat", whole.substr(0, n));
    TProfile back;
    back.Name = "Anna";
    EXPECT_THROW(back.Load(), platform::RuntimeError) << n << " bytes";
  }
}

// The game's save hook writes after the hint flags, and its four-byte int makes the file 444
// bytes. The load hook reads the same value back from that position.
TEST_F(TProfileTest, TheGamesOwnDataFollowsTheFlags) {
  auto anna = TProfile::Create("Anna");
  anna->SaveUserFunction = [](platform::Stream& out) {
    out.writeInt(4242);
    return 0;
  };
  anna->Save();
  EXPECT_EQ(file("Anna").size(), 444u);
  int read = 0;
  TProfile back;
  back.Name = "Anna";
  back.LoadUserFunction = [&](platform::Stream& in) {
    read = in.readInt();
    return 0;
  };
  back.Load();
  EXPECT_EQ(read, 4242);
}

// IsSafeName accepts a plain or UTF-8 name. It rejects empty names, "." and "..", path and drive
// separators, control characters and an embedded NUL.
TEST_F(TProfileTest, ANameThatIsNoFileNameIsNeverWritten) {
  const struct {
    const char* name;
    int safe;
  } cases[] = {{"Anna", 1}, {"Zo\xC3\xAB", 1}, {"", 0},    {".", 0},      {"..", 0},
               {"a/b", 0},  {"a\\b", 0},       {"c:d", 0}, {"tab\tx", 0}, {"\x7F", 0}};
  for (const auto& c : cases) EXPECT_EQ(TProfile::IsSafeName(c.name), c.safe) << c.name;
  EXPECT_EQ(TProfile::IsSafeName(std::string("a\0b", 3)), 0);

  // A profile whose name climbs out of the profile directory makes Save throw, and no file appears
  // in the parent directory.
  TProfile up;
  up.Init("../up");
  EXPECT_THROW(up.Save(), platform::RuntimeError);
  EXPECT_EQ(platform::fileType(dir.path() + "up.dat"), platform::FileType::None);
}

}  // namespace
