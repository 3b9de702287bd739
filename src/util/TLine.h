// A line segment that can draw itself.
#pragma once

#include <memory>

#include "util/TColor.h"
#include "util/TVector.h"

class TLine {
 public:
  double sx = 0, sy = 0, ex = 0, ey = 0;
  double length = 0;  // set by CalcLength
  std::shared_ptr<TColor> Color;

  virtual ~TLine() = default;

  static std::shared_ptr<TLine> Create(double sx, double sy, double ex, double ey);
  static std::shared_ptr<TLine> CreateFromVector(double x, double y, const TVector& v);
  virtual int CalcLength();
  // 0 when the line has no horizontal extent.
  virtual double CalcSlope() const;
  virtual int Draw(int lastPixel);
  virtual std::shared_ptr<TVector> GetVector() const;
  virtual int SetFromVector(const TVector& v, int x, int y);
};
