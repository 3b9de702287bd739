#include <cmath>
#include <cstring>

#include "PublisherFixture.h"
#include "core/TFixedRateLogic.h"
#include "core/TPointer.h"
#include "platform/Stream.h"
#include "publisher/TBezier.h"

namespace {

using platform::DrawCall;

float stepLength(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

void setPoints(TBezier& b, float ax, float ay, float bx, float by, float cx, float cy, float dx,
               float dy) {
  b.ax = ax;
  b.ay = ay;
  b.bx = bx;
  b.by = by;
  b.cx = cx;
  b.cy = cy;
  b.dx = dx;
  b.dy = dy;
}

class TBezierTest : public PublisherTest {};

TEST_F(TBezierTest, InitStartsAtTheStartAndLeavesACorrectedSpeedAlone) {
  TBezier plain;
  plain.Init(10, 20, 30, 40, 50, 60, 70, 80, 0.5f, 0, 1, 0);
  EXPECT_FLOAT_EQ(plain.x, 10);
  EXPECT_FLOAT_EQ(plain.y, 20);
  EXPECT_FLOAT_EQ(plain.t, 0);  // also when running backwards
  EXPECT_FLOAT_EQ(plain.currSpeed, 0.5f);
  EXPECT_FLOAT_EQ(plain.dy, 80);

  TBezier corrected;
  corrected.currSpeed = 7;
  corrected.Init(0, 0, 10, 0, 20, 0, 30, 0, 3, 1, 0, 0);
  EXPECT_FLOAT_EQ(corrected.currSpeed, 7);  // the reused mover keeps its step
  EXPECT_FLOAT_EQ(corrected.baseSpeed, 3);

  float px = -1, py = -1;
  plain.GetCurrentPoint(px, py);
  EXPECT_FLOAT_EQ(px, 10);
  EXPECT_FLOAT_EQ(py, 20);
}

// The boards' flight: Init with zero points, the points written afterwards,
// 0.01 a tick without correction.
TEST_F(TBezierTest, ATileFlightLandsOnItsHundredAndFirstMove) {
  TBezier b;
  b.Init(0, 0, 0, 0, 0, 0, 0, 0, 0.01f, 0, 0, 0);
  setPoints(b, -300, 190, 0, 0, 100, 40, 150, 100);
  EXPECT_EQ(b.x, 0);  // not launched: the boards hide tiles at 0
  EXPECT_EQ(b.y, 0);

  float px = 0, py = 0;
  for (int i = 0; i < 100; ++i) b.MovePoint(px, py);
  EXPECT_LT(b.t, 1.0f);
  EXPECT_EQ(b.IsFinished(), 0);

  const float p = b.t + 0.01f;
  b.MovePoint(px, py);
  EXPECT_EQ(b.t, 1.0f);
  EXPECT_EQ(b.IsFinished(), 1);
  TBezier probe = b;
  float ex = 0, ey = 0;
  probe.GetPoint(p, ex, ey);  // a little past the end, on the curve's extension
  EXPECT_FLOAT_EQ(b.x, ex);
  EXPECT_FLOAT_EQ(b.y, ey);
  EXPECT_FLOAT_EQ(px, ex);
  EXPECT_FLOAT_EQ(py, ey);
  EXPECT_NE(b.x, 150.0f);
}

TEST_F(TBezierTest, LeavingTheRangeWrapsOrHolds) {
  struct Case {
    int backward, reset;
    float t;
    int finished;
  };
  const Case cases[] = {
      {0, 0, 1, 1},  // held at the end
      {0, 1, 0, 0},  // wraps to the start
      {1, 0, 0, 0},  // backward from 0: held at the start
      {1, 1, 1, 1},  // backward from 0 wraps to the end (only the upper end counts)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "backward " << c.backward << " reset " << c.reset);
    TBezier b;
    b.Init(0, 0, 10, 10, 20, 10, 30, 0, 0.6f, 0, c.backward, c.reset);
    float px = 0, py = 0;
    b.MovePoint(px, py);
    if (c.backward == 0) b.MovePoint(px, py);  // 0.6, then 1.2
    EXPECT_EQ(b.t, c.t);
    EXPECT_EQ(b.IsFinished(), c.finished);
  }
}

TEST_F(TBezierTest, ACorrectedFlightMovesAboutItsSpeedInPixelsEveryTick) {
  TBezier b;
  b.Init(0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0);
  setPoints(b, 100, 400, 200, 100, 500, 50, 700, 300);
  float px = 0, py = 0;
  b.MovePoint(px, py);  // the first move only finds the speed
  EXPECT_EQ(b.t, 0);
  EXPECT_FLOAT_EQ(px, 100);
  EXPECT_FLOAT_EQ(py, 400);
  EXPECT_GT(b.currSpeed, 0);

  int moves = 0;
  float lastX = px, lastY = py;
  while (b.t < 1 && moves < 2000) {
    b.MovePoint(px, py);
    ++moves;
    if (b.t < 1) {
      EXPECT_NEAR(stepLength(lastX, lastY, px, py), 3.0f, 0.25f) << "move " << moves;
    }
    lastX = px;
    lastY = py;
  }
  EXPECT_EQ(b.IsFinished(), 1);
  EXPECT_GT(moves, 150);  // the curve is over 500 px long
  EXPECT_LT(moves, 400);
}

TEST_F(TBezierTest, WhereTheCurveStandsStillACorrectedMoverStillMoves) {
  // A start on its own control point: no speed at the start and none taken yet.
  TBezier still;
  still.Init(0, 0, 0, 0, 200, 0, 300, 0, 3, 1, 0, 0);
  float px = 0, py = 0;
  still.MovePoint(px, py);
  EXPECT_TRUE(std::isfinite(still.currSpeed));
  EXPECT_GT(still.currSpeed, 0);
  int moves = 0;
  while (still.t < 1 && moves < 5000) {
    still.MovePoint(px, py);
    ++moves;
    ASSERT_TRUE(std::isfinite(px) && std::isfinite(py)) << "move " << moves;
  }
  EXPECT_EQ(still.IsFinished(), 1);
  EXPECT_LT(moves, 500);

  // Arriving on a point of zero derivative with a step in hand keeps the step.
  TBezier reused;
  reused.Init(0, 0, 0, 0, 200, 0, 300, 0, 3, 1, 0, 0);
  reused.currSpeed = 0.02f;
  reused.t = -0.02f;
  reused.MovePoint(px, py);
  EXPECT_EQ(reused.t, 0.0f);
  EXPECT_FLOAT_EQ(reused.currSpeed, 0.02f);

  // A curve of no length at all ends on the next move.
  TBezier point;
  point.Init(50, 50, 50, 50, 50, 50, 50, 50, 3, 1, 0, 0);
  point.MovePoint(px, py);
  point.MovePoint(px, py);
  EXPECT_EQ(point.IsFinished(), 1);
  EXPECT_FLOAT_EQ(px, 50);
  EXPECT_FLOAT_EQ(py, 50);
}

TEST_F(TBezierTest, SavedAndLoadedAsSixteenFieldsOfFourBytes) {
  TBezier b;
  b.Init(1, 2, 3, 4, 5, 6, 7, 8, 0.25f, 1, 1, 0);
  b.t = 0.5f;
  b.x = -9.5f;
  b.currSpeed = 0.125f;
  auto stream = platform::openMemoryStream();
  b.Save(*stream);
  ASSERT_EQ(stream->bytes().size(), TBezier::kRecordSize);
  const std::vector<uint8_t>& bytes = stream->bytes();
  float first = 0;
  std::memcpy(&first, bytes.data(), 4);  // little-endian on this machine
  EXPECT_EQ(first, 1.0f);
  EXPECT_EQ(bytes[52], 1);  // speedCorr
  EXPECT_EQ(bytes[56], 1);  // goBackward
  EXPECT_EQ(bytes[60], 0);  // reset

  auto in = platform::openMemoryStream(bytes);
  TBezier loaded;
  loaded.Load(*in);
  EXPECT_EQ(in->pos(), 64);
  EXPECT_EQ(loaded.ax, 1);
  EXPECT_EQ(loaded.dy, 8);
  EXPECT_EQ(loaded.t, 0.5f);
  EXPECT_EQ(loaded.x, -9.5f);
  EXPECT_EQ(loaded.y, 2);
  EXPECT_EQ(loaded.baseSpeed, 0.25f);
  EXPECT_EQ(loaded.currSpeed, 0.125f);
  EXPECT_EQ(loaded.speedCorr, 1);
  EXPECT_EQ(loaded.goBackward, 1);
  EXPECT_EQ(loaded.reset, 0);
}

TEST_F(TBezierTest, DrawCurveDrawsHandlesAndAHundredAndOneSamples) {
  TBezier b;
  b.Init(40, 40, 40, 40, 40, 40, 40, 40, 0.1f, 0, 0, 0);
  b.t = 0.3f;
  clearDraws();
  b.DrawCurve();
  int rects = 0, lines = 0;
  for (const DrawCall& c : draws()) {
    if (c.kind == DrawCall::Kind::Rect) {
      ++rects;
      EXPECT_FLOAT_EQ(c.x, 39);
      EXPECT_FLOAT_EQ(c.w, 3);
    }
    if (c.kind == DrawCall::Kind::Line) ++lines;
  }
  EXPECT_EQ(rects, 101);
  EXPECT_EQ(lines, 2 + 101);
  EXPECT_EQ(b.t, 0.3f);
}

TEST_F(TBezierTest, TestCurveLetsTheButtonsDragTheControlPoints) {
  TBezier b;
  moveMouse(120, 80);
  press(1);
  b.TestCurve(0, 0, 300, 0);
  EXPECT_EQ(b.ax, 0);
  EXPECT_EQ(b.dx, 300);
  EXPECT_EQ(b.bx, 120);
  EXPECT_EQ(b.by, 80);
  EXPECT_EQ(b.cx, 0);
  newTick();
  release(1);
  moveMouse(200, 90);
  press(2);
  b.TestCurve(0, 0, 300, 0);
  EXPECT_EQ(b.bx, 120);
  EXPECT_EQ(b.cx, 200);
  EXPECT_EQ(b.cy, 90);
}

}  // namespace
