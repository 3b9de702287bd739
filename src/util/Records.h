// Plain records of the framework's library.
#pragma once

class TAccuratePoint {
 public:
  float X = 0.0f;
  float Y = 0.0f;

  virtual ~TAccuratePoint() = default;
  // Overwrites both coordinates; the answer is always 0, so it never reports failure.
  virtual int Set(float x, float y) {
    X = x;
    Y = y;
    return 0;
  }
};

class TRect {
 public:
  int L = 0, T = 0, R = 0, B = 0;
};

class TCollideObject {
 public:
  int Value = 0;
};
