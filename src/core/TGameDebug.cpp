// The developer's panel drawn over every frame while Debug is on.
#include <malloc.h>

#include <string>

#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/TScreenBase.h"
#include "core/TTextCursor.h"
#include "platform/Draw.h"
#include "platform/ImageFont.h"
#include "util/ccImage.h"
#include "util/ccStrings.h"
#include "util/ccSystem.h"
#include "util/ccText.h"

namespace {

// Any nonzero flag prints "on", not only 1.
std::string OnOff(int flag) { return flag != 0 ? "on" : "off"; }

// std::to_string prints a float with six decimals, so 0.5 shows as "0.500000".
std::string FloatText(float value) { return std::to_string(value); }

}  // namespace

// Zeroes the fixed-rate logic's recorded maximum and restarts the logic, draw, code and FPS timers
// so the panel's figures start fresh; ReadKeys calls it each time Debug is switched on.
int TGame::DebugReset() {
  FixedRateLogic->maximum = 0;
  LogicTime->Init();
  DrawTime->Init();
  CodeTime->Init();
  FPS->Init();
  return 0;
}

int TGame::DebugPrint() {
  if (Debug == 0) return 0;
  // Panel height in text lines: 27 normally, 29 with the two GP rows, 1 when only the FPS line
  // shows; at 12 px a line plus 10, 27 lines give a 334 px backdrop.
  int lines = 27;
  if (GraphicPlacement == 1) lines = 29;
  if (DebugShowFPSOnly == 1) lines = 1;
  // DebugPanel serves as the backdrop's alpha, and 0 or less draws none; colour and alpha go back
  // to opaque white so the text and later drawing are not tinted.
  if (DebugPanel > 0) {
    platform::setAlpha(DebugPanel);
    platform::setColor(0, 0, 0);
    platform::drawRect(float(DebugDisplayX - 5), float(DebugDisplayY - 5), 350.0f,
                       float(lines * 12 + 10));
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
  }
  platform::setImageFont(DebugImageFont);
  // FPS->Calc runs once per drawn panel, in FPS-only mode as well.
  FPS->Calc();
  TTextCursor cursor;
  cursor.Init(DebugDisplayX, DebugDisplayY, DebugImageFontGap);
  if (DebugShadow == 1) {
    cursor.Shadow = 1;
    ccShadowTextSet(1, 1, 1);
  }
  // FPS-only mode returns 1 after its single line; the full panel returns 0.
  if (DebugShowFPSOnly == 1) {
    cursor.OutputNL(FPS->GetDisplay());
    return 1;
  }
  // Used memory is the total less the available; a zero total skips the division and shows a load
  // of "0".
  auto memory = ccGetMemoryStatus();
  long long total = memory->dwTotalPhys;
  long long used = total - memory->dwAvailPhys;
  std::string load = total > 0 ? ccFirstStringToSub(std::to_string(double(used) / double(total) * 100.0), ".")
                               : "0";
  cursor.OutputNL(LogicTime->GetDisplay());
  cursor.OutputNL(DrawTime->GetDisplay());
  cursor.OutputNL(FPS->GetDisplay());
  cursor.OutputNL("Desk Hz " + std::to_string(DesktopRefreshRate));
  cursor.OutputNL("Game Hz " + std::to_string(GameRefreshRate));
  cursor.OutputNL(FixedRateLogic->GetDisplay());
  cursor.OutputNL("Flip    " + std::to_string(ccFlipSync));
  cursor.OutputNL("Fast    " + std::to_string(Fast));
  cursor.OutputNL("Slow    " + std::to_string(SlowMotion));
  cursor.OutputNL("VSync   " + std::to_string(VSync));
  cursor.OutputNL("Timing  " + std::to_string(NoTiming == 0 ? 1 : 0));
  cursor.OutputNL(Driver == 0 ? "Gfx Drv DirectX " + DirectXVersion : "Gfx Drv OpenGL");
  cursor.OutputNL("Snd Drv " + SoundDriver);
  cursor.OutputNL("Os Ver  " + OSVersion);
  // Bytes currently allocated through malloc, as glibc's mallinfo2 reports them.
  cursor.OutputNL("GC Mem  " + std::to_string(mallinfo2().uordblks));
  // Integer division by 1024 twice truncates, so 1.5 MB shows as 1MB.
  cursor.OutputNL("Win Mem " + std::to_string(used / 1024 / 1024) + "MB Used/" +
                  std::to_string(total / 1024 / 1024) + "MB Total = " + load + "% Load");
  cursor.OutputNL("M. Vol. " + std::to_string(MusicVolume) + " (" + OnOff(Music) + ")");
  cursor.OutputNL("S. Vol. " + std::to_string(SoundVolume) + " (" + OnOff(Sound) + ")");
  cursor.OutputNL("Sp. Vol." + std::to_string(SpeechVolume) + " (" + OnOff(Speech) + ")");
  cursor.OutputNL("Mouse X " + std::to_string(Mouse->x));
  cursor.OutputNL("Mouse Y " + std::to_string(Mouse->y));
  // With no current screen the name prints empty.
  cursor.OutputNL("Screen  " + (CurrentTScreen ? CurrentTScreen->name : std::string()));
  cursor.OutputNL("Handle  " + std::to_string(WindowHandle));
  cursor.OutputNL("Debug1  " + std::to_string(Debug1));
  cursor.OutputNL("Debug2  " + std::to_string(Debug2));
  cursor.OutputNL("Debug3  " + FloatText(Debug3));
  cursor.OutputNL("Debug4  " + FloatText(Debug4));
  // Only in placement mode, matching the 29-line backdrop.
  if (GraphicPlacement == 1) {
    cursor.OutputNL("GP X    " + std::to_string(gpX));
    cursor.OutputNL("GP Y    " + std::to_string(gpY));
  }
  return 0;
}

// Sets the placement offsets that the arrow keys nudge in ReadKeys and that the panel shows.
int TGame::SetGP(int x, int y) {
  gpX = x;
  gpY = y;
  return 0;
}
