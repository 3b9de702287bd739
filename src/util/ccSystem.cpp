/*
 * Thin wrappers pass window, cursor, desktop, folder and display-mode queries to the platform
 * layer. The stubs return fixed values: 0, empty strings, nullptr or freshly made default records.
 * Where a point is returned, it is a new shared object on each call, so callers may keep it.
 */
#include "util/ccSystem.h"

#include "platform/Graphics.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "util/Globals.h"

int ccGetActiveWindowOSX() { return platform::keyWindow(); }

std::shared_ptr<TPoint> ccGetCursorPosOSX() {
  auto point = std::make_shared<TPoint>();
  int x = 0, y = 0;
  platform::cursorPosition(x, y);
  point->Set(x, y);
  return point;
}

// Width and height come back through the references; the result is always 1.
int ccGetDesktopSize(int& width, int& height) {
  platform::desktopSize(width, height);
  return 1;
}

std::shared_ptr<TPoint> ccGetWindowOriginOSX(int handle) {
  auto point = std::make_shared<TPoint>();
  int x = 0, y = 0;
  // If the platform cannot give the origin, the point is returned as constructed.
  if (platform::windowOrigin(handle, x, y)) point->Set(x, y);
  return point;
}

// Flips a y measured from the desktop bottom: a desktop of 1080, y 100 and ScreenHeight 600 give
// 380.
int ccFixMacWindowY(int y, int desktopHeight) { return desktopHeight - (y + ScreenHeight); }

std::string ccGetMacProfileUserDataFolder() { return platform::userDataDir(); }

std::string ccGetSharedUserDataFolder() { return platform::sharedDataDir(); }

// Prints one line per mode, numbered from 0; always returns 0.
int ccPrintGraphicsModes() {
  int count = platform::countGraphicsModes();
  for (int i = 0; i < count; ++i) {
    platform::DisplayMode mode = platform::graphicsMode(i);
    platform::writeStdout(std::to_string(i) + " Width: " + std::to_string(mode.width) +
                          " Height: " + std::to_string(mode.height) +
                          " Depth: " + std::to_string(mode.depth) +
                          " Hertz: " + std::to_string(mode.hertz));
  }
  return 0;
}

// Returns 1 only for a mode that matches all four values exactly; with no modes the result is 0.
int ccFindScreenRes(int width, int height, int depth, int hertz) {
  int count = platform::countGraphicsModes();
  for (int i = 0; i < count; ++i) {
    platform::DisplayMode mode = platform::graphicsMode(i);
    if (mode.width == width && mode.height == height && mode.depth == depth &&
        mode.hertz == hertz)
      return 1;
  }
  return 0;
}

int ccStopChannel(const platform::ChannelPtr& channel) {
  // A null channel is allowed and skipped.
  if (channel) channel->stop();
  return 0;
}

int ccDirectXVersionIsValid() {
  // ccGetDirectXVersion returns "", so none of the listed versions match and the result is 1.
  std::string version = ccGetDirectXVersion();
  for (const char* old : {"1.0", "2.0", "3.0", "5.0", "6.0"})
    if (version == old) return 0;
  return 1;
}

int ccEnableMaximize(int64_t) { return 0; }
int ccEnableMinimize(int64_t) { return 0; }
int ccCentreWindow() { return 0; }
int ccCentreWindowHandle(int) { return 0; }
int ccMinimiseWindow(int) { return 0; }
int ccSetIcon(const std::string&, int) { return 0; }
int ccSetPriority(int, int) { return 0; }
int ccSetWallpaper(const std::string&) { return 0; }

int ccWindowActive() {
  TWindowInfo info;
  (void)info;
  return 0;
}

// These two return nullptr, unlike the window-info calls below, which give default records.
std::shared_ptr<TPoint> ccWindowPosition() { return nullptr; }
std::shared_ptr<TPoint> ccWindowPositionHandle(int) { return nullptr; }
std::shared_ptr<TWindowInfo> ccGetWindowInfo() { return std::make_shared<TWindowInfo>(); }
std::shared_ptr<TWindowInfo> ccGetWindowInfoHandle(int) {
  return std::make_shared<TWindowInfo>();
}
std::shared_ptr<TPoint> ccGetCursorPos() { return std::make_shared<TPoint>(); }
std::shared_ptr<TMemoryStatus> ccGetMemoryStatus() { return std::make_shared<TMemoryStatus>(); }
int ccGetVideoMemory() { return 0; }
std::string ccGetDirectXVersion() { return std::string(); }
std::string ccGetVersionString() { return std::string(); }
std::string ccGetSpecialFolder(int) { return std::string(); }
std::string ccGetLinuxSharedUserDataFolder() { return std::string(); }
