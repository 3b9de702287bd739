// A colour and opacity that drawers apply to the drawing state before they
// draw and restore (to white and opaque) afterwards. Shared by reference.
#pragma once

#include <memory>

class TColor {
 public:
  int R = 0;
  int G = 0;
  int B = 0;
  float Alpha = 1.0f;

  virtual ~TColor() = default;

  static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha);
  virtual int Apply();
  virtual int ApplyNoAlpha();
  virtual int Copy(const TColor& source);
  virtual int Get(int& r, int& g, int& b);
  virtual int GetFull(int& r, int& g, int& b, float& alpha);
  // White and alpha 1, whatever was set before Apply.
  virtual int Restore();
  virtual int Set(int r, int g, int b, float alpha);
};
