// Text in the current image font: shadowed, aligned, spaced, and numbers
// drawn from a strip of digit frames.
#pragma once

#include <string>
#include <vector>

#include "platform/Image.h"

extern float ccShadowTextDepthX;  // 1.0
extern float ccShadowTextDepthY;  // 1.0
extern float ccShadowTextAlpha;   // 0.5, times ccTextAlpha
extern float ccTextAlpha;         // 1.0

// A non-zero centre puts the text's middle at x; the shadow uses the globals above.
int ccShadowText(float x, float y, const std::string& text, int centre);
// With lineHeight 0, the step is the height of a sample of capitals.
int ccShadowTextWrapped(float x, float y, const std::vector<std::string>& lines,
                        int centre, int lineHeight);
int ccShadowTextSet(float depthX, float depthY, float alpha);

// A non-zero round rounds x and y half up; a non-zero shadow adds the shadow copy.
int ccDrawText(const std::string& text, float x, float y, int shadow, int round);
int ccDrawTextCentred(const std::string& text, float x, float y, int shadow, int round);
int ccDrawTextCentredRoundX(const std::string& text, float x, float y, int shadow);
int ccDrawTextRight(const std::string& text, float x, float y, int shadow, int round);
// Centred across the screen width at height y.
int ccDrawTextCentre(const std::string& text, float y, int shadow, int round);
int ccDrawTextCentreAll(const std::string& text, int shadow, int round);
// align 0 is left, 1 centred on x, 2 right-aligned at x; other values draw nothing.
int ccDrawTextAligned(const std::string& text, float x, float y, int shadow, int align,
                      int round);

// The character at index i moves right by i * spacing pixels.
int ccDrawTextSpaced(const std::string& text, float x, float y, int spacing);
int ccDrawTextSpacedRounded(const std::string& text, float x, float y, int spacing);

// Each digit draws its own frame of image; spacing 0 steps by the image's width.
int ccDrawNumbers(const std::string& digits, float x, float y,
                  const platform::ImagePtr& image, float spacing, int centre, int round);
// Returns the rounded total width.
int ccDrawNumbersVariableWidth(const std::string& digits, float x, float y,
                               const platform::ImagePtr& image,
                               const std::vector<int>& widths,
                               const std::vector<int>& offsets, float spacing,
                               int centre, int round, float scale);
// The sum of scaled widths and spacings, minus one spacing.
float ccDrawNumbersVariableWidthCalcWidth(const std::string& digits,
                                          const std::vector<int>& widths,
                                          const std::vector<int>& offsets,
                                          float spacing, float scale);
