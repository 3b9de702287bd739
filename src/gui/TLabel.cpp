/*
 * Measures and draws a label. CalcWidth and CalcHeight store the unscaled W and H and return them
 * times Scale; wrapped labels take their height from TotalLines times LineGap, which
 * PreCalcWordWrap fills while splitting the text into TextArray. Draw sets the global scale, font,
 * colour and alpha, sends each line through DrawTextLine and puts the graphics state back
 * afterwards.
 */
#include "gui/TLabel.h"

#include "platform/Draw.h"
#include "util/TColor.h"
#include "util/ccStrings.h"
#include "util/ccText.h"

float TLabel::CalcHeight() {
  if (WordWrap <= 0) {
    H = TFont::CalcHeight();
    return H * Scale;
  }
  // With no lines yet the H last stored stands.
  if (TotalLines > 0) H = float(TotalLines * LineGap);
  return H * Scale;
}

int TLabel::AutoScale(float limit) {
  CalcWidth();
  // Only shrinks: a 200 px label with limit 150 gets Scale 0.75; a narrower one keeps its current
  // Scale.
  if (W > limit) Scale = limit / W;
  return 0;
}

int TLabel::CalcSize() {
  CalcWidth();
  CalcHeight();
  return 0;
}

float TLabel::CalcWidth() {
  if (BitmapFont) {
    W = float(BitmapFont->StringWidth(Text));
  } else {
    platform::setImageFont(ImageFont);
    W = platform::textWidth(Text);
  }
  return W * Scale;
}

int TLabel::CalcWordWrappedHeight() {
  H = float(TotalLines * LineGap);
  return 0;
}

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y,
                                              int alignment, int wordWrap,
                                              int centreVertically) {
  auto label = std::make_shared<TLabel>();
  label->Text = text;
  label->X = x;
  label->Y = y;
  label->Alignment = alignment;
  label->WordWrap = wordWrap;
  label->CentreVertically = centreVertically;
  label->Color = TColor::Create(255, 255, 255, 1.0f);
  return label;
}

int TLabel::Draw(float ox, float oy, int useColor) {
  if (Visible == 0) return 0;
  float sx = 1, sy = 1;
  // Scale multiplies the current global scale, which is put back after drawing.
  if (Scale != 1.0f) {
    platform::getScale(sx, sy);
    platform::setScale(sx * Scale, sy * Scale);
  }
  if (!BitmapFont) platform::setImageFont(ImageFont);
  float a = Alpha;
  if (useColor != 0 && Color) {
    Color->Apply();
    // The colour's alpha multiplies the label's, e.g. 0.5 times 0.8 draws at 0.4.
    a *= Color->Alpha;
  }
  if (a != 1.0f) platform::setAlpha(a);
  if (WordWrap > 0) {
    float ly = Y + oy;
    // Lines step down by LineGap times Scale, and only lines that exist in TextArray are drawn.
    for (int i = 0; i < TotalLines && i < int(TextArray.size()); ++i) {
      DrawTextLine(TextArray[size_t(i)], X + ox, ly, useColor);
      ly += float(LineGap) * Scale;
    }
  } else if (CentreVertically != 0) {
    // The text moves up by half its height; for bitmap fonts H is refreshed and scaled by the
    // current vertical scale, so H 20 at scale 2 moves it up 20.
    float d = 0;
    if (BitmapFont) {
      CalcHeight();
      float cx = 1, cy = 1;
      platform::getScale(cx, cy);
      d = H / 2 * cy;
    } else {
      d = H / 2;
    }
    DrawTextLine(Text, X + ox, Y - d + oy, useColor);
  } else {
    DrawTextLine(Text, X + ox, Y + oy, useColor);
  }
  if (Scale != 1.0f) platform::setScale(sx, sy);
  // Without a colour the state goes back to opaque white.
  if (Color) {
    Color->Restore();
  } else {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
  }
  if (a != 1.0f) platform::setAlpha(1);
  return 1;
}

int TLabel::DrawTextLine(const std::string& line, float x, float y, int useColor) {
  const int roundX = RoundCoords == 1 ? 1 : RoundXCoord;
  const int roundY = RoundCoords == 1 ? 1 : RoundYCoord;
  const int roundImage = RoundCoords != 0 ? 1 : 0;
  if (Shadow) {
    Shadow->ApplyToText();
    // With a shadow the text alpha travels through ccTextAlpha, taken from the colour only when
    // the label's own colour is used.
    if (useColor != 0 && Color) ccTextAlpha = Color->Alpha;
    if (BitmapFont) {
      BitmapFont->DrawAlignedWithShadow(line, x, y, Alignment, roundX, roundY);
    } else {
      ccDrawTextAligned(line, x, y, 1, Alignment, roundImage);
    }
  } else if (BitmapFont) {
    BitmapFont->DrawAligned(line, x, y, Alignment, roundX, roundY, 0);
  } else {
    ccDrawTextAligned(line, x, y, 0, Alignment, roundImage);
  }
  return 0;
}

int TLabel::PreCalcWordWrap() {
  if (!BitmapFont) platform::setImageFont(ImageFont);
  // Explicit line breaks split the text first; each piece is then wrapped to WordWrap at the
  // current Scale.
  TextArray = ccWordWrapArray(ccSplitStringIntoLines(Text), WordWrap, BitmapFont, Scale);
  TotalLines = int(TextArray.size());
  // A LineGap of 0 takes the font's line height and keeps it for later calls.
  if (LineGap == 0) {
    if (BitmapFont) {
      LineGap = int(BitmapFont->StringHeight(BitmapFont->TestString));
    } else {
      LineGap = int(platform::textHeight(""));
    }
  }
  H = float(TotalLines * LineGap);
  return 0;
}

int TLabel::SetLineGap(int gap) {
  LineGap = gap;
  // The height is recomputed from the current TotalLines, so with no wrapped lines it becomes 0.
  CalcWordWrappedHeight();
  return 0;
}
