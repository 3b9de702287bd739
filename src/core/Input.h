// Keyboard input: the arrays the logic tick fills from the event queue, the
// functions every reader uses (a press is taken by exactly one reader), and
// the framework's hot-key codes. Key codes are 0..255 (platform/Keys.h).
#pragma once

#include <array>

// Pending key-down events per code, not yet taken by KeyHit.
extern std::array<int, 256> Keys;
// 1 while the key is held.
extern std::array<int, 256> KeyStates;
// Ring of typed character codes; charPut and charGet count totals.
extern std::array<int, 256> charQueue;
extern int charPut;
extern int charGet;

extern int FRAMEWORK_PAUSE_KEY;
extern int FRAMEWORK_VOLUME_DOWN_KEY;
extern int FRAMEWORK_VOLUME_UP_KEY;
extern int FRAMEWORK_EXIT_KEY;
extern int FRAMEWORK_FULLSCREEN_KEY;
extern int FRAMEWORK_BOSS_KEY;
extern int FRAMEWORK_MUSIC_KEY;
extern int FRAMEWORK_SOUND_KEY;
extern int FRAMEWORK_FAST_KEY;
extern int FRAMEWORK_SLOW_KEY;
extern int FRAMEWORK_SCREENSHOT_KEY;
extern int FRAMEWORK_FLIPSYNC_KEY;
extern int FRAMEWORK_NOTIMING_KEY;
extern int FRAMEWORK_VSYNC_KEY;
extern int FRAMEWORK_GRAPHICS_KEY;
extern int FRAMEWORK_SOUNDDRIVER_KEY;
extern int FRAMEWORK_DEBUG_KEY;

// In polled mode (ccPolledInputState 1) these pass through to the platform.
int KeyHit(int code);
int KeyDown(int code);
int GetChar();
int KeyPressed();
int AnyKeyPressed();
int FlushKeys();
int FlushKey(int code);
int FlushMouse();

// The event side: a key-down, key-up or typed character reaching the arrays.
// Codes outside 0..255 are dropped; a full ring drops the character.
// mods: the event's modifier bits (platform::kModAlt, kModControl).
void InputKeyDown(int code, int mods = 0);
// 1 once Q went down while a Control key was held (the quit shortcut), until
// the shortcut check takes it or the keys are flushed: a quick Ctrl+Q may be
// pressed and released between two reads of the key state.
extern int ControlQPressed;
// 1 once Enter went down while an Alt key was held (the full-screen switch),
// until the key reading takes it or the keys are flushed: a chord sent at
// once may come and go between two reads of the key state.
extern int AltEnterPressed;
void InputKeyUp(int code);
void InputChar(int code);
