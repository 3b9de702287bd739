/*
 * Makes a circle from a whole-number centre and radius and draws it as an oval in its bounding
 * square, coloured when it has a colour.
 */
#include "util/TCircle.h"

#include "platform/Draw.h"

std::shared_ptr<TCircle> TCircle::Create(int x, int y, int r,
                                         const std::shared_ptr<TColor>& color) {
  auto circle = std::make_shared<TCircle>();
  circle->x = float(x);
  circle->y = float(y);
  circle->r = float(r);
  circle->Color = color;
  return circle;
}

int TCircle::Draw() {
  if (Color) Color->Apply();
  // Centre 100,50 and radius 10 give a box starting at 90,40, 20 by 20.
  platform::drawOval(x - r, y - r, 2 * r, 2 * r);
  if (Color) Color->Restore();
  return 0;
}
