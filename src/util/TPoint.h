// An int point, the answer of the cursor and window-origin queries.
#pragma once

class TPoint {
 public:
  int X = 0;
  int Y = 0;

  virtual ~TPoint() = default;
  virtual int Set(int x, int y) {
    X = x;
    Y = y;
    return 0;
  }
};
