// Countdowns in logic ticks.
#pragma once

#include <memory>
#include <vector>

class TCounter {
 public:
  int Active = 0;
  float Counter = 0.0f;
  int CounterLength = 1000;

  virtual ~TCounter() = default;

  virtual int Activate();
  static std::shared_ptr<TCounter> Create(int ms, int activate);
  // 1 at the start of a countdown, 0 at its end (0 for a length of 0).
  virtual float GetRatio();
  // 1 on the tick the countdown ends.
  virtual int Manage();
  virtual int Stop(int reset);
};

class TCounterList {
 public:
  std::vector<std::shared_ptr<TCounter>> Items;

  virtual ~TCounterList() = default;

  virtual std::shared_ptr<TCounter> AddNew(int ms);
  virtual int Manage(int removeFinished);
};
