// A filled rectangle in a colour: the frame of a list box, and the list's
// geometry (its place, its height cut to whole rows, the row under a point).
#pragma once

#include <memory>

class TColor;

class TBox {
 public:
  int Active = 1;  // for owners; the box itself does not read it
  std::shared_ptr<TColor> Color;  // none: the box draws nothing
  float X = 0;
  float Y = 0;
  float W = 0;
  float H = 0;

  virtual ~TBox() = default;

  static std::shared_ptr<TBox> Create(float x, float y, float w, float h,
                                      std::shared_ptr<TColor> color);
  // Leaves the drawing colour white and the alpha 1.
  virtual int Draw();
  virtual int Init(float x, float y, float w, float h, std::shared_ptr<TColor> color);
  virtual int Kill();

  // The list boxes' geometry, in one place.
  virtual int SetCoords(float x, float y, float w, float h);
  // Cuts H down to whole rows of the height (nothing for a height of 0 or less).
  virtual int FitRows(float rowHeight);
  // The row (0 .. rows - 1, counted from the top, rowHeight apart) whose
  // strip holds the point strictly inside its top and bottom edges, with x
  // from X up to X + W * widthScale; -1 for none.
  virtual int RowAt(float x, float y, float rowHeight, float widthScale, int rows) const;
};

using TBoxPtr = std::shared_ptr<TBox>;
