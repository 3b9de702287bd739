// The key and character arrays, the events that fill them, and the pointer
// state the tick keeps.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameFixture.h"
#include "core/Input.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "platform/Keys.h"

namespace {

using platform::EventId;

class InputTest : public testsupport::GameFixture {};

TEST_F(InputTest, AKeyPressIsTakenByOneReader) {
  for (int i = 0; i < 3; ++i) InputKeyDown(65);
  EXPECT_EQ(KeyPressed(), -1);  // three pending presses are not "exactly one"
  EXPECT_EQ(AnyKeyPressed(), 0);
  EXPECT_EQ(KeyHit(65), 1);
  EXPECT_EQ(KeyHit(65), 0);
  EXPECT_EQ(KeyDown(65), 1);
  InputKeyDown(66);
  EXPECT_EQ(KeyPressed(), 66);
  EXPECT_EQ(KeyPressed(), 66);  // asking takes nothing
  EXPECT_EQ(KeyHit(-1), 0);
  EXPECT_EQ(KeyDown(-1), 0);
  EXPECT_EQ(KeyHit(300), 0);
  InputKeyDown(300);  // codes outside the table are dropped
  InputKeyDown(-4);
  EXPECT_EQ(KeyPressed(), 66);
}

TEST_F(InputTest, AKeyHeldAcrossAFlushReadsAsUp) {
  InputKeyDown(65);
  FlushKeys();
  EXPECT_EQ(KeyDown(65), 0);
  EXPECT_EQ(KeyHit(65), 0);
  InputKeyDown(70);
  FlushKey(70);
  EXPECT_EQ(KeyDown(70), 0);
}

TEST_F(InputTest, CharacterRingKeepsTheFirst256) {
  for (int i = 0; i < 300; ++i) InputChar(1000 + i);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(GetChar(), 1000 + i) << i;
  EXPECT_EQ(GetChar(), 0);
  InputChar('a');
  FlushKeys();
  EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, EventsFillTheArraysAndThePointer) {
  Post(EventId::KeyDown, 65);
  Post(EventId::KeyChar, 0x00E9);
  Post(EventId::MouseMove, 0, 120, 340);
  Post(EventId::MouseWheel, 2);
  Post(EventId::MouseWheel, -1);
  Post(EventId::AppSuspend);
  Post(EventId::AppTerminate);
  Game->DoPeekEvent();
  EXPECT_EQ(KeyDown(65), 1);
  EXPECT_EQ(GetChar(), 0xE9);
  EXPECT_EQ(Game->Mouse->x, 120);
  EXPECT_EQ(Game->Mouse->y, 340);
  EXPECT_EQ(Game->Mouse->z, 1);
  EXPECT_EQ(Game->SuspendedEvent, 1);
  EXPECT_EQ(Game->TerminatedEvent, 1);
  Post(EventId::KeyUp, 65);
  Post(EventId::AppResume);
  Game->DoPeekEvent();
  EXPECT_EQ(KeyDown(65), 0);
  EXPECT_EQ(Game->SuspendedEvent, 0);
}

TEST_F(InputTest, EndingPolledInputDropsWhatCameButACloseRequest) {
  using platform::Event;
  struct Case {
    const char* name;
    std::vector<Event> events;
    int closes;
  } cases[] = {
      {"the close box", {{EventId::KeyDown, 65}, {EventId::AppTerminate}}, 1},
      {"Ctrl+Q", {{EventId::KeyDown, platform::KEY_RCONTROL}, {EventId::KeyDown, platform::KEY_Q}}, 1},
      {"a Q carrying Control", {{EventId::KeyDown, platform::KEY_Q, 0, 0, platform::kModControl}}, 1},
      {"Control let go before the Q",
       {{EventId::KeyDown, platform::KEY_LCONTROL},
        {EventId::KeyUp, platform::KEY_LCONTROL},
        {EventId::KeyDown, platform::KEY_Q}},
       0},
      {"keys, characters and clicks",
       {{EventId::KeyDown, 65}, {EventId::KeyChar, 'a'}, {EventId::MouseDown, 1}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game->TerminatedEvent = 0;
    ccEnablePolledInput();
    for (const Event& e : c.events) platform::postEvent(e);
    ccDisablePolledInput();
    EXPECT_EQ(Game->TerminatedEvent, c.closes);
    // None of it is left for the tick's own reading.
    Game->DoPeekEvent();
    EXPECT_EQ(KeyPressed(), -1);
    EXPECT_EQ(GetChar(), 0);
    EXPECT_EQ(Game->Mouse->GetMh(0), 0);
  }
}

TEST_F(InputTest, OnlyTheLastButtonPressOfATickCounts) {
  Post(EventId::MouseDown, 1);
  Post(EventId::MouseDown, 2);
  Game->DoPeekEvent();
  auto& mouse = *Game->Mouse;
  EXPECT_EQ(mouse.h1, 0);
  EXPECT_EQ(mouse.h2, 1);
  EXPECT_EQ(mouse.b1, 1);
  EXPECT_EQ(mouse.mb, 2);
  EXPECT_EQ(mouse.mh, 1);
  Post(EventId::MouseUp, 1);
  Post(EventId::MouseDown, 7);  // no such button: only the totals change
  Game->DoPeekEvent();
  EXPECT_EQ(mouse.b1, 0);
  EXPECT_EQ(mouse.mb, 1);
  EXPECT_EQ(mouse.mh, 0);
  FlushMouse();
  EXPECT_EQ(mouse.mb, 0);
}

// A tap (press and release in one drain, between two ticks) reads as held
// for the tick that drains it and is let go at the next; a press held across
// ticks is let go by its release at once, and a flush lets go both.
TEST_F(InputTest, APressLetGoWithinOneTickIsHeldForThatTickOnly) {
  auto& mouse = *Game->Mouse;
  for (int button : {1, 2, 3}) {
    SCOPED_TRACE(button);
    Post(EventId::MouseDown, button);
    Post(EventId::MouseUp, button);
    Game->DoPeekEvent();
    EXPECT_EQ(mouse.mb, 1);
    EXPECT_EQ(mouse.mh, 1);
    mouse.ClearMouseHit();  // as every tick begins
    Game->DoPeekEvent();
    EXPECT_EQ(mouse.mb, 0);
    EXPECT_EQ(mouse.mh, 0);
  }
  Post(EventId::MouseDown, 1);
  Game->DoPeekEvent();
  Post(EventId::MouseUp, 1);
  Game->DoPeekEvent();
  EXPECT_EQ(mouse.b1, 0);
  // Two taps in one drain: still one tick held, with the last press's hit.
  for (int i = 0; i < 2; ++i) {
    Post(EventId::MouseDown, 1);
    Post(EventId::MouseUp, 1);
  }
  Game->DoPeekEvent();
  EXPECT_EQ(mouse.b1, 1);
  EXPECT_EQ(mouse.h1, 1);
  FlushMouse();
  EXPECT_EQ(mouse.b1, 0);
  Post(EventId::MouseDown, 2);  // a new press after the flush still counts
  Game->DoPeekEvent();
  EXPECT_EQ(mouse.b2, 1);
  EXPECT_EQ(mouse.b1, 0);
}

}  // namespace
