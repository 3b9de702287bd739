// Graphics mode and window: opening full screen or a window, switching
// between them, vertical sync, the driver and screenshots.
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "platform/Events.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccScreenshot.h"
#include "util/ccSystem.h"

// Opens the display at ScreenWidth by ScreenHeight: full screen tries 32, 24 then 16 bit depth at
// Hertz and, if all fail, sets ForceWindowedMode and opens a window instead. DebugInt is set to a
// new mark before each step, recording how far the call got. Throws when no graphics modes can be
// counted, OpenGL is unavailable, or the window cannot open.
int TGame::GraphicsCreate() {
  DebugInt = 100;
  if (platform::countGraphicsModes() <= 0)
    throw platform::RuntimeError("No 3D Hardware Found (could not count graphics modes.)");
  DebugInt = 10901;
  if (platform::openGLAvailable()) {
    DebugInt = 10902;
    // Driver is 1 after every successful call.
    Driver = 1;
    DebugInt = 110;
    IniUpdate(0);
  } else {
    DebugInt = 111;
    throw platform::RuntimeError("No DirectX or OpenGL 3D Drivers Found!");
  }
  // The desktop size and the 60 Hz desktop rate are set on the first call only.
  if (FirstTime == 1) {
    DebugInt = 112;
    FirstTime = 0;
    DesktopRefreshRate = 60;
    ccGetDesktopSize(DesktopWidth, DesktopHeight);
  }
  if (FullScreen == 1) {
    bool open = false;
    const int depths[3] = {32, 24, 16};
    const int marks[3] = {114, 115, 116};
    for (int i = 0; i < 3 && !open; ++i) {
      DebugInt = marks[i];
      if (platform::graphicsModeExists(ScreenWidth, ScreenHeight, depths[i], 0) &&
          platform::openGraphics(ScreenWidth, ScreenHeight, depths[i], Hertz)) {
        Depth = depths[i];
        open = true;
      }
    }
    if (!open) {
      DebugInt = 117;
      ForceWindowedMode = 1;
      FullScreen = 0;
    }
  }
  // Also reached when every full-screen depth failed; Depth 0 marks a window.
  if (FullScreen == 0) {
    DebugInt = 118;
    if (!platform::openGraphics(ScreenWidth, ScreenHeight, 0, DesktopRefreshRate)) {
      DebugInt = 11801;
      throw platform::RuntimeError("Cannot create Windowed Mode at " +
                                   std::to_string(ScreenWidth) + "x" +
                                   std::to_string(ScreenHeight) + " " +
                                   std::to_string(DesktopRefreshRate) + "Hz");
    }
    Depth = 0;
    DebugInt = 119;
    WindowHandle = ccGetActiveWindowOSX();
    DebugInt = 130;
    ccCentreWindowHandle(WindowHandle);
    DebugInt = 131;
    SetWindowCoords();
    SetClientCoords();
    DebugInt = 132;
    ccEnableMinimize(WindowHandle);
  } else {
    DebugInt = 133;
    WindowHandle = 0;
  }
  DebugInt = 134;
  ccDisablePolledInput();
  DebugInt = 135;
  SetPriority();
  GameRefreshRate = -1;
  DebugInt = 136;
  DebugInt = 138;
  ccSetIcon(ccAppFileNonDebug(), WindowHandle);
  DebugInt = 139;
  return 0;
}

// Always returns 0.
int TGame::GetActiveWindowSafe() { return 0; }

// The process and thread priority pair is chosen by the current mode.
int TGame::SetPriority() {
  if (FullScreen == 1) {
    ccSetPriority(FullScreenProcess, FullScreenThread);
  } else {
    ccSetPriority(WindowedProcess, WindowedThread);
  }
  return 0;
}

// Going to full screen does nothing under ForceWindowedMode. Only leaving full screen closes the
// graphics first; the rebuild is followed by restoring the pointer, saving the settings and
// restarting fixed-rate timing with its history cleared.
int TGame::ToggleFullScreen() {
  if (FullScreen == 1) {
    FullScreen = 0;
  } else {
    if (ForceWindowedMode == 1) return 0;
    FullScreen = 1;
    platform::hidePointer();
  }
  if (FullScreen == 0) {
    platform::closeGraphics();
    platform::pollSystem();
  }
  Mouse->ClearButtons();
  GraphicsCreate();
  RestoreMouseCoords();
  IniUpdate(1);
  FixedRateLogic->Init();
  FixedRateLogic->HistoryClear();
  return 0;
}

int TGame::ToggleVSync() {
  // Flips VSync, saves it and applies the flip sync before timing restarts.
  VSync = VSync == 0 ? 1 : 0;
  IniUpdate(1);
  SetFlipSync();
  FixedRateLogic->Init();
  FixedRateLogic->HistoryClear();
  return 0;
}

// Any nonzero argument means 1; returns 0 when nothing changes, and 1 after closing and rebuilding
// the graphics and putting the pointer back where the mouse was.
int TGame::SetDriver(int driver) {
  if (driver == 0) {
    if (Driver == 0) return 0;
    Driver = 0;
  } else {
    if (Driver == 1) return 0;
    Driver = 1;
  }
  platform::closeGraphics();
  GraphicsCreate();
  platform::movePointer(Mouse->x, Mouse->y);
  IniUpdate(1);
  FixedRateLogic->Init();
  FixedRateLogic->HistoryClear();
  ccFlushAll();
  return 1;
}

int TGame::TakeScreenshot() {
  // Goes into SubPath only when UseCorrectPath is 1; keys are flushed and timing restarted
  // afterwards.
  ccScreenShot(UseCorrectPath == 1 ? SubPath : std::string());
  FlushKeys();
  FixedRateLogic->Init();
  return 0;
}
