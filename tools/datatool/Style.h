// The house style shared by every picture: one warm palette and the few
// recipes (raised buttons, panels, outlined titles, letter tiles) that the
// generators combine.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Tool.h"

namespace datatool::style {

// Palette.
inline const Color kInk = hex(0x2E1F14);        // letters on tiles
inline const Color kCream = hex(0xFFF6E3);
inline const Color kHoney = hex(0xFFB547);
inline const Color kOrange = hex(0xF28A2E);
inline const Color kBrown = hex(0x8A4314);      // edges of warm things
inline const Color kTeal = hex(0x35A7A0);
inline const Color kDeepTeal = hex(0x1F6F70);
inline const Color kGreen = hex(0x5CC456);
inline const Color kNavy = hex(0x222A4A);       // panels
inline const Color kGold = hex(0xF5C86A);       // panel rims
inline const Color kShadow = hex(0x120A05);

// A raised button's colours.
struct Look {
  Color top, bottom;  // body gradient
  Color lip;          // the darker base under the body
  Color edge;         // outline and the label's outline
  Color label;
};
Look primary();    // warm orange: the main actions
Look secondary();  // teal: going back, cancelling, the in-game menu
Look go();         // green: submit and confirm a guess
Look quiet();      // dark glass: radio and check rows that are off
Look disabled();   // grey
Look hovered(const Look& l);  // the brighter mouse-over look
bool isDark(const Look& l);   // dark glass, which carries a light label

struct Fonts {
  std::string title;    // Dosis ExtraBold: the display face
  std::string bold;     // Carlito Bold
  std::string regular;  // Carlito Regular
};
Fonts fonts(const Sources& src);

// A letter tile: a rounded block with a darker lip and its text set a
// little above the centre.
struct TileLook {
  Color top, bottom, lip, edge, ink;
};
const TileLook& creamTile();   // the large board
const TileLook& mintTile();    // the small board
const TileLook& accentTile();  // the logo's first tile and the window icon
platform::Pixmap tile(const Fonts& fonts, const TileLook& look, const std::string& text,
                      int size = 50);

// A raised rounded body filling (x, y, w, h); its lip takes the lowest
// `lip` pixels. Mouse-over adds a soft light rim around it, so keep a few
// pixels of margin.
void buttonBody(Canvas& c, float x, float y, float w, float h, float radius, const Look& look,
                bool hover, float lip = 3);
// A title in the display face, fitted to the canvas's width: cream to honey
// letters with a dark warm outline and a soft shadow.
void title(Canvas& c, const Fonts& fonts, const std::string& text, int size, float cx, float cy,
           float edge = 3.0f, float tracking = 0.5f);
// Text with an outline and a soft shadow below it.
void outlinedText(Canvas& c, const Mask& text, const Paint& fill, Color edge, float edgeWidth,
                  float shadowAlpha = 0.45f, int shadowDrop = 2);
// A panel of dark glass with a warm rim. A deep panel is darker and has no
// sheen: the red of an error message still reads on it.
void panel(Canvas& c, float x, float y, float w, float h, float radius, float opacity = 0.86f,
           Color rim = kGold, bool deep = false);
// A drop shadow under a mask (blurred, offset, darkened).
void shadowUnder(Canvas& c, const Mask& m, int dx, int dy, float sigma, float alpha);

// A picture drawn onto another, turned by `degrees` about its centre and
// scaled, with bilinear sampling.
void drawRotated(Canvas& c, const platform::Pixmap& pm, float cx, float cy, float degrees,
                 float scale = 1.0f, float opacity = 1.0f);

// The largest pixel size up to `size` at which the ink of every one of
// `samples` fits `width` x `height` (a height of 0: any).
std::shared_ptr<platform::ImageFont> fittedFont(const std::string& path,
                                                const std::vector<std::string>& samples,
                                                int size, float width, float height = 0,
                                                float tracking = 0);
// Capital letters centred on (cx, cy): across by their own ink, up and down
// by the capital height, so that letters in a row share one baseline.
Mask capitalsCentred(const Canvas& c, const platform::ImageFont& f, const std::string& text,
                     float cx, float cy, float tracking = 0);
// Every capital, for fitting a size that suits all of them.
const std::vector<std::string>& capitals();

// Splits text into lines no wider than `width` pixels.
std::vector<std::string> wrap(const platform::ImageFont& f, const std::string& text,
                              float width);

}  // namespace datatool::style
