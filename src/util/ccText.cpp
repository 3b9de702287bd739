/*
 * Draws text through the platform layer, adding shadows, alignment, per-character spacing and
 * strips of digit frames. The aligned and centred calls work out a position, then draw either
 * plainly or through ccShadowText. Shadowing draws a black offset copy at shadow alpha and then
 * the text. It switches to alpha blending for this and restores the caller's blend afterwards, and
 * both shadowed paths read the four globals. DrawSpaced does not use drawText; it lays out glyphs
 * from the image font one at a time along the rotated, scaled axes.
 */
#include "util/ccText.h"

#include <cmath>

#include "platform/Draw.h"
#include "platform/ImageFont.h"
#include "platform/Text.h"
#include "platform/detail/Utf8Next.h"
#include "util/Globals.h"
#include "util/ccImage.h"
#include "util/ccMaths.h"

// Offsets added to the text's position for the shadow copy; ccShadowTextSet changes them.
float ccShadowTextDepthX = 1.0f;
float ccShadowTextDepthY = 1.0f;
// Shadow alpha is multiplied by ccTextAlpha, so with the defaults the shadow draws at 0.5.
float ccShadowTextAlpha = 0.5f;
float ccTextAlpha = 1.0f;

namespace {

// Rounds halves upward: 2.5 gives 3 and -2.5 gives -2.
float RoundCoord(float v) { return std::floor(v + 0.5f); }

// Calls f with each character code of the text, walked in place: these draw
// every frame.
template <class F>
void ForEachCode(const std::string& text, F&& f) {
  // The loop has no step of its own; i moves only through utf8Next.
  for (size_t i = 0; i < text.size();) f(platform::detail::utf8Next(text, i));
}

void DrawPlainOrShadowed(const std::string& text, float x, float y, int shadow) {
  if (shadow != 0) {
    // centre is 0 here because callers have already placed x.
    ccShadowText(x, y, text, 0);
  } else {
    platform::drawText(text, x, y);
  }
}

// The text's width corrected for the horizontal draw scale.
float ScaledWidth(const std::string& text) {
  float sx, sy;
  platform::getScale(sx, sy);
  float w = platform::textWidth(text);
  // A width of 40 at scale 2 gives 80; when sx is 1 the unscaled width is used.
  return sx != 1.0f ? w * sx : w;
}

// Keeps the vertical middle of scaled text where unscaled text would have it.
float CorrectY(const std::string& text, float y) {
  float sx, sy;
  platform::getScale(sx, sy);
  if (sy == 1.0f) return y;
  float h = platform::textHeight(text);
  // A height of 20 at scale 2 moves y up by (40 - 20) / 2 = 10.
  return y - (h * sy - h) / 2.0f;
}

// The pair of shadow and text draws, with the colour to draw the text in.
void DrawShadowPair(const std::string& text, float x, float y, int r, int g, int b) {
  // Afterwards the colour and alpha stay at the text colour and ccTextAlpha; the earlier values
  // are not restored.
  platform::setColor(0, 0, 0);
  platform::setAlpha(ccShadowTextAlpha * ccTextAlpha);
  platform::drawText(text, x + ccShadowTextDepthX, y + ccShadowTextDepthY);
  platform::setColor(r, g, b);
  platform::setAlpha(ccTextAlpha);
  platform::drawText(text, x, y);
}

}  // namespace

int ccShadowText(float x, float y, const std::string& text, int centre) {
  // Centring uses the unscaled width.
  if (centre != 0) x -= platform::textWidth(text) / 2.0f;
  platform::Blend blend = platform::getBlend();
  // Alpha blending is needed for the shadow's alpha to show; the caller's blend is put back at the
  // end.
  platform::setBlend(platform::Blend::Alpha);
  int r, g, b;
  // The colour is read before the shadow turns it black, so the text keeps the caller's colour.
  platform::getColor(r, g, b);
  DrawShadowPair(text, x, y, r, g, b);
  platform::setBlend(blend);
  return 0;
}

int ccShadowTextWrapped(float x, float y, const std::vector<std::string>& lines, int centre,
                        int lineHeight) {
  // With lineHeight 0, the measured height of a sample of capitals is used as the line step.
  float height = lineHeight != 0 ? float(lineHeight) : platform::textHeight("ABCXYZ");
  platform::Blend blend = platform::getBlend();
  int r, g, b;
  platform::getColor(r, g, b);
  platform::setBlend(platform::Blend::Alpha);
  for (const std::string& line : lines) {
    // Each line is centred on x by its own width.
    float lx = centre != 0 ? x - platform::textWidth(line) / 2.0f : x;
    DrawShadowPair(line, lx, y, r, g, b);
    y += height;
  }
  platform::setBlend(blend);
  return 0;
}

int ccShadowTextSet(float depthX, float depthY, float alpha) {
  // ccTextAlpha is left unchanged.
  ccShadowTextDepthX = depthX;
  ccShadowTextDepthY = depthY;
  ccShadowTextAlpha = alpha;
  return 0;
}

int ccDrawText(const std::string& text, float x, float y, int shadow, int round) {
  if (round != 0) {
    x = RoundCoord(x);
    y = RoundCoord(y);
  }
  DrawPlainOrShadowed(text, x, y, shadow);
  return 0;
}

int ccDrawTextCentred(const std::string& text, float x, float y, int shadow, int round) {
  // If rounding is asked for, ccDrawText applies it after centring, so the centred position is
  // what gets rounded.
  return ccDrawText(text, x - ScaledWidth(text) / 2.0f, CorrectY(text, y), shadow, round);
}

int ccDrawTextCentredRoundX(const std::string& text, float x, float y, int shadow) {
  // Only x is rounded; the corrected y stays fractional.
  x = RoundCoord(x - ScaledWidth(text) / 2.0f);
  y = CorrectY(text, y);
  DrawPlainOrShadowed(text, x, y, shadow);
  return 0;
}

int ccDrawTextRight(const std::string& text, float x, float y, int shadow, int round) {
  if (round != 0) {
    x = RoundCoord(x);
    y = RoundCoord(y);
  }
  // x is rounded before the unscaled width is taken off, so the final x may be fractional.
  x -= platform::textWidth(text);
  DrawPlainOrShadowed(text, x, y, shadow);
  return 0;
}

int ccDrawTextCentre(const std::string& text, float y, int shadow, int round) {
  // A ScreenWidth of 800 and a scaled width of 100 put the text at x 350.
  return ccDrawText(text, (float(ScreenWidth) - ScaledWidth(text)) / 2.0f, CorrectY(text, y),
                    shadow, round);
}

int ccDrawTextCentreAll(const std::string& text, int shadow, int round) {
  // Integer halves of the unscaled sizes: 800 - 101 = 699 gives 349.
  float x = float((ScreenWidth - int(platform::textWidth(text))) / 2);
  float y = float((ScreenHeight - int(platform::textHeight(text))) / 2);
  return ccDrawText(text, x, y, shadow, round);
}

int ccDrawTextAligned(const std::string& text, float x, float y, int shadow, int align,
                      int round) {
  switch (align) {
    case 0:
      return ccDrawText(text, x, y, shadow, round);
    case 1:
      return ccDrawTextCentred(text, x, y, shadow, round);
    case 2:
      return ccDrawTextRight(text, x, y, shadow, round);
    // Any other align value draws nothing.
    default:
      return 0;
  }
}

namespace {

int DrawSpaced(const std::string& text, float x, float y, int spacing, bool roundDown) {
  std::shared_ptr<platform::ImageFont> font = platform::getImageFont();
  // Without a current image font, the built-in one is used.
  if (!font) font = platform::ImageFont::builtIn();
  float rotation = platform::getRotation();
  float sx, sy;
  platform::getScale(sx, sy);
  double radians = double(rotation) * M_PI / 180.0;
  // (ix, jx) is the glyph x axis and (iy, jy) the glyph y axis after rotation and scale; at 0
  // degrees and scale 1 they are (1,0) and (0,1).
  float ix = float(std::cos(radians)) * sx, iy = float(-std::sin(radians)) * sy;
  float jx = float(std::sin(radians)) * sx, jy = float(std::cos(radians)) * sy;
  float hx, hy;
  platform::getHandle(hx, hy);
  // The drawing origin is added by the drawing layer itself; the handle
  // point of the text is what lands on (x, y).
  float px = x - (hx * ix + hy * iy);
  float py = y - (hx * jx + hy * jy);
  int i = 0;
  ForEachCode(text, [&](uint32_t c) {
    int index = font->charToGlyph(c);
    // A character with no glyph draws nothing and does not advance the pen, but it still counts in
    // i, so it adds spacing to the characters after it.
    if (index >= 0) {
      const platform::Glyph& glyph = font->glyph(index);
      if (glyph.w > 0 && glyph.h > 0) {
        // The extra spacing grows by i * spacing along screen x only, not along the rotated axis.
        float gx = px + float(glyph.x) * ix + float(glyph.y) * iy + float(i * spacing);
        float gy = py + float(glyph.x) * jx + float(glyph.y) * jy;
        // The rounded variant floors only x.
        if (roundDown) gx = std::floor(gx);
        // As ccDrawImageArea: the glyph's part of the page, handle ignored.
        platform::drawSubImageRect(font->page(), gx, gy, float(glyph.w), float(glyph.h),
                                   float(glyph.pageX), float(glyph.pageY),
                                   float(glyph.w), float(glyph.h), 0, 0, 0);
      }
      // Empty glyphs, such as a space, still advance the pen.
      px += float(glyph.advance) * ix;
      py += float(glyph.advance) * jx;
    }
    ++i;
  });
  return 0;
}

// Any non-digit shows frame 0.
int DigitOf(uint32_t c) { return (c >= '0' && c <= '9') ? int(c - '0') : 0; }

}  // namespace

int ccDrawTextSpaced(const std::string& text, float x, float y, int spacing) {
  return DrawSpaced(text, x, y, spacing, false);
}

int ccDrawTextSpacedRounded(const std::string& text, float x, float y, int spacing) {
  return DrawSpaced(text, x, y, spacing, true);
}

int ccDrawNumbers(const std::string& digits, float x, float y, const platform::ImagePtr& image,
                  float spacing, int centre, int round) {
  if (!image) return 0;
  // With spacing 0, each step is the strip image's width.
  if (spacing == 0) spacing = float(image->width());
  if (centre != 0) {
    // "123" at spacing 10 moves x left by 15; rounding applies only when centring.
    x -= spacing * float(platform::utf8Length(digits)) / 2.0f;
    if (round != 0) x = float(ccRound(x));
  }
  ForEachCode(digits, [&](uint32_t c) {
    // The digit selects the frame of the strip.
    platform::drawImage(*image, x, y, DigitOf(c));
    x += spacing;
  });
  return 0;
}

float ccDrawNumbersVariableWidthCalcWidth(const std::string& digits,
                                          const std::vector<int>& widths,
                                          const std::vector<int>& offsets, float spacing,
                                          float scale) {
  (void)offsets;
  float width = 0;
  ForEachCode(digits, [&](uint32_t c) {
    int d = DigitOf(c);
    float w = d < int(widths.size()) ? float(widths[size_t(d)]) : 0.0f;
    // Digits beyond the widths list count as 0 wide. "12" with widths 5 and 7, spacing 2 and scale
    // 1 sums (5+2) + (7+2) = 16.
    width += w * scale + spacing * scale;
  });
  // One trailing spacing is taken off: 16 - 2 = 14. An empty string gives -spacing * scale.
  return width - spacing * scale;
}

int ccDrawNumbersVariableWidth(const std::string& digits, float x, float y,
                               const platform::ImagePtr& image,
                               const std::vector<int>& widths, const std::vector<int>& offsets,
                               float spacing, int centre, int round, float scale) {
  float width = ccDrawNumbersVariableWidthCalcWidth(digits, widths, offsets, spacing, scale);
  if (centre != 0) {
    x -= width / 2.0f;
    if (round != 0) x = float(ccRound(x));
  }
  ForEachCode(digits, [&](uint32_t c) {
    int d = DigitOf(c);
    float offset = d < int(offsets.size()) ? float(offsets[size_t(d)]) : 0.0f;
    float w = d < int(widths.size()) ? float(widths[size_t(d)]) : 0.0f;
    // The frame is pulled left by its scaled offset; the pen still steps by width and spacing even
    // with no image.
    if (image) platform::drawImage(*image, x - offset * scale, y, d);
    x += w * scale + spacing * scale;
  });
  // Returns the total width, rounded with ccRound.
  return ccRound(width);
}
