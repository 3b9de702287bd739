// Padding, cutting at separators, substrings, number formatting, splitting a
// text into lines and wrapping lines to a pixel width. Positions count
// characters (code points) from 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

// What word wrapping needs of a font: a text's width in pixels. The bitmap
// fonts provide it; without one the current image font measures.
class TTextWidth {
 public:
  virtual ~TTextWidth() = default;
  virtual double StringWidth(const std::string& text) const = 0;
};

// Appends pad until text is at least length characters (text unchanged when
// pad is empty).
std::string ccPadWithChar(const std::string& text, int length, const std::string& pad);
// Puts pad in front until text is at least length characters.
std::string ccPadRightWithChar(const std::string& text, int length, const std::string& pad);
std::string ccPadWithZeros(const std::string& text, int length);
std::string ccFirstString(const std::string& text);
std::string ccFirstStringToSub(const std::string& text, const std::string& separator);
std::string ccLastStringToSub(const std::string& text, const std::string& separator);
std::string ccFirstStringToSubChop(std::string& text, const std::string& separator);
std::string ccMid(const std::string& text, int position, int length);
std::string ccIntToStringWithSign(int value);
std::string ccRoundFloatToString(float value, int places);
// The run time's string-to-int rule: leading blanks, an optional sign, then
// "$" hexadecimal, "%" binary or decimal digits up to the first other
// character; text without digits gives 0.
int ccStrToInt(const std::string& text);
std::string ccFormatNumber(double value, int decimals, int groupSize, int fieldWidth);

std::vector<std::string> ccSplitStringIntoLines(const std::string& text);
// Words are measured with the bitmap font when given, else with the current
// image font, times scale.
std::vector<std::string> ccWordWrapArray(const std::vector<std::string>& lines, int width,
                                         const std::shared_ptr<const TTextWidth>& font,
                                         float scale);
std::vector<std::string> ccWordWrapArraySpecial(const std::vector<std::string>& lines,
                                                int width, int secondWidth,
                                                int secondWidthLine,
                                                const std::shared_ptr<const TTextWidth>& font,
                                                float scale);
