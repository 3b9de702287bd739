#include "platform/sdl/X11Watch.h"

#include <cstdio>
#include <string>

#include "platform/detail/Display.h"

// After our own headers: Xlib's macros (None, Bool, Status...) would clash.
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

// Runs inside Xlib: no call back into it (no XGetErrorText), only a note for
// the program's thread.
int onProtocolError(::Display*, XErrorEvent* error) {
  const unsigned code = error->error_code;
  const std::string name = code < std::size(kErrorNames)
                               ? kErrorNames[code]
                               : "error " + std::to_string(code);
  char resource[32];
  std::snprintf(resource, sizeof resource, "0x%lx", error->resourceid);
  std::string text = "X error " + name + " in request " + std::to_string(error->request_code) +
                     "." + std::to_string(error->minor_code) + " on resource " + resource;
  // A window that no longer exists: the window manager's frame, replaced
  // while we asked about it. Nothing of ours is wrong.
  const bool harmless = code == BadWindow;
  if (harmless) text += " (a window that no longer exists; ignored)";
  displayError(text, !harmless);
  return 0;
}

// A broken connection ends the game through its own shutdown. Xlib's default
// would call exit(), whose clean-up has SDL wait on that very connection for
// ever at full speed.
int onConnectionLost(::Display*) { displayLost(); }

}  // namespace

void watchX11() {
  XSetErrorHandler(onProtocolError);
  XSetIOErrorHandler(onConnectionLost);
}

}  // namespace platform::detail
