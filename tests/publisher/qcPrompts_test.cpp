/*
 * Checks the two text-entry prompts built on TDialogTextInput. The high-score prompt is returned
 * unstarted and accepts an empty name. The save-game prompt refuses an empty name and drops
 * characters that cannot stand in a file name. SetUp banks the backgrounds and writes the OK and
 * Cancel buttons the prompts look up.
 */
#include "PublisherFixture.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TDialogTextInput.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "gui/TTextInput.h"
#include "publisher/qcPrompts.h"

namespace {

class qcPromptsTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    bankPicture("input", 300, 160);
    bankPicture("inputlong", 500, 160);
    writeButton("OK", 60, 30);
    writeButton("Cancel", 60, 30);
  }
  // Feeds one character at a time and lets the dialog handle each one before the next, as a player
  // typing would.
  void type(TDialogTextInput& dialog, const std::string& text) {
    for (char c : text) {
      typeChar(static_cast<unsigned char>(c));
      dialog.Manage();
    }
  }
};

TEST_F(qcPromptsTest, TheHighScorePromptAcceptsAnEmptyName) {
  // The caption is the given text followed by the score and an exclamation mark.
  auto prompt = qcEnterHighscoreNamePrompt(1, 1200, "Your score: ");
  EXPECT_EQ(prompt->Caption->Text, "Your score: 1200!");
  EXPECT_EQ(prompt->Background, images->Find("inputlong")->image);
  EXPECT_EQ(prompt->TextInput->MaxLength, 13);
  EXPECT_EQ(prompt->BoxBorderH, 80);
  EXPECT_EQ(prompt->Gap, 11);
  EXPECT_EQ(prompt->DrawHighlight, 0);
  EXPECT_EQ(prompt->TextInput->AllowExtendedChars, 1);
  EXPECT_TRUE(prompt->Menu->FindButton("Cancel"));
  EXPECT_EQ(prompt->Active, 0);  // the caller starts it
  prompt->Start();
  keyDown(13);
  int answer = 0;
  // Enter is given up to three Manage calls to take effect, and the empty name is then accepted
  // with 1.
  for (int i = 0; i < 3 && answer == 0; ++i) answer = prompt->Manage();
  EXPECT_EQ(answer, 1);
}

TEST_F(qcPromptsTest, ASavedGamesNameIsAFileNameAndNeverEmpty) {
  auto prompt = qcEnterSaveGameNamePrompt(0, "Name:");
  EXPECT_EQ(prompt->Caption->Text, "Name:");
  EXPECT_EQ(prompt->Background, images->Find("input")->image);
  EXPECT_EQ(prompt->TextInput->MaxLength, 14);
  EXPECT_EQ(prompt->BoxBorderH, 40);
  EXPECT_FALSE(prompt->Menu->FindButton("Cancel"));
  EXPECT_EQ(prompt->TextInput->AllowEscToAbort, 0);
  prompt->Start();
  keyDown(13);
  // Enter on the empty name is refused on every call, so Manage keeps returning 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(prompt->Manage(), 0);  // empty: refused
  // Every separator and wildcard here is dropped as it is typed, leaving only the letters.
  type(*prompt, "a/b\\c:d*e?f\"g|h<i>j;k~l");
  EXPECT_EQ(prompt->TextInput->Text, "abcdefghijkl");
}

}  // namespace
