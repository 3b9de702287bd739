// The frame timer: how many 5 ms logic ticks the time since the last frame is
// worth, the elapsed time capped at Threshold milliseconds.
#pragma once

#include <vector>

#include "core/TTrackingVar.h"

// The share of a tick the running tick stands for; written only by SetDelta.
extern float Delta;

class TFixedRateLogic : public TTrackingVar {
 public:
  int FramerateDefault = 200;
  float Framerate = 200.0f;
  double LastTime = 0;
  double TmpMS = 0;
  double NumTicks = 0;
  double LastNumTicks = 0;
  float MS = 0;
  float DeltaMultiplier = 1.0f;
  float FullDelta = 0;
  int Threshold = 50;
  int JitterCorrection = 1;
  int HistorySize = 1;
  int HistorySizeMax = 50;
  std::vector<int> History;
  int HistoryCounter = 0;
  int First = 0;
  int FirstMax = 5;
  int IgnoreHistoryOnSpeedChange = 1;

  // Restarts the timing from now: time spent before is never caught up.
  int Init() override;
  virtual int Create();
  virtual int CalcMS();
  virtual int SetThreshold(int ms);
  // Once per frame, with the millisecond clock.
  virtual int Calc();
  // Calc with the clock reading `now`.
  int CalcAt(double now);
  virtual int SetDelta(float x);
  virtual int SetDefaultFramerate(int n);
  virtual int HistoryClear();
};
