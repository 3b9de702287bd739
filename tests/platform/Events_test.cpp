// The event queue and the polled input, fed through postEvent.
#include <gtest/gtest.h>

#include "platform/Events.h"
#include "platform/Platform.h"

using namespace platform;

namespace {

// Each test starts from init(Backend::Headless) and ends with shutdown(). The helpers only build
// Events and post them, so every result below comes from the queue or the polled state.
class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override { init(Backend::Headless); }
  void TearDown() override { shutdown(); }
  static void key(EventId id, int code) { postEvent({id, code}); }
  static void mouse(EventId id, int button, int x, int y) { postEvent({id, button, x, y}); }
};

TEST_F(EventsTest, QueueKeepsOrderAndPeekLeavesTheEvent) {
  Event e;
  EXPECT_FALSE(pollEvent(e));
  EXPECT_FALSE(peekEvent(e));
  key(EventId::KeyDown, 65);
  mouse(EventId::MouseMove, 0, 10, 20);
  postEvent({EventId::AppSuspend});
  ASSERT_TRUE(peekEvent(e));
  EXPECT_EQ(e.id, EventId::KeyDown);
  ASSERT_TRUE(pollEvent(e));
  EXPECT_EQ(e.data, 65);
  ASSERT_TRUE(pollEvent(e));
  EXPECT_EQ(e.id, EventId::MouseMove);
  EXPECT_EQ(e.x, 10);
  EXPECT_EQ(e.y, 20);
  flushEvents();
  EXPECT_FALSE(pollEvent(e));
}

// postEvent always queues the event. Polled state records only while polled input is on, which
// starts off, so the three events are still waiting in the queue at the end.
TEST_F(EventsTest, PolledInputOffRecordsNothingButTheQueueStillFills) {
  EXPECT_FALSE(polledInput());
  key(EventId::KeyDown, 65);
  key(EventId::KeyChar, 'a');
  mouse(EventId::MouseDown, 1, 5, 6);
  EXPECT_EQ(keyHit(65), 0);
  EXPECT_EQ(keyDown(65), 0);
  EXPECT_EQ(getChar(), 0);
  EXPECT_EQ(mouseHit(1), 0);
  EXPECT_EQ(mouseX(), 0);
  // Switching on does not bring back what came while it was off.
  setPolledInput(true);
  EXPECT_EQ(keyHit(65), 0);
  EXPECT_EQ(mouseDown(1), 0);
  Event e;
  int queued = 0;
  while (pollEvent(e)) ++queued;
  EXPECT_EQ(queued, 3);
}

// keyHit counts every KeyDown since its last read and resets to 0 when read: two presses of 65
// read as 2, then 0. keyDown reflects the latest down or up. flushKeys also clears held keys.
TEST_F(EventsTest, KeyHitsCountPressesAndClearOnRead) {
  setPolledInput(true);
  key(EventId::KeyDown, 65);
  key(EventId::KeyUp, 65);
  key(EventId::KeyDown, 65);
  key(EventId::KeyDown, 66);
  EXPECT_EQ(keyDown(65), 1);
  EXPECT_EQ(keyHit(65), 2);
  EXPECT_EQ(keyHit(65), 0);
  EXPECT_EQ(keyHit(66), 1);
  key(EventId::KeyUp, 65);
  EXPECT_EQ(keyDown(65), 0);
  EXPECT_EQ(keyDown(66), 1);
  // Codes outside 0..255 are neither recorded nor readable.
  key(EventId::KeyDown, 300);
  EXPECT_EQ(keyHit(300), 0);
  EXPECT_EQ(keyHit(-1), 0);
  flushKeys();
  EXPECT_EQ(keyDown(66), 0);
}

TEST_F(EventsTest, CharactersComeOutInOrder) {
  setPolledInput(true);
  for (int c : {int('h'), 0xE9, 8, 13}) key(EventId::KeyChar, c);
  EXPECT_EQ(getChar(), 'h');
  EXPECT_EQ(getChar(), 0xE9);
  EXPECT_EQ(getChar(), 8);
  flushKeys();
  EXPECT_EQ(getChar(), 0);
}

// mouseZ sums the wheel deltas, 2 + (-3) = -1. Positions are stored unclamped, so -5 reads back as
// posted. Button 4 never had a hit and reads 0.
TEST_F(EventsTest, MouseButtonsPositionAndWheel) {
  setPolledInput(true);
  mouse(EventId::MouseDown, 1, 100, 200);
  mouse(EventId::MouseUp, 1, 100, 200);
  mouse(EventId::MouseDown, 1, 110, 210);
  mouse(EventId::MouseDown, 3, 110, 210);
  mouse(EventId::MouseMove, 0, -5, 640);
  postEvent({EventId::MouseWheel, 2});
  postEvent({EventId::MouseWheel, -3});
  EXPECT_EQ(mouseDown(1), 1);
  EXPECT_EQ(mouseDown(2), 0);
  EXPECT_EQ(mouseDown(3), 1);
  EXPECT_EQ(mouseHit(1), 2);
  EXPECT_EQ(mouseHit(1), 0);
  EXPECT_EQ(mouseHit(3), 1);
  EXPECT_EQ(mouseX(), -5);
  EXPECT_EQ(mouseY(), 640);
  EXPECT_EQ(mouseZ(), -1);
  EXPECT_EQ(mouseHit(4), 0);
  mouse(EventId::MouseDown, 2, 0, 0);
  flushMouse();
  EXPECT_EQ(mouseHit(2), 0);
  EXPECT_EQ(mouseDown(2), 0);
}

// Turning polled input off drops the recorded hits and held keys, so turning it back on starts
// empty.
TEST_F(EventsTest, SwitchingPolledInputClearsItsState) {
  setPolledInput(true);
  key(EventId::KeyDown, 27);
  mouse(EventId::MouseDown, 1, 1, 1);
  setPolledInput(false);
  EXPECT_EQ(keyHit(27), 0);
  setPolledInput(true);
  EXPECT_EQ(keyHit(27), 0);
  EXPECT_EQ(keyDown(27), 0);
  EXPECT_EQ(mouseHit(1), 0);
}

// A second init without a shutdown in between still empties the queue and switches polled input
// off.
TEST_F(EventsTest, InitStartsWithAnEmptyQueueAndPolledInputOff) {
  setPolledInput(true);
  key(EventId::KeyDown, 65);
  init(Backend::Headless);
  Event e;
  EXPECT_FALSE(pollEvent(e));
  EXPECT_FALSE(polledInput());
}

}  // namespace
