/*
 * Draws text along two paths. qcDrawBitmapText draws one line with a TBitmapFont, with an optional
 * shadow pass before the face. The multi-line functions split at line breaks and step each line
 * down by kQcLineStep, drawing through the image-font helpers or through qcDrawBitmapText. When
 * the block must end at y or be centred, the first line's height is derived from the line count.
 */
#include "publisher/qcText.h"

#include "platform/Draw.h"
#include "util/Globals.h"
#include "util/ccStrings.h"
#include "util/ccText.h"

int qcDrawBitmapText(const std::string& text, float x, float y, const TBitmapFontPtr& font,
                     int centre, int right, int shadow, int halfWidth) {
  if (!font) return 0;
  const double offset = halfWidth != 0 ? font->StringWidth(text) / 2 : 0.0;
  const double px = double(x) - offset;
  // Same call with the seventh argument at 1, which per the header is the shadow pass, drawn under
  // the face that follows.
  if (shadow != 0)
    font->Draw(text, px, y, uint8_t(centre != 0), uint8_t(right != 0), 1, 1, 1, 0);
  font->Draw(text, px, y, uint8_t(centre != 0), uint8_t(right != 0), 1, 1, 0, 0);
  return 0;
}

int qcDrawMultiLineText(const std::string& text, float x, float y,
                        const std::shared_ptr<platform::ImageFont>& font, int white,
                        int bottom, int round, int align) {
  if (text.empty()) return 0;
  if (white != 0) platform::setColor(255, 255, 255);
  platform::setImageFont(font);
  const std::vector<std::string> lines = ccSplitStringIntoLines(text);
  const int count = int(lines.size());
  // Three lines with bottom set and y at 200 start at 150, so the last line lands on 200.
  int lineY = bottom != 0 ? int(y - float(kQcLineStep * (count - 1))) : int(y);
  for (const std::string& line : lines) {
    // Only the exact float -1 is the sentinel; for such lines x itself is not used.
    if (x == -1) {
      ccDrawTextCentre(line, float(lineY), 1, round);
    } else {
      ccDrawTextAligned(line, x, float(lineY), 1, align, round);
    }
    lineY += kQcLineStep;
  }
  return 0;
}

int qcDrawMultiLineTextBitmapFont(const std::string& text, float x, float y,
                                  const TBitmapFontPtr& font, int /*unused*/, int bottom,
                                  int centreOnX, int shadow, int centringStep) {
  if (text.empty()) return 0;
  const std::vector<std::string> lines = ccSplitStringIntoLines(text);
  const int count = int(lines.size());
  int lineY;
  if (bottom != 0) {
    lineY = int(y - float(kQcLineStep * (count - 1)));
  } else if (centringStep != 0) {
    // Three lines with a step of 30 start at y - 30. The lines themselves still move by
    // kQcLineStep, not by this step.
    lineY = int(y - float((count - 1) * centringStep / 2));
  } else {
    lineY = int(y);
  }
  for (const std::string& line : lines) {
    if (x == -1) {
      // Screen-centred lines pass centre set and halfWidth 0, so centreOnX has no effect on them.
      qcDrawBitmapText(line, float(ScreenWidth / 2), float(lineY), font, 1, 0, shadow, 0);
    } else {
      qcDrawBitmapText(line, x, float(lineY), font, 0, 0, shadow, centreOnX);
    }
    lineY += kQcLineStep;
  }
  return 0;
}
