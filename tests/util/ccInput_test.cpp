// Flushing, any-key tests, modifiers and the polled input switches.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/Input.h"
#include "core/ccInput.h"

namespace {

class InputHelpers : public testsupport::GameFixture {};

TEST_F(InputHelpers, AnyKeyTakesOneHitAtATime) {
  // Two keys down queue two hits. Each call consumes one, so the third call finds none.
  InputKeyDown(65);
  InputKeyDown(66);
  EXPECT_EQ(ccAnyKeyPressed(), 1);
  EXPECT_EQ(ccAnyKeyPressed(), 1);
  EXPECT_EQ(ccAnyKeyPressed(), 0);
}

TEST_F(InputHelpers, ModifiersEitherSide) {
  InputKeyDown(163);
  EXPECT_EQ(ccControlDown(), 1);
  EXPECT_EQ(ccShiftDown(), 0);
  InputKeyDown(161);
  EXPECT_EQ(ccShiftDown(), 1);
  // Flushing also clears the modifier state that is held.
  ccFlushAll();
  EXPECT_EQ(ccControlDown(), 0);
}

TEST_F(InputHelpers, PolledMouseAndKeys) {
  ccEnablePolledInput();
  EXPECT_EQ(ccPolledInputState, 1);
  // Button 1 goes down, up and down again, so it ends held. The test expects ccMouseDownTotal at
  // 1, ccMouseButtons at 2 and no hit left pending.
  Post(platform::EventId::MouseDown, 1);
  Post(platform::EventId::MouseUp, 1);
  Post(platform::EventId::MouseDown, 1);
  EXPECT_EQ(ccMouseDown(), 1);
  EXPECT_EQ(ccMouseDownTotal(), 1);
  EXPECT_EQ(ccMouseButtons(), 2);
  EXPECT_EQ(ccMouseHit(), 0);
  PressKey(70);
  EXPECT_EQ(KeyHit(70), 1);  // the key functions pass through to the platform
  EXPECT_EQ(KeyHit(70), 0);
  PressKey(71);
  // A key arriving during the wait ends it early with -1; a wait of zero or a negative time
  // returns 0 at once.
  EXPECT_EQ(ccWaitForTime(1000), -1);  // cut short by the key
  ccDisablePolledInput();
  EXPECT_EQ(ccPolledInputState, 0);
  platform::Event event;
  // Disabling polled input drains the platform's event queue.
  EXPECT_FALSE(platform::pollEvent(event));  // the queue was emptied
  EXPECT_EQ(ccWaitForTime(0), 0);
  EXPECT_EQ(ccWaitForTime(-5), 0);
}

TEST_F(InputHelpers, PointerLeavingAndEntering) {
  Post(platform::EventId::MouseLeave);
  // Only queued leave and enter events change MouseVisible: leaving sets it to 1 and entering sets
  // it to 0.
  ccMouseShowHide();
  EXPECT_EQ(MouseVisible, 1);
  Post(platform::EventId::MouseEnter);
  ccMouseShowHide();
  EXPECT_EQ(MouseVisible, 0);
  ccMouseShowHide();  // nothing queued: nothing changes
  EXPECT_EQ(MouseVisible, 0);
}

}  // namespace
