/*
 * Checks a slider built from bar, dot and fill pictures: how a value from 0 to 100 places the dot
 * and sizes the fill, how a held button over it sets the value from the pointer's x, and what
 * drawing shows. Each test starts from the fixture's slider at x 100, y 300, with a 200 px bar.
 */
#include "PublisherFixture.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "publisher/QVSlider.h"

namespace {

class QVSliderTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    writePicture("bar.png", 200, 20);
    writePicture("dot.png", 20, 30);
    writePicture("fill.png", 200, 20);
    slider = QVSlider::CreateSpecial("bar", "dot", 100, 300, 10, "volume", 5, "fill", -5);
  }
  std::shared_ptr<QVSlider> slider;
};

TEST_F(QVSliderTest, ValueFiftyPutsTheDotInTheMiddle) {
  EXPECT_EQ(slider->active, 1);
  EXPECT_EQ(slider->name, "VOLUME");
  EXPECT_EQ(slider->w, 200);
  EXPECT_EQ(slider->Value, 50);
  EXPECT_EQ(slider->DotX, 190);  // 100 + 10 + 90 - 10
  EXPECT_EQ(slider->DotY, 295);
  EXPECT_EQ(slider->FullX, 100);
  struct Case {
    int set, value, full;
  };
  // Values clamp to 0..100, and FullX runs 10 + Value × 180 / 100: 0 gives 10, 100 gives 190, and
  // the starting 50 gives 100.
  const Case cases[] = {{0, 0, 10}, {100, 100, 190}, {-5, 0, 10}, {150, 100, 190}};
  for (const Case& c : cases) {
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value, c.value) << c.set;
    EXPECT_EQ(slider->FullX, c.full) << c.set;
  }
}

TEST_F(QVSliderTest, AHeldButtonSetsTheValueUnderThePointer) {
  struct Case {
    int px, py;
    int set;  // -1: not over the slider
    int value;
  };
  // The pointer's x maps linearly from 110 (value 0) to 290 (value 100): 200 gives (200 − 110) ×
  // 100 / 180 = 50, and 95 clamps to 0. The cases pin the hit area to x from 90 and y from 295 to
  // 324; 89, 310, 294 and 325 miss and leave the value at 33.
  const Case cases[] = {
      {200, 310, 1, 50}, {110, 310, 1, 0},  {290, 310, 1, 100}, {95, 310, 1, 0},
      {90, 310, 1, 0},   {310, 310, -1, 0}, {200, 295, 1, 50},  {200, 294, -1, 0},
      {200, 324, 1, 50}, {200, 325, -1, 0}, {89, 310, -1, 0},
  };
  press(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
    slider->SetValue(33);
    moveMouse(c.px, c.py);
    const int set = slider->Manage();
    EXPECT_EQ(slider->MouseOver, c.set == 1 ? 1 : 0);
    EXPECT_EQ(set, c.set == 1 ? 1 : 0);
    EXPECT_EQ(slider->Value, c.set == 1 ? c.value : 33);
  }
  newTick();
  release(1);
  moveMouse(200, 310);
  EXPECT_EQ(slider->Manage(), 0);
  EXPECT_EQ(slider->MouseOver, 1);
  EXPECT_EQ(slider->Value, 33);
}

TEST_F(QVSliderTest, DrawsBarFillAndDotFromTheirCorners) {
  slider->SetValue(0);
  slider->Draw();
  auto bar = drawsOf(slider->image->image.get());
  auto fill = drawsOf(slider->FullImage->image.get());
  auto dot = drawsOf(slider->DotImage->image.get());
  ASSERT_EQ(bar.size(), 1u);
  ASSERT_EQ(fill.size(), 1u);
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_FLOAT_EQ(bar[0].x, 100);
  EXPECT_FLOAT_EQ(fill[0].srcW, 10);  // only FullX pixels of the fill
  EXPECT_FLOAT_EQ(dot[0].x, float(slider->DotX));
  EXPECT_FLOAT_EQ(dot[0].y, 295);
  clearDraws();
  slider->active = 0;
  slider->Draw();
  EXPECT_EQ(slider->Manage(), 0);
  EXPECT_TRUE(draws().empty());
}

}  // namespace
