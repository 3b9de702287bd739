/*
 * String helpers whose lengths and positions count UTF-8 code points through the platform text
 * layer, with positions from 1. The cutting helpers search for the first occurrence of a
 * separator, and ccFirstStringToSubChop also removes it from the caller's string, so repeated
 * calls walk a list. Number helpers round halves up, format with 17-digit truncation and comma
 * grouping, or parse with clamping and hex or binary prefixes. Word wrapping halves runs of
 * spaces, then greedily joins words while the measured, scaled width fits, and can switch to a
 * second width after a set number of lines.
 */
#include "util/ccStrings.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/Draw.h"
#include "platform/Text.h"

using platform::utf8Length;

// A multi-character pad can overshoot: "ab" to length 5 with "xy" gives "abxyxy" (6). A length at
// or below the current one returns text as is.
std::string ccPadWithChar(const std::string& text, int length, const std::string& pad) {
  std::string out = text;
  if (pad.empty()) return out;
  while (int(utf8Length(out)) < length) out += pad;
  return out;
}

std::string ccPadRightWithChar(const std::string& text, int length, const std::string& pad) {
  std::string out = text;
  // Without this check an empty pad would never grow out and the loop below would not end.
  if (pad.empty()) return out;
  while (int(utf8Length(out)) < length) out = pad + out;
  return out;
}

// "7" to length 3 gives "007".
std::string ccPadWithZeros(const std::string& text, int length) {
  return ccPadRightWithChar(text, length, "0");
}

std::string ccFirstString(const std::string& text) { return ccFirstStringToSub(text, ","); }

std::string ccFirstStringToSub(const std::string& text, const std::string& separator) {
  // An empty separator or no match returns the whole text; "a,b,c" with "," gives "a".
  if (separator.empty()) return text;
  size_t at = text.find(separator);
  return at == std::string::npos ? text : text.substr(0, at);
}

std::string ccLastStringToSub(const std::string& text, const std::string& separator) {
  // Returns what follows the first match, not the last: "a,b,c" gives "b,c". No match or an empty
  // separator gives "".
  if (separator.empty()) return std::string();
  size_t at = text.find(separator);
  return at == std::string::npos ? std::string() : text.substr(at + separator.size());
}

// With "::", "a::b::c" returns "a" and leaves "b::c" in text. With no match, or an empty
// separator, the whole text is returned and text is cleared, so a loop that runs until text is
// empty ends.
std::string ccFirstStringToSubChop(std::string& text, const std::string& separator) {
  size_t at = separator.empty() ? std::string::npos : text.find(separator);
  if (at == std::string::npos) {
    std::string all = text;
    text.clear();
    return all;
  }
  std::string first = text.substr(0, at);
  // The whole separator is skipped, whatever its length.
  text = text.substr(at + separator.size());
  return first;
}

std::string ccMid(const std::string& text, int position, int length) {
  if (length < 0) return std::string();
  // A start before 1 eats into the length: position -1 with length 4 keeps 2 characters from
  // position 1; position 0 with length 1 gives "".
  if (position < 1) {
    length += position - 1;
    position = 1;
    if (length <= 0) return std::string();
  }
  // A start past the last character gives "" without calling utf8Mid.
  if (position > int(utf8Length(text))) return std::string();
  return platform::utf8Mid(text, position, length);
}

std::string ccIntToStringWithSign(int value) {
  // Only positive values gain "+"; 0 gives "0" and -3 gives "-3".
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string ccRoundFloatToString(float value, int places) {
  int m = int(std::pow(10.0, places));
  // Negative places make pow less than 1, which truncates to 0; m falls back to 1, so those values
  // round to whole numbers.
  if (m <= 0) m = 1;
  // The product is taken in double so that the float's stored value decides
  // the rounding (1.005 at 2 places gives 1.00).
  double n = std::floor(double(value) * m + 0.5);
  // floor(x + 0.5) rounds halves upward, so -1.25 at 1 place gives -12 and prints "-1.2". A value
  // that rounds to 0 loses its sign: -0.004 at 2 places gives "0.00".
  bool negative = n < 0;
  long long whole = std::llabs((long long)n);
  std::string t = std::to_string(whole);
  if (places > 0) {
    while (int(t.size()) <= places) t = "0" + t;
    t = t.substr(0, t.size() - places) + "." + t.substr(t.size() - places);
  }
  return negative ? "-" + t : t;
}

// Prints 17 significant digits with the point kept (#), then truncates rather than rounds after
// decimals digits. 1234567.891 with decimals 2 and groupSize 3 gives "1,234,567.89".
std::string ccFormatNumber(double value, int decimals, int groupSize, int fieldWidth) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%#.17lg", value);
  std::string t = buffer;
  int p = int(t.find('.'));
  if (p < 0) p = int(t.size());
  // decimals 0 becomes -1 so that keep below equals p, cutting off the point too; the field width
  // below then counts only the integer part.
  if (decimals == 0) decimals = -1;
  int keep = p + decimals + 1;
  if (keep < 0) keep = 0;
  if (keep <= int(t.size())) {
    t = t.substr(0, size_t(keep));
  } else {
    // When decimals asks for more digits than were printed, spaces pad the right.
    t += std::string(size_t(keep) - t.size(), ' ');
  }
  if (groupSize > 0) {
    // Groups count from the decimal point; a leading sign is not a digit.
    int start = (!t.empty() && t[0] == '-') ? 1 : 0;
    // Trace "-1234567.89": start is 1 and p is 8, so commas go in at 5 and then at 2, giving
    // "-1,234,567.89".
    while (p - start > groupSize) {
      p -= groupSize;
      t.insert(size_t(p), ",");
    }
  }
  if (fieldWidth != 0) {
    // fieldWidth counts the integer part with its commas, and the decimals and point are added to
    // it: fieldWidth 8 with decimals 2 gives 11. Text longer than w becomes "Error", right-aligned
    // in w.
    int w = fieldWidth + decimals + 1;
    if (w < 0) w = 0;
    if (w < int(t.size())) t = "Error";
    if (int(t.size()) < w) {
      t = std::string(size_t(w) - t.size(), ' ') + t;
    } else {
      t = t.substr(t.size() - size_t(w));
    }
  }
  return t;
}

int ccStrToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                             text[i] == '\r' || text[i] == '\v' || text[i] == '\f'))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  int64_t value = 0;
  // The accumulated value stops growing at 2^31, one past the int32 maximum, so long digit runs
  // cannot overflow and "-2147483648" still reaches the minimum.
  const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  for (; i < text.size(); ++i) {
    int c = (unsigned char)text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(c)) {
      digit = std::tolower(c) - 'a' + 10;
    } else {
      break;
    }
    // A digit too big for the base ends the number: "%102" gives 2.
    if (digit >= base) break;
    value = value * base + digit;
    if (value > limit) value = limit;
  }
  if (negative) value = -value;
  // "2147483648" or anything larger gives 2147483647.
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) value = std::numeric_limits<int32_t>::min();
  return int(value);
}

// Splits on \n and drops one \r before it. A trailing newline adds no empty line, so "a\r\nb\n"
// gives {"a","b"}. "a\n\nb" keeps the empty middle line, and "" gives no lines.
std::vector<std::string> ccSplitStringIntoLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t a = text.find('\n', start);
    if (a == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    size_t end = (a > start && text[a - 1] == '\r') ? a - 1 : a;
    lines.push_back(text.substr(start, end - start));
    start = a + 1;
  }
  return lines;
}

namespace {

// A given font's own measure is used; otherwise the platform measures with the current image font.
float MeasureText(const std::string& text, const std::shared_ptr<const TTextWidth>& font) {
  if (font) return float(font->StringWidth(text));
  return platform::textWidth(text);
}

// Every pair of spaces becomes one, in one pass from the left.
std::string HalveSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
      out += ' ';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Greedy wrap. The first word of each input line starts the output line without being measured,
// and each later word joins only if the joined text, measured and scaled, fits the width in force.
// A word wider than the width stands unbroken on its own line. Empty input lines give empty output
// lines.
std::vector<std::string> WordWrap(const std::vector<std::string>& lines, int width,
                                  int secondWidth, int secondWidthLine,
                                  const std::shared_ptr<const TTextWidth>& font, float scale) {
  std::vector<std::string> out;
  int inForce = width;
  auto emit = [&](const std::string& line) {
    out.push_back(line);
    if (secondWidthLine > 1 && int(out.size()) == secondWidthLine - 1) inForce = secondWidth;
  };
  for (const std::string& input : lines) {
    if (input.empty()) {
      emit(std::string());
      continue;
    }
    // Halving here and skipping empty words below together turn any run of spaces into one.
    std::string text = HalveSpaces(input);
    size_t space = text.find(' ');
    std::string current = space == std::string::npos ? text : text.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : text.substr(space + 1);
    while (!rest.empty()) {
      size_t next = rest.find(' ');
      std::string word = next == std::string::npos ? rest : rest.substr(0, next);
      rest = next == std::string::npos ? std::string() : rest.substr(next + 1);
      // A run of blanks leaves an empty word; skip it and keep the rest.
      if (word.empty()) continue;
      std::string joined = current + " " + word;
      if (MeasureText(joined, font) * scale <= float(inForce)) {
        current = joined;
      } else {
        emit(current);
        current = word;
      }
    }
    emit(current);
  }
  return out;
}

}  // namespace

std::vector<std::string> ccWordWrapArray(const std::vector<std::string>& lines, int width,
                                         const std::shared_ptr<const TTextWidth>& font,
                                         float scale) {
  // secondWidthLine 0 never switches, so width holds for every line.
  return WordWrap(lines, width, width, 0, font, scale);
}

std::vector<std::string> ccWordWrapArraySpecial(const std::vector<std::string>& lines,
                                                int width, int secondWidth,
                                                int secondWidthLine,
                                                const std::shared_ptr<const TTextWidth>& font,
                                                float scale) {
  return WordWrap(lines, width, secondWidth, secondWidthLine, font, scale);
}
