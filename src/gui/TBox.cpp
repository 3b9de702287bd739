/*
 * A rectangle drawn in its own colour, with row arithmetic for list-like boxes: FitRows trims the
 * height to whole rows, and RowAt maps a point to a row index or -1.
 */
#include "gui/TBox.h"

#include <cmath>
#include <utility>

#include "platform/Draw.h"
#include "util/TColor.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h,
                                   std::shared_ptr<TColor> color) {
  auto box = std::make_shared<TBox>();
  box->Init(x, y, w, h, std::move(color));
  return box;
}

int TBox::Draw() {
  // Without a colour nothing is drawn; Kill leaves the box in this state.
  if (!Color) return 0;
  Color->Apply();
  platform::drawRect(X, Y, W, H);
  Color->Restore();
  return 0;
}

int TBox::Init(float x, float y, float w, float h, std::shared_ptr<TColor> color) {
  X = x;
  Y = y;
  W = w;
  H = h;
  Color = std::move(color);
  return 0;
}

int TBox::Kill() {
  Color.reset();
  return 0;
}

int TBox::SetCoords(float x, float y, float w, float h) {
  X = x;
  Y = y;
  W = w;
  H = h;
  return 0;
}

int TBox::FitRows(float rowHeight) {
  // Example: H 100 with rowHeight 30 becomes 90; a height of 0 or less is left as it is.
  if (rowHeight > 0) H = std::floor(H / rowHeight) * rowHeight;
  return 0;
}

int TBox::RowAt(float x, float y, float rowHeight, float widthScale, int rows) const {
  // widthScale stretches only the hit width, not the drawn box.
  if (!(X <= x && x < X + W * widthScale)) return -1;
  for (int k = 0; k < rows; ++k)
    if (Y + float(k) * rowHeight < y && y < Y + float(k + 1) * rowHeight) return k;
  return -1;
}
