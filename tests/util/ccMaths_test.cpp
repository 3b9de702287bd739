// Rounding, intersection tests, animation frames and the vector classes.
#include <cmath>

#include <gtest/gtest.h>

#include <limits>

#include "util/TCircle.h"
#include "util/TLine.h"
#include "util/TVector.h"
#include "util/ccMaths.h"

namespace {

TEST(ccMaths, Rounding) {
  struct Case {
    double x;
    int expected;
  } rounds[] = {{2.5, 3}, {-2.5, -2}, {-0.5, 0}, {-1.5, -1}, {1.49, 1}, {0.0, 0}};
  // Halves round toward positive infinity: 2.5 gives 3, while -2.5 gives -2 and -0.5 gives 0.
  for (const Case& c : rounds) EXPECT_EQ(ccRound(c.x), c.expected) << c.x;

  struct FloatCase {
    float x;
    int places;
    float expected;
  } floats[] = {{2.345f, 2, 2.35f},  {-2.345f, 2, -2.35f}, {1.5f, 0, 2.0f},
                {-1.5f, 0, -2.0f},   {0.004f, 2, 0.0f},    {123.456f, 1, 123.5f},
                {0.0f, 3, 0.0f},     {7.25f, 12, 7.25f}};
  // Halves round away from zero at the given places, so 2.345 gives 2.35 and -1.5 gives -2. A
  // large place count returns the value unchanged.
  for (const FloatCase& c : floats)
    EXPECT_FLOAT_EQ(ccRoundFloat(c.x, c.places), c.expected) << c.x << " " << c.places;
}

TEST(ccMaths, RectanglesAndQuads) {
  // Rectangles are x, y, w, h. The first ends at 10, where the second starts, so edges that only
  // touch do not overlap; one pixel shared does.
  EXPECT_EQ(ccRectsOverlap(0, 0, 10, 10, 10, 0, 10, 10), 0);
  EXPECT_EQ(ccRectsOverlap(0, 0, 10, 10, 9, 9, 10, 10), 1);
  // The corners go in the order (0,0), (10,0), (10,10), (0,10). A point on an edge, or the same
  // square given in the opposite winding, both answer 0.
  EXPECT_EQ(ccGenericPointInQuad(5, 5, 0, 0, 10, 0, 10, 10, 0, 10), 1);
  EXPECT_EQ(ccGenericPointInQuad(5, 0, 0, 0, 10, 0, 10, 10, 0, 10), 0);  // on an edge
  EXPECT_EQ(ccGenericPointInQuad(5, 5, 0, 0, 0, 10, 10, 10, 10, 0), 0);  // wrong winding
}

TEST(ccMaths, CircleAgainstSegment) {
  auto circle = TCircle::Create(0, 0, 10, nullptr);
  auto touching = TLine::Create(-20, 10, 20, 10);
  // A line at y 10 just touches the radius-10 circle. The TLine form counts that tangent as a hit,
  // the coordinate form does not.
  EXPECT_EQ(ccCircleLineIntersect(*circle, *touching), 1);
  EXPECT_EQ(ccCircleLineIntersect2(-20, 10, 20, 10, 0, 0, 10), 0);
  auto crossing = TLine::Create(-20, 5, 20, 5);
  EXPECT_EQ(ccCircleLineIntersect(*circle, *crossing), 1);
  EXPECT_EQ(ccCircleLineIntersect2(-20, 5, 20, 5, 0, 0, 10), 1);
  // A zero-length segment is tested at its start point.
  auto point = TLine::Create(3, 3, 3, 3);
  EXPECT_EQ(ccCircleLineIntersect(*circle, *point), 1);
  // The coordinate form also tests a zero-length segment at its point, and (30, 3) lies outside.
  EXPECT_EQ(ccCircleLineIntersect2(30, 3, 30, 3, 0, 0, 10), 0);
  // At height 3 on radius 5 the half width is sqrt(25 - 9) = 4; a height beyond the radius gives
  // 0.
  EXPECT_DOUBLE_EQ(ccCircleHalfWidthAtY(5, 3), 4.0);
  EXPECT_DOUBLE_EQ(ccCircleHalfWidthAtY(5, 6), 0.0);
}

TEST(ccMaths, AnimationFrames) {
  struct Case {
    float position;
    int countsUp;
    int expected;
  } cases[] = {{0, 1, 0},   {24.9f, 1, 0}, {25, 1, 1},  {99, 1, 3},  {100, 1, 3},
               {150, 1, 3}, {-5, 1, 0},    {0, 0, 3},   {25, 0, 3},  {75, 0, 1},
               {76, 0, 0},  {100, 0, 0}};
  // A length of 100 over 4 frames gives 25 per frame, held to 0..3 when counting up. Counting down
  // runs from 3 to 0, and a boundary belongs to the higher frame: 75 gives 1 but 76 gives 0.
  for (const Case& c : cases)
    EXPECT_EQ(ccCalcAnimFrame(c.position, 100, 4, c.countsUp), c.expected)
        << c.position << " " << c.countsUp;
  EXPECT_EQ(ccCalcAnimFrame(10, 0, 4, 1), 0);  // no length: the first frame
  // Far outside the length, or not a number: held to the frames.
  EXPECT_EQ(ccCalcAnimFrame(1e30f, 1, 4, 1), 3);
  EXPECT_EQ(ccCalcAnimFrame(1e30f, 1, 4, 0), 0);
  EXPECT_EQ(ccCalcAnimFrame(-1e30f, 1, 4, 0), 3);
  // A NaN position, or a count of zero frames, gives frame 0.
  EXPECT_EQ(ccCalcAnimFrame(std::numeric_limits<float>::quiet_NaN(), 100, 4, 1), 0);
  EXPECT_EQ(ccCalcAnimFrame(50, 100, 0, 1), 0);
}

TEST(ccMaths, SmallHelpers) {
  EXPECT_EQ(ccAlmostZero(0.001, 0.001), 0);
  EXPECT_EQ(ccAlmostZero(0.0, 0.0), 1);
  EXPECT_EQ(ccAlmostZero(-0.0001, 0.001), 1);
  // The expected values fit (x - 400) / 800, which maps an 800-wide screen onto -0.5..0.5.
  EXPECT_FLOAT_EQ(ccCalcPan(0), -0.5f);
  EXPECT_FLOAT_EQ(ccCalcPan(400), 0.0f);
  EXPECT_FLOAT_EQ(ccCalcPan(800), 0.5f);
  // 1000 / 200 = 5 ms. A rate of zero answers 0 rather than dividing.
  EXPECT_FLOAT_EQ(ccCalcMSPerFrame(200), 5.0f);
  EXPECT_FLOAT_EQ(ccCalcMSPerFrame(0), 0.0f);
  int low = -3, high = 150, mid = 42;
  // Each value is clamped to 0..100 in place.
  ccRangeCheck100(low);
  ccRangeCheck100(high);
  ccRangeCheck100(mid);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  EXPECT_EQ(mid, 42);
  // The expected values fit (1 - cos(pi * r)) / 2: 0.25 gives (1 - 0.7071) / 2, about 0.1464, and
  // 1.5 gives 0.5.
  EXPECT_NEAR(ccRatioToSine180(0.25), 0.1464466, 1e-6);
  EXPECT_NEAR(ccRatioToSine180(0.5), 0.5, 1e-12);
  EXPECT_NEAR(ccRatioToSine180(1.5), 0.5, 1e-12);
  // The ratio is 2^(n / 12), so 12 semitones up doubles it and 12 down halves it.
  EXPECT_DOUBLE_EQ(ccGetMusicalNote(12), 2.0);
  EXPECT_DOUBLE_EQ(ccGetMusicalNote(-12), 0.5);
  const int semitones[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24, 25};
  // Each step maps to its semitone from the table before 2^(s / 12) is taken; a negative step is
  // used as the semitone itself.
  for (int step = 0; step < 16; ++step)
    EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(step), std::pow(2.0, semitones[step] / 12.0))
        << step;
  EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(-2), std::pow(2.0, -2 / 12.0));
  float x = 0, y = 0;
  // The last number is t, which gives the first point at 0 and the second point at 1.
  ccBezier(0, 0, 10, 20, 3, 4, 5, 6, 0, x, y);
  EXPECT_FLOAT_EQ(x, 0);
  ccBezier(0, 0, 10, 20, 3, 4, 5, 6, 1, x, y);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 20);
}

TEST(ccMaths, FastRandStaysInItsRange) {
  ccFastRandSeed(7);
  for (int i = 0; i < 200; ++i) {
    int r = ccFastRand(0, 9);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 9);
  }
  // Equal bounds give that bound, and a reversed range answers its first argument.
  EXPECT_EQ(ccFastRand(5, 5), 5);
  EXPECT_EQ(ccFastRand(9, 2), 9);  // a reversed range answers its low end
}

TEST(TVector, Operations) {
  TVector v(3, -4);
  // Rebounding against (1, 0) flips the other component: (3, -4) becomes (3, 4).
  v.Rebound(TVector(1, 0));
  EXPECT_DOUBLE_EQ(v.x, 3);
  EXPECT_DOUBLE_EQ(v.y, 4);
  TVector r(1, 0);
  // The angle is in degrees: 90 turns (1, 0) into (0, 1).
  r.Rotate(90);
  EXPECT_NEAR(r.x, 0, 1e-12);
  EXPECT_NEAR(r.y, 1, 1e-12);
  auto n = TVector(1, 0).CalcNormal();
  EXPECT_DOUBLE_EQ(n->x, 0);
  EXPECT_DOUBLE_EQ(n->y, 1);
  // CreateFromVectorsSubtracted takes the second minus the first, and ccVectorSubtract the first
  // minus the second.
  auto from = TVector::CreateFromVectorsSubtracted(TVector(1, 1), TVector(4, 5));
  EXPECT_DOUBLE_EQ(from->x, 3);
  EXPECT_DOUBLE_EQ(from->y, 4);
  auto minus = ccVectorSubtract(TVector(1, 1), TVector(4, 5));
  EXPECT_DOUBLE_EQ(minus->x, -3);
  EXPECT_DOUBLE_EQ(minus->y, -4);
  TVector zero;
  // A zero vector stays zero instead of being divided by its length of 0.
  zero.Normalise();  // stays zero
  EXPECT_DOUBLE_EQ(zero.x, 0);
  // A vector with x 0 reports slope 0 rather than dividing by zero.
  EXPECT_DOUBLE_EQ(TVector(0, 5).CalcSlope(), 0);
}

TEST(TLine, LengthVectorAndSlope) {
  auto line = TLine::Create(0, 0, 3, 4);
  // Creating a line does not compute its length; CalcLength must be called first, and 3, 4 gives
  // 5.
  EXPECT_DOUBLE_EQ(line->length, 0);
  line->CalcLength();
  EXPECT_DOUBLE_EQ(line->length, 5);
  auto v = line->GetVector();
  EXPECT_DOUBLE_EQ(v->x, 3);
  EXPECT_DOUBLE_EQ(v->y, 4);
  // The slope is dy / dx, here 4 / 3.
  EXPECT_DOUBLE_EQ(line->CalcSlope(), 4.0 / 3.0);
}

}  // namespace
