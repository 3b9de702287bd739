// An angle in degrees that advances each logic tick between two ends,
// wrapping or stopping, and keeps its sine as a smooth factor.
#pragma once

#include <memory>

class TSineCounter {
 public:
  int Active = 1;
  float Counter = 0;
  float Speed = 1.0f;
  float StartPoint = 0;
  float EndPoint = 360.0f;
  float ratio = 0;
  int RunOnce = 0;

  virtual ~TSineCounter() = default;

  static std::shared_ptr<TSineCounter> Create(float start, float end, float speed,
                                              int runOnce);
  virtual int Init(float start, float end, float speed, int runOnce);
  // One tick; 1 when it ran, 0 while stopped.
  virtual int Manage();
  virtual int SetCounter(float angle);
};
