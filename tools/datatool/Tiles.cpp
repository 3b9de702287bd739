// Letter tiles and the board's overlays: the large board's cream tiles, the
// small board's mint tiles, the 17-pixel letter sets of the phrase, the
// guess box and the alphabet row, stars, selection frames and path arrows.
#include <algorithm>
#include <cmath>

#include "Style.h"

namespace datatool {

using namespace style;

namespace {

std::string letterOf(int n) {
  if (n == 17) return "Qu";  // the board stores q as "qu"
  return std::string(1, char('A' + n - 1));
}

// Letters for the 16 x 20 chips: drawn large, then brought down to an exact
// capital height in whole pixels (capital top and baseline on pixel edges,
// so the horizontal strokes stay crisp) and squeezed across where they are
// wider than `maxWidth`, so "W" and "Qu" fit like the rest.
Mask smallCapitals(int w, int h, const std::string& fontPath, const std::string& text,
                   float cx, int capTop, int capHeight, float maxWidth, float tracking) {
  const int k = 6;  // oversampling
  std::shared_ptr<platform::ImageFont> f;
  TextBox cap{};
  for (int size = capHeight * k; size < capHeight * k * 3; ++size) {
    f = font(fontPath, size);
    cap = measure(*f, "H");
    if (cap.y1 - cap.y0 >= capHeight * k) break;
  }
  TextBox ink = measure(*f, text, tracking * k);
  const int pad = 4;
  Canvas big(int(ink.x1 - ink.x0) + 2 * pad, int(cap.y1 - cap.y0 + (ink.y1 - cap.y1)) + 2 * pad + 1);
  Mask hi = big.textMask(*f, text, pad - ink.x0, pad - cap.y0, tracking * k);
  const float sy = capHeight / (cap.y1 - cap.y0);
  const float sx = std::min(sy, maxWidth / (ink.x1 - ink.x0));
  // Target pixel (x, y) covers the large mask's rectangle [u0, u1) x [v0, v1).
  const float left = std::round(cx - (ink.x1 - ink.x0) * sx / 2);
  Mask out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float u0 = pad + (x - left) / sx, u1 = pad + (x + 1 - left) / sx;
      float v0 = pad + (y - capTop) / sy, v1 = pad + (y + 1 - capTop) / sy;
      if (u1 <= 0 || v1 <= 0 || u0 >= hi.width() || v0 >= hi.height()) continue;
      // Area average, with fractional edges.
      float sum = 0, area = 0;
      for (int j = int(std::floor(v0)); j < int(std::ceil(v1)); ++j) {
        float wy = std::min(v1, j + 1.0f) - std::max(v0, float(j));
        for (int i = int(std::floor(u0)); i < int(std::ceil(u1)); ++i) {
          float wx = std::min(u1, i + 1.0f) - std::max(u0, float(i));
          sum += hi.at(i, j) * wx * wy;
          area += wx * wy;
        }
      }
      out(x, y) = area > 0 ? std::min(1.0f, sum / area) : 0.0f;
    }
  }
  return out;
}

// A 16 x 20 chip for the rows of 17-pixel cells; drawn unfiltered, so it is
// kept crisp.
struct ChipLook {
  Color top, bottom, edge, ink;
  bool filled = true;
};

platform::Pixmap chip(const Fonts& fonts, const ChipLook& look, int n) {
  const int W = 16, H = 20;
  Canvas c(W, H);
  Shape s = roundRect(0.5f, 0.5f, W - 1, H - 1, 3.5f);
  if (look.filled) {
    c.fill(s, vertical(0, H, {look.top, look.bottom}));
    Mask m = Mask::of(W, H, s);
    c.fill(m.minus(Mask::of(W, H, translate(s, 0, 1.2f))), solid(hex(0xFFFFFF, 0.45f)));
    c.fill(Mask::of(W, H, outline(s, 1.0f)), solid(look.edge));
  } else {
    c.fill(s, solid(look.top));
    c.fill(Mask::of(W, H, outline(s, 1.0f)), solid(look.edge));
  }
  if (n > 0) {
    // Heavy capitals 14 pixels tall, a pixel clear of the rim on every side
    // (the tail of a "Q" included); "Qu" a little lower, to stay legible.
    const bool qu = n == 17;
    Mask ink = smallCapitals(W, H, fonts.title, letterOf(n), W / 2.0f, 3, qu ? 12 : 14,
                             W - 4, qu ? -0.5f : 0.0f);
    c.fill(ink, solid(look.ink));
  }
  return c.pixmap();
}

platform::Pixmap starPicture(Color top, Color bottom, Color edge) {
  const int S = 16;
  Canvas c(S, S);
  Shape s = star(8, 8.6f, 7.6f, 3.4f, 5);
  c.fill(Mask::of(S, S, grow(s, 0.9f)), solid(edge));
  c.fill(s, vertical(1, 15, {top, bottom}));
  c.fill(Mask::of(S, S, star(7.3f, 7.4f, 3.2f, 1.4f, 5)), solid(hex(0xFFFFFF, 0.55f)));
  return c.pixmap();
}

// A tinted, translucent cover for a board cell: the letter shows through.
platform::Pixmap cellCover(Color tint, Color rim) {
  const int S = 52;
  Canvas c(S, S);
  Shape s = roundRect(1.5f, 1.5f, S - 3, S - 3, 10);
  c.fill(s, radial(26, 22, 34, {withAlpha(tint, 0.18f), withAlpha(tint, 0.42f)}));
  c.fill(Mask::of(S, S, outline(s, 3.0f)), solid(rim));
  return c.pixmap();
}

// A path arrow pointing along `degrees` (0 = right, 90 = down).
platform::Pixmap pathArrow(float degrees) {
  const int S = 24;
  float a = float(degrees * 3.14159265358979 / 180.0);
  float cs = std::cos(a), sn = std::sin(a);
  auto at = [&](float u, float v) {
    return std::make_pair(12 + u * cs - v * sn, 12 + u * sn + v * cs);
  };
  Shape head = polygon({at(10, 0), at(1, -8), at(1, 8)});
  Shape shaft = capsule(at(-8, 0).first, at(-8, 0).second, at(2, 0).first, at(2, 0).second, 3.2f);
  Shape arrow = unite(head, shaft);
  Canvas c(S, S);
  c.fill(Mask::of(S, S, grow(arrow, 1.6f)), solid(hex(0x5A2708, 0.9f)));
  c.fill(arrow, linear(at(-8, 0).first, at(-8, 0).second, at(10, 0).first, at(10, 0).second,
                       {hex(0xFFD27A), hex(0xFF9A2E)}));
  return c.pixmap();
}

// The hover frame: a saturated band with a dark rim either side, on the
// edge of the tile beneath (a 50-pixel tile in the middle of the 52-pixel
// cell), so it reads on the cream and the mint tiles alike. Crisp: it is
// drawn unfiltered at its own size.
platform::Pixmap hoverFrame() {
  const int S = 52;
  Canvas c(S, S);
  Shape edge = grow(roundRect(2, 2, S - 4, S - 4, 9), -0.5f);
  c.fill(Mask::of(S, S, outline(edge, 5.0f)), solid(hex(0x2A0C02)));
  c.fill(Mask::of(S, S, outline(edge, 3.0f)), vertical(0, S, {hex(0xF04A14), hex(0xC4300A)}));
  return c.pixmap();
}

}  // namespace

void makeTiles(Output& out, const Sources& src) {
  Fonts fonts = style::fonts(src);
  const std::string g = "data/graphics/";
  for (int n = 0; n <= 26; ++n) {
    std::string text = n == 0 ? "" : letterOf(n);
    out.writePicture(g + std::to_string(n) + ".png", tile(fonts, creamTile(), text));
    out.writePicture(g + "s" + std::to_string(n) + ".png", tile(fonts, mintTile(), text));
  }

  ChipLook hidden{hex(0x34458C), hex(0x1F2B63), hex(0x8FA2F0), kInk};
  ChipLook shown{hex(0xFFF8E6), hex(0xF2D6A0), hex(0xB5803F), kInk};
  ChipLook used{hex(0xFFEFB8), hex(0xF8C150), hex(0xC9861F), hex(0x3A2208)};
  ChipLook unused{hex(0xFFFFFF, 0.07f), hex(0xFFFFFF, 0.07f), hex(0xFFFFFF, 0.16f),
                  hex(0xA9AED0, 0.9f), false};
  ChipLook cell{hex(0x11162C, 0.55f), hex(0x11162C, 0.55f), hex(0xF3E3C2, 0.95f), kInk, false};
  ChipLook typed{hex(0xFFFFFF), hex(0xE9F0FF), hex(0x8B9AC8), hex(0x1B2550)};
  out.writePicture(g + "pl0.png", chip(fonts, hidden, 0));
  out.writePicture(g + "gl0.png", chip(fonts, cell, 0));
  for (int n = 1; n <= 26; ++n) {
    std::string k = std::to_string(n);
    out.writePicture(g + "pl" + k + ".png", chip(fonts, shown, n));
    out.writePicture(g + "gl" + k + ".png", chip(fonts, typed, n));
    out.writePicture(g + "l" + k + ".png", chip(fonts, used, n));
    out.writePicture(g + "ld" + k + ".png", chip(fonts, unused, n));
  }

  out.writePicture(g + "starsilver.png",
                   starPicture(hex(0xFFFFFF), hex(0xAEB9C8), hex(0x4C5666, 0.9f)));
  out.writePicture(g + "stargold.png",
                   starPicture(hex(0xFFEE9A), hex(0xF2A516), hex(0x7A4508, 0.9f)));
  out.writePicture(g + "selected.png", cellCover(hex(0xFFD23C), hex(0xFFC21A, 0.9f)));
  out.writePicture(g + "showingletters.png", cellCover(hex(0x3CD8F0), hex(0x22C4E8, 0.9f)));
  out.writePicture(g + "highlighted.png", hoverFrame());
  const std::pair<const char*, float> arrows[] = {
      {"arrowright", 0},    {"arrowdownright", 45}, {"arrowdown", 90},  {"arrowdownleft", 135},
      {"arrowleft", 180},   {"arrowupleft", 225},   {"arrowup", 270},   {"arrowupright", 315}};
  for (const auto& [name, degrees] : arrows) {
    out.writePicture(g + name + ".png", pathArrow(degrees));
  }
}

}  // namespace datatool
