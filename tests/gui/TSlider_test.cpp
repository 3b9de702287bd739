/*
 * Checks a horizontal slider that maps a 0 to 100 value onto the bar inside its borders. It covers
 * how the value places the dot, how a held mouse button sets the value from the pointer, and how
 * switching the slider off stops both input and drawing.
 */
#include "gui/TSlider.h"

#include "GuiFixture.h"
#include "core/TGame.h"
#include "core/TPointer.h"

class SliderTest : public GuiTest {
 protected:
  // A 200 x 20 bar at (346, 300) with a 10 x 30 dot and borders of 22.
  TSliderPtr slider() {
    writePicture("slider.png", 200, 20);
    writePicture("marker.png", 10, 30);
    return TSlider::CreateSpecial("slider", "marker", 346, 300, 22, "music", 5);
  }
};

TEST_F(SliderTest, CreatedAtFiftyWithTheDotCentredOnTheValue) {
  auto s = slider();
  // The given name comes back in upper case.
  EXPECT_EQ(s->name, "MUSIC");
  EXPECT_EQ(s->Value, 50);
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->DotY, 300);
  // The usable width is 200 - 2 * 22 = 156. Value 50 is 78 px along that, and half the 10 px dot
  // (5) is taken off so the dot is centred.
  EXPECT_EQ(s->DotX, 346 + 22 + 78 - 5);
  struct Case {
    int set, value, dotX;
  } cases[] = {{-5, 0, 346 + 22 - 5}, {150, 100, 346 + 22 + 156 - 5}, {25, 25, 346 + 22 + 39 - 5}};
  for (const Case& c : cases) {
    s->SetValue(c.set);
    EXPECT_EQ(s->Value, c.value);
    EXPECT_EQ(s->DotX, c.dotX);
  }
}

TEST_F(SliderTest, AHeldButtonSetsTheValueFromThePointer) {
  auto s = slider();
  press();
  struct Case {
    int mx, my, result, value, over;
  } cases[] = {
      {368, 310, 1, 0, 1},   {340, 310, 1, 0, 1},   {524, 310, 1, 100, 1},
      {555, 310, 1, 100, 1}, {446, 310, 1, 50, 1},  {446, 296, 1, 50, 1},
      {446, 326, 0, 50, 0},  {335, 310, 0, 50, 0},  {423, 295, 1, 35, 1},
  };
  // The left end is x 368 (346 + 22) and the right end is 524 (368 + 156). For example, x 423
  // gives (423 - 368) / 156 * 100 = 35.3, stored as 35. Points that miss the slider return 0 and
  // leave the value alone.
  for (const Case& c : cases) {
    moveMouse(c.mx, c.my);
    EXPECT_EQ(s->Manage(), c.result) << c.mx << "," << c.my;
    EXPECT_EQ(s->Value, c.value) << c.mx << "," << c.my;
    EXPECT_EQ(s->MouseOver, c.over) << c.mx << "," << c.my;
  }
  // The slider reads the held button but never clears it, so other controls still see the press.
  EXPECT_EQ(Game->Mouse->mh, 1) << "the press is never taken";
  newTick();
  release();
  moveMouse(500, 310);
  // Once the button is up, hovering over the bar no longer changes the value.
  EXPECT_EQ(s->Manage(), 0);
  EXPECT_EQ(s->Value, 35);
}

TEST_F(SliderTest, SwitchedOffItNeitherReactsNorDraws) {
  auto s = slider();
  s->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[0].x, 346);
  EXPECT_FLOAT_EQ(d[1].x, float(s->DotX));
  EXPECT_EQ(d[1].blend, platform::Blend::Alpha);
  clearDraws();
  // While inactive, Manage returns 0, MouseOver keeps its old value and Draw draws nothing.
  s->active = 0;
  s->MouseOver = 1;
  press();
  moveMouse(0, 0);
  EXPECT_EQ(s->Manage(), 0);
  EXPECT_EQ(s->MouseOver, 1);
  s->Draw();
  EXPECT_TRUE(draws().empty());
}
