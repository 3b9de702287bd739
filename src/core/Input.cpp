/*
 * Holds the keyboard state that the event side fills and readers drain. InputKeyDown and
 * InputKeyUp keep a per-code count of pending presses and a held flag. InputChar appends to a
 * 256-slot ring counted by charPut and charGet, and two flags record the Ctrl+Q and Alt+Enter
 * chords. KeyHit and GetChar take input, and the flush functions clear it. While
 * ccPolledInputState is 1, readers and flushes go to the platform and the arrays are left alone.
 */
#include "core/Input.h"

#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "platform/Events.h"
#include "platform/Keys.h"

std::array<int, 256> Keys{};
std::array<int, 256> KeyStates{};
std::array<int, 256> charQueue{};
int charPut = 0;
int charGet = 0;
int ControlQPressed = 0;
int AltEnterPressed = 0;

int FRAMEWORK_PAUSE_KEY = platform::KEY_P;
int FRAMEWORK_VOLUME_DOWN_KEY = platform::KEY_MINUS;
int FRAMEWORK_VOLUME_UP_KEY = platform::KEY_EQUALS;
int FRAMEWORK_EXIT_KEY = platform::KEY_X;
int FRAMEWORK_FULLSCREEN_KEY = platform::KEY_F;
int FRAMEWORK_BOSS_KEY = platform::KEY_B;
int FRAMEWORK_MUSIC_KEY = platform::KEY_M;
int FRAMEWORK_SOUND_KEY = platform::KEY_S;
int FRAMEWORK_FAST_KEY = platform::KEY_T;
int FRAMEWORK_SLOW_KEY = platform::KEY_L;
int FRAMEWORK_SCREENSHOT_KEY = platform::KEY_F12;
int FRAMEWORK_FLIPSYNC_KEY = platform::KEY_I;
int FRAMEWORK_NOTIMING_KEY = platform::KEY_N;
int FRAMEWORK_VSYNC_KEY = platform::KEY_V;
int FRAMEWORK_GRAPHICS_KEY = platform::KEY_G;
int FRAMEWORK_SOUNDDRIVER_KEY = platform::KEY_H;
int FRAMEWORK_DEBUG_KEY = platform::KEY_D;

namespace {
bool ValidCode(int code) { return code >= 0 && code < 256; }
}  // namespace

int KeyHit(int code) {
  if (!ValidCode(code)) return 0;
  if (ccPolledInputState == 1) return platform::keyHit(code) != 0 ? 1 : 0;
  // Taking a hit zeroes the whole count, so three queued presses of one key give a single hit.
  if (Keys[size_t(code)] == 0) return 0;
  Keys[size_t(code)] = 0;
  return 1;
}

int KeyDown(int code) {
  if (!ValidCode(code)) return 0;
  if (ccPolledInputState == 1) return platform::keyDown(code);
  return KeyStates[size_t(code)];
}

int GetChar() {
  if (ccPolledInputState == 1) return platform::getChar();
  if (charGet == charPut) return 0;
  // The totals are reduced modulo 256 only to index the ring: after 300 put and 100 taken, the
  // next read is slot 100 and 200 remain.
  int c = charQueue[size_t(charGet % 256)];
  ++charGet;
  return c;
}

int KeyPressed() {
  for (int code = 0; code < 256; ++code)
    if (Keys[size_t(code)] == 1) return code;
  return -1;
}

int AnyKeyPressed() { return KeyPressed() >= 0 ? 1 : 0; }

int FlushKeys() {
  if (ccPolledInputState == 1) {
    platform::flushKeys();
    return 0;
  }
  Keys.fill(0);
  KeyStates.fill(0);
  // Both totals go back to 0 together, so the ring restarts empty at slot 0.
  charGet = 0;
  charPut = 0;
  ControlQPressed = 0;
  AltEnterPressed = 0;
  return 0;
}

int FlushKey(int code) {
  if (!ValidCode(code)) return 0;
  Keys[size_t(code)] = 0;
  KeyStates[size_t(code)] = 0;
  return 0;
}

int FlushMouse() {
  if (ccPolledInputState == 1) {
    platform::flushMouse();
    return 0;
  }
  if (Game && Game->Mouse) Game->Mouse->ClearButtons();
  return 0;
}

void InputKeyDown(int code, int mods) {
  if (!ValidCode(code)) return;
  KeyStates[size_t(code)] = 1;
  Keys[size_t(code)] += 1;
  // Control as the Q's own event carries it too: a flush (a fade finished by
  // the Control press itself, the end of the splash) forgets a Control held.
  if (code == platform::KEY_Q && ((mods & platform::kModControl) != 0 || ccControlDown() != 0))
    ControlQPressed = 1;
  // Alt counts when the event carries it or when either Alt key is already held.
  if (code == platform::KEY_ENTER &&
      ((mods & platform::kModAlt) != 0 || KeyStates[platform::KEY_LALT] != 0 ||
       KeyStates[platform::KEY_RALT] != 0))
    AltEnterPressed = 1;
}

void InputKeyUp(int code) {
  if (!ValidCode(code)) return;
  KeyStates[size_t(code)] = 0;
}

void InputChar(int code) {
  // The ring is full at 256 unread characters; new ones are dropped until GetChar takes one.
  if (charPut - charGet >= 256) return;
  charQueue[size_t(charPut % 256)] = code;
  ++charPut;
}
