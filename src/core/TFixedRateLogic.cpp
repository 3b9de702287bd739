/*
 * Turns the wall-clock time between frames into a count of logic ticks. Init restarts the clock
 * and keeps the next FirstMax frames out of the history. Create sizes the history ring, and until
 * it runs CalcAt does no averaging. CalcAt caps the elapsed time at Threshold, optionally averages
 * it over recent frames, and divides it by MS, the milliseconds per tick taken from Framerate. It
 * leaves the fractional count in NumTicks and the whole count in Current.
 */
#include "core/TFixedRateLogic.h"

#include "core/TGame.h"
#include "platform/System.h"
#include "util/ccMaths.h"
#include "util/ccSystem.h"

float Delta = 0.0f;

int TFixedRateLogic::Init() {
  CalcMS();
  LastTime = double(platform::millisecs());
  NumTicks = 0;
  LastNumTicks = 1;
  SetDelta(1.0f);
  TTrackingVar::Init();
  // The first FirstMax frames after a restart are timed raw and never written to the history.
  First = FirstMax;
  return 0;
}

int TFixedRateLogic::Create() {
  // The history always has at least one slot.
  History.assign(size_t(HistorySizeMax > 0 ? HistorySizeMax : 1), 0);
  return 0;
}

int TFixedRateLogic::CalcMS() {
  MS = ccCalcMSPerFrame(int(Framerate));
  return 0;
}

int TFixedRateLogic::SetThreshold(int ms) {
  Threshold = ms;
  return 0;
}

int TFixedRateLogic::Calc() { return CalcAt(double(platform::millisecs())); }

int TFixedRateLogic::CalcAt(double now) {
  if (Game && Game->Fast == 1) {
    // In Fast mode every frame is worth exactly one tick, whatever time has passed.
    NumTicks = 1;
    Current = int(NumTicks);
    return 0;
  }
  // Follow the window when it has moved (no window origin in full screen).
  if (Game && Game->WindowHandle != 0) {
    auto origin = ccGetWindowOriginOSX(Game->WindowHandle);
    if (origin->X != Game->WindowX ||
        ccFixMacWindowY(origin->Y, Game->DesktopHeight) != Game->WindowY) {
      Game->SetWindowCoords();
      Game->SetClientCoords();
    }
  }
  if (now >= LastTime) {
    TmpMS = now - LastTime;
    // Example with MS at 5: 12 ms gives NumTicks 2.4 and Current 2, and 80 ms is capped to 50,
    // giving 10 ticks.
    if (TmpMS > Threshold) TmpMS = Threshold;
    double avg = TmpMS;
    if (First > 0) {
      First -= 1;
    } else if (!History.empty()) {
      if (HistoryCounter >= int(History.size())) HistoryCounter = 0;
      History[size_t(HistoryCounter)] = int(TmpMS);
      // Only filled slots are averaged; HistorySize grows by one per averaged frame until it
      // reaches HistorySizeMax.
      int used = HistorySize < int(History.size()) ? HistorySize : int(History.size());
      double sum = 0;
      for (int i = 0; i < used; ++i) sum += History[size_t(i)];
      avg = used > 0 ? sum / used : TmpMS;
      HistoryCounter += 1;
      if (HistorySize < HistorySizeMax) HistorySize += 1;
      if (HistoryCounter >= HistorySize) HistoryCounter = 0;
    }
    double tick = MS > 0 ? MS : 0;
    if (JitterCorrection != 0) {
      // With vsync on, a change of more than 1 ms from the average takes the raw time, so a speed
      // change is followed at once; for example, an average of 16.7 and a frame of 33 gives 33.
      if (IgnoreHistoryOnSpeedChange != 0 && Game && Game->VSync == 1 &&
          (TmpMS < avg - 1 || TmpMS > avg + 1))
        avg = TmpMS;
      NumTicks = tick > 0 ? avg / tick : 0;
    } else {
      NumTicks = tick > 0 ? TmpMS / tick : 0;
    }
  } else {
    // If the clock went backwards, the previous count is repeated.
    NumTicks = LastNumTicks;
  }
  LastTime = now;
  LastNumTicks = NumTicks;
  if (NumTicks > maximum) maximum = int(NumTicks);
  Current = int(NumTicks);
  return 0;
}

int TFixedRateLogic::SetDelta(float x) {
  // Delta carries the multiplier, while FullDelta keeps the unscaled share.
  Delta = x * DeltaMultiplier;
  FullDelta = x;
  return 0;
}

int TFixedRateLogic::SetDefaultFramerate(int n) {
  FramerateDefault = n;
  Framerate = float(n);
  return 0;
}

int TFixedRateLogic::HistoryClear() {
  // Clears only the filled slots and restarts filling from one slot.
  for (int i = 0; i < HistorySize && i < int(History.size()); ++i) History[size_t(i)] = 0;
  HistorySize = 1;
  HistoryCounter = 0;
  return 0;
}
