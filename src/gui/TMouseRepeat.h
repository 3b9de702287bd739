// Polled auto-repeat of a held mouse button (any of the three): fires on the
// press, after an initial delay, then every repeat interval.
#pragma once

#include <memory>

class TMouseRepeat {
 public:
  int InitialDelayLength = 0;
  float InitialDelayCounter = 0;
  int DelayLength = 0;
  int DelayCounter = 0;
  int LastState = 0;

  virtual ~TMouseRepeat() = default;

  virtual int ClearDelays();
  static std::shared_ptr<TMouseRepeat> Create(int initialDelayMs, int repeatMs);
  // 1 on the press tick, 2 on each repeat tick, else 0. Poll once a tick.
  virtual int GetButton();
};

using TMouseRepeatPtr = std::shared_ptr<TMouseRepeat>;
