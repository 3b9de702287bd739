/*
 * Advances an angle in degrees by Speed times Delta on each Manage. The angle wraps back into the
 * start–end range, or clamps and stops when RunOnce is 1. The sine of the angle is cached in
 * ratio, and SetCounter refreshes it when the angle is set directly.
 */
#include "gfx/TSineCounter.h"

#include <cmath>
#include <numbers>

#include "gfx/CoreServices.h"

namespace {
float sinDeg(float degrees) {
  return float(std::sin(double(degrees) * std::numbers::pi / 180.0));
}
}  // namespace

std::shared_ptr<TSineCounter> TSineCounter::Create(float start, float end, float speed,
                                                   int runOnce) {
  auto counter = std::make_shared<TSineCounter>();
  counter->Init(start, end, speed, runOnce);
  return counter;
}

int TSineCounter::Init(float start, float end, float speed, int runOnce) {
  StartPoint = start;
  EndPoint = end;
  Speed = speed;
  RunOnce = runOnce;
  Counter = start;
  ratio = 0;
  return 0;
}

int TSineCounter::Manage() {
  if (Active == 0) return 0;
  Counter += Speed * Delta;
  if (Counter >= EndPoint) {
    if (RunOnce == 1) {
      Counter = EndPoint;
      Active = 0;
    } else {
      // For example, with start 0 and end 360, a counter of 365 wraps to 5.
      Counter -= EndPoint - StartPoint;  // keeps the overshoot
    }
  } else if (Counter < StartPoint) {
    if (RunOnce == 1) {
      Counter = StartPoint;
      Active = 0;
    } else {
      Counter += EndPoint - StartPoint;
    }
  }
  ratio = sinDeg(Counter);
  return 1;
}

int TSineCounter::SetCounter(float angle) {
  Counter = angle;
  ratio = sinDeg(angle);
  return 0;
}
