// Letter tiles and the board's overlays: the large board's cream tiles, the
// small board's mint tiles, the 17-pixel letter sets of the phrase, the
// guess box and the alphabet row, stars, selection frames and path arrows.
#include <cmath>

#include "Style.h"

namespace datatool {

using namespace style;

namespace {

std::string letterOf(int n) {
  if (n == 17) return "Qu";  // the board stores q as "qu"
  return std::string(1, char('A' + n - 1));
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
    auto f = font(fonts.title, n == 17 ? 11 : 13);
    std::string text = n == 17 ? "Qu" : letterOf(n);
    c.fill(c.textCentred(*f, text, 8, 10, n == 17 ? -1.0f : 0.0f), solid(look.ink));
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
  {
    // A crisp frame only: it is drawn unfiltered at its own size.
    Canvas c(52, 52);
    Shape s = roundRect(2, 2, 48, 48, 10);
    c.fill(Mask::of(52, 52, outline(s, 4.0f)), solid(hex(0x5A2708, 0.55f)));
    c.fill(Mask::of(52, 52, outline(s, 2.4f)), solid(hex(0xFFF3C4)));
    out.writePicture(g + "highlighted.png", c.pixmap());
  }
  const std::pair<const char*, float> arrows[] = {
      {"arrowright", 0},    {"arrowdownright", 45}, {"arrowdown", 90},  {"arrowdownleft", 135},
      {"arrowleft", 180},   {"arrowupleft", 225},   {"arrowup", 270},   {"arrowupright", 315}};
  for (const auto& [name, degrees] : arrows) {
    out.writePicture(g + name + ".png", pathArrow(degrees));
  }
}

}  // namespace datatool
