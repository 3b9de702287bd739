// Titles, banners and badges: outlined honey-and-cream lettering on a
// transparent ground, the logo on letter tiles, and the publisher's logo.
#include <cmath>

#include "Style.h"

namespace datatool {

using namespace style;

namespace {

// A smaller label in cream with a thin outline.
void label(Canvas& c, const Fonts& fonts, const std::string& text, int size, float cx, float cy) {
  // Fitted to the canvas width less 8, with the same 0.4 that textCentred then gets.
  auto f = fittedFont(fonts.bold, {text}, size, c.width() - 8, 0, 0.4f);
  Mask m = c.textCentred(*f, text, cx, cy, 0.4f);
  // The gradient spans a size-high band centred on cy, cream above to a warmer cream below.
  outlinedText(c, m, vertical(cy - size / 2.0f, cy + size / 2.0f, {kCream, hex(0xFFD98A)}),
               hex(0x3E1A08, 0.9f), 1.8f, 0.5f, 2);
}

// A ribbon behind a banner's text: a rounded band with folded tails.
void ribbon(Canvas& c, float cx, float cy, float w, float h, Color top, Color bottom, Color edge) {
  int W = c.width(), H = c.height();
  float x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2;
  // The tails, a little lower and darker, notched at their ends.
  for (int side = -1; side <= 1; side += 2) {
    // Tails reach 22 past the band's side and start 18 inside it, where the later band fill hides
    // them; for x0 50 the left tail runs from 68 out to 28.
    float tx = side < 0 ? x0 - 22 : x1 + 22;
    float ix = side < 0 ? x0 + 18 : x1 - 18;
    // The middle point, pulled 12 back toward the band at cy + 8, makes the notch; the tail sits
    // 10 lower than the band.
    Shape tail = polygon({{ix, y0 + 10}, {tx, y0 + 10}, {tx + side * -12.0f, cy + 8},
                          {tx, y0 + h + 10}, {ix, y0 + h + 10}});
    // The grown tail is filled in the edge colour first, so the tail fill over it leaves an
    // outline.
    c.fill(Mask::of(W, H, grow(tail, 1.5f)), solid(edge));
    c.fill(tail, vertical(y0 + 10, y0 + h + 10, {darker(top, 0.25f), darker(bottom, 0.3f)}));
  }
  Shape band = roundRect(x0, y0, w, h, h * 0.3f);
  Mask bandM = Mask::of(W, H, band);
  shadowUnder(c, bandM, 0, 4, 3, 0.45f);
  c.fill(Mask::of(W, H, grow(band, 1.8f)), solid(edge));
  c.fill(bandM, vertical(y0, y0 + h, {top, bottom}));
  // The band minus itself moved 3 down leaves a strip along its top edge, lit in half-clear white.
  c.fill(bandM.minus(Mask::of(W, H, translate(band, 0, 3))), solid(hex(0xFFFFFF, 0.45f)));
}

// A four-pointed star with inner radius 0.28 r, over a blurred round glow; alpha scales both.
void sparkle(Canvas& c, float cx, float cy, float r, float alpha = 1.0f) {
  int W = c.width(), H = c.height();
  Shape s = star(cx, cy, r, r * 0.28f, 4);
  c.fill(Mask::of(W, H, circle(cx, cy, r * 0.9f)).blurred(r * 0.35f),
         solid(hex(0xFFF4C0, 0.55f * alpha)));
  c.fill(s, solid(hex(0xFFFFFF, alpha)));
}

platform::Pixmap badge(const Fonts& fonts, int w, int h, const std::string& text, Color top,
                       Color bottom, Color edge) {
  Canvas c(w, h);
  // A pill inset 4 at the sides and top, stopping 6 above the bottom for the shadow; for the 160
  // by 50 tries badge it is 152 by 40 with radius 20.
  Shape s = roundRect(4, 4, w - 8, h - 10, (h - 10) / 2.0f);
  Mask m = Mask::of(w, h, s);
  shadowUnder(c, m, 0, 3, 2, 0.45f);
  c.fill(Mask::of(w, h, grow(s, 1.8f)), solid(edge));
  c.fill(m, vertical(4, h - 6, {top, bottom}));
  c.fill(m.minus(Mask::of(w, h, translate(s, 0, 2.5f))), solid(hex(0xFFFFFF, 0.55f)));
  auto f = fittedFont(fonts.title, {text}, int(h * 0.44f), w - 30, 0, 0.3f);
  // (h - 6) / 2 + 1 is one pixel below the pill's centre.
  Mask t = c.textCentred(*f, text, w / 2.0f, (h - 6) / 2.0f + 1, 0.3f);
  outlinedText(c, t, solid(hex(0xFFFFFF)), withAlpha(edge, 0.95f), 1.6f, 0.3f, 1);
  sparkle(c, w - 14, 11, 7);
  sparkle(c, 13, h - 14, 5, 0.8f);
  return c.pixmap();
}

// "Great!" beside the first statistics rows of the victory panel. The game
// centres it on (590, 268) and starts the values at x 505; its art keeps at
// least 12 pixels right of the widest value there ("7000": 20 tries x 350,
// with the text's shadow), in a picture wider than the art.
platform::Pixmap greatBadge(const Fonts& fonts, int w, int h) {
  const float centreX = 590, valueX = 505, clearance = 12, shadow = 2;
  const float valueEnd = valueX + measure(*font(fonts.bold, 20), "7000").advance + shadow;
  // centreX - w / 2 is the picture's left edge on screen; were the advance 48 and w 200, valueEnd
  // would be 555, the edge 490, and left 77.
  const int left = int(std::ceil(valueEnd + clearance - (centreX - w / 2.0f)));
  if (w - left < 80) fail("triesgreat.png: too narrow for its badge beside the values");
  Canvas c(w, h);
  // Only the part right of left holds the badge; the rest of the picture stays transparent.
  c.draw(badge(fonts, w - left, h, "Great!", hex(0xFFE17A), hex(0xF2A22A), hex(0x7A3F0A)), left,
         0);
  return c.pixmap();
}

platform::Pixmap logo(const Fonts& fonts) {
  const int W = 500, H = 150;
  Canvas c(W, H);
  const std::string word = "QUILLMARK";
  const int size = 52, step = 53;
  // Nine 52-wide tiles 53 apart make a 476-wide row, so x0, the first tile's centre, is (500 -
  // 476) / 2 + 26 = 38.
  float x0 = (W - (step * 9 - (step - size))) / 2.0f + size / 2.0f;
  Canvas shadow(W, H);
  std::vector<std::pair<platform::Pixmap, std::pair<float, float>>> tiles;
  for (int i = 0; i < 9; ++i) {
    platform::Pixmap t =
        tile(fonts, i == 0 ? accentTile() : creamTile(), std::string(1, word[size_t(i)]), size);
    float cx = x0 + step * i;
    float cy = 70 + 7 * std::sin(i * 0.9f + 0.4f);
    // Tilts alternate between -5 and 4, and the first tile's is -8.
    float turn = (i % 2 == 0 ? -5.0f : 4.0f) + (i == 0 ? -3.0f : 0.0f);
    // The tiles are drawn onto a separate canvas, whose alpha gives one shadow for the whole row.
    drawRotated(shadow, t, cx, cy, turn);
    tiles.push_back({t, {cx, cy}});
  }
  // One shadow under the row, then the tiles, each at its own slant.
  shadowUnder(c, shadow.alphaMask(), 0, 5, 3.5f, 0.55f);
  for (int i = 0; i < 9; ++i) {
    // This must match the tilt above, or the tiles will not sit on their shadows.
    float turn = (i % 2 == 0 ? -5.0f : 4.0f) + (i == 0 ? -3.0f : 0.0f);
    drawRotated(c, tiles[size_t(i)].first, tiles[size_t(i)].second.first,
                tiles[size_t(i)].second.second, turn);
  }
  sparkle(c, x0 - 20, 34, 11);
  sparkle(c, x0 + step * 8 + 22, 112, 9);
  sparkle(c, x0 + step * 4.5f, 24, 6, 0.8f);
  return c.pixmap();
}

// The publisher's logo, on black: an emblem (a quill in a golden ring) and
// the name.
platform::Pixmap publisher(const Fonts& fonts) {
  const int W = 480, H = 240;
  Canvas c(W, H);
  c.fill(Mask(W, H, 1.0f), solid(hex(0x000000)));
  float cx = W / 2.0f, cy = 78;
  c.fill(Mask::of(W, H, circle(cx, cy, 56)).blurred(14), solid(hex(0xF5A83A, 0.35f)));
  // A disc with a radial gradient centred up and to the left of its middle, inside a blurred glow
  // and under a 5-wide ring.
  c.fill(circle(cx, cy, 50), radial(cx - 12, cy - 16, 70, {hex(0x3C4A86), hex(0x1B2147)}));
  c.fill(outline(circle(cx, cy, 50), 5), vertical(cy - 50, cy + 50, {hex(0xFFE7A0), hex(0xD98A1E)}));
  // The quill: a leaf-shaped vane and its shaft, slanting up to the right.
  float a = -0.85f, cs = std::cos(a), sn = std::sin(a);
  // at maps quill coordinates, u along the shaft and v across it, by rotating through a about a
  // point 4 below the disc's centre.
  auto at = [&](float u, float v) { return std::make_pair(cx + u * cs - v * sn, cy + 4 + u * sn + v * cs); };
  std::vector<std::pair<float, float>> vane;
  // One edge runs from u -22 to 38 bulging 11 across, then the outline comes back along the other
  // edge bulging 7; the sine is zero at both ends so the edges meet, and the 0.8 power moves the
  // widest point to t near 0.42, about u 3.
  for (int i = 0; i <= 16; ++i) {
    float t = i / 16.0f, u = -22 + 60 * t;
    vane.push_back(at(u, -11 * std::sin(3.14159f * std::pow(t, 0.8f))));
  }
  for (int i = 16; i >= 0; --i) {
    float t = i / 16.0f, u = -22 + 60 * t;
    vane.push_back(at(u, 7 * std::sin(3.14159f * std::pow(t, 0.8f))));
  }
  c.fill(polygon(vane), linear(at(-22, 0).first, at(-22, 0).second, at(38, 0).first,
                               at(38, 0).second, {hex(0xFFFFFF), hex(0xFFE3A6)}));
  // The shaft runs from u -34 to 36, reaching 12 past the vane's base, and is drawn over the vane.
  auto p0 = at(-34, 0), p1 = at(36, 0);
  c.fill(capsule(p0.first, p0.second, p1.first, p1.second, 1.6f), solid(hex(0xC9771E)));
  auto f = fittedFont(fonts.title, {"QUORVANE"}, 48, 420, 0, 6);
  Mask name = c.textCentred(*f, "QUORVANE", cx, 170, 6);
  c.fill(name, vertical(150, 190, {hex(0xFFFFFF), hex(0xFFD98A)}));
  auto g = font(fonts.bold, 22);
  c.fill(c.textCentred(*g, "G  A  M  E  S", cx, 212, 2), solid(hex(0xF5B84E)));
  return c.pixmap();
}

}  // namespace

void makeHeaders(Output& out, const Sources& src) {
  Fonts fonts = style::fonts(src);
  const std::string g = "data/graphics/";
  struct Title {
    const char* name;
    const char* text;
    int size;
  };
  const Title titles[] = {
      {"gamesizeheader", "Board size", 26}, {"roundsheader", "Rounds", 26},
      {"paused", "Paused", 58},             {"freemodeheader", "Free Mode", 46},
      {"playoptionsheader", "Choose your game", 46}, {"optionsheader", "Options", 46},
      {"highscoresheader", "High Scores", 46}, {"gameovertext", "Game Over", 58},
  };
  for (const Title& t : titles) {
    std::string path = g + t.name + ".png";
    // Sizes come from the manifest, and writePicture then checks the picture against it.
    Canvas c(out.width(path), out.height(path));
    title(c, fonts, t.text, t.size, c.width() / 2.0f, c.height() / 2.0f - 1);
    out.writePicture(path, c.pixmap());
  }
  for (const char* name : {"music", "sound"}) {
    std::string path = g + name + ".png";
    Canvas c(out.width(path), out.height(path));
    std::string text = name[0] == 'm' ? "Music" : "Sound";
    label(c, fonts, text, 22, c.width() / 2.0f, c.height() / 2.0f);
    out.writePicture(path, c.pixmap());
  }
  {
    // This size and the next ribbon's are fixed here, so the manifest must agree or writePicture
    // stops the tool.
    Canvas c(400, 120);
    ribbon(c, 200, 58, 300, 64, hex(0x5CC8BE), hex(0x23817D), hex(0x0F4644));
    title(c, fonts, "Good match!", 38, 200, 57, 2.5f);
    sparkle(c, 52, 24, 10);
    sparkle(c, 350, 98, 8);
    out.writePicture(g + "goodmatch.png", c.pixmap());
  }
  {
    Canvas c(460, 140);
    ribbon(c, 230, 70, 340, 74, hex(0xFFC65C), hex(0xE77A22), hex(0x6B2E0C));
    title(c, fonts, "Well done!", 46, 230, 68, 3.0f);
    sparkle(c, 44, 26, 13);
    sparkle(c, 418, 112, 11);
    sparkle(c, 400, 24, 7, 0.8f);
    out.writePicture(g + "victorymessage.png", c.pixmap());
  }
  out.writePicture(g + "triesgreat.png",
                   greatBadge(fonts, out.width(g + "triesgreat.png"), out.height(g + "triesgreat.png")));
  out.writePicture(g + "triesleft.png", badge(fonts, 160, 50, "10 tries left!", hex(0xFF9F7A),
                                              hex(0xE2553A), hex(0x6E1E10)));
  out.writePicture(g + "logo.png", logo(fonts));
  // The window's icon: the logo's first tile, upright.
  out.writePicture(g + "icon.png", tile(fonts, accentTile(), "Q", out.width(g + "icon.png")));
  out.writePicture(g + "quorvanelogo.png", publisher(fonts));
}

}  // namespace datatool
