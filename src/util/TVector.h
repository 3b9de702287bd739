// A 2D vector of doubles.
#pragma once

#include <memory>

// Holds x and y as public doubles. The mutating methods change this vector and return 0;
// CalcNormal, CreateCopy and the Create factories make a new vector instead.
class TVector {
 public:
  double x = 0.0;
  double y = 0.0;

  TVector() = default;
  TVector(double x_, double y_) : x(x_), y(y_) {}
  virtual ~TVector() = default;

  static std::shared_ptr<TVector> Create(double x, double y);
  static std::shared_ptr<TVector> CreateFromPoints(double x1, double y1, double x2,
                                                   double y2);
  static std::shared_ptr<TVector> CreateFromVectorsAdded(const TVector& a, const TVector& b);
  static std::shared_ptr<TVector> CreateFromVectorScaled(const TVector& a, double s);
  // b - a: from the first to the second.
  static std::shared_ptr<TVector> CreateFromVectorsSubtracted(const TVector& a,
                                                              const TVector& b);

  virtual int AddVector(const TVector& a);
  virtual double CalcLength() const;
  // (-y, x): this vector turned a quarter turn, with the same length.
  virtual std::shared_ptr<TVector> CalcNormal() const;
  // y / x; 0 when x is 0.
  virtual double CalcSlope() const;
  virtual std::shared_ptr<TVector> CreateCopy() const;
  virtual int CopyFrom(const TVector& a);
  virtual double DotProduct(const TVector& a) const;
  virtual int Draw(double x0, double y0, int lastPixel);
  virtual int Multiply(double s);
  // A zero vector stays zero.
  virtual int Normalise();
  // Reflects this vector in place off a surface given by its direction; a zero surface leaves it
  // unchanged.
  virtual int Rebound(const TVector& surface);
  virtual int Reverse();
  // The angle is in degrees, counter-clockwise when y points up; (1,0) rotated by 90 gives about
  // (0,1).
  virtual int Rotate(double angle);
  // Another name for Multiply.
  virtual int Scale(double s);
  virtual int SubtractVector(const TVector& a);
};
