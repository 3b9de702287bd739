#include "platform/sdl/X11Watch.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/detail/Display.h"

// After our own headers: Xlib's macros (None, Bool, Status...) would clash.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform::detail {

namespace {

// The core protocol's error names; an extension's errors go by number.
const char* const kErrorNames[] = {
    "Success",     "BadRequest",  "BadValue",  "BadWindow",    "BadPixmap",
    "BadAtom",     "BadCursor",   "BadFont",   "BadMatch",     "BadDrawable",
    "BadAccess",   "BadAlloc",    "BadColor",  "BadGC",        "BadIDChoice",
    "BadName",     "BadLength",   "BadImplementation",
};

// Read inside Xlib's handler, on whatever thread made the request.
std::atomic<unsigned long> ourWindow{0};

// Runs inside Xlib: no call back into it (no XGetErrorText), only a note for
// the program's thread.
int onProtocolError(::Display*, XErrorEvent* error) {
  const XErrorMeaning meaning = meaningOf(error->error_code, error->resourceid, ourWindow);
  if (meaning == XErrorMeaning::WindowGone) {
    windowDestroyed();
    return 0;
  }
  const unsigned code = error->error_code;
  const std::string name = code < std::size(kErrorNames)
                               ? kErrorNames[code]
                               : "error " + std::to_string(code);
  char resource[32];
  std::snprintf(resource, sizeof resource, "0x%lx", error->resourceid);
  std::string text = "X error " + name + " in request " + std::to_string(error->request_code) +
                     "." + std::to_string(error->minor_code) + " on resource " + resource;
  const bool harmless = meaning == XErrorMeaning::Harmless;
  if (harmless) text += " (a window that no longer exists; ignored)";
  displayError(text, !harmless);
  return 0;
}

// A broken connection ends the game through its own shutdown. Xlib's default
// would call exit(), whose clean-up has SDL wait on that very connection for
// ever at full speed.
int onConnectionLost(::Display*) { displayLost(); }

}  // namespace

XErrorMeaning meaningOf(int errorCode, unsigned long resource, unsigned long window) {
  // Our window, destroyed by another program: SDL's requests about it say
  // BadWindow, drawing into it (OpenGL's swap, its size) BadDrawable.
  if ((errorCode == BadWindow || errorCode == BadDrawable) && window != 0 && resource == window)
    return XErrorMeaning::WindowGone;
  // Another window that no longer exists: the window manager's frame,
  // replaced while we asked about it. Nothing of ours is wrong.
  if (errorCode == BadWindow) return XErrorMeaning::Harmless;
  return XErrorMeaning::Fatal;
}

bool windowDestroyedBy(const SDL_Event& e, unsigned long window) {
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  return window != 0 && x.type == DestroyNotify && x.xdestroywindow.window == window;
}

void watchX11() {
  XSetErrorHandler(onProtocolError);
  XSetIOErrorHandler(onConnectionLost);
}

void watchWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  ourWindow = info.info.x11.window;
  // The window's DestroyNotify reaches us only among the system's events.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

unsigned long watchedWindow() { return ourWindow; }

}  // namespace platform::detail
