/*
 * The first call tries to open the window and keeps the outcome in a static, so later calls only
 * return it, with the reason when it failed.
 */
#include "support/BenchWindow.h"

#include <cstdlib>

#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace bench {

bool OpenWindowOnce(std::string& why) {
  static const bool open = [] {
    if (std::getenv("DISPLAY") == nullptr) return false;
    platform::init(platform::Backend::Sdl);
    if (!platform::openGraphics(800, 600, 0, 60)) {
      // A failed open undoes the init.
      platform::shutdown();
      return false;
    }
    std::atexit(platform::shutdown);
    return true;
  }();
  if (!open) why = "no display with OpenGL (run under xvfb-run)";
  return open;
}

}  // namespace bench
