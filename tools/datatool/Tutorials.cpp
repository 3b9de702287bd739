// The help screen and the tutorial pages: panels with the instructions
// painted in, and curved arrows to what they explain. Tutorial pages are
// transparent outside their panels, and the pages shown during play keep
// the board, the word box and Submit clear.
#include <array>
#include <cmath>

#include "Style.h"

namespace datatool {

using namespace style;

namespace {

struct Point {
  float x, y;
};

// A curved arrow along a Bezier curve: from its first point to its last,
// drawn towards the points between (one for a simple bend, two for an S).
void arrow(Canvas& c, const std::vector<Point>& curve) {
  int W = c.width(), H = c.height();
  const Point from = curve.front(), to = curve.back();
  auto at = [&](float t) {
    std::vector<Point> p = curve;
    for (size_t n = p.size() - 1; n > 0; --n)
      for (size_t i = 0; i < n; ++i)
        p[i] = {p[i].x + (p[i + 1].x - p[i].x) * t, p[i].y + (p[i + 1].y - p[i].y) * t};
    return p[0];
  };
  // The shaft runs to the head's base, 16 px short of the tip along the
  // curve; the head points from there to the tip.
  float shaftEnd = 1;
  while (shaftEnd > 0.02f && std::hypot(to.x - at(shaftEnd).x, to.y - at(shaftEnd).y) < 16)
    shaftEnd -= 0.005f;
  const Point base = at(shaftEnd);
  float dx = to.x - base.x, dy = to.y - base.y, len = std::hypot(dx, dy);
  dx /= len, dy /= len;
  Shape body = [](float, float) { return 1e9f; };
  Point prev = from;
  for (int i = 1; i <= 24; ++i) {
    Point p = at(shaftEnd * i / 24.0f);
    body = unite(body, capsule(prev.x, prev.y, p.x, p.y, 3.2f));
    prev = p;
  }
  Shape head = polygon({{to.x, to.y},
                        {base.x - dy * 11, base.y + dx * 11},
                        {base.x + dy * 11, base.y - dx * 11}});
  Shape all = unite(body, head);
  // Only the arrow's neighbourhood is evaluated.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const Point& p : curve) {
    x0 = std::min(x0, p.x - 20), x1 = std::max(x1, p.x + 20);
    y0 = std::min(y0, p.y - 20), y1 = std::max(y1, p.y + 20);
  }
  Shape boxed = [=](float x, float y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return 100.0f;
    return all(x, y);
  };
  Mask m = Mask::of(W, H, boxed);
  Mask rim = Mask::of(W, H, grow(boxed, 2.0f));
  shadowUnder(c, rim, 0, 3, 2, 0.4f);
  c.fill(rim, solid(hex(0x4A1F06)));
  c.fill(m, solid(hex(0xFFC65C)));
}

struct Text {
  std::string heading;
  std::string body;
};

// Headed paragraphs in a column; answers the y below the last one. With no
// canvas it only measures.
float column(Canvas* c, const Fonts& fonts, float x, float y, float width,
             const std::vector<Text>& texts, int bodySize = 18) {
  auto head = font(fonts.bold, bodySize + 3);
  auto body = font(fonts.regular, bodySize);
  for (size_t i = 0; i < texts.size(); ++i) {
    const Text& t = texts[i];
    if (!t.heading.empty()) {
      if (c) {
        Mask m = c->textMask(*head, t.heading, x, y, 0.3f);
        outlinedText(*c, m, solid(hex(0xFFCB6B)), hex(0x1A1208, 0.8f), 1.0f, 0.3f, 1);
      }
      y += bodySize + 8;
    }
    for (const std::string& line : wrap(*body, t.body, width)) {
      if (c) {
        Mask m = c->textMask(*body, line, x, y);
        outlinedText(*c, m, solid(hex(0xFFF8EC)), hex(0x000000, 0.0f), 0, 0.35f, 1);
      }
      y += bodySize + 4;
    }
    if (i + 1 < texts.size()) y += 12;
  }
  return y;
}

void heading(Canvas& c, const Fonts& fonts, const std::string& text, float cx, float cy,
             int size, float width = 1e9f) {
  auto f = font(fonts.title, size);
  while (size > 12 && measure(*f, text, 0.4f).advance > width) f = font(fonts.title, --size);
  Mask m = c.textCentred(*f, text, cx, cy, 0.4f);
  TextBox b = measure(*f, text, 0.4f);
  float top = cy - (b.y1 - b.y0) / 2, bottom = cy + (b.y1 - b.y0) / 2;
  Mask rim = m.dilated(2.2f);
  shadowUnder(c, rim, 0, 2, 1.5f, 0.45f);
  c.fill(rim, solid(hex(0x4A1F06)));
  c.fill(m, vertical(top, bottom, {hex(0xFFFDF0), hex(0xFFC65C)}));
}

// A tutorial page: one panel with a heading and text, transparent around.
// The panel is as tall as its text, or `h` when that is more (room for the
// page's button, whose top is `buttonTop`; the text must end above it).
struct Page {
  float x, y, w, h;
  std::string title;
  std::vector<Text> texts;
  std::vector<std::vector<Point>> arrows;
  float buttonTop = 0;
  int bodySize = 17;
};

platform::Pixmap tutorialPage(const Fonts& fonts, const Page& p) {
  Canvas c(800, 600);
  const float textEnd = column(nullptr, fonts, 0, p.y + 56, p.w - 36, p.texts, p.bodySize);
  if (p.buttonTop > 0 && textEnd > p.buttonTop - 6)
    fail("the text of \"" + p.title + "\" runs into its button");
  float h = std::max(p.h, textEnd - p.y + 14);
  shadowUnder(c, Mask::of(800, 600, roundRect(p.x, p.y, p.w, h, 20)), 0, 5, 6, 0.45f);
  panel(c, p.x, p.y, p.w, h, 20, 1.0f);
  heading(c, fonts, p.title, p.x + p.w / 2, p.y + 30, 24, p.w - 28);
  column(&c, fonts, p.x + 18, p.y + 56, p.w - 36, p.texts, p.bodySize);
  for (const auto& a : p.arrows) arrow(c, a);
  return c.pixmap();
}

platform::Pixmap helpScreen(const Fonts& fonts, const Output& out) {
  const std::string path = "data/graphics/helpscreen.png";
  const int W = out.width(path), H = out.height(path);
  Canvas c(W, H);
  panel(c, 1, 1, W - 2, H - 2, 26, 1.0f);
  heading(c, fonts, "How to play", W / 2.0f, 36, 32);
  // A small row of tiles under the heading: a word being built.
  const char* word = "WORD";
  for (int i = 0; i < 4; ++i) {
    platform::Pixmap t = tile(fonts, creamTile(), std::string(1, word[i]), 30);
    c.draw(t, 38 + 34 * i, 20);
    c.draw(tile(fonts, mintTile(), std::string(1, "PLAY"[i]), 30), W - 38 - 30 - 34 * (3 - i), 20);
  }
  const std::vector<Text> left = {
      {"The hidden phrase",
       "Every round hides a phrase behind blank tiles. Uncover it letter by letter, and "
       "guess it as soon as you know it."},
      {"Build words",
       "On the large board, drag across touching letters (diagonals count); on the small "
       "board, pick letters in any order. Press the green tick to play the word, or click "
       "its last letter again when it has three letters or more."},
      {"Uncover letters",
       "Each word uncovers its first letter wherever it stands in the phrase. Letters you "
       "have used light up in the row above the board."}};
  const std::vector<Text> right = {
      {"Twenty tries",
       "A word, a Shuffle and a wrong guess each cost a try; a Hint costs two, plus one "
       "for every time its letter is in the phrase. The last try is kept for a guess of "
       "the whole phrase."},
      {"Guess the phrase",
       "Press Guess whenever you like and type the missing letters. Every try left when "
       "you solve it earns 350 bonus points."},
      {"Scoring",
       "Longer words score more, and so do rare letters: a silver star adds a little, a "
       "gold star more."}};
  // The largest text size at which both columns and, under the right one,
  // the star tiles (40 px) stand inside the panel, clear of its rim.
  const float margin = 22;
  int size = 18;
  auto fits = [&](int s) {
    return column(nullptr, fonts, 36, 76, 310, left, s) <= H - margin &&
           column(nullptr, fonts, 378, 76, 310, right, s) + 10 + 40 <= H - margin;
  };
  while (size > 14 && !fits(size)) --size;
  column(&c, fonts, 36, 76, 310, left, size);
  float bottom = column(&c, fonts, 378, 76, 310, right, size);
  // The two stars on tiles, under the scoring text.
  float y = bottom + 10;
  const char* letters[] = {"K", "Z"};
  for (int i = 0; i < 2; ++i) {
    float x = 378 + 120.0f * i;
    c.draw(tile(fonts, creamTile(), letters[i], 40), int(x), int(y));
    c.draw(out.picture(i == 0 ? "data/graphics/starsilver.png" : "data/graphics/stargold.png"),
           int(x) + 26, int(y) + 24);
    auto f = font(fonts.regular, 17);
    Mask m = c.textMask(*f, i == 0 ? "+1 star" : "+2 stars", x + 48, y + 10);
    outlinedText(c, m, solid(hex(0xFFF8EC)), hex(0x000000, 0.0f), 0, 0.35f, 1);
  }
  return c.pixmap();
}

}  // namespace

void makeTutorials(Output& out, const Sources& src) {
  Fonts fonts = style::fonts(src);
  const std::string g = "data/graphics/";
  out.writePicture(g + "helpscreen.png", helpScreen(fonts, out));

  // The play screen's lines of text stand at (9, 5) "Score", (9, 60)
  // "Round" and (584, 60) "Tries", 25 px tall; the pages and their arrows
  // keep below and beside them. Arrows end beside what they point at.
  // Tutorial 0: welcome; its Close button is centred on x 400, top 238. The
  // panel covers the word box and the letter row whole.
  out.writePicture(g + "tutorial01.png",
                   tutorialPage(fonts, {160, 94, 480, 196, "Welcome to Quillmark!",
                                        {{"", "A phrase is hidden behind the blank tiles at "
                                              "the top. Build words on the board: each word "
                                              "uncovers its first letter wherever it stands in "
                                              "the phrase. You have 20 tries to find it."}},
                                        {},
                                        238}));
  // Tutorial 1: beside the board (its tiles span x 220 .. 582).
  out.writePicture(g + "tutorial11.png",
                   tutorialPage(fonts, {12, 250, 190, 0, "Build a word",
                                        {{"", "Drag across touching letters to build a "
                                              "word. Diagonals count too."}},
                                        {{{110, 402}, {130, 452}, {213, 442}}}}));
  // Tutorial 2: to the right, pointing at the tick (486 .. 542, centre y 136).
  out.writePicture(g + "tutorial21.png",
                   tutorialPage(fonts, {598, 214, 192, 0, "Play it!",
                                        {{"", "Press the green tick to play your word. "
                                              "With three letters or more, a click on the "
                                              "last letter plays it too."}},
                                        {{{650, 218}, {640, 140}, {548, 136}}}}));
  // Tutorial 3: it opens after a word whose first letter uncovered nothing
  // (the phrase lacks it, or it shows already) and stays until a word's
  // letter goes to the phrase, so it must not say that one just did. To the
  // left, pointing at the phrase (its tiles end at y 59) from below and at
  // the letter row (from x 172, centre y 188) from its left.
  out.writePicture(g + "tutorial31.png",
                   tutorialPage(fonts, {12, 236, 190, 0, "Found or not",
                                        {{"", "A word's first letter shows in the hidden "
                                              "phrase only when the phrase holds it. The "
                                              "row above the board lights up every first "
                                              "letter you play, found or not."},
                                         {"", "Keep making words!"}},
                                        {{{70, 240}, {120, 110}, {290, 66}},
                                         {{150, 240}, {140, 190}, {166, 189}}}}));
  // Tutorial 4: the game waits; Next and Close sit centred on x 400, top
  // 255. Both pages are one panel, over the word box and the letter row
  // whole. The arrows to Hint (723 .. 795 x 34 .. 60) and Shuffle (62 .. 88)
  // climb right of the tries line (which ends near x 680).
  const float panelTop = 96, panelHeight = 210;
  out.writePicture(g + "tutorial41.png",
                   tutorialPage(fonts, {150, panelTop, 500, panelHeight, "Twenty tries",
                                        {{"", "Every round gives you 20 tries. A word costs "
                                              "one, and so does Shuffle (new letters on the "
                                              "board). Hint shows a letter of the phrase for "
                                              "two, plus one for every time it is there."}},
                                        {{{640, 118}, {704, 118}, {698, 52}, {718, 47}},
                                         {{640, 160}, {740, 165}, {759, 130}, {759, 94}}},
                                        255}));
  // Pointing at Guess (345 .. 455 x 60 .. 88) from its left.
  out.writePicture(g + "tutorial42.png",
                   tutorialPage(fonts, {150, panelTop, 500, panelHeight, "Guess any time",
                                        {{"", "Know the phrase? Press Guess and type its "
                                              "missing letters. Every try you have left "
                                              "earns bonus points."}},
                                        {{{300, 114}, {300, 74}, {339, 74}}},
                                        255}));
  // Tutorial 5: the small board (x 286 .. 514); Close centred on x 645, top
  // 350; the arrow to the tick as on the large board's page.
  out.writePicture(g + "tutorial51.png",
                   tutorialPage(fonts, {518, 202, 276, 198, "The small board",
                                        {{"", "Pick letters in any order; the green tick "
                                              "plays your word. A click on the last letter "
                                              "plays a word of three letters or more, or "
                                              "else takes it back."}},
                                        {{{650, 206}, {640, 140}, {548, 136}}},
                                        350,
                                        16}));
}

}  // namespace datatool
