/*
 * Checks a scroll bar's two-way link between the slider's pixel offset on the track and its value,
 * plus dragging, arrow buttons and the hover glow. Each test sets the mouse and calls Manage once
 * per tick. The bar helper builds a vertical bar with a value range chosen by the caller.
 */
#include "gui/TScrollBar.h"

#include "GuiFixture.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TGameImage.h"
#include "gui/TMenu.h"

class ScrollBarTest : public GuiTest {
 protected:
  // A vertical track of 200 at (500, 100) with a 20 x 40 slider: travel 160.
  TScrollBarPtr bar(double valueMax) {
    writePicture("thumb.png", 20, 40);
    auto thumb = TGameImage::Create(graphics + "thumb.png", -1, 0);
    return TScrollBar::Create(thumb, 200, valueMax, 500, 100, 1);
  }
};

TEST_F(ScrollBarTest, SliderPositionAndValueFollowEachOther) {
  auto b = bar(10);
  // With a range of 10 and a travel of 160, value 5 places the slider at 5 / 10 * 160 = 80.
  b->SliderSetPosition(5);
  EXPECT_EQ(b->SliderPosition, 80);
  EXPECT_EQ(b->ValuePrecise, 0) << "the value is not changed";
  b->SliderPosition = 83;
  // ValueCalc goes the other way: 83 / 160 * 10 = 5.1875 for ValuePrecise, and Value keeps only
  // the whole part, 5.
  b->ValueCalc();
  EXPECT_DOUBLE_EQ(b->ValuePrecise, 5.1875);
  EXPECT_EQ(b->Value, 5);
  // A negative maximum is clamped to 0.
  EXPECT_EQ(bar(-3)->ValueMax, 0);

  // The track is 40 long and the slider is 40 tall, so the travel is 0.
  auto noTravel = TScrollBar::Create(b->Slider, 40, 10, 0, 0, 1);
  noTravel->SliderPosition = 7;
  noTravel->ValueCalc();
  EXPECT_EQ(noTravel->ValuePrecise, 0) << "no travel: the value 0, not a division by 0";
}

TEST_F(ScrollBarTest, DraggingTheSliderStaysOnTheTrack) {
  auto b = bar(10);
  moveMouse(510, 110);  // on the slider, 10 below its top
  press();
  b->Manage();
  EXPECT_EQ(b->SliderSelected, 1);
  // The grab offset is the pointer's distance from the slider's top: 110 - 100 = 10.
  EXPECT_EQ(b->SliderOffset, 10);
  EXPECT_EQ(b->SliderPosition, 0) << "the slider moves from the next tick on";
  moveMouse(700, 193);
  b->Manage();
  // The x of 700 is ignored. The new position is 193 - offset 10 - track top 100 = 83, which gives
  // value 5.
  EXPECT_EQ(b->SliderPosition, 83);
  EXPECT_EQ(b->Value, 5);
  moveMouse(510, 900);
  b->Manage();
  // Past the end, the position is clamped to the full travel of 160, which is the maximum value of
  // 10.
  EXPECT_EQ(b->SliderPosition, 160);
  EXPECT_DOUBLE_EQ(b->ValuePrecise, 10);
  moveMouse(510, -50);
  b->Manage();
  EXPECT_EQ(b->SliderPosition, 0);
  newTick();
  release();
  b->Manage();
  EXPECT_EQ(b->SliderSelected, 0);
}

TEST_F(ScrollBarTest, ArrowsStepTheValueAndDisableAtTheEnds) {
  writeButton("up", 20, 20);
  writeButton("down", 20, 20);
  writePicture("up_disabled.png", 20, 20, 10);
  writePicture("down_disabled.png", 20, 20, 10);
  auto b = bar(10);
  b->ValueStep = 3;
  b->SetArrows("up", "down", 100);
  auto up = b->Menu->FindButton("up");
  auto down = b->Menu->FindButton("down");
  ASSERT_TRUE(up && down);
  // The up arrow ends where the track begins: 100 - 20 = 80. The down arrow starts at the track's
  // end: 100 + 200 = 300.
  EXPECT_FLOAT_EQ(up->y, 80);
  EXPECT_FLOAT_EQ(down->y, 300);
  EXPECT_FLOAT_EQ(up->x, 500);
  EXPECT_EQ(up->Disabled, 1) << "at 0 the up arrow is disabled";
  EXPECT_EQ(down->Disabled, 0);

  // The point (505, 305) lies inside the down arrow, which spans 300 to 320.
  moveMouse(505, 305);
  std::vector<double> values;
  for (int click = 0; click < 4; ++click) {
    newTick();
    press();
    b->Manage();
    release();
    for (int t = 0; t < 30; ++t) {  // let the pressed picture and the repeater rest
      newTick();
      b->Manage();
    }
    values.push_back(b->ValuePrecise);
  }
  // Steps of 3 reach 9, and the fourth click is clamped to ValueMax 10, which also puts the slider
  // at the full travel.
  EXPECT_EQ(values, (std::vector<double>{3, 6, 9, 10}));
  EXPECT_EQ(b->SliderPosition, 160);
  EXPECT_EQ(down->Disabled, 1);
  newTick();
  press();
  b->Manage();
  EXPECT_DOUBLE_EQ(b->ValuePrecise, 10) << "a disabled arrow cannot be clicked";
}

TEST_F(ScrollBarTest, HoverGlowFadesInTwentyFiveTicksAndIsDrawnAdditively) {
  auto b = bar(10);
  b->FixedGlowOnMO = 1;
  moveMouse(505, 105);
  b->Manage();
  EXPECT_FLOAT_EQ(b->SliderGlow, 0.5f);
  moveMouse(0, 0);
  int ticks = 0;
  while (b->SliderGlow > 1e-6f && ticks < 40) {
    b->Manage();
    ++ticks;
  }
  // Falling from 0.5 to zero in about 25 ticks means roughly 0.02 lost per tick.
  EXPECT_NEAR(ticks, 25, 1);
  b->SliderGlow = 0.3f;
  b->SliderSetPosition(5);
  b->Draw();
  auto d = drawsOf(b->Slider->image.get());
  ASSERT_EQ(d.size(), 2u);
  // The plain draw sits at track top 100 plus position 80 = 180.
  EXPECT_FLOAT_EQ(d[0].y, 180);
  // The second draw of the same image is the glow, drawn with light blending at the glow's alpha.
  // The alpha blend mode is restored afterwards.
  EXPECT_EQ(d[1].blend, platform::Blend::Light);
  EXPECT_FLOAT_EQ(d[1].alpha, 0.3f);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Alpha);
}
