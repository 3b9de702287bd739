// Positioned text on its own font style: alignment, scale, alpha, visibility,
// pixel rounding, optional word wrap into lines and vertical centring. The
// caption of every button and dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gfx/TFont.h"

class TLabel : public TFont {
 public:
  float Alpha = 1.0f;
  int CentreVertically = 0;
  int LineGap = 0;  // 0: the next PreCalcWordWrap takes the font's line height
  float Scale = 1.0f;
  float X = 0;
  float Y = 0;
  // 1: both axes rounded; otherwise bitmap-font text uses RoundXCoord and
  // RoundYCoord, and image-font text rounds when it is non-zero.
  int RoundCoords = 1;
  int RoundXCoord = 0;
  int RoundYCoord = 0;
  int Visible = 1;
  float W = 0;  // unscaled width found by the last CalcWidth
  // 0 left, 1 centred on X, 2 right, 3 centred on X and Y (bitmap fonts only)
  int Alignment = 0;
  std::string Text;
  std::vector<std::string> TextArray;
  int TotalLines = 0;
  int WordWrap = 0;  // wrap width; above 0 the label draws TextArray

  // Unscaled height; refreshed by CalcHeight.
  float CalcHeight() override;

  virtual int AutoScale(float limit);
  virtual int CalcSize();
  virtual float CalcWidth();
  virtual int CalcWordWrappedHeight();
  // A white label; owners then give it its fonts with Init.
  static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y,
                                               int alignment, int wordWrap,
                                               int centreVertically);
  // 0 when invisible, else 1. useColor: apply the label's own colour.
  virtual int Draw(float ox, float oy, int useColor);
  virtual int DrawTextLine(const std::string& line, float x, float y, int useColor);
  virtual int PreCalcWordWrap();
  virtual int SetLineGap(int gap);
};

using TLabelPtr = std::shared_ptr<TLabel>;
