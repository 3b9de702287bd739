#include "PublisherFixture.h"
#include "publisher/QVMouse.h"

namespace {

class QVMouseTest : public PublisherTest {
 protected:
  // Ticks every 10 ms from `clock`; a press is held for one tick.
  void tick() {
    clickTick(clock);
    clock += 10;
  }
  void pressFor(int ticks) {
    press(1);
    for (int i = 0; i < ticks; ++i) tick();
    release(1);
  }
  // Idle ticks until the clock reaches `when`.
  void idleUntil(int when) {
    while (clock < when) tick();
  }
  int clock = 2000;
};

TEST_F(QVMouseTest, CountsTicksHeldAndTreatsControlClickAsRight) {
  moveMouse(100, 50);
  press(1);
  tick();
  EXPECT_EQ(kmouse->LeftClick(), 1);
  EXPECT_EQ(kmouse->x, 100);
  EXPECT_EQ(kmouse->y, 50);
  tick();
  EXPECT_EQ(kmouse->LeftClick(), 2);
  EXPECT_EQ(kmouse->RightClick(), 0);

  keyDown(162);  // left Control
  tick();
  EXPECT_EQ(kmouse->LeftClick(), 0);
  EXPECT_EQ(kmouse->RightClick(), 1);
  tick();
  EXPECT_EQ(kmouse->RightClick(), 2);
  keyUp(162);
  tick();  // still held: a new left press
  EXPECT_EQ(kmouse->LeftClick(), 1);
  EXPECT_EQ(kmouse->RightClick(), 0);

  press(2);  // both buttons without Control
  tick();
  EXPECT_EQ(kmouse->LeftClick(), 2);
  EXPECT_EQ(kmouse->RightClick(), 1);
  release(1);
  release(2);
  tick();
  EXPECT_EQ(kmouse->LeftClick(), 0);
  EXPECT_EQ(kmouse->RightClick(), 0);
}

TEST_F(QVMouseTest, DoubleClickNeedsTwoPressesWithinTheTimeAndTheSquare) {
  struct Case {
    const char* what;
    int gapMs;      // between the two press ticks
    int dx, dy;     // second press's offset from the first
    int expected;
  };
  const Case cases[] = {
      {"490 ms apart", 490, 0, 0, 1},  // 500 - 10 - 480 = 10 ms left
      {"500 ms apart", 500, 0, 0, 0},  // 0 ms left is not above 0
      {"29 px apart", 100, 29, 0, 1},
      {"30 px apart across", 100, 30, 0, 0},
      {"30 px apart down", 100, 0, -30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kmouse = std::make_shared<QVMouse>();
    clock = 5000;
    tick();  // the first update only takes the clock
    moveMouse(300, 300);
    const int first = clock;
    pressFor(1);
    EXPECT_EQ(kmouse->DoubleClick(), 0);
    idleUntil(first + c.gapMs);
    moveMouse(300 + c.dx, 300 + c.dy);
    press(1);
    tick();
    EXPECT_EQ(kmouse->DoubleClick(), c.expected);
    tick();  // held: not a press tick
    EXPECT_EQ(kmouse->DoubleClick(), 0);
    release(1);
    tick();
  }
}

TEST_F(QVMouseTest, FourQuickPressesMakeTwoDoubleClicks) {
  tick();
  moveMouse(10, 10);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    press(1);
    tick();
    seen.push_back(kmouse->DoubleClick());
    release(1);
    tick();
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(QVMouseTest, ALongGapBetweenUpdatesTakesNothingOffTheWindow) {
  tick();
  moveMouse(10, 10);
  pressFor(1);
  clock += 1500;  // a blocking load between two updates
  tick();
  press(1);
  tick();
  EXPECT_EQ(kmouse->DoubleClick(), 1);

  // The very first update of a new tracker sees the clock minus 0.
  kmouse = std::make_shared<QVMouse>();
  press(1);
  clickTick(400000);
  EXPECT_FLOAT_EQ(kmouse->DoubleClickCounter, 500);
}

TEST_F(QVMouseTest, AHoldBecomesADragBeyondFourPixels) {
  struct Case {
    int dx, dy;
    int drag;
  };
  const Case cases[] = {{3, 2, 1}, {2, 2, 0}, {-5, 0, 1}, {0, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    kmouse = std::make_shared<QVMouse>();
    tick();
    moveMouse(200, 200);
    press(1);
    tick();
    EXPECT_EQ(kmouse->Drag(), 0);  // the press tick records the start
    EXPECT_EQ(kmouse->DragStartX, 200);
    moveMouse(200 + c.dx, 200 + c.dy);
    tick();
    EXPECT_EQ(kmouse->Drag(), c.drag);
    moveMouse(200, 200);  // back at the start: a drag stays a drag
    tick();
    EXPECT_EQ(kmouse->Drag(), c.drag);
    release(1);
    tick();
    EXPECT_EQ(kmouse->Drag(), 0);
    EXPECT_EQ(kmouse->IsDragging, 0);
    EXPECT_EQ(kmouse->DragStartX, -1);
  }
}

}  // namespace
