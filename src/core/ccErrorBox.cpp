/*
 * Shows a blocking message box centred on the screen. The message is split into lines and
 * word-wrapped to the box width minus both margins. Each frame redraws the shadow, the box, its
 * outline, the text and a prompt, until a key or mouse button is hit. Input is flushed before the
 * loop, so an earlier press does not close the box at once, and again after it, so the closing
 * press does not reach the game.
 */
#include "core/ccErrorBox.h"

#include <vector>

#include "core/Input.h"
#include "core/ccInput.h"
#include "platform/Draw.h"
#include "platform/ImageFont.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"
#include "util/ccStrings.h"
#include "util/ccText.h"

int ccDialogOK(const std::string& message, int width, int height) {
  // A 400-wide box on an 800-wide screen starts at x = 200.
  int x = (ScreenWidth - width) / 2;
  int y = (ScreenHeight - height) / 2;
  const int margin = 10;
  ccRestoreSolidMode();
  platform::setImageFont(platform::ImageFont::builtIn());
  std::vector<std::string> lines =
      ccWordWrapArray(ccSplitStringIntoLines(message), width - 2 * margin, nullptr, 1.0f);
  float fontHeight = platform::textHeight("ABCXYZ");
  ccFlushAll();
  while (ccAnyKeyPressed() == 0 && ccMouseHit() == 0) {
    platform::setColor(0, 0, 0);
    // The black rectangle, offset 4 px down and right, is the box's drop shadow.
    platform::drawRect(float(x + 4), float(y + 4), float(width), float(height));
    platform::setColor(150, 150, 150);
    platform::drawRect(float(x), float(y), float(width), float(height));
    platform::setColor(220, 220, 200);
    ccDrawRectOutline(x, y, width, height);
    platform::setColor(0, 220, 220);
    ccShadowTextDepthX = 1;
    ccShadowTextDepthY = 1;
    ccShadowTextWrapped(float(ScreenWidth / 2), float(y + margin), lines, 1, 0);
    platform::setColor(0, 220, 0);
    ccShadowText(float(ScreenWidth / 2), float(y + height) - fontHeight - margin,
                 "<press any key>", 1);
    ccFlip();
  }
  // Leaves the colour white for whatever draws next.
  platform::setColor(255, 255, 255);
  ccFlushAll();
  return 0;
}
