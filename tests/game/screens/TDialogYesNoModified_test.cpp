// The continue-or-new-game question: its layout on the "continuedialog"
// picture and the keys and buttons that answer it.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TDialogYesNoModified.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "gfx/GameArt.h"
#include "startup/GameInits.h"
#include "core/ccInput.h"

namespace {

class ContinueDialogTest : public screenstest::ScreensTest {
 protected:
  // Created with no text over the given picture and started, so it is active and ready for Manage.
  std::shared_ptr<TDialogYesNoModified> Open(platform::ImagePtr background) {
    auto dialog = TDialogYesNoModified::Create("", std::move(background), 0, 0, 0, 1);
    dialog->Start();
    return dialog;
  }
  // One tick of the dialog alone with the keys pressed before it.
  static int Answer(TDialogYesNoModified& dialog, std::initializer_list<int> keys) {
    for (int key : keys) InputKeyDown(key);
    const int answer = dialog.Manage();
    // Released after the call, so a later Manage sees none of these keys held.
    for (int key : keys) InputKeyUp(key);
    return answer;
  }
};

TEST_F(ContinueDialogTest, TheButtonsStandInARowAtTheFootOfThePicture) {
  const platform::ImagePtr picture = Picture("continuedialog");
  auto dialog = Open(picture);
  EXPECT_EQ(dialog->w, picture->width());
  EXPECT_EQ(dialog->h, picture->height());
  // Centred in an 800 x 600 screen by integer halves.
  EXPECT_EQ(dialog->x, (800 - picture->width()) / 2);
  EXPECT_EQ(dialog->y, (600 - picture->height()) / 2);
  TButtonPtr yes = dialog->Menu->FindButton("Continue");
  TButtonPtr no = dialog->Menu->FindButton("NewGame");
  ASSERT_TRUE(yes && no);
  EXPECT_EQ(yes->OKButton, 1);
  // No sits 25 px to the right of Yes, on the same row.
  EXPECT_FLOAT_EQ(no->x, yes->x + float(yes->w) + 25);
  EXPECT_FLOAT_EQ(yes->y, no->y);
  // The row's bottom edge lies 20 px above the dialog's.
  EXPECT_FLOAT_EQ(yes->y + float(yes->h), float(dialog->y + dialog->h - 20));
  const float rowMiddle = (yes->x + no->x + float(no->w)) / 2;
  EXPECT_NEAR(rowMiddle, float(dialog->x) + float(dialog->w) / 2, 1.0f);
  // Opening the dialog sets IgnoreEscapeKey to 1 while it waits.
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
}

TEST_F(ContinueDialogTest, WithoutAPictureTheBoxHoldsCaptionGapAndButtons) {
  auto dialog = TDialogYesNoModified::Create("Carry on?", nullptr, 0, 0, 0, 1);
  dialog->SetupCaption(FontCalibri20, nullptr, nullptr, nullptr);
  dialog->Start();
  // Without a picture, the height is the caption, then 50 and 40 px, then the buttons.
  EXPECT_EQ(dialog->h, int(dialog->Caption->CalcHeight() + 50 + 40 +
                           float(dialog->Menu->CalcHeight())));
}

TEST_F(ContinueDialogTest, KeysAnswerItAndTheFirstAnswerClosesIt) {
  struct Case {
    const char* name;
    std::initializer_list<int> keys;
    int answer;
  };
  // Escape or N held together with Y answers -1, so the no key wins in the same tick; no keys at
  // all answers 0.
  const Case cases[] = {
      {"Escape", {27}, -1}, {"N", {78}, -1},         {"Y", {89}, 1},
      {"Enter", {13}, 1},   {"Space", {32}, 1},      {"Escape with Y", {89, 27}, -1},
      {"N with Y", {78, 89}, -1}, {"nothing", {}, 0},
  };
  for (const Case& c : cases) {
    // Cleared before each opening, so the check after an answer shows that the answer itself set
    // it back to 0.
    Game->IgnoreEscapeKey = 0;
    auto dialog = Open(Picture("continuedialog"));
    // The OK keys reach the dialog through its button, on the menu's tick.
    int answer = Answer(*dialog, c.keys);
    // An OK key can give 0 on the first Manage and give its answer on the second.
    if (answer == 0) answer = dialog->Manage();
    EXPECT_EQ(answer, c.answer) << c.name;
    if (c.answer != 0) {
      EXPECT_EQ(dialog->Active, 0) << c.name;
      EXPECT_EQ(dialog->Manage(), 0) << c.name;  // answered once only
      EXPECT_EQ(Game->IgnoreEscapeKey, 0) << c.name;
    }
    // Input is flushed so one case's keys do not reach the next dialog.
    ccFlushAll();
  }
}

TEST_F(ContinueDialogTest, TheButtonsAnswerItByName) {
  for (const char* name : {"Continue", "NewGame"}) {
    auto dialog = Open(Picture("continuedialog"));
    TButtonPtr button = dialog->Menu->FindButton(name);
    // The pointer is placed 5 px inside the button's corner, within its area.
    MoveMouse(int(button->x) + 5, int(button->y) + 5);
    Post(platform::EventId::MouseDown, 1);
    // Pumps the posted events into input without running a logic tick.
    Game->DoPeekEvent();
    // The answer is read while the button is still held down.
    EXPECT_EQ(dialog->Manage(), std::string(name) == "Continue" ? 1 : -1) << name;
    Post(platform::EventId::MouseUp, 1);
    // The release is pumped too, so the next dialog starts with the button up.
    Game->DoPeekEvent();
  }
}

}  // namespace
