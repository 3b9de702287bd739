/*
 * Loads a glyph page and its text description, then measures and draws strings one glyph at a
 * time. ReadDescription fills parallel tables indexed by slot. A code below 256 uses its own slot;
 * higher codes take slots from 256 upward in reading order, and FindCode finds them later by a
 * linear search. Every measuring and drawing method walks the text as UTF-8 codes through SlotOf,
 * with slot 0 standing for an unknown character. Draw moves the pen along x, or, when ChangeHandle
 * is set, lowers HandleX instead.
 */
#include "gfx/TBitmapFont.h"

#include <cctype>

#include "gfx/CoreServices.h"
#include "platform/Draw.h"
#include "platform/Text.h"
#include "platform/detail/Utf8Next.h"

int TBitmapFont::UseBuggedStringHeight = 1;


namespace {

// Key positions in the description are 8-bit, so a line holds at most 255
// characters; the rest of a longer line is not looked at.
constexpr size_t kMaxLine = 255;

bool atEnd(platform::Stream& s) {
  // A stream that reports a size is at its end once its position reaches that size; a stream with
  // a negative size falls back to its end-of-file flag.
  int64_t size = s.size();
  if (size >= 0) return s.pos() >= size;
  return s.eof();
}

// Bytes up to a line feed, carriage returns dropped.
std::string readRawLine(platform::Stream& s) {
  std::string line;
  char c;
  // Reads one byte at a time, so it stops just after the line feed and leaves the stream at the
  // start of the next line.
  while (s.read(&c, 1) == 1) {
    if (c == '\n') break;
    if (c != '\r') line.push_back(c);
  }
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  return line;
}

bool startsWith(const std::string& line, const char* prefix) {
  return line.rfind(prefix, 0) == 0;
}

// The leading number of a field: blanks skipped, then an optional sign, digits
// and (unless whole) a fraction. No number reads as 0.
double leadingNumber(const std::string& field, bool whole) {
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  double value = 0;
  // Digits are added from left to right: "-12.5" builds 1, then 12, then adds 0.5, and is finally
  // negated.
  while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])))
    value = value * 10 + (field[i++] - '0');
  if (!whole && i < field.size() && field[i] == '.') {
    double scale = 0.1;
    for (++i; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
      value += (field[i] - '0') * scale;
      scale /= 10;
    }
  }
  return negative ? -value : value;
}

// The `width` characters right after the first occurrence of `key`, read as
// a number; 0 when the key is missing.
double valueAfter(const std::string& line, const char* key, size_t width,
                  bool whole = false) {
  size_t p = line.find(key);
  if (p == std::string::npos) return 0;
  // Only `width` characters after the first occurrence of the key are parsed, so "x=123 y" with
  // width 4 reads "123 " and stops at the blank.
  return leadingNumber(line.substr(p + std::char_traits<char>::length(key), width), whole);
}

// Calls f with each character code of the text, walked in place: text is
// measured and drawn every frame.
template <class F>
void forEachCode(const std::string& text, F&& f) {
  for (size_t i = 0; i < text.size();) f(platform::detail::utf8Next(text, i));
}

}  // namespace

TBitmapFont::TBitmapFont()
    : ID(size_t(ArraySize)),
      width(size_t(ArraySize)),
      height(size_t(ArraySize)),
      xAdvance(size_t(ArraySize)),
      xOffset(size_t(ArraySize)),
      yOffset(size_t(ArraySize)),
      xPos(size_t(ArraySize)),
      yPos(size_t(ArraySize)) {}

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const std::string& path, int flags,
                                                 int /*unused*/, int yAdjust,
                                                 const std::string& ext) {
  auto font = std::make_shared<TBitmapFont>();
  // The page's handle is its top-left corner; the switch stays off.
  platform::setAutoMidHandle(false);
  font->Image = ccLoadBitmap(path + ext, flags);
  font->NumChars = 0;
  font->NumExtraChars = 0;
  font->ReadDescription("littleendian::" + path + ".fnt", yAdjust);
  return font;
}

void TBitmapFont::ReadDescription(const std::string& fntPath, int yAdjust) {
  platform::StreamPtr stream = ccLoadFile(fntPath);
  if (!stream) return;
  platform::Stream& s = *stream;

  std::string line = readRawLine(s);
  // The scale value is the four characters after the key, so "scaleF=1.5" gives 1.5; with no key
  // on the line the scale is 0.
  if (platform::toUpper(line.substr(0, 6)) == "SCALEF") {
    size_t p = line.find("scaleF=");
    if (p == std::string::npos) p = line.find("ScaleF=");
    ScaleFactor = p == std::string::npos ? 0 : leadingNumber(line.substr(p + 7, 4), false);
  } else {
    // Either way the first line has now been used, so the next read reaches either the info line
    // or the common line.
    ScaleFactor = 1.0;
  }

  line = readRawLine(s);
  // An info line is skipped so that scaleW and scaleH come from the line after it, and the page
  // and chars lines are then passed over in the same way.
  if (startsWith(line, "info")) line = readRawLine(s);
  TextureW = valueAfter(line, "scaleW=", 4);
  TextureH = valueAfter(line, "scaleH=", 4);

  line = readRawLine(s);
  if (startsWith(line, "page")) line = readRawLine(s);
  if (startsWith(line, "chars")) line = readRawLine(s);

  for (;;) {
    // A line with no id, or an id of 0, adds no glyph.
    int id = int(valueAfter(line, "id=", 5, true));
    if (id > 0) {
      int slot;
      if (id < 256) {
        slot = id;
      } else {
        // Codes of 256 and over take the next free slot in reading order: the first goes to slot
        // 256 and the 151st to slot 406, which makes one ExpandArrays call that adds 100 slots.
        slot = 256 + NumExtraChars;
        ++NumExtraChars;
        while (slot >= ArraySize) ExpandArrays();
      }
      size_t i = size_t(slot);
      ID[i] = id;
      xPos[i] = valueAfter(line, "x=", 4);
      yPos[i] = valueAfter(line, "y=", 4);
      width[i] = valueAfter(line, "width=", 3);
      height[i] = valueAfter(line, "height=", 3);
      xOffset[i] = valueAfter(line, "xoffset=", 3);
      yOffset[i] = valueAfter(line, "yoffset=", 3) + yAdjust;
      xAdvance[i] = valueAfter(line, "xadvance=", 3);
      ++NumChars;
    }
    // Reading ends at the end of the stream or at the first kerning line; kerning pairs are not
    // read.
    if (atEnd(s)) break;
    line = readRawLine(s);
    if (startsWith(line, "kerning")) break;
  }
  s.close();
}

int TBitmapFont::ExpandArrays() {
  ArraySize += 100;
  size_t n = size_t(ArraySize);
  ID.resize(n);
  width.resize(n);
  height.resize(n);
  xAdvance.resize(n);
  xOffset.resize(n);
  yOffset.resize(n);
  xPos.resize(n);
  yPos.resize(n);
  return 0;
}

int TBitmapFont::FindCode(uint32_t code) const {
  for (int i = 0; i < NumExtraChars; ++i) {
    int slot = 256 + i;
    // A code listed twice resolves to the first slot that was read; 0 means the code was not
    // found.
    if (slot < ArraySize && uint32_t(ID[size_t(slot)]) == code) return slot;
  }
  return 0;
}

int TBitmapFont::FindChar(const std::string& character) {
  if (character.empty()) return 0;
  size_t i = 0;
  return FindCode(platform::detail::utf8Next(character, i));
}

int TBitmapFont::SlotOf(uint32_t code) const {
  if (code >= 256) return FindCode(code);
  return int(code);
}

double TBitmapFont::StringWidth(const std::string& text) const {
  double sum = 0;
  // Each glyph adds its advance plus CharGap, and the gap after the last glyph is then taken back.
  // For example, advances of 10 and 12 with a CharGap of 2 give 24 before scaling.
  forEachCode(text, [&](uint32_t code) { sum += xAdvance[size_t(SlotOf(code))] + CharGap; });
  if (sum > 0) sum -= CharGap;
  return sum * ScaleFactor;
}

double TBitmapFont::StringHeight(const std::string& text) const {
  double sum = 0;
  int n = 0;
  forEachCode(text, [&](uint32_t code) {
    double h = height[size_t(SlotOf(code))];
    if (h > 0) {
      sum += h;
      ++n;
    }
  });
  // With the bugged rule, three glyphs of height 20 give 60 divided by 2, which is 30; a single
  // glyph gives a divisor of 0 and a height of 0.
  int divisor = UseBuggedStringHeight != 0 ? n - 1 : n;
  if (divisor <= 0) return 0;
  return sum / divisor * ScaleFactor;
}

std::string TBitmapFont::TruncateString(const std::string& text, int limit) const {
  // The width of the text so far, summed as StringWidth sums it.
  std::string result;
  double sum = 0;
  for (size_t i = 0; i < text.size();) {
    uint32_t code = platform::detail::utf8Next(text, i);
    // A glyph is kept only while the running width, with the trailing gap taken back, stays within
    // the limit; the first glyph that would pass it ends the result, even if later glyphs are
    // narrower.
    sum += xAdvance[size_t(SlotOf(code))] + CharGap;
    double width = (sum > 0 ? sum - CharGap : sum) * ScaleFactor;
    if (width > limit * ScaleFactor) break;
    platform::utf8Append(result, code);
  }
  return result;
}

int TBitmapFont::Draw(const std::string& text, double x, double y, uint8_t centre,
                      uint8_t right, int roundX, int roundY, int shadow, int vCentre) {
  if (text.empty()) return 0;
  int oldR = 255, oldG = 255, oldB = 255;
  // The shadow pass draws in black, at the shadow alpha times the text alpha, offset by the shadow
  // depth; the previous colour is saved so it can be put back at the end.
  if (shadow != 0) {
    platform::getColor(oldR, oldG, oldB);
    platform::setColor(0, 0, 0);
    platform::setAlpha(ccShadowTextAlpha * ccTextAlpha);
    x += ccShadowTextDepthX;
    y += ccShadowTextDepthY;
  }
  float sx, sy;
  platform::getScale(sx, sy);
  // Centring moves x left by half the string width times the draw scale, or, in handle mode, moves
  // the handle instead so that x stays put.
  if (centre != 0) {
    double w = StringWidth(text) / 2;
    if (ChangeHandle != 0)
      HandleX += w;
    else
      x -= w * sx;
  }
  if (right != 0) {
    if (ChangeHandle != 0)
      HandleX += StringWidth(text) * sx;
    else
      x -= StringWidth(text) * sx;
  }
  // Vertical centring uses the height of TestString rather than of the drawn text, so every line
  // centres by the same amount.
  if (vCentre != 0) {
    double h = StringHeight(TestString) / 2;
    if (ChangeHandle != 0)
      HandleY += h;
    else
      y -= h * sy;
  }
  // From here on, sx and sy also include ScaleFactor, so offsets and advances scale with both the
  // draw scale and the font.
  sx = float(sx * ScaleFactor);
  sy = float(sy * ScaleFactor);

  forEachCode(text, [&](uint32_t code) {
    size_t slot = size_t(SlotOf(code));
    float dx, dy;
    if (ChangeHandle != 0) {
      dx = float(x);
      dy = float(y);
    } else {
      dx = float(x + xOffset[slot] * sx);
      dy = float(y + yOffset[slot] * sy);
    }
    float dw = float(width[slot] * ScaleFactor);
    float dh = float(height[slot] * ScaleFactor);
    // Rounding applies only when the combined scale is exactly 1; scaled text keeps fractional
    // positions.
    if (roundX != 0 && sx == 1.0f) {
      dx = float(ccRound(dx));
      dw = float(ccRound(dw));
    }
    if (roundY != 0 && sy == 1.0f) {
      dy = float(ccRound(dy));
      dh = float(ccRound(dh));
    }
    double advance = xAdvance[slot] + CharGap;
    // A glyph with no size, or a font with no page, still advances the pen; only the drawing is
    // skipped.
    bool drawn = Image && width[slot] > 0 && height[slot] > 0;
    if (ChangeHandle == 0) {
      if (drawn)
        platform::drawSubImageRect(*Image, dx, dy, dw, dh, float(xPos[slot]),
                                   float(yPos[slot]), float(width[slot]),
                                   float(height[slot]), 0, 0, 0);
      x += advance * sx;
    } else {
      if (drawn)
        platform::drawSubImageRect(
            *Image, float(dx - (HandleX - xOffset[slot] * ScaleFactor)),
            float(dy - (HandleY - yOffset[slot] * ScaleFactor)), dw, dh,
            float(xPos[slot]), float(yPos[slot]), float(width[slot]),
            float(height[slot]), 0, 0, 0);
      // In handle mode the pen stays at x, and lowering HandleX by each advance shifts the next
      // glyph to the right.
      HandleX -= advance * ScaleFactor;
    }
  });

  if (shadow != 0) {
    platform::setColor(oldR, oldG, oldB);
    platform::setAlpha(ccTextAlpha);
  }
  return 0;
}

int TBitmapFont::DrawAligned(const std::string& text, double x, double y, int alignment,
                             int roundX, int roundY, int shadow) {
  // 0 aligns left, 1 centres, 2 aligns right and 3 centres both ways; any other value draws
  // nothing.
  switch (alignment) {
    case 0:
      return Draw(text, x, y, 0, 0, roundX, roundY, shadow, 0);
    case 1:
      return Draw(text, x, y, 1, 0, roundX, roundY, shadow, 0);
    case 2:
      return Draw(text, x, y, 0, 1, roundX, roundY, shadow, 0);
    case 3:
      return Draw(text, x, y, 1, 0, roundX, roundY, shadow, 1);
    default:
      return 0;
  }
}

int TBitmapFont::DrawAlignedWithShadow(const std::string& text, double x, double y,
                                       int alignment, int roundX, int roundY) {
  DrawAligned(text, x, y, alignment, roundX, roundY, 1);
  DrawAligned(text, x, y, alignment, roundX, roundY, 0);
  return 0;
}

int TBitmapFont::DrawStringArray(const std::vector<std::string>& lines, double x, double y,
                                 uint8_t centre, uint8_t right, int roundX, int roundY,
                                 int shadow, int lineHeight, int vCentre) {
  // A lineHeight of 0 takes the height of TestString, so the lines are spaced evenly.
  if (lineHeight == 0) lineHeight = int(StringHeight(TestString));
  float py = float(y);
  // The block is lifted by half its total height: 4 lines of 20 start 40 above y.
  if (vCentre != 0) py -= float(ccRound(lineHeight * (double(lines.size()) / 2.0)));
  for (const std::string& line : lines) {
    if (shadow != 0) Draw(line, x, py, centre, right, roundX, roundY, 1, 0);
    Draw(line, x, py, centre, right, roundX, roundY, 0, 0);
    py += float(lineHeight);
  }
  return 0;
}

int TBitmapFont::CalcVRAM() {
  if (!Image) return 0;
  return ccPow2Size(Image->width()) * 4 * ccPow2Size(Image->height());
}

int TBitmapFont::Precache() {
  if (Image) ccCreateFrames(Image);
  return 0;
}

int TBitmapFont::Kill() {
  Image = nullptr;
  return 0;
}

int TBitmapFont::ResetHandle() {
  ChangeHandle = 0;
  HandleX = 0;
  HandleY = 0;
  if (Image) Image->setHandle(0, 0);
  return 0;
}
