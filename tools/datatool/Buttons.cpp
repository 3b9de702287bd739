// Every menu button: raised rounded bodies with the label painted in, a
// brighter mouse-over look of the same size, and the ticked looks of the
// radio and check rows.
#include <cmath>

#include "Style.h"

namespace datatool {

using namespace style;

namespace {

// Plain buttons show a centred label, Radio and Check rows add a marker and a ticked picture, and
// Submit draws a tick in place of text.
enum class Kind { Plain, Radio, Check, Submit };

// name is the picture's file name under data/menus, and look is called each time the button is
// drawn. A non-null subtitle adds a second, smaller line under the label.
struct Button {
  const char* name;
  const char* label;
  Look (*look)();
  Kind kind = Kind::Plain;
  const char* subtitle = nullptr;
};

// The body is inset by this much on every side, so a 34-pixel-high picture has a 28-pixel body.
const float kMargin = 3;  // room for the mouse-over glow

// The label size steps with the picture height: for example, 34 to 39 gives 20, and anything under
// 28 gives 15.
float labelSize(int h) {
  if (h >= 70) return 31;
  if (h >= 46) return 25;
  if (h >= 40) return 22;
  if (h >= 34) return 20;
  if (h >= 28) return 17;
  return 15;
}

// The body's rectangle inside the picture.
struct Body {
  float x, y, w, h, radius, lip;
};
// The lip is 4 pixels for heights of 40 and up, otherwise 3. The corner radius is the body height
// over 2.3, capped at 14; for example, 28 / 2.3 ≈ 12.2.
Body bodyOf(int w, int h) {
  float lip = h >= 40 ? 4.0f : 3.0f;
  float bh = h - 2 * kMargin;
  return {kMargin, kMargin, w - 2 * kMargin, bh, std::min(14.0f, bh / 2.3f), lip};
}

// Colour components run from 0 to 1, so a sum under 1.5 means an average below half brightness.
bool darkLabel(const Look& look) { return look.label.r + look.label.g + look.label.b < 1.5f; }

// The label's ink: a dark label sits in a faint light rim, pressed into the
// face; a light one has a dark outline and a soft shadow.
void ink(Canvas& c, const Mask& m, float size, const Look& look) {
  if (darkLabel(look)) {
    outlinedText(c, m, solid(look.label), hex(0xFFFFFF, 0.3f), size >= 20 ? 1.0f : 0.8f, 0, 0);
  } else {
    outlinedText(c, m, solid(look.label), withAlpha(look.edge, 0.85f),
                 size >= 20 ? 1.6f : 1.1f, 0.35f, 1);
  }
}

void label(Canvas& c, const Fonts& fonts, const std::string& text, float size, float cx,
           float cy, const Look& look) {
  auto f = font(fonts.bold, int(size));
  // Larger sizes get looser tracking, 0.4 against 0.2.
  ink(c, c.textCentred(*f, text, cx, cy, size >= 20 ? 0.4f : 0.2f), size, look);
}

// The radio dot or check box at the row's left end, and the tick.
void marker(Canvas& c, Kind kind, bool on, float cx, float cy) {
  // Both markers are 18 pixels across, centred on cx, cy, with a dark rim grown 1.2 pixels around
  // them.
  int W = c.width(), H = c.height();
  Shape box = kind == Kind::Radio ? circle(cx, cy, 9) : roundRect(cx - 9, cy - 9, 18, 18, 4.5f);
  c.fill(Mask::of(W, H, grow(box, 1.2f)), solid(hex(0x0E1226, 0.55f)));
  c.fill(box, vertical(cy - 9, cy + 9, {hex(0xFFFFFF), hex(0xE3E6F2)}));
  if (!on) {
    // Unticked: the box minus itself moved 2 pixels down leaves a thin band along its top inner
    // edge, which is shaded as an inset.
    c.fill(Mask::of(W, H, box).minus(Mask::of(W, H, translate(box, 0, 2.0f))),
           solid(hex(0x9098B8, 0.6f)));
    return;
  }
  if (kind == Kind::Radio) {
    Shape dot = circle(cx, cy, 5);
    c.fill(dot, radial(cx - 1.5f, cy - 1.5f, 6, {hex(0xFFB85C), hex(0xE0701C)}));
  } else {
    Shape tick = unite(capsule(cx - 5.5f, cy + 0.5f, cx - 1.5f, cy + 4.5f, 2.1f),
                       capsule(cx - 1.5f, cy + 4.5f, cx + 6.5f, cy - 5.5f, 2.1f));
    c.fill(tick, solid(hex(0x2F9E3A)));
  }
}

platform::Pixmap draw(const Fonts& fonts, const Button& b, int w, int h, bool hover, bool on) {
  Canvas c(w, h);
  Body r = bodyOf(w, h);
  Look look = b.look();
  // A ticked radio or check row takes the primary look in place of its own. The mouse-over look is
  // then derived from whichever look applies.
  if ((b.kind == Kind::Radio || b.kind == Kind::Check) && on) look = primary();
  if (hover) look = hovered(look);
  buttonBody(c, r.x, r.y, r.w, r.h, r.radius, look, hover, r.lip);

  // The face's vertical centre leaves the lip out, so labels sit centred on the face rather than
  // on the whole body.
  float faceCy = r.y + (r.h - r.lip) / 2;
  float size = labelSize(h);
  if (b.kind == Kind::Submit) {
    float cx = w / 2.0f, cy = faceCy;
    Shape tick = unite(capsule(cx - 10, cy + 1, cx - 3, cy + 8, 3.2f),
                       capsule(cx - 3, cy + 8, cx + 11, cy - 8, 3.2f));
    ink(c, Mask::of(w, h, tick), size, look);
  } else if (b.kind == Kind::Radio || b.kind == Kind::Check) {
    float markX = r.x + 22;
    marker(c, b.kind, on, markX, faceCy);
    auto f = font(fonts.bold, int(size - 1));
    TextBox box = measure(*f, b.label);
    // The label is centred between the marker's right side and a point 10 pixels before the body's
    // right end. It is pushed right if needed, so its left edge stays at least 16 pixels past the
    // marker centre.
    float textCx = (markX + 14 + r.x + r.w - 10) / 2;
    textCx = std::max(textCx, markX + 16 + (box.x1 - box.x0) / 2);
    label(c, fonts, b.label, size - 1, textCx, faceCy, look);
  } else if (b.subtitle != nullptr) {
    // With a subtitle, the label moves 9 pixels up and the 17-pixel subtitle sits 16 pixels below
    // the face centre.
    label(c, fonts, b.label, size, w / 2.0f, faceCy - 9, look);
    auto f = font(fonts.bold, 17);
    ink(c, c.textCentred(*f, b.subtitle, w / 2.0f, faceCy + 16, 0.3f), 17, look);
  } else {
    label(c, fonts, b.label, size, w / 2.0f, faceCy, look);
  }
  return c.pixmap();
}

const Button kButtons[] = {
    {"play", "Play", primary},
    {"help", "Help", primary},
    {"options", "Options", primary},
    {"highscore", "High Scores", primary},
    {"exit", "Exit", secondary},
    {"changeplayer", "Change player", secondary},
    {"oksmall", "OK", primary},
    {"clear", "Clear", secondary},
    {"longmode", "Long game", primary, Kind::Plain, "10 rounds"},
    {"shortmode", "Short game", primary, Kind::Plain, "5 rounds"},
    {"freemode", "Free game", primary, Kind::Plain, "your choice"},
    {"backsmall", "Back", secondary},
    {"playsmall", "Play", primary},
    {"goback", "Back", secondary},
    {"setupphrases", "Categories", primary},
    {"gametypemixed", "Mixed boards", quiet, Kind::Radio},
    {"gametypelarge", "Large board", quiet, Kind::Radio},
    {"gametypesmall", "Small board", quiet, Kind::Radio},
    {"gamelength0", "Endless", quiet, Kind::Radio},
    {"gamelength5", "5 rounds", quiet, Kind::Radio},
    {"gamelength10", "10 rounds", quiet, Kind::Radio},
    {"gamelength20", "20 rounds", quiet, Kind::Radio},
    {"fullscreen", "Full screen", quiet, Kind::Check},
    {"showtutorial", "Show tutorial", quiet, Kind::Check},
    {"guessok", "OK", go},
    {"submit", "", go, Kind::Submit},
    {"guess", "Guess", primary},
    {"shuffle", "Shuffle", secondary},
    {"gethint", "Hint", secondary},
    {"cancelsmall", "Cancel", secondary},
    {"skip", "Skip", secondary},
    {"nextphrase", "Next phrase", primary},
    {"menu", "Menu", secondary},
    {"resume", "Resume", primary},
    {"backgroundcycle", "Background: cycle", secondary},
    {"background1", "Background 1", secondary},
    {"background2", "Background 2", secondary},
    {"background3", "Background 3", secondary},
    {"background4", "Background 4", secondary},
    {"background5", "Background 5", secondary},
    {"musicon", "Music: on", secondary},
    {"musicoff", "Music: off", secondary},
    {"soundon", "Sound: on", secondary},
    {"soundoff", "Sound: off", secondary},
    {"backtomenu", "Main menu", secondary},
    {"nextpuzzle", "Next puzzle", primary},
    {"restartpuzzle", "Play again", primary},
    {"continue", "Continue", primary},
    {"newgame", "New game", secondary},
    {"ok", "OK", primary},
    {"yes", "Yes", primary},
    {"no", "No", secondary},
    {"cancel", "Cancel", secondary},
    {"create", "Create", primary},
    {"delete", "Delete", secondary},
    {"tutprev", "Back", secondary},
    {"tutclose", "Close", primary},
    {"tutnext", "Next", primary},
};

}  // namespace

void makeButtons(Output& out, const Sources& src) {
  Fonts fonts = style::fonts(src);
  for (const Button& b : kButtons) {
    std::string base = std::string("data/menus/") + b.name;
    // Each picture is drawn at the width and height that out reports for its path.
    int w = out.width(base + ".png"), h = out.height(base + ".png");
    out.writePicture(base + ".png", draw(fonts, b, w, h, false, false));
    out.writePicture(base + "mo.png", draw(fonts, b, w, h, true, false));
    // Every button gets a normal file and a mouse-over (mo) file. Radio and check rows add a
    // ticked (on) file, and only check rows also get a ticked mouse-over (onmo).
    if (b.kind == Kind::Radio || b.kind == Kind::Check) {
      out.writePicture(base + "on.png", draw(fonts, b, w, h, false, true));
    }
    if (b.kind == Kind::Check) {
      out.writePicture(base + "onmo.png", draw(fonts, b, w, h, true, true));
    }
  }
  // The greyed Submit, drawn while the word is not valid.
  Button grey{"submit", "", disabled, Kind::Submit};
  // Drawn at a fixed 56 × 34 with the disabled look and no mouse-over.
  out.writePicture("data/graphics/submitdisabled.png", draw(fonts, grey, 56, 34, false, false));
}

}  // namespace datatool
