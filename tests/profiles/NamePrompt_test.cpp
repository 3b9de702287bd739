// A new player joins: the one name check, the prompt that asks for the name,
// and the making of the player with its first files.
#include "profiles/NamePrompt.h"

#include <sys/stat.h>

#include "ProfilesFixture.h"
#include "core/TGame.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TMenu.h"
#include "gui/TTextInput.h"
#include "platform/Text.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/QVProfile.h"

namespace {

// Fixture for the prompt tests, built on ProfilesTest. The helpers it uses (writeProfileFile,
// readProfileFile, profileFolder, makeCurrent, newTick, typeChar) work on the `profiles` folder
// that the test owns.
class NamePromptTest : public ProfilesTest {
 protected:
  // chooserPictures runs after the base SetUp, so it is in place before any test builds a prompt.
  // The prompt's width of 400 is checked as "the picture's size".
  void SetUp() override {
    ProfilesTest::SetUp();
    chooserPictures();
  }
  // cancel 0 gives the title's prompt, with OK only; 1 gives the chooser's, with OK and Cancel. A
  // prompt is inactive (Active 0) until Start, so tests that type into it need it started.
  std::shared_ptr<TDialogTextInput> started(int cancel) {
    auto prompt = EnterNamePrompt(cancel);
    prompt->Start();
    return prompt;
  }
  // Types each character in a tick of its own.
  void type(TDialogTextInput& prompt, const std::vector<uint32_t>& codes) {
    // Each key gets a new tick and exactly one Manage call, so the input reads one key per tick.
    for (const uint32_t c : codes) {
      newTick();
      typeChar(int(c));
      prompt.Manage();
    }
  }
  // Code 13 is the Enter key. Manage's return value is the verdict: 1 when the name is accepted, 0
  // while the prompt stays open.
  int pressEnter(TDialogTextInput& prompt) {
    newTick();
    typeChar(13);
    return prompt.Manage();
  }
};

// IsValidPlayerName answers 1 or 0 for a name that is to become a file name. It refuses the empty
// name, "." and "..", slash, backslash, colon, embedded zero, tab, newline and 0x7F, and any name
// over ten characters. Length is counted in characters, not bytes, so the four-character name of
// five bytes passes. "..." passes this check, although CheckPlayerName still refuses it for its
// leading dot.
TEST(PlayerNameTest, OneCheckForEveryNameThatBecomesAFileName) {
  const struct {
    std::string name;
    int valid;
  } cases[] = {
      {"Anna", 1},
      {"Mary Ann", 1},
      {"Zo\xC3\xAB", 1},   // four characters, five bytes
      {"Abcdefghij", 1},   // ten characters
      {"Abcdefghijk", 0},  // eleven
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 1},
      {"", 0},
      {".", 0},
      {"..", 0},
      {"...", 1},
      {"a/b", 0},
      {"a\\b", 0},
      {"a:b", 0},
      {std::string("a\0b", 3), 0},
      {"a\tb", 0},
      {"a\nb", 0},
      {"\x7F", 0},
      {"../../etc", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
}

// Anna.dat is made read-only, and its contents are compared afterwards. This shows the check only
// reads the folder, even though it refuses the name.
TEST_F(NamePromptTest, ANameIsRefusedWhenItsPlayerExists) {
  writeProfileFile("Anna.dat", "kept as it is");
  ::chmod((profiles + "Anna.dat").c_str(), 0444);
  std::string error = "old";
  EXPECT_EQ(CheckPlayerName("Anna", error), -1);
  EXPECT_EQ(error, Text("Name Error"));
  EXPECT_EQ(readProfileFile("Anna.dat"), "kept as it is") << "only looked at";
  // "Annab" starts with an existing player's name but is free, so the match is on the whole name,
  // not a prefix.
  EXPECT_EQ(CheckPlayerName("Annab", error), 1);
  EXPECT_EQ(error, "");
  EXPECT_EQ(profileFolder(), std::vector<std::string>{"Anna.dat"}) << "nothing made";
}

// ".dat" and "..dat" exist so the order of the rules shows. ".." is refused for its dot, not as an
// existing player, so the dot rule comes first. The blank name returns 1 despite ".dat" being
// there, so blank names are never looked up in the folder.
TEST_F(NamePromptTest, EachRefusedNameSaysWhyAndABlankOneIsTheDialogsToRefuse) {
  writeProfileFile("Anna.dat", "x");
  writeProfileFile(".dat", "a file without a player name");
  writeProfileFile("..dat", "x");
  const struct {
    std::string name;
    int result;
    std::string reason;  // the text-table key of the message, "" for none
  } cases[] = {
      {"Anna", -1, "Name Error"},
      {".", -1, "Name Starts With Dot"},
      {"..", -1, "Name Starts With Dot"},
      {"...", -1, "Name Starts With Dot"},
      {".Anna", -1, "Name Starts With Dot"},
      {"a:b", -1, "Name Not Allowed"},
      {"a\xC2\x85" "b", -1, "Name Not Allowed"},  // a control character of the upper half
      {"\xC5\x81ukasz", -1, "Name Not Allowed"},  // beyond the files' one byte a character
      {"Abcdefghijk", -1, "Name Too Long"},
      {"Abcdefghij", 1, ""},
      {"", 1, ""},
      {"   ", 1, ""},
      {"Ben", 1, ""},
      {"A.b", 1, ""},
  };
  for (const auto& c : cases) {
    // The error starts as "old" so each case proves the call always rewrites it, to "" on success.
    std::string error = "old";
    EXPECT_EQ(CheckPlayerName(c.name, error), c.result) << c.name;
    EXPECT_EQ(error, c.reason.empty() ? "" : Text(c.reason)) << c.name;
  }
}

// ".dat" exists, yet OK on an empty or all-space name opens no box and keeps the prompt active.
// The dialog itself refuses blanks, matching CheckPlayerName's 1 for them.
TEST_F(NamePromptTest, OKWithABlankNameIsRefusedWithoutAMessage) {
  writeProfileFile(".dat", "a file without a player name");
  for (const std::vector<uint32_t>& typed : {std::vector<uint32_t>{}, {' ', ' '}}) {
    auto prompt = started(0);
    type(*prompt, typed);
    EXPECT_EQ(pressEnter(*prompt), 0);
    EXPECT_FALSE(prompt->DialogOK) << "no error box";
    EXPECT_EQ(prompt->Active, 1);
  }
}

// The chooser's input settings and layout numbers are fixed here, because the name check and the
// files depend on them.
TEST_F(NamePromptTest, ThePromptOfTheTitleHasOnlyOKAndTheChoosersAlsoCancel) {
  auto title = EnterNamePrompt(0);
  EXPECT_EQ(title->Active, 0) << "not started";
  EXPECT_TRUE(title->Menu->FindButton("OK"));
  EXPECT_FALSE(title->Menu->FindButton("Cancel"));
  auto chooser = EnterNamePrompt(1);
  EXPECT_TRUE(chooser->Menu->FindButton("Cancel"));
  EXPECT_EQ(chooser->TextInput->MaxLength, 10);
  EXPECT_EQ(chooser->TextInput->AllowExtendedChars, 1);
  EXPECT_EQ(chooser->TextInput->BannedChars, "\"|*\\/:;~?<>,+=%");
  EXPECT_EQ(chooser->BoxBorderH, 90);
  EXPECT_EQ(chooser->Gap, 11);
  EXPECT_EQ(chooser->DrawHighlight, 0);
  EXPECT_EQ(chooser->w, 400) << "the picture's size";
}

// The banned "/", ":" and "?" are dropped, and so is 0x141. 0xE9 is kept and stored as its two
// UTF-8 bytes. Letters are then taken up to ten characters: J,o,e,é,l,m,n,o,p,q. That drops "r"
// and "s", leaving 11 bytes but 10 characters.
TEST_F(NamePromptTest, TypingTakesTenFileNameCharactersOfOneByteEach) {
  auto prompt = started(1);
  std::vector<uint32_t> codes;
  for (const char c : std::string("Jo/:?e")) codes.push_back(uint8_t(c));
  codes.push_back(0x141);  // a character the files cannot hold
  codes.push_back(0xE9);   // one they can
  for (const char c : std::string("lmnopqrs")) codes.push_back(uint8_t(c));
  type(*prompt, codes);
  EXPECT_EQ(prompt->TextInput->Text, "Joe\xC3\xA9lmnopq");
  EXPECT_EQ(platform::utf8Length(prompt->TextInput->Text), 10u);
}

// The name is refused: Manage returns 0 and the error box becomes active. The typed text stays for
// the player to change.
TEST_F(NamePromptTest, AnExistingNameKeepsThePromptOpenWithTheErrorBox) {
  writeProfileFile("Anna.dat", "x");
  auto prompt = started(1);
  type(*prompt, {'a', 'n', 'n', 'a'});
  EXPECT_EQ(pressEnter(*prompt), 0);
  ASSERT_TRUE(prompt->DialogOK);
  EXPECT_EQ(prompt->DialogOK->Active, 1);
  EXPECT_EQ(prompt->TextInput->Text, "Anna");
}

// A lowercase "ben" is read back as "Ben". "anna" above likewise became "Anna", so the prompt
// capitalises the first letter.
TEST_F(NamePromptTest, AFreeNameIsAccepted) {
  auto prompt = started(0);
  type(*prompt, {'b', 'e', 'n'});
  EXPECT_EQ(pressEnter(*prompt), 1);
  EXPECT_EQ(prompt->TextInput->Text, "Ben");
}

// CreateProfile returns 0 both here and for a refused name, so success is judged by the current
// profile and the files. The categories are cleared first to show that creation turns every one
// on. The 1165-byte .dat is the blank form, and the .phr is a zero count.
TEST_F(NamePromptTest, ACreatedPlayerIsCurrentWithEveryCategoryAndItsFiles) {
  makeCurrent("Old");
  auto oldRecord = currentProfile->savedata;
  auto oldProfile = currentProfile;
  CategoriesEnabled.fill(0);
  EXPECT_EQ(CreateProfile("Anna"), 0);
  ASSERT_TRUE(currentProfile);
  EXPECT_NE(currentProfile, oldProfile);
  EXPECT_EQ(oldProfile->savedata, nullptr) << "the old record is dropped";
  EXPECT_EQ(currentProfile->Name, "Anna");
  EXPECT_EQ(Game->ProfileName, "Anna");
  EXPECT_EQ(setting("Profile Name"), "Anna");
  EXPECT_TRUE(platform::fileType(dir.path() + "inichanged.dat") == platform::FileType::File);
  EXPECT_TRUE(currentProfile->SaveFunction);
  EXPECT_TRUE(currentProfile->LoadFunction);
  for (int on : CategoriesEnabled) EXPECT_EQ(on, 1);
  const std::string dat = readProfileFile("Anna.dat");
  ASSERT_EQ(dat.size(), 1165u);
  TPlayerDat read;
  ASSERT_EQ(ReadPlayerDat(std::vector<uint8_t>(dat.begin(), dat.end()), read), 1);
  for (int on : read.categories) EXPECT_EQ(on, 1);
  EXPECT_EQ(readProfileFile("Anna.phr"), std::string(4, '\0'));
}

// A refused name leaves the old player current and writes nothing at all.
TEST_F(NamePromptTest, ANameThatIsNoFileNameMakesNoPlayer) {
  makeCurrent("Old");
  EXPECT_EQ(CreateProfile("../Anna"), 0);
  EXPECT_EQ(currentProfile->Name, "Old");
  EXPECT_TRUE(profileFolder().empty());
}

}  // namespace
