/*
 * Holds a colour and opacity and pushes them into the platform's global drawing state. Apply sets
 * both, and ApplyNoAlpha sets only the colour. Restore resets to white and opaque rather than to
 * the state before Apply, so nested Apply and Restore pairs do not nest. Every method answers 0.
 */
#include "util/TColor.h"

#include "platform/Draw.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
  auto colour = std::make_shared<TColor>();
  colour->Set(r, g, b, alpha);
  return colour;
}

int TColor::Apply() {
  platform::setColor(R, G, B);
  platform::setAlpha(Alpha);
  return 0;
}

int TColor::ApplyNoAlpha() {
  platform::setColor(R, G, B);
  return 0;
}

int TColor::Copy(const TColor& source) {
  R = source.R;
  G = source.G;
  B = source.B;
  Alpha = source.Alpha;
  return 0;
}

int TColor::Get(int& r, int& g, int& b) {
  r = R;
  g = G;
  b = B;
  return 0;
}

int TColor::GetFull(int& r, int& g, int& b, float& alpha) {
  Get(r, g, b);
  alpha = Alpha;
  return 0;
}

int TColor::Restore() {
  platform::setColor(255, 255, 255);
  platform::setAlpha(1.0f);
  return 0;
}

// Stores the values as given, with no clamping to 0-255 or 0-1.
int TColor::Set(int r, int g, int b, float alpha) {
  R = r;
  G = g;
  B = b;
  Alpha = alpha;
  return 0;
}
