// The publisher's text drawing: one line in a bitmap font, and text of
// several lines (split at line feeds, 25 px apart) in an image font or a
// bitmap font. Colour, alpha and blend are those in force when called.
#pragma once

#include <memory>
#include <string>

#include "gfx/TBitmapFont.h"

namespace platform {
class ImageFont;
}

// The step between the lines of the multi-line functions, whatever the font.
inline constexpr int kQcLineStep = 25;

// One line: with halfWidth set it is first moved left by half its width;
// with shadow set the font's shadow pass is drawn first. Whole pixels where
// the draw scale is 1. Answers 0.
int qcDrawBitmapText(const std::string& text, float x, float y, const TBitmapFontPtr& font,
                     int centre, int right, int shadow, int halfWidth);
// Every line with its text shadow. x of -1 centres each line on the screen,
// else align 0 starts at x, 1 centres on x, 2 ends at x. white: the colour
// becomes (and stays) white. bottom: the last line stands at y. The font
// stays the current image font. Answers 0.
int qcDrawMultiLineText(const std::string& text, float x, float y,
                        const std::shared_ptr<platform::ImageFont>& font, int white,
                        int bottom, int round, int align);
// x of -1 centres each line on the screen; else lines start at x, or are
// centred on it with centreOnX. bottom: the last line at y; else a
// centringStep other than 0 moves the first line up by (lines - 1) x step / 2.
// `unused` is accepted for the callers. Answers 0.
int qcDrawMultiLineTextBitmapFont(const std::string& text, float x, float y,
                                  const TBitmapFontPtr& font, int unused, int bottom,
                                  int centreOnX, int shadow, int centringStep);
