// The loading screen's picture ("loading.png"). The game draws the loading
// screen without a background: the screen cleared, the bar (its empty
// picture under the part loaded so far) at (160, 425), then this picture
// centred on the screen. So the picture is the whole screen in the title's
// style (its backdrop and logo, a panel with the heading), with a hole
// where the bar shows through; once loading is done the game draws the
// full bar alone.
#include "Style.h"

namespace datatool {

using namespace style;

void makeLoadingScreen(Output& out, const Sources& src) {
  Fonts fonts = style::fonts(src);
  const std::string path = "data/graphics/loading.png";
  const int W = out.width(path), H = out.height(path);
  const int barW = out.width("data/graphics/loadingbar.png");
  const int barH = out.height("data/graphics/loadingbar.png");
  // Where the game puts the bar: centred across, its top 175 above the bottom.
  const float barX = float((W - barW) / 2), barY = float(H - 175);

  Canvas c(W, H);
  c.draw(out.picture("pak/titlescreen.jpg"), 0, 0);
  // The logo where the title screen has it, so the title fades in around it.
  const platform::Pixmap& logo = out.picture("data/graphics/logo.png");
  c.draw(logo, 400 - logo.width() / 2, 100 - logo.height() / 2);

  panel(c, barX - 40, barY - 82, barW + 80, barH + 120, 26, 0.97f);
  title(c, fonts, "Loading...", 44, W / 2.0f, barY - 40);
  // The bar's own outline, a dark groove around it, and the hole.
  Shape bar = roundRect(barX + 1, barY + 1, barW - 2, barH - 2, 11);
  c.fill(Mask::of(W, H, grow(bar, 5)), solid(hex(0x020308)));
  Mask hole = Mask::of(W, H, grow(bar, 1));
  c.clip(Mask(W, H, 1).minus(hole));
  out.writePicture(path, c.pixmap());
}

}  // namespace datatool
