// Tracking counters shown on the debug panel: a value with its maximum, a
// millisecond stopwatch and a frames-per-second meter.
#pragma once

#include <string>

class TTrackingVar {
 public:
  int Current = 0;
  int maximum = 0;
  int displayLimit = 999;
  int displayLimitChars = 3;
  std::string Label;

  virtual ~TTrackingVar() = default;
  virtual int Init();
  virtual int Display(int x, int y);
  // Label + Current + "/" + maximum, numbers padded with "0".
  virtual std::string GetDisplay();
};

class TDebugVar : public TTrackingVar {
 public:
  virtual int Start();
  virtual int Calc();
};

class TFPSCounter : public TTrackingVar {
 public:
  int counter = 0;
  int time = 0;
  int framerate = 0;
  int minimum = 999;

  int Init() override;
  int Display(int x, int y) override;
  // Label + Current + "/" + minimum.
  std::string GetDisplay() override;
  virtual int Calc();
};
