/*
 * Stores a shadow's offset and opacity and hands them on. ApplyToText passes them to the text
 * shadow setter. Apply and Restore set the drawing colour around the owner's own shadow pass.
 */
#include "util/TShadow.h"

#include "platform/Draw.h"
#include "util/ccText.h"

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
  auto shadow = std::make_shared<TShadow>();
  shadow->Init(x, y, alpha);
  return shadow;
}

int TShadow::Init(float x, float y, float alpha) {
  X = x;
  Y = y;
  Alpha = alpha;
  return 0;
}

int TShadow::ApplyToText() {
  ccShadowTextSet(X, Y, Alpha);
  return 0;
}

int TShadow::Copy(const TShadow& other) {
  X = other.X;
  Y = other.Y;
  Alpha = other.Alpha;
  return 0;
}

int TShadow::Apply() {
  platform::setColor(0, 0, 0);
  platform::setAlpha(Alpha);
  return 0;
}

int TShadow::Restore() {
  platform::setColor(255, 255, 255);
  platform::setAlpha(1.0f);
  return 0;
}
