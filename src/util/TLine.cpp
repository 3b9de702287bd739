/*
 * A segment from (sx, sy) to (ex, ey) with an optional colour. The length field is a cache:
 * changing the ends leaves it as it was until CalcLength runs again.
 */
#include "util/TLine.h"

#include <cmath>

#include "platform/Draw.h"

std::shared_ptr<TLine> TLine::Create(double sx, double sy, double ex, double ey) {
  auto line = std::make_shared<TLine>();
  line->sx = sx;
  line->sy = sy;
  line->ex = ex;
  line->ey = ey;
  return line;
}

std::shared_ptr<TLine> TLine::CreateFromVector(double x, double y, const TVector& v) {
  return Create(x, y, x + v.x, y + v.y);
}

int TLine::CalcLength() {
  // The Euclidean distance between the ends: (0,0) to (3,4) gives 5.
  length = std::sqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy));
  return 0;
}

double TLine::CalcSlope() const { return ex != sx ? (ey - sy) / (ex - sx) : 0.0; }

int TLine::Draw(int lastPixel) {
  // Color, when set, is applied for this one line only and restored right after it.
  if (Color) Color->Apply();
  platform::drawLine(float(sx), float(sy), float(ex), float(ey), lastPixel != 0);
  if (Color) Color->Restore();
  return 0;
}

std::shared_ptr<TVector> TLine::GetVector() const { return TVector::Create(ex - sx, ey - sy); }

int TLine::SetFromVector(const TVector& v, int x, int y) {
  sx = x;
  sy = y;
  ex = x + v.x;
  ey = y + v.y;
  return 0;
}
