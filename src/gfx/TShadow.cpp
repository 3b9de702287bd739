/*
 * Holds a drop shadow's offset and opacity, and switches the platform draw colour to black at that
 * opacity and back to opaque white.
 */
#include "gfx/TShadow.h"

#include "platform/Draw.h"

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
  auto shadow = std::make_shared<TShadow>();
  shadow->X = x;
  shadow->Y = y;
  shadow->Alpha = alpha;
  return shadow;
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
