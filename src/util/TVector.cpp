/*
 * 2D vector arithmetic. The Create factories return new shared vectors; the combining ones copy an
 * operand and apply an in-place operation to the copy. The remaining methods change x and y in
 * place and return 0.
 */
#include "util/TVector.h"

#include <cmath>

#include "platform/Draw.h"

std::shared_ptr<TVector> TVector::Create(double x, double y) {
  return std::make_shared<TVector>(x, y);
}

std::shared_ptr<TVector> TVector::CreateFromPoints(double x1, double y1, double x2, double y2) {
  return Create(x2 - x1, y2 - y1);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsAdded(const TVector& a, const TVector& b) {
  auto v = a.CreateCopy();
  v->AddVector(b);
  return v;
}

std::shared_ptr<TVector> TVector::CreateFromVectorScaled(const TVector& a, double s) {
  auto v = a.CreateCopy();
  v->Multiply(s);
  return v;
}

std::shared_ptr<TVector> TVector::CreateFromVectorsSubtracted(const TVector& a,
                                                              const TVector& b) {
  // Copies b and subtracts a, giving b - a: a (1,1) and b (4,5) give (3,4).
  auto v = b.CreateCopy();
  v->SubtractVector(a);
  return v;
}

int TVector::AddVector(const TVector& a) {
  x += a.x;
  y += a.y;
  return 0;
}

double TVector::CalcLength() const { return std::sqrt(x * x + y * y); }

// A quarter turn with the length kept: (1,0) gives (0,1).
std::shared_ptr<TVector> TVector::CalcNormal() const { return Create(-y, x); }

double TVector::CalcSlope() const { return x != 0 ? y / x : 0.0; }

std::shared_ptr<TVector> TVector::CreateCopy() const { return Create(x, y); }

int TVector::CopyFrom(const TVector& a) {
  x = a.x;
  y = a.y;
  return 0;
}

double TVector::DotProduct(const TVector& a) const { return x * a.x + y * a.y; }

int TVector::Draw(double x0, double y0, int lastPixel) {
  platform::drawLine(float(x0), float(y0), float(x0 + x), float(y0 + y), lastPixel != 0);
  return 0;
}

int TVector::Multiply(double s) {
  x *= s;
  y *= s;
  return 0;
}

int TVector::Normalise() {
  double length = CalcLength();
  // A zero length would divide by zero, so the vector is left as it is; otherwise (3,4) becomes
  // (0.6,0.8).
  if (length == 0) return 0;
  x /= length;
  y /= length;
  return 0;
}

int TVector::Rebound(const TVector& surface) {
  auto n = surface.CalcNormal();
  n->Normalise();
  // Reflects v as v - 2(v·n)n, with n the unit normal of the surface; the sign of n cancels out.
  // For (1,-1) off a surface (1,0): n is (0,1), d is -1, and the result is (1,1).
  double d = n->DotProduct(*this);
  n->Multiply(d * 2.0);
  SubtractVector(*n);
  return 0;
}

int TVector::Reverse() {
  x = -x;
  y = -y;
  return 0;
}

int TVector::Rotate(double angle) {
  double radians = angle * M_PI / 180.0;
  double c = std::cos(radians), s = std::sin(radians);
  // The angle is in degrees. The new values go through nx and ny so that y is computed from the
  // old x.
  double nx = x * c - y * s;
  double ny = x * s + y * c;
  x = nx;
  y = ny;
  return 0;
}

int TVector::Scale(double s) { return Multiply(s); }

int TVector::SubtractVector(const TVector& a) {
  x -= a.x;
  y -= a.y;
  return 0;
}
