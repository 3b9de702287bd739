/*
 * Turns the platform's key and mouse state into 0/1 answers or counts for game loops and dialogs.
 * ccEnablePolledInput and ccDisablePolledInput switch the platform's polled input and mirror it in
 * ccPolledInputState. The waits use the PolledForWait scope guard, which turns polled input on
 * only when it was off and restores it on every exit, including an early return. ccMouseShowHide
 * handles one queued event per call.
 */
#include "core/ccInput.h"

#include "core/Input.h"
#include "core/TGame.h"
#include "platform/Events.h"
#include "platform/Graphics.h"
#include "platform/Keys.h"
#include "platform/System.h"

int ccPolledInputState = 0;
int MouseVisible = 0;

int ccFlushAll() {
  FlushKeys();
  FlushMouse();
  return 0;
}

int ccAnyKeyPressed() {
  // Scans key codes 0..255 and stops at the first code that was hit.
  for (int code = 0; code < 256; ++code)
    if (KeyHit(code) != 0) return 1;
  return 0;
}

int ccAnyInput() {
  if (ccAnyKeyPressed() != 0) return 1;
  return ccMouseHit();
}

int ccControlDown() {
  int down = KeyDown(platform::KEY_LCONTROL);
  // Gives left Control's KeyDown value when it is non-zero, otherwise right Control's.
  return down != 0 ? down : KeyDown(platform::KEY_RCONTROL);
}

int ccShiftDown() {
  int down = KeyDown(platform::KEY_LSHIFT);
  return down != 0 ? down : KeyDown(platform::KEY_RSHIFT);
}

int ccMouseHit() {
  if (platform::mouseHit(1) != 0) return 1;
  if (platform::mouseHit(2) != 0) return 1;
  if (platform::mouseHit(3) != 0) return 1;
  return 0;
}

int ccMouseButtons() {
  // Unlike ccMouseHit, this adds up the hit values of buttons 1 to 3 instead of stopping at the
  // first.
  int hits = platform::mouseHit(1);
  hits += platform::mouseHit(2);
  hits += platform::mouseHit(3);
  return hits;
}

int ccMouseDown() {
  for (int button = 1; button <= 3; ++button)
    if (platform::mouseDown(button) != 0) return 1;
  return 0;
}

int ccMouseDownTotal() {
  int held = 0;
  for (int button = 1; button <= 3; ++button)
    if (platform::mouseDown(button) != 0) ++held;
  return held;
}

int ccMouseShowHide() {
  platform::Event event;
  if (!platform::pollEvent(event)) return 0;
  // The system pointer is shown while the mouse is outside the window and hidden while it is
  // inside.
  if (event.id == platform::EventId::MouseLeave) {
    platform::showPointer();
    MouseVisible = 1;
  } else if (event.id == platform::EventId::MouseEnter) {
    platform::hidePointer();
    MouseVisible = 0;
  }
  return 0;
}

int ccEnablePolledInput() {
  // Turns it on only when it is off; the state flag is set either way.
  if (!platform::polledInput()) platform::setPolledInput(true);
  ccPolledInputState = 1;
  return 0;
}

int ccDisablePolledInput() {
  platform::setPolledInput(false);
  ccPolledInputState = 0;
  // The events queued meanwhile were read as polled input and are dropped;
  // a close request among them still ends the game.
  if (Game) {
    Game->TakeCloseRequests();
  } else {
    platform::pollSystem();
    platform::flushEvents();
  }
  return 0;
}

namespace {

// The waits see input only through the polled input; in event mode they
// switch it on for their own length.
class PolledForWait {
 public:
  PolledForWait() : was_(ccPolledInputState) {
    // Records the earlier state, so a caller that already had polled input on keeps it after the
    // wait.
    if (was_ == 0) ccEnablePolledInput();
  }
  ~PolledForWait() {
    if (was_ == 0) ccDisablePolledInput();
  }

 private:
  int was_;
};

}  // namespace

int ccWaitForKeyOrMouse() {
  PolledForWait polled;
  // Flushes first so that a press made before the wait does not end it.
  ccFlushAll();
  while (ccAnyKeyPressed() == 0 && ccMouseHit() == 0) platform::delay(1);
  ccFlushAll();
  return 0;
}

int ccWaitForTime(float milliseconds) {
  // A negative length returns 0 at once, without touching polled input.
  if (milliseconds < 0) return 0;
  PolledForWait polled;
  double start = double(platform::millisecs());
  double elapsed = 0;
  // Polls with no delay, and runs at least once even for 0 ms. A key pressed 50 ms into a 500 ms
  // wait returns -1; a wait that runs its full time returns 0.
  while (elapsed <= milliseconds) {
    elapsed = double(platform::millisecs()) - start;
    if (ccMouseButtons() != 0 || ccAnyKeyPressed() != 0) return -1;
  }
  return 0;
}
