// A point moved along a cubic Bezier curve, one step per logic tick scaled
// by Delta: the path of every flying tile and letter. At a constant
// parameter speed, or with speed correction at about a constant speed in
// pixels per tick along the curve; it can run backwards and wrap around.
// Callers read t, x and y directly and may write the control points after
// Init. A move allocates nothing. With correction, where the curve stands
// still (zero derivative) the previous step carries on.
#pragma once

#include <cstddef>

namespace platform {
class Stream;
}

class TBezier {
 public:
  float ax = 0, ay = 0;  // start point
  float bx = 0, by = 0;  // control point leaving the start
  float cx = 0, cy = 0;  // control point entering the end
  float dx = 0, dy = 0;  // end point
  float t = 0;           // 0 at the start, 1 at the end
  float x = 0, y = 0;    // the point the last move computed
  float baseSpeed = 0;   // parameter units (or, corrected, pixels) per tick
  float currSpeed = 0;   // parameter step of the next move
  int speedCorr = 0;
  int goBackward = 0;
  int reset = 1;  // 1: leaving 0..1 wraps t to the other end; 0: holds it there

  // Bytes of the stream record: sixteen 32-bit fields.
  static constexpr size_t kRecordSize = 64;

  virtual ~TBezier() = default;

  virtual int Save(platform::Stream& stream);
  virtual int Load(platform::Stream& stream);
  virtual int Init(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy,
                   float speed, int speedCorr, int goBackward, int reset);
  // The curve at p; a p outside 0..1 moves the field t by the range rule.
  virtual int GetPoint(float p, float& px, float& py);
  virtual int MovePoint(float& px, float& py);
  virtual int Logic(float& px, float& py);
  // The handles and 101 samples of the curve, in the current drawing state.
  virtual int DrawCurve();
  virtual int IsFinished();
  // Tuning aid: the ends fixed, the left button drags the second control
  // point, the right button the third; then DrawCurve.
  virtual int TestCurve(int x1, int y1, int x2, int y2);
  virtual int GetCurrentPoint(float& px, float& py);

 protected:
  // With correction, the parameter step where the derivative has no length
  // and no step was taken yet: baseSpeed over the control polygon's length.
  float StillCurveSpeed() const;
};
