// The display behind Graphics.h: the SDL window or the headless stand-in.
// Graphics.cpp keeps what both share (the open state, the mode list, the
// bottom-left window conventions); a Display answers what only it knows.
#pragma once

#include <memory>
#include <string>

#include "platform/Pixmap.h"

namespace platform::detail {

class Display {
 public:
  virtual ~Display() = default;
  virtual bool desktopSize(int& width, int& height) = 0;
  virtual bool openGLAvailable() = 0;
  // depth 0: a window of width x height; else the desktop-sized full screen.
  virtual bool open(int width, int height, int depth) = 0;
  virtual void close() = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual void setIcon(const Pixmap& icon) { (void)icon; }
  virtual bool focused() = 0;
  // The top-left of the drawing area on the desktop (y down); false when
  // nothing is shown.
  virtual bool clientTopLeft(int& x, int& y) = 0;
  // The pointer in picture coordinates (through the letterbox).
  virtual void pointerInPicture(double& x, double& y) = 0;
  virtual void setPointerVisible(bool visible) = 0;
  virtual void movePointer(int pictureX, int pictureY) = 0;
  // Takes the system's pending events into the event queue.
  virtual void poll() = 0;
  // A new run on the same display (init again): nothing drawn is pending.
  virtual void restart() {}
};

Display* display();
void setDisplay(std::unique_ptr<Display> display);

std::unique_ptr<Display> makeHeadlessDisplay();
// Null when SDL's video cannot start (no display to talk to).
std::unique_ptr<Display> makeSdlDisplay();

// Events.cpp: forget queued events and polled input.
void resetEvents();
// The pointer as the last mouse event placed it, whatever polled input says.
void lastPointer(int& x, int& y);
// Graphics.cpp: forget the open state (init and shutdown).
void resetGraphicsState();
// Graphics.cpp: lets go of the display and its renderer without closing
// them (their connection is gone: closing would wait on it for ever).
void abandonDisplay();

// EndRequests.cpp: the display's connection broke. Abandons the display,
// says so on standard error and runs the end request hook; never returns.
[[noreturn]] void displayLost();
bool displayWasLost();
// EndRequests.cpp: the display refused a request (X11Watch.cpp). Only noted:
// checkEndRequest hands it to the display error hook. Any thread.
void displayError(const std::string& text, bool fatal);
// EndRequests.cpp: another program destroyed our window (X11Watch.cpp).
// Only noted: checkEndRequest abandons the display (nothing of the window is
// touched again) and runs the end request hook. Any thread.
void windowDestroyed();
bool windowWasDestroyed();

}  // namespace platform::detail
