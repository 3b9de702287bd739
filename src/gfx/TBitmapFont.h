// A font drawn from one page of pre-rendered glyphs, placed by a ".fnt"
// description (text form, one "char" line per glyph), with an optional first
// line that scales every glyph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "util/ccStrings.h"

class TBitmapFont : public TTextWidth {
 public:
  double CharGap = 0;
  int ChangeHandle = 0;
  double HandleX = 0;
  double HandleY = 0;
  double ScaleFactor = 0;
  std::string TestString = "ABCXYZ";
  int ArraySize = 406;  // 256 direct slots and 150 for codes of 256 and over
  std::vector<int> ID;
  platform::ImagePtr Image;
  uint16_t NumChars = 0;
  uint16_t NumExtraChars = 0;
  double TextureH = 0;
  double TextureW = 0;
  std::vector<double> width;
  std::vector<double> height;
  std::vector<double> xAdvance;
  std::vector<double> xOffset;
  std::vector<double> yOffset;
  std::vector<double> xPos;
  std::vector<double> yPos;

  // Non-zero: StringHeight divides the summed heights by one less than their
  // number (the font's long-standing line height, which layouts rely on).
  static int UseBuggedStringHeight;

  TBitmapFont();
  virtual ~TBitmapFont() = default;

  // path: without extension; the page is path + ext, the description
  // path + ".fnt". unused: kept for callers. yAdjust: added to every yOffset.
  // Bounds: the page as any picture (PngCodec.h); the glyph tables hold
  // ArraySize slots, growing with codes of 256 and over to 256 + 65536 at
  // most; reading the description takes time linear in it.
  static std::shared_ptr<TBitmapFont> Create(const std::string& path, int flags, int unused,
                                             int yAdjust, const std::string& ext);
  virtual int CalcVRAM();
  virtual int Draw(const std::string& text, double x, double y, uint8_t centre,
                   uint8_t right, int roundX, int roundY, int shadow, int vCentre);
  virtual int DrawAligned(const std::string& text, double x, double y, int alignment,
                          int roundX, int roundY, int shadow);
  virtual int DrawAlignedWithShadow(const std::string& text, double x, double y,
                                    int alignment, int roundX, int roundY);
  virtual int DrawStringArray(const std::vector<std::string>& lines, double x, double y,
                              uint8_t centre, uint8_t right, int roundX, int roundY,
                              int shadow, int lineHeight, int vCentre);
  virtual int ExpandArrays();
  // The slot of a glyph with a code of 256 or over, or 0.
  virtual int FindChar(const std::string& character);
  virtual int Kill();
  virtual int Precache();
  virtual int ResetHandle();
  // 0 when the text has too few measured glyphs to divide by.
  virtual double StringHeight(const std::string& text) const;
  double StringWidth(const std::string& text) const override;
  virtual std::string TruncateString(const std::string& text, int limit) const;

 protected:
  int FindCode(uint32_t code) const;
  // The glyph slot of a character code; 0 (the empty glyph) when none.
  int SlotOf(uint32_t code) const;
  void ReadDescription(const std::string& fntPath, int yAdjust);
};

using TBitmapFontPtr = std::shared_ptr<TBitmapFont>;
