/*
 * Moves a point along the curve and evaluates it. Init sets the control points and speed with t at
 * 0. MovePoint advances t by currSpeed × Delta, evaluates the curve through GetPoint's Bernstein
 * weights and, with correction, sets the next step from the derivative so the pixel speed stays
 * near baseSpeed. Save and Load handle the same fields in the same order, so a record written by
 * one is read back by the other. DrawCurve and TestCurve are drawing aids for shaping the control
 * points.
 */
#include "publisher/TBezier.h"

#include <cmath>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "platform/Draw.h"
#include "platform/Stream.h"

int TBezier::Save(platform::Stream& stream) {
  // Thirteen floats, then three ints: sixteen fields in a fixed order that Load mirrors.
  for (float v : {ax, ay, bx, by, cx, cy, dx, dy, t, x, y, baseSpeed, currSpeed})
    stream.writeFloat(v);
  stream.writeInt(speedCorr);
  stream.writeInt(goBackward);
  stream.writeInt(reset);
  return 0;
}

int TBezier::Load(platform::Stream& stream) {
  for (float* v : {&ax, &ay, &bx, &by, &cx, &cy, &dx, &dy, &t, &x, &y, &baseSpeed, &currSpeed})
    *v = stream.readFloat();
  speedCorr = stream.readInt();
  goBackward = stream.readInt();
  reset = stream.readInt();
  return 0;
}

int TBezier::Init(int iax, int iay, int ibx, int iby, int icx, int icy, int idx, int idy,
                  float speed, int corr, int backward, int wrap) {
  ax = float(iax);
  ay = float(iay);
  bx = float(ibx);
  by = float(iby);
  cx = float(icx);
  cy = float(icy);
  dx = float(idx);
  dy = float(idy);
  baseSpeed = speed;
  speedCorr = corr;
  goBackward = backward;
  reset = wrap;
  // With correction the first move computes the speed for the second.
  if (speedCorr == 0) currSpeed = speed;
  x = ax;
  y = ay;
  t = 0;
  return 0;
}

int TBezier::GetPoint(float p, float& px, float& py) {
  if (p > 1) {
    // A p outside 0..1 moves t to the other end with reset 1 or pins it at the end it passed with
    // 0; the point itself is still computed from p as given.
    t = reset == 1 ? 0.0f : 1.0f;
  } else if (p < 0) {
    t = reset == 1 ? 1.0f : 0.0f;
  }
  const float u = 1 - p;
  // Cubic Bernstein weights, e.g. at p 0.5 each end point weighs 0.125 and each control point
  // 0.375.
  const float u3 = u * u * u, u2p = 3 * u * u * p, up2 = 3 * u * p * p, p3 = p * p * p;
  px = ax * u3 + bx * u2p + cx * up2 + dx * p3;
  py = ay * u3 + by * u2p + cy * up2 + dy * p3;
  return 0;
}

int TBezier::MovePoint(float& px, float& py) {
  const float step = currSpeed * Delta;
  // E.g. currSpeed 0.01 and Delta 1 move t by 0.01 a tick, so the whole curve takes 100 ticks.
  t = goBackward == 1 ? t - step : t + step;
  const float p = t, u = 1 - p;
  GetPoint(p, x, y);
  if (speedCorr == 1) {
    // The derivative of the cubic with respect to p, in pixels per unit of the parameter.
    const float dX = -3 * ax * u * u + 3 * bx * u * (u - 2 * p) + 3 * cx * p * (2 * u - p) +
                     3 * dx * p * p;
    const float dY = -3 * ay * u * u + 3 * by * u * (u - 2 * p) + 3 * cy * p * (2 * u - p) +
                     3 * dy * p * p;
    const float length = std::sqrt(dX * dX + dY * dY);
    if (length > 0 && std::isfinite(length)) {
      // E.g. baseSpeed 2 pixels a tick and a derivative length of 400 give a step of 0.005, which
      // covers about 2 pixels.
      currSpeed = baseSpeed / length;
    } else if (currSpeed == 0) {
      // The curve stands still here (a start on its control point) and there
      // is no step yet to carry on with: start at the curve's mean pace.
      currSpeed = StillCurveSpeed();
    }
    // Otherwise (a cusp further on) the previous step carries on.
  }
  px = x;
  py = y;
  return 0;
}

float TBezier::StillCurveSpeed() const {
  // E.g. a control polygon 300 pixels long and baseSpeed 3 give a parameter step of 0.01.
  const float polygon = std::hypot(bx - ax, by - ay) + std::hypot(cx - bx, cy - by) +
                        std::hypot(dx - cx, dy - cy);
  // A curve of no length has no distance to cover: it ends with the next move.
  return polygon > 0 ? baseSpeed / polygon : 1.0f;
}

int TBezier::Logic(float& px, float& py) { return MovePoint(px, py); }

int TBezier::DrawCurve() {
  platform::drawLine(ax, ay, bx, by);
  platform::drawLine(cx, cy, dx, dy);
  float lastX = ax, lastY = ay;
  // Steps 0 to 1 by 0.01; each sample gets a 3 × 3 square and a line from the previous sample,
  // starting at the start point.
  for (float p = 0; p <= 1; p += 0.01f) {
    float px = 0, py = 0;
    GetPoint(p, px, py);
    platform::drawRect(px - 1, py - 1, 3, 3);
    platform::drawLine(lastX, lastY, px, py);
    lastX = px;
    lastY = py;
  }
  return 0;
}

// Only t reaching 1 counts as finished.
int TBezier::IsFinished() { return t >= 1 ? 1 : 0; }

int TBezier::TestCurve(int x1, int y1, int x2, int y2) {
  ax = float(x1);
  ay = float(y1);
  dx = float(x2);
  dy = float(y2);
  const TPointer& mouse = *Game->Mouse;
  if (mouse.b1 != 0) {
    bx = float(mouse.x);
    by = float(mouse.y);
  }
  if (mouse.b2 != 0) {
    cx = float(mouse.x);
    cy = float(mouse.y);
  }
  DrawCurve();
  return 0;
}

int TBezier::GetCurrentPoint(float& px, float& py) { return GetPoint(t, px, py); }
