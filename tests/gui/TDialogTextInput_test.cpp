/*
 * Checks TDialogTextInput: its layout from the bitmap font's 30-pixel lines, how typed characters,
 * Enter, Space and Escape reach the text field or answer the dialog, and the error-check,
 * error-dialog and OK-clicked callbacks. prompt builds and starts a 300-wide dialog, checking that
 * Game->BlockKeys rises only at Start. type queues every character at once and then runs ticks
 * until Manage answers something other than 0.
 */
#include "gui/TDialogTextInput.h"

#include "GuiFixture.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "gui/TDialogOK.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "gui/TTextInput.h"
#include "util/TColor.h"

class DialogTextInputTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    font = bitmapFont();
    writeButton("OK", 80, 50);
    writeButton("Cancel", 80, 50);
  }
  TDialogTextInputPtr prompt(bool withCancel) {
    auto d = TDialogTextInput::Create("NAME", "", 10, nullptr, 300, 0, 0, 0);
    d->MenuCreate(withCancel ? 1 : 0, 20);
    d->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1), nullptr, font);
    d->SetupText(nullptr, TColor::Create(255, 255, 0, 1), nullptr, 1, font);
    EXPECT_EQ(Game->BlockKeys, 0) << "blocked only from Start on";
    d->Start();
    EXPECT_EQ(Game->BlockKeys, 1);
    return d;
  }
  int tick(TDialog& d) {
    newTick();
    return d.Manage();
  }
  // Types the characters, one tick each, and answers the first result.
  int type(TDialog& d, const std::string& text) {
    int result = 0;
    typeText(text);
    // With <= a text of n characters gets n + 1 ticks, so the last character still has a tick to
    // act on; the loop stops at the first non-zero answer.
    for (size_t i = 0; i <= text.size() && result == 0; ++i) result = tick(d);
    return result;
  }
  TBitmapFontPtr font;
};

TEST_F(DialogTextInputTest, SizeAndTheTextBoxUnderTheCaption) {
  auto d = prompt(true);
  EXPECT_EQ(d->w, 300);
  // The expected sum is 200, built from the font's 30-pixel line, the 20 passed to MenuCreate and
  // the 50-high buttons.
  EXPECT_EQ(d->h, 30 + 30 + 2 * 30 + 2 * 20 + 50);
  EXPECT_FLOAT_EQ(d->Text->X, float(d->x + 10 + 10));
  EXPECT_FLOAT_EQ(d->Text->Y, d->Caption->Y + 30 + 30);
  EXPECT_EQ(d->TextInput->X, int(d->Text->X));
  EXPECT_EQ(d->TextInput->DrawDots, 1);
  EXPECT_EQ(d->TextInput->TextCol->G, 255);
  EXPECT_EQ(d->Menu->FindButton("OK")->OKButtonUseSpace, 0);
  EXPECT_FLOAT_EQ(d->Menu->FindButton("Cancel")->x,
                  d->Menu->FindButton("OK")->x + 80 + 20);
  clearDraws();
  d->Draw();
  bool box = false;
  for (const platform::DrawCall& c : draws())
    if (c.kind == platform::DrawCall::Kind::Rect && c.r == 0 && c.w == 280 && c.h == 40)
      box = true;
  EXPECT_TRUE(box) << "the black input box";
}

TEST_F(DialogTextInputTest, EnterAcceptsWithTheFirstLetterUpperCased) {
  auto d = prompt(true);
  // Enter accepts with 1, "bob" becomes "Bob", keys are unblocked and the next tick answers 0.
  EXPECT_EQ(type(*d, "bob\r"), 1);
  EXPECT_EQ(d->TextInput->Text, "Bob");
  EXPECT_EQ(Game->BlockKeys, 0);
  EXPECT_EQ(tick(*d), 0);

  auto kept = prompt(true);
  kept->UppercaseFirstChar = 0;
  EXPECT_EQ(type(*kept, "bob\r"), 1);
  EXPECT_EQ(kept->TextInput->Text, "bob");
}

TEST_F(DialogTextInputTest, SpaceTypesASpaceAndBlankTextIsRefused) {
  auto d = prompt(true);
  // Space typed as a character goes into the text, and the Space key does not answer the dialog.
  EXPECT_EQ(type(*d, " "), 0);
  keyDown(32);
  EXPECT_EQ(tick(*d), 0);
  EXPECT_EQ(d->TextInput->Text, " ");
  EXPECT_EQ(type(*d, "\r"), 0) << "a blank text is refused";
  EXPECT_EQ(d->Active, 1);
}

TEST_F(DialogTextInputTest, EscapeCancelsOnlyWithACancelButton) {
  auto d = prompt(true);
  // Escape as a typed character cancels with -1 when there is a Cancel button; without one it does
  // nothing and the field stays active.
  EXPECT_EQ(type(*d, "a\x1b"), -1);
  EXPECT_EQ(d->TextInput->ForceDraw, 1);

  auto noCancel = prompt(false);
  EXPECT_EQ(type(*noCancel, "a\x1b"), 0);
  keyDown(27);
  EXPECT_EQ(tick(*noCancel), 0);
  EXPECT_EQ(noCancel->Active, 1);
  EXPECT_EQ(noCancel->TextInput->Active, 1);
}

TEST_F(DialogTextInputTest, RefusedTextShowsTheErrorDialogThenTypingGoesOn) {
  auto d = prompt(true);
  std::string checked;
  d->ErrorCheckFunc = [&](const std::string& text, std::string& message) {
    checked = text;
    if (text == "Bob") {
      message = "TAKEN";
      return -1;
    }
    return 0;
  };
  d->ErrorDialogFunc = [&](const std::string& message) {
    auto error = TDialogOK::Create(message, nullptr, 0, 0, 0);
    error->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1), nullptr, font);
    error->Start();
    return error;
  };
  // The check sees the text after upper-casing; its -1 with a message brings up the dialog from
  // ErrorDialogFunc and keeps keys blocked.
  EXPECT_EQ(type(*d, "bob\r"), 0);
  ASSERT_TRUE(d->DialogOK);
  EXPECT_EQ(d->DialogOK->Caption->Text, "TAKEN");
  EXPECT_EQ(Game->BlockKeys, 1);
  for (int t = 0; t < 5; ++t) EXPECT_EQ(tick(*d), 0);
  keyDown(27);
  EXPECT_EQ(tick(*d), 0) << "the error dialog closes";
  EXPECT_FALSE(d->DialogOK);
  EXPECT_EQ(d->Active, 1);
  EXPECT_EQ(d->TextInput->Active, 1);
  // Backspace removes the "b" of "Bob", so the text checked on Enter is "Box".
  EXPECT_EQ(type(*d, "\bx\r"), 1);
  EXPECT_EQ(checked, "Box");
}

TEST_F(DialogTextInputTest, OKClickedFuncMayKeepTheDialogOpen) {
  auto d = prompt(true);
  int calls = 0;
  // The first call answers 0 and keeps the dialog open; the second answers 1 and lets it close.
  d->OKClickedFunc = [&](TDialogTextInput&) { return ++calls >= 2 ? 1 : 0; };
  EXPECT_EQ(type(*d, "ann\r"), 0);
  EXPECT_EQ(d->Active, 1);
  d->TextInput->Reset();
  EXPECT_EQ(type(*d, "\r"), 1);
  EXPECT_EQ(calls, 2);
}
