/*
 * Stateless numeric helpers: distances, segment-versus-circle and point-in-quad tests, cubic
 * Bezier points, rounding, a random range over the standard generator, and animation-frame, pan
 * and pitch ratios. The only shared state is the standard generator's seed, set by ccFastRandSeed,
 * and ScreenWidth, read by ccCalcPan.
 */
#include "util/ccMaths.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "util/Globals.h"
#include "util/TCircle.h"
#include "util/TLine.h"
#include "util/TVector.h"

double ccPointToPointDist(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Example: r=5 and y=3 give 4.
double ccCircleHalfWidthAtY(float r, float y) {
  double square = double(r) * r - double(y) * y;
  return square > 0 ? std::sqrt(square) : 0.0;
}

int ccCircleLineIntersect(const TCircle& circle, const TLine& line) {
  TVector d(line.ex - line.sx, line.ey - line.sy);
  TVector w(circle.x - line.sx, circle.y - line.sy);
  // Projects the centre onto the segment and clamps it to the ends. A touching circle counts as
  // hit (<=).
  double t = w.DotProduct(d) / d.DotProduct(d);
  if (!(t >= 0)) t = 0;  // below 0, or not a number for a zero-length segment
  if (t > 1) t = 1;
  double qx = line.sx + d.x * t, qy = line.sy + d.y * t;
  double dx = circle.x - qx, dy = circle.y - qy;
  return dx * dx + dy * dy <= double(circle.r) * circle.r ? 1 : 0;
}

int ccCircleLineIntersect2(double x1, double y1, double x2, double y2, double cx, double cy,
                           double r) {
  // Same projection as above, but the test is strict, so a touching circle does not count. A
  // zero-length segment tests the distance from its start point.
  double dx = x2 - x1, dy = y2 - y1;
  double t = (dx * (cx - x1) + dy * (cy - y1)) / (dx * dx + dy * dy);
  if (!(t >= 0)) t = 0;
  if (t > 1) t = 1;
  double px = x1 * (1 - t) + x2 * t, py = y1 * (1 - t) + y2 * t;
  return ccPointToPointDist(cx, cy, px, py) < r ? 1 : 0;
}

// Strictly inside a convex quad whose corners are listed in one turning order. Corners (0,0),
// (10,0), (10,10), (0,10) accept (5,5); listing them in reverse rejects every point. Points on an
// edge are rejected.
int ccGenericPointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3,
                         int x4, int y4) {
  const int xs[4] = {x1, x2, x3, x4};
  const int ys[4] = {y1, y2, y3, y4};
  for (int k = 0; k < 4; ++k) {
    int n = (k + 1) % 4;
    int side = (py - ys[k]) * (xs[n] - xs[k]) - (px - xs[k]) * (ys[n] - ys[k]);
    if (side <= 0) return 0;
  }
  return 1;
}

int ccRectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return (x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1) ? 1 : 0;
}

// A cubic curve that starts at x1,y1 when t=0 and ends at x2,y2 when t=1; the c points pull it
// between.
int ccBezier(float x1, float y1, float x2, float y2, float cx1, float cy1, float cx2,
             float cy2, float t, float& x, float& y) {
  float u = 1.0f - t;
  double u3 = std::pow(double(u), 3), u2 = std::pow(double(u), 2);
  double t2 = std::pow(double(t), 2), t3 = std::pow(double(t), 3);
  x = float(x1 * u3 + 3.0 * cx1 * u2 * t + 3.0 * cx2 * u * t2 + x2 * t3);
  y = float(y1 * u3 + 3.0 * cy1 * u2 * t + 3.0 * cy2 * u * t2 + y2 * t3);
  return 0;
}

int ccRound(double x) { return int(std::floor(x + 0.5)); }

float ccRoundFloat(float x, int places) {
  if (places < 0 || places > 9) return x;
  int factor = int(std::pow(10.0, places));
  // Example: x=-1.25 with places 1 gives p=-12.5, then -13 after adding h, so the result is -1.3.
  float sign = x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f);
  float p = x * float(factor);
  float h = 0.5f * sign;
  float s = p + h;
  return float(std::trunc(s)) / float(factor);
}

int ccAlmostZero(double x, double epsilon) {
  // The x == 0 test answers 1 for zero even when epsilon is 0 or negative.
  return (x == 0.0 || (-epsilon < x && x < epsilon)) ? 1 : 0;
}

int ccFastRand(int low, int high) {
  if (high < low) return low;
  // The span is taken in 64 bits so that a wide range cannot overflow. For example, -5..5 gives a
  // span of 11, so rand() % 11 lands in 0..10 and the result in -5..5.
  int64_t span = int64_t(high) - low + 1;
  return int(low + int64_t(std::rand()) % span);
}

int ccFastRandSeed(int seed) {
  std::srand(unsigned(seed));
  return 0;
}

// Example with length 10 and 4 frames: position 3 gives frame 1 counting up and 2 counting down,
// and position 10 gives 3.
int ccCalcAnimFrame(float position, int length, int frames, int countsUp) {
  if (length == 0) return 0;
  double ratio = double(position) / length;
  double value = countsUp != 0 ? ratio * frames : (1.0 - ratio) * frames;
  // Held to the frames before it becomes an int: a counter far outside its
  // length (or not a number) must not overflow the conversion.
  if (!(value >= 0)) return 0;
  if (value >= frames) return frames > 0 ? frames - 1 : 0;
  return int(std::floor(value));
}

float ccCalcMSPerFrame(int framesPerSecond) {
  return framesPerSecond != 0 ? 1000.0f / float(framesPerSecond) : 0.0f;
}

float ccCalcPan(float x) {
  if (ScreenWidth == 0) return 0;
  // x=0 on a 640-wide screen gives -0.5, the middle gives 0, and 640 gives 0.5.
  return (x - float(ScreenWidth / 2)) / float(ScreenWidth);
}

double ccRatioToSine180(double ratio) {
  // An S-curve: ratio 0 gives 0, 0.5 gives 0.5, and 1 gives 1, with flat ends.
  return 0.5 + std::sin((ratio - 0.5) * 2.0 * 90.0 * M_PI / 180.0) / 2.0;
}

int ccRangeCheck100(int& value) {
  // Clamps in place to 0..100.
  if (value < 0) value = 0;
  if (value > 100) value = 100;
  return 0;
}

// Frequency ratio: 12 semitones gives 2.0, and 7 gives about 1.498.
double ccGetMusicalNote(int semitones) { return std::pow(2.0, semitones / 12.0); }

double ccGetMusicalNoteInScaleC(int step) {
  static const int thresholds[] = {1, 2, 4, 5, 6, 8, 9, 11, 12, 13};
  // Adds one semitone for each threshold the step has reached. For example, step 2 passes 1 and 2,
  // giving 4 semitones.
  int semitones = step;
  for (int t : thresholds)
    if (step >= t) ++semitones;
  return std::pow(2.0, semitones / 12.0);
}

// Each vector helper makes a new vector and leaves its inputs unchanged.
std::shared_ptr<TVector> ccVectorAdd(const TVector& a, const TVector& b) {
  return TVector::Create(a.x + b.x, a.y + b.y);
}

std::shared_ptr<TVector> ccVectorMultiply(const TVector& a, float s) {
  return TVector::Create(a.x * s, a.y * s);
}

std::shared_ptr<TVector> ccVectorSubtract(const TVector& a, const TVector& b) {
  return TVector::Create(a.x - b.x, a.y - b.y);
}
