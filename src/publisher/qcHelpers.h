// The publisher's small helpers: filing a picture into an image bank, a
// point-in-triangle test, splitting a text at a separator, a character test,
// percentages, a money text, a distance, an angle wrap, line-break removal,
// pointer-in-rectangle tests and a picture cut-out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TButton;
class TImageBank;

// Files an already loaded picture under the upper-cased name in the bank
// (the main bank `images` when none), replacing an entry of that name; its
// handle at its centre when midHandle is 1, else at its top-left. Answers 0.
int AddToImageBank(platform::ImagePtr image, const std::string& name, int midHandle,
                   std::shared_ptr<TImageBank> bank);

// 1 when p lies strictly inside the triangle a, b, c (either orientation);
// on an edge, on a corner or in a degenerate triangle it is outside.
int qcIsInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx,
                   float cy);

// The pieces between separators; empty pieces between two separators or
// before a leading one count, a separator at the very end adds none.
std::vector<std::string> qcSplitCommaSeperatedStringIntoLines(const std::string& text);
std::vector<std::string> qcSplitEqualSeperatedStringIntoLines(const std::string& text);
std::vector<std::string> qcSplitMinusSeperatedStringIntoLines(const std::string& text);

// 1 for a..z, A..Z and 0..9 only.
int qcIsAlphaNum(int code);

// total x percent / 100, whole part.
int qcGetPercentageValue(float percent, float total);
// part / whole x 100, whole part; 0 for a whole of 0.
int qcGetPercentageOfValueInValue(float whole, float part);
// "$" and the amount with "," between groups of three digits ("-$1,234"
// for a negative amount).
std::string qcGetMoneyString(int amount);
// The distance of the whole-pixel differences (each difference cut first).
float qcGetDistance(float x1, float y1, float x2, float y2);
// Into -360 .. 360 (not 0 .. 360); an angle that is not finite comes back
// as it is.
float qcWrapAngle(float angle);
// Every CR and LF removed, then characters of code 32 or below from both ends.
std::string qcTrimNewline(const std::string& text);

// The game pointer strictly inside the rectangle.
int IsMouseInside(int left, int top, int right, int bottom);
// kmouse's position inside the rectangle, edges included.
int qcCheckMouseOverPosition(int left, int top, int right, int bottom);
// qcCheckMouseOverPosition over the button's x, y, x + w, y + h; 0 for none.
int qcCheckMouseOverButton(const std::shared_ptr<TButton>& button);

// A new picture (default flags) of the rectangle of the first frame; parts
// outside the picture come out transparent.
platform::ImagePtr qcCopyImage(const platform::ImagePtr& image, int x, int y, int width,
                               int height);
