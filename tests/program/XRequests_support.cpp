/*
 * Each request opens its own X connection through Connection, makes one request and returns, and
 * the connection closes as the function ends, so calls share no state and may come in any order. A
 * false result also covers a display that could not be opened; XOpenDisplay(nullptr) takes the
 * display from the DISPLAY environment variable.
 */
#include "XRequests.h"

// After our own headers: Xlib's macros would clash.
#include <X11/Xlib.h>

namespace programtest {

namespace {

// The test's own connection; its errors reach the handler the game installed
// (Xlib has one for the whole process).
class Connection {
 public:
  Connection() : display_(XOpenDisplay(nullptr)) {}
  ~Connection() {
    if (display_) XCloseDisplay(display_);
  }
  Display* get() const { return display_; }

 private:
  Display* display_;
};

}  // namespace

bool SendCloseBox(unsigned long window) {
  Connection x;
  if (!x.get()) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // XSync waits until the server has handled the event, so any error it raises reaches the handler
  // before the connection closes.
  const bool sent = XSendEvent(x.get(), window, False, NoEventMask, &e) != 0;
  XSync(x.get(), False);
  return sent;
}

bool DestroyWindow(unsigned long window) {
  Connection x;
  if (!x.get()) return false;
  // The true result says only that the connection opened: a refused destroy is reported through
  // the error handler during XSync, not here.
  XDestroyWindow(x.get(), window);
  XSync(x.get(), False);
  return true;
}

bool AskAboutADestroyedWindow() {
  Connection x;
  if (!x.get()) return false;
  const Window root = DefaultRootWindow(x.get());
  const Window gone = XCreateSimpleWindow(x.get(), root, 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(x.get(), gone);
  int wx = 0, wy = 0;
  Window child = 0;
  // The destroy is queued on the same connection before the query, so the server sees the query
  // after the window is gone; a False result is counted as the refusal.
  return XTranslateCoordinates(x.get(), gone, root, 0, 0, &wx, &wy, &child) == False;
}

bool AskForAnAtomThatIsNot() {
  Connection x;
  if (!x.get()) return false;
  char* name = XGetAtomName(x.get(), Atom(0x7fffff0));
  // A null name counts as the refusal; a name that comes back is freed and the function reports
  // false.
  if (!name) return true;
  XFree(name);
  return false;
}

}  // namespace programtest
