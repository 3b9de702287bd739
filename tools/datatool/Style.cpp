/*
 * Builds the shared drawing recipes on a Canvas: fixed button palettes with their mouse-over
 * variants, letter tiles, raised button bodies, titles, panels, rotated drawing and word wrapping.
 * Each recipe paints by stacking fills in order (a halo or shadow, then the outline, the lip, the
 * gradient body and the highlights last), so every later fill lands on top of the earlier ones.
 * Text placement goes through fittedFont, which steps the pixel size down until the measured ink
 * fits, and capitalsCentred, which centres on the height of "H". The tile looks are built once in
 * function-local statics and handed out by reference.
 */
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace datatool::style {

// The bright faces carry dark labels: a light label on a light face is
// hard to read, above all on the brighter mouse-over face.
Look primary() {
  return {hex(0xFFC65C), hex(0xF0882C), hex(0xB5561A), hex(0x7A3510), hex(0x3A1C06)};
}
Look secondary() {
  return {hex(0x6CD2C8), hex(0x34A39C), hex(0x1C6763), hex(0x124A48), hex(0x062220)};
}
Look go() {
  return {hex(0x8EE07A), hex(0x3FAE47), hex(0x2A7A30), hex(0x1B5220), hex(0x0E2A10)};
}
Look quiet() {
  // Only the three body colours carry an alpha of 0.9, so the glass lets the background show
  // through while the edge and label are given without one.
  return {hex(0x3A4470, 0.9f), hex(0x262E52, 0.9f), hex(0x161B33, 0.9f), hex(0x0E1226),
          hex(0xFFFFFF)};
}
Look disabled() {
  return {hex(0xB9B6B0), hex(0x8E8B86), hex(0x66635F), hex(0x4A4845), hex(0xE6E3DE)};
}
// Only the top colour is judged and its alpha is ignored: a top of (0.3, 0.3, 0.4) sums to 1.0 and
// counts as dark, against 3.0 for white.
bool isDark(const Look& l) { return l.top.r + l.top.g + l.top.b < 1.2f; }

Look hovered(const Look& l) {
  // Brighter and a little warmer, keeping the colour's strength so the
  // label still stands out.
  Look h = l;
  if (isDark(l)) {
    // Dark glass lights up toward a soft blue instead, staying dark enough
    // for its white label.
    h.top = mix(l.top, hex(0x6A78C8, l.top.a), 0.3f);
    h.bottom = mix(l.bottom, hex(0x4A57A0, l.bottom.a), 0.3f);
    h.lip = mix(l.lip, hex(0x2A3366, l.lip.a), 0.3f);
    h.label = hex(0xFFFFFF);
    return h;
  }
  // The colour is blended 18% toward a warm tint and then multiplied by k, with each channel
  // capped at 1. For example, a warmed channel of 0.9 with k = 1.2 gives 1.08, which is held at
  // 1.0. The bottom gets the largest factor, so the gradient flattens a little; the edge and label
  // stay as they were.
  auto lift = [](Color c, float k) {
    Color warm = mix(c, hex(0xFFE9A0, c.a), 0.18f);
    return Color{std::min(1.0f, warm.r * k), std::min(1.0f, warm.g * k),
                 std::min(1.0f, warm.b * k), c.a};
  };
  h.top = lift(l.top, 1.12f);
  h.bottom = lift(l.bottom, 1.2f);
  h.lip = lift(l.lip, 1.15f);
  return h;
}

Fonts fonts(const Sources& src) { return {src.fontTitle, src.fontBold, src.fontRegular}; }

const TileLook& creamTile() {
  // Built on the first call only; the returned reference stays valid for the rest of the program.
  static const TileLook look{hex(0xFFFBEF), hex(0xF6DFB3), hex(0xD3A160), hex(0x8E5F2C), kInk};
  return look;
}
const TileLook& mintTile() {
  static const TileLook look{hex(0xF3FFF1), hex(0xCBEEC4), hex(0x86BE80), hex(0x3F7A3B),
                             hex(0x17331A)};
  return look;
}

const TileLook& accentTile() {
  static const TileLook look{hex(0xFFD98A), hex(0xF39A36), hex(0xB85A1A), hex(0x6E300C),
                             hex(0x2E1405)};
  return look;
}

std::shared_ptr<platform::ImageFont> fittedFont(const std::string& path,
                                                const std::vector<std::string>& samples,
                                                int size, float width, float height,
                                                float tracking) {
  // Sizes are tried from `size` down to 9, loading a font for each one; the first size at which
  // every sample fits is returned. A height of 0 or less skips the height test. If nothing fits,
  // or `size` is 8 or less, size 8 comes back unchecked. For example, if "W" needs 36 px at 44 but
  // 33.5 px at 41 against a width of 34, the size-41 font is returned.
  for (int s = size; s > 8; --s) {
    auto f = font(path, s);
    bool fits = true;
    for (const std::string& text : samples) {
      TextBox b = measure(*f, text, tracking);
      if (b.x1 - b.x0 > width || (height > 0 && b.y1 - b.y0 > height)) fits = false;
    }
    if (fits) return f;
  }
  return font(path, 8);
}

Mask capitalsCentred(const Canvas& c, const platform::ImageFont& f, const std::string& text,
                     float cx, float cy, float tracking) {
  TextBox ink = measure(f, text, tracking);
  TextBox cap = measure(f, "H");
  // Centring across uses this text's own ink box, but centring up and down uses the box of "H", so
  // a tile holding "Q" is not pulled upward by the letter's tail. Both positions are rounded to
  // whole pixels.
  float x = std::round(cx - (ink.x0 + ink.x1) / 2);
  float y = std::round(cy - (cap.y0 + cap.y1) / 2);
  return c.textMask(f, text, x, y, tracking);
}

const std::vector<std::string>& capitals() {
  // The lambda runs once, during static initialisation, and fills the list with the 26
  // single-letter strings in order.
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (char ch = 'A'; ch <= 'Z'; ++ch) v.push_back(std::string(1, ch));
    return v;
  }();
  return all;
}

platform::Pixmap tile(const Fonts& fonts, const TileLook& look, const std::string& text,
                      int size) {
  const int S = size;
  // Every measurement scales a 50-pixel design by k. At size 100, k = 2, which gives a lip of 8 px
  // and a corner radius of 18 px.
  const float k = S / 50.0f;
  Canvas c(S, S);
  const float lip = 4 * k;
  const float r = 9 * k;
  Shape whole = roundRect(1, 1, S - 2, S - 2, r);
  Shape face = roundRect(1, 1, S - 2, S - 2 - lip, r);
  // The fills go in this order: the edge colour, at 85% over a slightly grown shape; then the lip
  // colour over the whole block; then the face gradient over everything above the lip, so the lip
  // shows only as a band along the bottom.
  c.fill(Mask::of(S, S, grow(whole, 0.8f)), solid(withAlpha(look.edge, 0.85f)));
  c.fill(whole, solid(look.lip));
  Mask faceM = Mask::of(S, S, face);
  c.fill(faceM, vertical(1, S - lip, {look.top, look.bottom}));
  // A soft highlight along the top and a faint inner shade at the sides.
  c.fill(faceM.minus(Mask::of(S, S, translate(face, 0, 2.0f))), solid(hex(0xFFFFFF, 0.8f)));
  // Removing a shrunk, blurred copy of the face from the face leaves a soft ring just inside its
  // border, which is then shaded with the lip colour at 25%.
  c.fill(faceM.minus(Mask::of(S, S, grow(face, -3.0f * k)).blurred(2.0f * k)),
         solid(withAlpha(look.lip, 0.25f)));
  if (!text.empty()) {
    // One size for every single letter (the widest and the tallest fit the
    // face with a margin); "Qu" a size of its own.
    bool two = text.size() > 1;
    // Two or more characters are fitted on their own with tighter tracking. A single letter is
    // fitted against all 26 capitals, so every single-letter tile of one size gets the same font
    // whatever its letter.
    auto f = two ? fittedFont(fonts.title, {text}, int(44 * k), 36 * k, 26 * k, -0.5f)
                 : fittedFont(fonts.title, capitals(), int(44 * k), 34 * k, 26 * k);
    // The vertical centre is the middle of the face alone (the lip is left out), plus half a
    // pixel.
    Mask ink = capitalsCentred(c, *f, text, S / 2.0f, (S - lip) / 2.0f + 0.5f,
                               two ? -0.5f : 0.0f);
    // A light emboss under the letter makes it sit in the tile.
    c.fill(ink.shifted(0, 1), solid(hex(0xFFFFFF, 0.7f)));
    // The copy of the letter shifted 1 px down is drawn first, so once the ink covers it, only a
    // light line shows below the letter. With empty text the tile is left blank.
    c.fill(ink, solid(look.ink));
  }
  return c.pixmap();
}

void shadowUnder(Canvas& c, const Mask& m, int dx, int dy, float sigma, float alpha) {
  // The mask is shifted first and blurred second, and the shadow takes kShadow with its alpha
  // replaced by `alpha`.
  c.fill(m.shifted(dx, dy).blurred(sigma), solid(withAlpha(kShadow, alpha)));
}

void buttonBody(Canvas& c, float x, float y, float w, float h, float radius, const Look& look,
                bool hover, float lip) {
  // Masks are made at the canvas's full size, so x and y are canvas coordinates.
  int W = c.width(), H = c.height();
  Shape whole = roundRect(x, y, w, h, radius);
  Shape body = roundRect(x, y, w, h - lip, radius);
  Mask wholeM = Mask::of(W, H, whole);
  if (hover) {
    // A soft golden halo around the body.
    Mask glow = Mask::of(W, H, grow(whole, 2.2f)).blurred(1.4f);
    c.fill(glow, solid(hex(0xFFD45C, 0.95f)));
  }
  // The edge alpha is scaled by 0.9 rather than replaced, so an edge that is already translucent
  // stays proportionally lighter.
  c.fill(Mask::of(W, H, grow(whole, 1.0f)), solid(withAlpha(look.edge, look.edge.a * 0.9f)));
  c.fill(wholeM, solid(look.lip));
  Mask bodyM = Mask::of(W, H, body);
  c.fill(bodyM, vertical(y, y + h - lip, {look.top, look.bottom}));
  // Gloss on the upper half and a fine light line along the top edge.
  Mask upper = Mask::of(W, H, intersect(grow(body, -2.0f), [=](float, float py) {
    return py - (y + (h - lip) * 0.52f);
  }));
  // Dark glass takes less of it, keeping its light label clear.
  const float gloss = isDark(look) ? 0.2f : 0.38f;
  // The gloss fades from `gloss` down to 0.06 over the top 55% of the face.
  c.fill(upper.blurred(0.6f), vertical(y, y + (h - lip) * 0.55f,
                                       {hex(0xFFFFFF, gloss), hex(0xFFFFFF, 0.06f)}));
  Mask topLine = bodyM.minus(Mask::of(W, H, translate(body, 0, 1.5f)));
  c.fill(topLine, solid(hex(0xFFFFFF, hover ? 0.7f : 0.5f)));
  if (hover) c.fill(Mask::of(W, H, outline(grow(whole, 0.6f), 1.2f)), solid(hex(0xFFF1B0, 0.9f)));
}

void title(Canvas& c, const Fonts& fonts, const std::string& text, int size, float cx, float cy,
           float edge, float tracking) {
  // The allowed width is the canvas width less both outline widths and 10 px of margin; a height
  // of 0 leaves the height unlimited.
  auto f = fittedFont(fonts.title, {text}, size, c.width() - 2 * edge - 10, 0, tracking);
  Mask m = c.textCentred(*f, text, cx, cy, tracking);
  TextBox b = measure(*f, text, tracking);
  // The top and bottom span the ink height about cy, so both gradients line up with letters placed
  // by textCentred on the same centre.
  float top = cy - (b.y1 - b.y0) / 2, bottom = cy + (b.y1 - b.y0) / 2;
  Mask rim = m.dilated(edge);
  // The outline comes from dilating the letters by `edge`; its shadow falls 3 px below it. The
  // gradient on the outline reaches `edge` past the letters at each end.
  shadowUnder(c, rim, 0, 3, 2.2f, 0.5f);
  c.fill(rim, vertical(top - edge, bottom + edge, {hex(0x6B3212), hex(0x3E1A08)}));
  c.fill(m, vertical(top, bottom, {hex(0xFFFDF0), hex(0xFFE7A3), hex(0xFFB43A)}));
  // A thin light line inside the upper edge of each letter.
  c.fill(m.minus(m.shifted(0, 2)), solid(hex(0xFFFFFF, 0.6f)));
}

void outlinedText(Canvas& c, const Mask& text, const Paint& fill, Color edge, float edgeWidth,
                  float shadowAlpha, int shadowDrop) {
  // With an edgeWidth of 0 the text itself casts the shadow and no outline is drawn; a shadowAlpha
  // of 0 or less skips the shadow.
  Mask rim = edgeWidth > 0 ? text.dilated(edgeWidth) : text;
  if (shadowAlpha > 0) shadowUnder(c, rim, 0, shadowDrop, 1.5f, shadowAlpha);
  if (edgeWidth > 0) c.fill(rim, solid(edge));
  c.fill(text, fill);
}

void panel(Canvas& c, float x, float y, float w, float h, float radius, float opacity,
           Color rim, bool deep) {
  int W = c.width(), H = c.height();
  Shape s = roundRect(x, y, w, h, radius);
  const std::vector<Color> fill =
      deep ? std::vector<Color>{hex(0x0E132B, opacity), hex(0x0C1026, opacity),
                                hex(0x0A0D20, opacity)}
           : std::vector<Color>{hex(0x2F3A64, opacity), hex(0x222A4B, opacity),
                                hex(0x1A2140, opacity)};
  c.fill(Mask::of(W, H, s), vertical(y, y + h, fill));
  // Light from above: a faint sheen on the upper edge, a darker foot.
  Mask inner = Mask::of(W, H, grow(s, -3.0f));
  // The inner shape minus itself moved 10 px down leaves a band along its top. The band is blurred
  // and then multiplied by the inner mask, so the blur cannot spill past the inner shape.
  Mask sheen = inner.minus(Mask::of(W, H, translate(grow(s, -3.0f), 0, 10.0f))).blurred(3.0f);
  if (!deep) c.fill(sheen.times(inner), solid(hex(0xFFFFFF, 0.08f)));
  // The rim is an outline of 2.2 px at 75%, and a faint second line is drawn 4 px inside it.
  c.fill(Mask::of(W, H, outline(s, 2.2f)), solid(withAlpha(rim, 0.75f)));
  c.fill(Mask::of(W, H, outline(grow(s, -4.0f), 1.0f)), solid(hex(0xFFFFFF, 0.10f)));
}

void drawRotated(Canvas& c, const platform::Pixmap& pm, float cx, float cy, float degrees,
                 float scale, float opacity) {
  float a = float(degrees * 3.14159265358979 / 180.0);
  float cs = std::cos(a), sn = std::sin(a);
  float hw = pm.width() * scale / 2, hh = pm.height() * scale / 2;
  // These are the half-extents of the turned, scaled picture. For example, a 100x50 picture at 90
  // degrees gives ex = 25 and ey = 50, and so an output of 53 x 103 px, which includes the
  // padding.
  float ex = std::fabs(hw * cs) + std::fabs(hh * sn), ey = std::fabs(hw * sn) + std::fabs(hh * cs);
  int x0 = int(std::floor(cx - ex)) - 1, y0 = int(std::floor(cy - ey)) - 1;
  int w = int(std::ceil(2 * ex)) + 3, h = int(std::ceil(2 * ey)) + 3;
  platform::Pixmap out(w, h, 0);
  auto sample = [&](float u, float v, int ch) {
    // Premultiplied bilinear read; outside is transparent.
    int i = int(std::floor(u)), j = int(std::floor(v));
    float fu = u - i, fv = v - j, sum = 0;
    for (int dj = 0; dj < 2; ++dj) {
      for (int di = 0; di < 2; ++di) {
        uint32_t p = pm.read(i + di, j + dj);
        if (i + di < 0 || j + dj < 0) p = 0;
        float wgt = (di ? fu : 1 - fu) * (dj ? fv : 1 - fv);
        float al = platform::argbA(p) / 255.0f;
        float v2 = ch == 3 ? al : (ch == 0 ? platform::argbR(p) : ch == 1 ? platform::argbG(p)
                                                                           : platform::argbB(p)) /
                                      255.0f * al;
        sum += v2 * wgt;
      }
    }
    return sum;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float dx = x0 + x + 0.5f - cx, dy = y0 + y + 0.5f - cy;
      // Back into the picture's own coordinates.
      float u = (dx * cs + dy * sn) / scale + pm.width() / 2.0f - 0.5f;
      float v = (-dx * sn + dy * cs) / scale + pm.height() / 2.0f - 0.5f;
      if (u < -1 || v < -1 || u > pm.width() || v > pm.height()) continue;
      float al = sample(u, v, 3);
      // Nearly transparent pixels are skipped, so colour is never divided by a tiny alpha.
      if (al <= 0.002f) continue;
      // Dividing by the sampled alpha takes the premultiplication back out; each channel samples
      // the four source pixels again.
      auto ch = [&](int k) { return int(std::lround(std::clamp(sample(u, v, k) / al, 0.0f, 1.0f) * 255)); };
      out.write(x, y, platform::argb(int(std::lround(al * 255)), ch(0), ch(1), ch(2)));
    }
  }
  c.draw(out, x0, y0, opacity);
}

std::vector<std::string> wrap(const platform::ImageFont& f, const std::string& text,
                              float width) {
  std::vector<std::string> lines;
  std::stringstream paragraphs(text);
  std::string paragraph;
  // Each line break starts a new paragraph, so a blank paragraph yields an empty line. Within a
  // paragraph, runs of whitespace shrink to single spaces.
  while (std::getline(paragraphs, paragraph, '\n')) {
    std::stringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      std::string attempt = line.empty() ? word : line + " " + word;
      // Widths are measured by advance, not by ink. A single word wider than `width` still gets a
      // line of its own, because breaking needs a line that already has a word in it.
      if (!line.empty() && measure(f, attempt).advance > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = attempt;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace datatool::style
