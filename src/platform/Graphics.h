// Graphics modes and the game window.
//
// The game always draws an 800 x 600 picture. "Full screen" is the desktop-
// sized full-screen window with the picture scaled and letterboxed, with no
// change of display mode; the modes listed are therefore the picture size at
// 32, 24 and 16 bits whenever the desktop is at least that large.
#pragma once

#include <string>

#include "platform/Pixmap.h"

namespace platform {

struct DisplayMode {
  int width = 0, height = 0, depth = 0, hertz = 0;
};

int countGraphicsModes();
DisplayMode graphicsMode(int index);
// hertz 0: any refresh rate.
bool graphicsModeExists(int width, int height, int depth, int hertz = 0);
bool openGLAvailable();

// depth 0 opens a window, any other depth full screen. Images and fonts made
// before stay valid across close and open. Answers false when it cannot open.
bool openGraphics(int width, int height, int depth, int hertz);
void closeGraphics();
bool graphicsOpen();
int graphicsDepth();   // 0 in a window
int graphicsWidth();   // the logical picture size
int graphicsHeight();

void setAppTitle(const std::string& title);
std::string appTitle();
// The window's icon, kept for a window opened later too. The headless back
// end ignores it.
void setAppIcon(const Pixmap& icon);

// The desktop size (of the display the window is on, else the first).
bool desktopSize(int& width, int& height);

// Window queries in the bottom-left convention: desktop coordinates with y
// growing upward from the bottom of the desktop.
// A non-zero handle for the game window while it has the keyboard focus.
int keyWindow();
// The bottom-left corner of the window's drawing area; false for handle 0.
bool windowOrigin(int handle, int& x, int& y);
// The system pointer, desktop coordinates, y upward.
void cursorPosition(int& x, int& y);

// The system pointer. movePointer takes picture coordinates.
void showPointer();
void hidePointer();
void movePointer(int x, int y);

}  // namespace platform
