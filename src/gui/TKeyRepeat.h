// Polled auto-repeat of a held key: fires on the press, after an initial
// delay, then every repeat interval (the list box's Up and Down keys).
#pragma once

#include <memory>

class TKeyRepeat {
 public:
  int InitialDelayLength = 0;    // ms
  float InitialDelayCounter = 0; // ticks left of the initial delay
  int DelayLength = 0;           // ms between repeats
  int DelayCounter = 0;          // whole ticks left to the next repeat
  int LastState = 0;             // 1 when the key was down at the last poll

  virtual ~TKeyRepeat() = default;

  virtual int ClearDelays();
  static std::shared_ptr<TKeyRepeat> Create(int initialDelayMs, int repeatMs);
  // 1 on a fire tick (the press and every repeat), else 0. Poll once a tick.
  virtual int GetKey(int keyCode);
};

using TKeyRepeatPtr = std::shared_ptr<TKeyRepeat>;
