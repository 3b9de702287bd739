// The framework's program-wide values.
#pragma once

#include <cstdint>
#include <string>

// The product title: the window title and the writable folder's last part.
extern std::string GAMENAME;
// The version written to the settings ini, "0.1".
extern std::string VERSION_NO;
// Start-up progress marker; an error report puts "(" + DebugInt + ") " first.
extern int DebugInt;
// The logical picture, 800 x 600, and its halves.
extern int ScreenWidth;
extern int ScreenHeight;
extern int ScreenWidth2;
extern int ScreenHeight2;
// Fade length in milliseconds of every screen change, Escape and exit.
extern int FADE_SPEED;
// The millisecond clock when start-up finished setting the framework up.
extern int64_t StartTime;
// While non-zero, a name missing from the sound or image bank is fatal.
extern int ShowErrors;
