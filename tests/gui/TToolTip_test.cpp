/*
 * Checks a tool tip that shows up beside the pointer after a hover delay. Each Collide call counts
 * one tick, with an argument that says whether the pointer is over its owner. Once the tip is
 * visible it fades in, stays where it first appeared, refuses new text, and fades out once the
 * hover ends. Near the screen's edges it moves above the pointer and stays inside the right edge.
 */
#include "gui/TToolTip.h"

#include "GuiFixture.h"
#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TFont.h"
#include "gfx/TGameImage.h"
#include "util/TColor.h"

class ToolTipTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    font = bitmapFont();
    writePicture("tip.png", 100, 60);
    tip.image = TGameImage::Create(graphics + "tip.png", -1, 0);
    tip.Font = TFont::Create(nullptr, TColor::Create(0, 0, 0, 1), nullptr, 0, font, nullptr, "");
    // The pointer's height is used to place the tip below it.
    Game->Mouse->h = 20;
  }
  TBitmapFontPtr font;
  TToolTip tip;
};

TEST_F(ToolTipTest, ComesUpAfterTheDelayBesideThePointerAndFades) {
  Game->Channels = TChannelArray::Create(4);
  auto sound = countingSound();
  tip.ToolTipSound = sound;
  EXPECT_EQ(tip.SetText("HELLO THERE"), 1);
  moveMouse(200, 100);
  int tick = 0;
  while (tip.Visible == 0 && tick < 100) {
    ++tick;
    tip.Collide(1);
  }
  // The tip becomes visible on the 51st hovered tick and plays its sound once.
  EXPECT_EQ(tick, 51);
  // It sits below the pointer by pointer height 20 plus a gap of 5: 100 + 25 = 125.
  EXPECT_FLOAT_EQ(tip.y, 100 + 20 + 5);
  EXPECT_FLOAT_EQ(tip.x, 200);
  EXPECT_EQ(sound->played, 1);
  // The fade starts at 0.02 on the first visible tick and reaches 1 within the next 60 ticks.
  EXPECT_NEAR(tip.FadeLevel, 0.02f, 1e-6);
  moveMouse(250, 100);
  for (int t = 0; t < 60; ++t) tip.Collide(1);
  EXPECT_FLOAT_EQ(tip.FadeLevel, 1);
  EXPECT_FLOAT_EQ(tip.x, 200) << "it stays where it came up";
  // SetText is refused while the tip is shown, and the old text stays.
  EXPECT_EQ(tip.SetText("OTHER"), 0);

  clearDraws();
  EXPECT_EQ(tip.Draw(), 1);
  EXPECT_EQ(drawsOf(tip.image->image.get()).size(), 1u);
  EXPECT_FALSE(drawsOf(font->Image.get()).empty());

  tip.Collide(0);
  EXPECT_EQ(tip.CollideCounter, 0);
  // One tick without hover resets the delay counter and takes 0.04 off the fade. Thirty more ticks
  // are enough to hide it.
  EXPECT_NEAR(tip.FadeLevel, 0.96f, 1e-5);
  for (int t = 0; t < 30; ++t) tip.Collide(0);
  EXPECT_EQ(tip.Visible, 0);
  EXPECT_EQ(tip.Text, "HELLO THERE");
  // Once hidden, the tip accepts new text again.
  EXPECT_EQ(tip.SetText("OTHER"), 1);
  clearDraws();
  EXPECT_EQ(tip.Draw(), 0);
  EXPECT_TRUE(draws().empty());
}

TEST_F(ToolTipTest, StandsAboveThePointerNearTheBottomAndInsideTheRightEdge) {
  tip.SetText("HI");
  tip.CollideCounterMax = 0;
  moveMouse(750, 580);
  tip.Collide(1);
  // Near the bottom, the tip goes above the pointer: 580 - gap 5 - tip height 60.
  EXPECT_FLOAT_EQ(tip.y, 580 - 5 - 60);
  // The 100-wide tip is pushed left from 750 to 700 so it ends at the right edge, x 800.
  EXPECT_FLOAT_EQ(tip.x, 700);
  tip.Fade = 0;
  tip.Collide(0);
  EXPECT_EQ(tip.Visible, 0) << "without fading it goes at once";
}
