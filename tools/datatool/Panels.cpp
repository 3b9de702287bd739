// Panels of dark glass with a warm rim (dialogs, boxes, the play screen's
// frame, the boards), and the small controls: check box, slider, loading
// bar, green arrows and the pointer.
#include <cmath>

#include "Style.h"

namespace datatool {

using namespace style;

namespace {

// A panel laid over other things: opaque, so nothing behind it shows
// through (its rim stays soft).
platform::Pixmap plainPanel(int w, int h, float radius) {
  Canvas c(w, h);
  panel(c, 1, 1, w - 2, h - 2, radius, 1.0f);
  return c.pixmap();
}

// A dialog's panel, opaque; deep for the one that shows errors, whose
// caption is red; with a sunken band across its top when the dialog writes
// a caption there (20 px below the top).
platform::Pixmap dialog(int w, int h, bool band, bool deep = false) {
  Canvas c(w, h);
  panel(c, 1, 1, w - 2, h - 2, 18, 1.0f, kGold, deep);
  if (band) {
    Shape top = roundRect(10, 10, w - 20, 40, 12);
    Mask m = Mask::of(w, h, top);
    c.fill(m, solid(hex(0x000000, 0.25f)));
    c.fill(m.minus(Mask::of(w, h, translate(top, 0, 2))).blurred(0.8f).times(m),
           solid(hex(0x000000, 0.3f)));
  }
  return c.pixmap();
}

// A board's panel, with a shallow well under each cell (centres at
// 36 + 52 x, 36 + 52 y).
platform::Pixmap board(int size, int cells, Color rim) {
  Canvas c(size, size);
  panel(c, 1, 1, size - 2, size - 2, 22, 0.88f, rim);
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      float cx = 36 + 52.0f * x, cy = 36 + 52.0f * y;
      Shape well = roundRect(cx - 24, cy - 24, 48, 48, 10);
      Mask m = Mask::of(size, size, well);
      c.fill(m, solid(hex(0x0A0E1F, 0.45f)));
      // Shade inside the top edge, light along the bottom edge.
      c.fill(m.minus(Mask::of(size, size, translate(well, 0, 3)).blurred(1.5f)),
             solid(hex(0x000000, 0.35f)));
      c.fill(Mask::of(size, size, translate(well, 0, 1.5f)).minus(m),
             solid(hex(0xFFFFFF, 0.12f)));
    }
  }
  return c.pixmap();
}

platform::Pixmap topBox() {
  const int W = 800, H = 205;
  Canvas c(W, H);
  Shape band = roundRect(3, -30, W - 6, H - 2 + 30, 26);
  Mask m = Mask::of(W, H, band);
  c.fill(m, vertical(0, H, {hex(0x1C2342, 0.80f), hex(0x232B50, 0.74f), hex(0x1A2040, 0.80f)}));
  c.fill(Mask::of(W, H, outline(band, 2.2f)), solid(withAlpha(kGold, 0.7f)));
  c.fill(Mask::of(W, H, outline(grow(band, -4), 1.0f)), solid(hex(0xFFFFFF, 0.08f)));
  // A soft groove for the alphabet row (cells 188 .. 613 on y 189).
  Shape row = roundRect(172, 176, 458, 27, 10);
  Mask rowM = Mask::of(W, H, row);
  c.fill(rowM, solid(hex(0x0A0E1F, 0.45f)));
  c.fill(rowM.minus(Mask::of(W, H, translate(row, 0, 2)).blurred(1)), solid(hex(0x000000, 0.3f)));
  c.fill(Mask::of(W, H, translate(row, 0, 1.2f)).minus(rowM), solid(hex(0xFFFFFF, 0.10f)));
  return c.pixmap();
}

platform::Pixmap victoryBox() {
  const int W = 540, H = 404;
  Canvas c(W, H);
  // Opaque: the board falls behind it.
  panel(c, 1, 1, W - 2, H - 2, 22, 1.0f);
  // The title band (the title stands at the panel's top + 20).
  Shape head = roundRect(12, 10, W - 24, 44, 14);
  c.fill(head, vertical(10, 54, {hex(0x3E8F99), hex(0x286A74)}));
  Mask headM = Mask::of(W, H, head);
  c.fill(headM.minus(Mask::of(W, H, translate(head, 0, 2))), solid(hex(0xFFFFFF, 0.35f)));
  c.fill(Mask::of(W, H, outline(head, 1.2f)), solid(withAlpha(kGold, 0.6f)));
  // Faint stripes behind every other statistics row.
  for (int i = 0; i < 10; i += 2) {
    float y = 70 + 28.6f * i - 5;
    c.fill(roundRect(24, y, W - 48, 26, 8), solid(hex(0xFFFFFF, 0.05f)));
  }
  return c.pixmap();
}

platform::Pixmap greenArrow(bool left) {
  const int W = 30, H = 24;
  Canvas c(W, H);
  float d = left ? -1 : 1, cx = W / 2.0f, cy = H / 2.0f;
  Shape arrow = polygon({{cx + d * 13, cy},
                         {cx + d * 1, cy - 10},
                         {cx + d * 1, cy - 4.5f},
                         {cx - d * 12, cy - 4.5f},
                         {cx - d * 12, cy + 4.5f},
                         {cx + d * 1, cy + 4.5f},
                         {cx + d * 1, cy + 10}});
  Shape round = grow(arrow, -0.8f);
  c.fill(Mask::of(W, H, grow(arrow, 0.9f)), solid(hex(0x184A1C, 0.95f)));
  c.fill(round, vertical(cy - 10, cy + 10, {hex(0xA8F08C), hex(0x3FAE47)}));
  return c.pixmap();
}

platform::Pixmap pointer() {
  const int W = 24, H = 32;
  Canvas c(W, H);
  // The tip lies on pixel (0, 0): the outline just covers it.
  Shape arrow = polygon({{1.2f, 1.2f}, {1.2f, 23.5f}, {6.6f, 18.6f}, {10.6f, 27.8f},
                         {14.4f, 26.2f}, {10.5f, 17.4f}, {17.6f, 17.4f}});
  Mask m = Mask::of(W, H, arrow);
  c.fill(Mask::of(W, H, grow(arrow, 1.4f)).shifted(1, 2).blurred(1.0f), solid(hex(0x000000, 0.35f)));
  c.fill(Mask::of(W, H, grow(arrow, 1.3f)), solid(hex(0x1E140C)));
  c.fill(m, vertical(0, 28, {hex(0xFFFFFF), hex(0xF1E9DA)}));
  return c.pixmap();
}

platform::Pixmap checkBox(bool tick) {
  const int S = 26;
  Canvas c(S, S);
  if (!tick) {
    Shape box = roundRect(2.5f, 2.5f, 21, 21, 5);
    c.fill(Mask::of(S, S, grow(box, 1.2f)), solid(hex(0x0E1226, 0.7f)));
    c.fill(box, vertical(2, 24, {hex(0xFFFFFF), hex(0xE2E5F0)}));
    c.fill(Mask::of(S, S, box).minus(Mask::of(S, S, translate(box, 0, 2.5f))),
           solid(hex(0x8A93B5, 0.6f)));
  } else {
    Shape mark = unite(capsule(6.5f, 13.5f, 11, 18.5f, 2.6f), capsule(11, 18.5f, 21.5f, 5.5f, 2.6f));
    c.fill(Mask::of(S, S, grow(mark, 1.2f)), solid(hex(0x134018, 0.9f)));
    c.fill(mark, vertical(5, 20, {hex(0x7EE06A), hex(0x2F9E3A)}));
  }
  return c.pixmap();
}

platform::Pixmap slider() {
  const int W = 200, H = 26;
  Canvas c(W, H);
  Shape groove = roundRect(6, 8, W - 12, 10, 5);
  Mask m = Mask::of(W, H, groove);
  c.fill(Mask::of(W, H, grow(groove, 1.5f)), solid(withAlpha(kGold, 0.55f)));
  c.fill(m, solid(hex(0x10152B, 0.9f)));
  c.fill(m.minus(Mask::of(W, H, translate(groove, 0, 2)).blurred(0.8f)), solid(hex(0x000000, 0.5f)));
  // The ends of the range (22 px in from each side): 0 and 100.
  for (float x : {22.0f, 178.0f}) {
    c.fill(capsule(x, 3, x, 23, 1.2f), solid(hex(0xFFF0C8, 0.8f)));
  }
  return c.pixmap();
}

platform::Pixmap sliderKnob() {
  const int W = 16, H = 26;
  Canvas c(W, H);
  Shape knob = roundRect(1.5f, 1, W - 3, H - 3, 5);
  c.fill(Mask::of(W, H, grow(knob, 1.0f)), solid(hex(0x6B300E)));
  c.fill(knob, vertical(1, H - 2, {hex(0xFFD27A), hex(0xEE8A2C)}));
  for (float y : {9.0f, 12.5f, 16.0f}) {
    c.fill(capsule(5, y, 11, y, 0.7f), solid(hex(0x8A4314, 0.7f)));
  }
  return c.pixmap();
}

// The loading bar: full, empty, and finished with a glint.
platform::Pixmap loadingBar(int look) {
  const int W = 480, H = 24;
  Canvas c(W, H);
  Shape bar = roundRect(1, 1, W - 2, H - 2, 11);
  Mask m = Mask::of(W, H, bar);
  if (look == 0) {
    c.fill(m, solid(hex(0x10152B, 0.85f)));
    c.fill(m.minus(Mask::of(W, H, translate(bar, 0, 3)).blurred(1)), solid(hex(0x000000, 0.45f)));
    c.fill(Mask::of(W, H, outline(bar, 1.6f)), solid(withAlpha(kGold, 0.7f)));
    return c.pixmap();
  }
  c.fill(m, vertical(1, H - 1, {hex(0xFFD77E), hex(0xF59A36), hex(0xE2731F)}));
  // Soft diagonal stripes.
  Mask stripes(W, H);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      float t = std::fmod(float(x + y) / 18.0f, 1.0f);
      stripes(x, y) = 0.5f + 0.5f * std::cos(t * 6.2831853f);
    }
  }
  c.fill(stripes.times(m), solid(hex(0xFFFFFF, 0.12f)));
  c.fill(m.minus(Mask::of(W, H, translate(bar, 0, 4)).blurred(1.5f)), solid(hex(0xFFFFFF, 0.35f)));
  c.fill(Mask::of(W, H, outline(bar, 1.6f)), solid(hex(0x7A3510, 0.9f)));
  if (look == 2) {
    Mask glint = Mask::of(W, H, ellipse(W * 0.72f, H * 0.42f, 60, 7)).blurred(3).times(m);
    c.add(glint, solid(hex(0xFFFFFF, 0.9f)));
    Shape twinkle = star(W * 0.72f + 40, H * 0.35f, 9, 2, 4);
    c.add(Mask::of(W, H, twinkle).times(m), solid(hex(0xFFFFFF)));
  }
  return c.pixmap();
}

platform::Pixmap blackBack() {
  Canvas c(560, 360);
  Shape s = roundRect(1, 1, 558, 358, 24);
  c.fill(s, solid(hex(0x000000, 0.6f)));
  c.fill(Mask::of(560, 360, outline(s, 1.5f)), solid(hex(0xFFFFFF, 0.10f)));
  return c.pixmap();
}

platform::Pixmap textBack() {
  const int W = 600, H = 60;
  Canvas c(W, H);
  Mask m = Mask::of(W, H, roundRect(8, 6, W - 16, H - 12, 20)).blurred(3);
  c.fill(m, solid(hex(0x0E1226, 0.62f)));
  return c.pixmap();
}

platform::Pixmap groupBox() {
  const int W = 260, H = 280;
  Canvas c(W, H);
  panel(c, 1, 1, W - 2, H - 2, 20, 0.78f);
  // The group's title stands in the top band.
  Shape head = roundRect(10, 12, W - 20, 44, 13);
  c.fill(head, vertical(12, 56, {hex(0xFFFFFF, 0.10f), hex(0xFFFFFF, 0.03f)}));
  return c.pixmap();
}

// Centred on (354, 136): it frames the word (from y 117) and its points
// (from y 150), between the Guess button above and the letter row below.
platform::Pixmap wordBox(int W, int H) {
  Canvas c(W, H);
  Shape s = roundRect(1, 1, W - 2, H - 2, 9);
  Mask m = Mask::of(W, H, s);
  c.fill(m, solid(hex(0x0C1024, 0.72f)));
  c.fill(m.minus(Mask::of(W, H, translate(s, 0, 2))), solid(hex(0x000000, 0.4f)));
  c.fill(Mask::of(W, H, outline(s, 1.4f)), solid(withAlpha(kGold, 0.85f)));
  return c.pixmap();
}

}  // namespace

void makePanels(Output& out, const Sources& src) {
  Fonts fonts = style::fonts(src);
  const std::string g = "data/graphics/";
  out.writePicture(g + "blackback.png", blackBack());
  for (const char* name : {"input", "inputlong", "manager", "entername"}) {
    std::string path = g + name + ".png";
    out.writePicture(path, dialog(out.width(path), out.height(path), true,
                                  std::string(name) == "inputlong"));
  }
  // The continue question has no caption: its two lines stand where a band
  // would be. It is tall enough to hide the title's buttons behind it whole.
  const std::string cont = g + "continuedialog.png";
  out.writePicture(cont, dialog(out.width(cont), out.height(cont), false));
  out.writePicture(g + "textback.png", textBack());
  out.writePicture(g + "phraseselectbox.png", plainPanel(360, 550, 22));
  out.writePicture(g + "playscreenbox.png", groupBox());
  out.writePicture(g + "endlevelback.png", plainPanel(320, 180, 22));
  out.writePicture(g + "guessback.png", plainPanel(760, 150, 24));
  out.writePicture(g + "optcheckbox.png", checkBox(false));
  out.writePicture(g + "optcheck.png", checkBox(true));
  out.writePicture(g + "arrowleftgreen.png", greenArrow(true));
  out.writePicture(g + "arrowrightgreen.png", greenArrow(false));
  out.writePicture(g + "pointer.png", pointer());
  out.writePicture(g + "slider.png", slider());
  out.writePicture(g + "marker.png", sliderKnob());
  out.writePicture(g + "loadingbarempty.png", loadingBar(0));
  out.writePicture(g + "loadingbar.png", loadingBar(1));
  out.writePicture(g + "loadingbarfinal.png", loadingBar(2));
  out.writePicture(g + "letterboxlarge.png", board(384, 7, kGold));
  out.writePicture(g + "letterboxsmall.png", board(228, 4, hex(0x9FE09A)));
  out.writePicture(g + "topbox.png", topBox());
  out.writePicture(g + "victorybox.png", victoryBox());
  const std::string word = g + "wordbox.png";
  out.writePicture(word, wordBox(out.width(word), out.height(word)));
  {
    // The banner behind the quote, with large faint quotation marks;
    // opaque, as the panel below it. It reaches up round the row of the
    // solved phrase's tiles (rows 12 to 32 of it), so they stand inside.
    const std::string top = g + "victorytop.png";
    const int W = out.width(top), H = out.height(top);
    Canvas c(W, H);
    panel(c, 1, 1, W - 2, H - 2, 24, 1.0f);
    auto f = font(fonts.title, 90);
    c.fill(c.textCentred(*f, "\xE2\x80\x9C", 44, H / 2.0f - 4), solid(withAlpha(kGold, 0.22f)));
    c.fill(c.textCentred(*f, "\xE2\x80\x9D", W - 44, H / 2.0f + 14),
           solid(withAlpha(kGold, 0.22f)));
    out.writePicture(top, c.pixmap());
  }
}

}  // namespace datatool
