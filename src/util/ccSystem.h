// Window, pointer, desktop, folder and display-mode queries. Window and
// pointer positions are desktop coordinates with y growing upward from the
// bottom (ccFixMacWindowY turns a window's y into top-left form). Many of
// these are stubs with fixed answers that callers rely on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "util/OSRecords.h"
#include "util/TPoint.h"

int ccGetActiveWindowOSX();
std::shared_ptr<TPoint> ccGetCursorPosOSX();
int ccGetDesktopSize(int& width, int& height);
std::shared_ptr<TPoint> ccGetWindowOriginOSX(int handle);
int ccFixMacWindowY(int y, int desktopHeight);
// The per-user data folder and the shared data folder, without a slash; ""
// when the system cannot give them.
std::string ccGetMacProfileUserDataFolder();
std::string ccGetSharedUserDataFolder();
int ccPrintGraphicsModes();
int ccFindScreenRes(int width, int height, int depth, int hertz);
int ccStopChannel(const platform::ChannelPtr& channel);
int ccDirectXVersionIsValid();

// Stubs.
int ccEnableMaximize(int64_t handle);
int ccEnableMinimize(int64_t handle);
int ccCentreWindow();
int ccCentreWindowHandle(int handle);
int ccMinimiseWindow(int handle);
int ccSetIcon(const std::string& appFile, int handle);
int ccSetPriority(int processPriority, int threadPriority);
int ccSetWallpaper(const std::string& file);
int ccWindowActive();
std::shared_ptr<TPoint> ccWindowPosition();
std::shared_ptr<TPoint> ccWindowPositionHandle(int handle);
std::shared_ptr<TWindowInfo> ccGetWindowInfo();
std::shared_ptr<TWindowInfo> ccGetWindowInfoHandle(int handle);
std::shared_ptr<TPoint> ccGetCursorPos();
std::shared_ptr<TMemoryStatus> ccGetMemoryStatus();
int ccGetVideoMemory();
std::string ccGetDirectXVersion();
std::string ccGetVersionString();
std::string ccGetSpecialFolder(int folder);
std::string ccGetLinuxSharedUserDataFolder();
