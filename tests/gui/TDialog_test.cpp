/*
 * Checks TDialog through TDialogOK and TDialogYesNo: size and placement from caption, background
 * and buttons, the keys and clicks that answer, who owns the Escape key, the slide, dim and fade
 * transitions, and what Draw records. message and question build dialogs captioned in the
 * fixture's bitmap font, with the OK, Yes and No pictures written in SetUp. runUntilAnswer drives
 * Manage one newTick at a time, keeps the count in ticks and returns 0 if no answer came within
 * maxTicks.
 */
#include "gui/TDialog.h"

#include "GuiFixture.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TAnimation.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogYesNo.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "util/TColor.h"

using platform::DrawCall;

class DialogTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    font = bitmapFont();
    writeButton("OK", 80, 50);
    writeButton("Yes", 60, 50);
    writeButton("No", 60, 50);
  }
  TDialogOKPtr message(const std::string& text, int width = 0,
                       platform::ImagePtr background = nullptr) {
    auto d = TDialogOK::Create(text, std::move(background), width, 0, 0);
    d->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1), nullptr, font);
    return d;
  }
  TDialogYesNoPtr question() {
    auto d = TDialogYesNo::Create("SURE?", nullptr, 0, 0, 0, 1, 50);
    d->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1), nullptr, font);
    return d;
  }
  // Runs Manage once a tick until it answers; the number of ticks is kept.
  int runUntilAnswer(TDialog& d, int maxTicks = 1000) {
    ticks = 0;
    while (ticks < maxTicks) {
      ++ticks;
      newTick();
      if (const int r = d.Manage()) return r;
    }
    return 0;
  }
  TBitmapFontPtr font;
  int ticks = 0;
};

TEST_F(DialogTest, MessageDialogSizeAndPlacement) {
  auto d = message("HELLO");
  EXPECT_EQ(d->w, 50 + 40);  // the caption plus two borders
  EXPECT_EQ(d->h, 30 + 50 + 40 + 50);
  // Centred on the 800 x 600 screen: x = (800 - 90) / 2 = 355 and y = (600 - 170) / 2 = 215.
  EXPECT_EQ(d->x, (800 - 90) / 2);
  EXPECT_EQ(d->y, 215);
  auto ok = d->Menu->FindButton("OK");
  ASSERT_TRUE(ok);
  // 315 = 215 + 170 - 50 - 20: the 50-high button sits 20 above the bottom edge.
  EXPECT_FLOAT_EQ(ok->y, 315);
  EXPECT_FLOAT_EQ(ok->x, float(d->x + (90 - 80) / 2));
  EXPECT_EQ(ok->OKButton, 1);
  // The caption is centred across the 90-pixel width and starts 20 below the top.
  EXPECT_FLOAT_EQ(d->Caption->X, float(d->x + 45));
  EXPECT_FLOAT_EQ(d->Caption->Y, float(215 + 20));
}

TEST_F(DialogTest, LongCaptionWrapsInsideAFixedWidthAndIsCentredVertically) {
  std::string text;
  // Each word is 40 pixels and each space 10: 10 * 40 + 9 * 10 = 490.
  for (int i = 0; i < 10; ++i) text += i == 0 ? "AAAA" : " AAAA";  // 490 pixels
  auto d = message(text, 400);
  EXPECT_EQ(d->w, 400);
  EXPECT_EQ(d->Caption->WordWrap, 360);
  // Seven words take 7 * 40 + 6 * 10 = 340, and an eighth would make 390.
  EXPECT_EQ(d->Caption->TotalLines, 2);  // 7 words fit in 360, then 3
  EXPECT_EQ(d->Caption->LineGap, 30) << "the caption font's line height";
  // Two lines give 60 in place of the single 30.
  EXPECT_EQ(d->h, 60 + 50 + 40 + 50);
  // The 60-pixel block of lines is centred on the box's middle.
  EXPECT_FLOAT_EQ(d->Caption->Y, float(d->y + d->h / 2) - 60.0f / 2);
}

TEST_F(DialogTest, BackgroundGivesTheSizeAndCentringUsesIt) {
  writePicture("panel.png", 301, 200);
  auto panel = platform::Image::load(graphics + "panel.png");
  auto d = message("HI", 123, panel);
  EXPECT_EQ(d->w, 301);
  EXPECT_EQ(d->h, 200);
  // The background's 301 x 200 replaces the 123 passed: x = (800 - 301) / 2 = 249 in integer
  // division, y = (600 - 200) / 2 = 200.
  EXPECT_EQ(d->x, 249);
  EXPECT_EQ(d->y, 200);
  d->Start();
  clearDraws();
  d->Draw();
  auto bg = drawsOf(panel.get());
  ASSERT_EQ(bg.size(), 1u);
  EXPECT_FLOAT_EQ(bg[0].x, 249);
}

TEST_F(DialogTest, KeysThatAnswer) {
  struct Case {
    const char* what;
    bool question;
    int key;
    int result;
  } cases[] = {
      {"OK by Escape", false, 27, 1},  {"OK by Enter", false, 13, 1},
      {"OK by Space", false, 32, 1},   {"No by Escape", true, 27, -1},
      {"No by N", true, 78, -1},       {"Yes by Y", true, 89, 1},
      {"Yes by Enter", true, 13, 1},   {"Yes by Space", true, 32, 1},
  };
  // A fresh dialog per case: no answer before the key, the answer once, the dialog inactive and
  // the key flushed.
  for (const Case& c : cases) {
    TDialogPtr d = c.question ? TDialogPtr(question()) : TDialogPtr(message("HELLO"));
    d->Start();
    newTick();
    EXPECT_EQ(d->Manage(), 0) << c.what;
    keyDown(c.key);
    EXPECT_EQ(d->Manage(), c.result) << c.what;
    EXPECT_EQ(d->Active, 0) << c.what;
    EXPECT_EQ(d->Manage(), 0) << c.what << ": the result comes once";
    EXPECT_EQ(KeyHit(c.key), 0) << c.what << ": the answering key is flushed";
    d->Kill();
  }
}

TEST_F(DialogTest, ClickAnywhereOnlyWhenAskedAndTheButtonsByPointer) {
  auto d = message("HELLO");
  d->Start();
  moveMouse(5, 5);
  press();
  // A press outside the button at (5, 5) is ignored until ClickAnywhereCloses is set.
  EXPECT_EQ(d->Manage(), 0);
  d->ClickAnywhereCloses = 1;
  press();
  EXPECT_EQ(d->Manage(), 1);

  auto q = question();
  int yes = 0, no = 0;
  q->YesFunc = [&] { return ++yes; };
  q->NoFunc = [&] { return ++no; };
  q->Start();
  auto noButton = q->Menu->FindButton("No");
  // The pointer is put inside the No button, which answers -1 and calls only NoFunc.
  moveMouse(int(noButton->x) + 5, int(noButton->y) + 5);
  newTick();
  press();
  EXPECT_EQ(q->Manage(), -1);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);
}

TEST_F(DialogTest, EscapeKeyBelongsToTheDialogWhileItIsUp) {
  Game->IgnoreEscapeKey = 0;
  auto d = message("HELLO");
  d->Start();
  // Start takes the Escape key from the game; answering gives it back unless ReenableEscapeKey is
  // 0.
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  keyDown(27);
  d->Manage();
  EXPECT_EQ(Game->IgnoreEscapeKey, 0);

  auto kept = message("HELLO");
  kept->ReenableEscapeKey = 0;
  kept->Start();
  keyDown(27);
  kept->Manage();
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
}

TEST_F(DialogTest, SlideInAndOutWithTheResultOnTheClosingTick) {
  auto d = message("HELLO");
  d->Centre = 0;
  d->x = 300;
  d->y = 200;
  // The 500 ms in and out times last 100 ticks of 5 ms each; the slide starts y + h above the
  // resting place.
  d->SetTransitions(500, 500, 0, 0, 1, 0);
  d->Start();
  EXPECT_EQ(d->Transitioning, 1);
  EXPECT_FLOAT_EQ(d->OffsetY, -float(d->y + d->h));
  keyDown(27);
  newTick();
  EXPECT_EQ(d->Manage(), 0);
  EXPECT_EQ(KeyHit(27), 1) << "the dialog does not read keys while it slides in";
  // One Manage above plus these 99 make the 100 ticks of the slide.
  for (int t = 0; t < 99; ++t) d->Manage();  // the in-timer ends on tick 100
  EXPECT_EQ(d->Transitioning, 0);
  EXPECT_FLOAT_EQ(d->OffsetY, 0);
  keyDown(27);
  EXPECT_EQ(d->Manage(), 0) << "closing starts the out-transition";
  EXPECT_EQ(d->Transitioning, 2);
  // The out-transition also takes 100 ticks, and the answer comes on the tick it ends.
  EXPECT_EQ(runUntilAnswer(*d), 1);
  EXPECT_EQ(ticks, 100);
  EXPECT_EQ(d->Active, 0);
  EXPECT_EQ(d->CloseResult, 1);
  EXPECT_EQ(d->Manage(), 0);
}

TEST_F(DialogTest, ButtonsNeitherLightUpNorClickWhileSlidingIn) {
  auto d = message("HELLO");
  // While the dialog slides in, a pointer over OK neither lights it up nor takes the press.
  d->SetTransitions(500, 0, 0, 0, 2, 1);
  d->Start();
  auto ok = d->Menu->FindButton("OK");
  moveMouse(int(ok->x) + 5, int(ok->y) + 5);
  press();
  d->Manage();
  EXPECT_EQ(ok->MouseOver, 0);
  EXPECT_EQ(Game->Mouse->mh, 1);
}

TEST_F(DialogTest, DimAndFadeFollowTheTransitionButNotTheBox) {
  auto d = message("HELLO");
  d->SetTransitions(500, 500, 0.5f, 1, 0, 0);
  d->Start();
  // After 50 of the 100 ticks the expected values are half way: 0.25 for the full-width dark rect,
  // 0.5 for the caption glyphs and the OK button.
  for (int t = 0; t < 50; ++t) d->Manage();
  clearDraws();
  d->Draw();
  auto calls = draws();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::Rect);
  EXPECT_FLOAT_EQ(calls[0].w, 800);
  EXPECT_TRUE(drawnWith(calls[0], 0, 0, 0, 0.25f));
  EXPECT_EQ(calls[1].kind, DrawCall::Kind::Rect);
  EXPECT_TRUE(drawnWith(calls[1], 150, 150, 150, 1.0f)) << "the box keeps its own alpha";
  auto glyphs = drawsOf(font->Image.get());
  ASSERT_FALSE(glyphs.empty());
  EXPECT_NEAR(glyphs[0].alpha, 0.5f, 1e-4);
  EXPECT_NEAR(d->Menu->FindButton("OK")->Alpha, 0.5f, 1e-4);
}

TEST_F(DialogTest, CloseWithoutOutTransitionAnswersAtOnce) {
  auto d = message("HELLO");
  d->Start();
  // Without TransitionOut, Close answers at once; with one it returns 0 and starts the
  // out-transition.
  EXPECT_EQ(d->Close(-1), -1);
  EXPECT_EQ(d->Active, 0);
  EXPECT_EQ(d->CloseResult, -1);
  d->TransitionOut = TAnimation::Create(100, 0, 0, 0, 0);
  d->Active = 1;
  EXPECT_EQ(d->Close(1), 0);
  EXPECT_EQ(d->Transitioning, 2);
}

TEST_F(DialogTest, RandomSlideIsAlwaysARealEdge) {
  for (int i = 0; i < 40; ++i) {
    TDialog d;
    d.Init("x", nullptr, 0, 0, 0, 0);
    // The choice is random, so it is tried 40 times; each must come out as edge 1 to 4.
    d.SetSlide(5, 0);
    EXPECT_GE(d.Slide, 1);
    EXPECT_LE(d.Slide, 4);
  }
}

TEST_F(DialogTest, HighlightLinesAndInactiveDrawsNothing) {
  auto d = message("HELLO");
  // Before Start the dialog is inactive, returns 0 and records no draws.
  EXPECT_EQ(d->Draw(), 0);
  EXPECT_TRUE(draws().empty());
  d->Start();
  d->Draw();
  std::vector<DrawCall> lines;
  for (const DrawCall& c : draws())
    if (c.kind == DrawCall::Kind::Line) lines.push_back(c);
  // Two white half-alpha lines: one ends at the right column x + w - 1, the other at the bottom
  // row y + h - 1.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(drawnWith(lines[0], 255, 255, 255, 0.5f));
  EXPECT_FLOAT_EQ(lines[0].x2, float(d->x + d->w - 1));
  EXPECT_FLOAT_EQ(lines[1].y2, float(d->y + d->h - 1));
}
