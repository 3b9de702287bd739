/*
 * UTF-8 string helpers behind the game's 1-based text functions, case changes and decoding of text
 * files. All decoding goes through decodeAt, which never fails, and all encoding goes through
 * utf8Append, which turns surrogates and values above U+10FFFF into U+FFFD. Character positions
 * become byte offsets by walking from the start, so each positional call takes time linear in the
 * text. Several functions test isAscii first and then work on bytes directly. Case changes work
 * per code point: fixed offsets for Latin-1, basic Greek and Cyrillic first, then the
 * irregular-pair tables, and last the alternating ranges.
 */
#include "platform/Text.h"

#include <algorithm>

#include "platform/detail/Utf8Next.h"

namespace platform {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// When every byte is below 0x80, bytes and characters coincide, so byte positions and byte-wise
// case changes give the same results as the full decoding paths.
bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One code point at `i`, advancing `i`; a byte that does not start a
// well-formed sequence is taken alone as the code point of its value.
uint32_t decodeAt(const std::string& text, size_t& i) { return detail::utf8Next(text, i); }

// Byte offset of the character at 0-based index `index` (or the end).
size_t byteOffset(const std::string& text, size_t index) {
  // Stops at the end of the text, so an index past the last character answers text.size(); callers
  // compare with that.
  size_t i = 0;
  while (index > 0 && i < text.size()) {
    decodeAt(text, i);
    --index;
  }
  return i;
}

// Simple one-to-one case pairs, character by character. Pairs in a range
// where upper and lower alternate (even upper, odd lower, or the other way).
struct AlternatingRange {
  // Both bounds are inclusive, and upperIsEven says which parity is the capital.
  uint32_t first, last;
  bool upperIsEven;
};

constexpr AlternatingRange kAlternating[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true},  {0x0179, 0x017E, false}, {0x0182, 0x0185, true},
    {0x01A0, 0x01A5, true},  {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true},
    {0x01F4, 0x01F5, true},  {0x01F8, 0x021F, true},  {0x0222, 0x0233, true},  {0x0246, 0x024F, true},
    {0x03D8, 0x03EF, true},  {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},
    {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},  {0x1E00, 0x1E95, true},
    {0x1EA0, 0x1EFF, true},
};

// Pairs that follow no pattern, both ways: {upper, lower}.
constexpr std::pair<uint32_t, uint32_t> kPairs[] = {
    {0x0178, 0x00FF},  // Y with diaeresis
    {0x01C4, 0x01C6}, {0x01C7, 0x01C9}, {0x01CA, 0x01CC}, {0x01F1, 0x01F3},
    {0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x04C0, 0x04CF},
};

// Characters whose case change goes one way only: {from, to}.
constexpr std::pair<uint32_t, uint32_t> kUpperOnly[] = {
    {0x0131, 'I'},     // dotless i
    {0x017F, 'S'},     // long s
    {0x03C2, 0x03A3},  // final sigma
    {0x01C5, 0x01C4}, {0x01C8, 0x01C7}, {0x01CB, 0x01CA}, {0x01F2, 0x01F1},
};
// The codes 0x01C5, 0x01C8, 0x01CB and 0x01F2 appear in both one-way tables, so each maps up to
// one member of its pair and down to the other.
constexpr std::pair<uint32_t, uint32_t> kLowerOnly[] = {
    {0x0130, 'i'},     // dotted capital I
    {0x1E9E, 0x00DF},  // capital sharp s
    {0x01C5, 0x01C6}, {0x01C8, 0x01C9}, {0x01CB, 0x01CC}, {0x01F2, 0x01F3},
};

uint32_t alternatingCase(uint32_t c, bool toUpper) {
  for (const auto& r : kAlternating) {
    if (c < r.first || c > r.last) continue;
    // In the first range, 0x0100 is even and so upper, and the upper of 0x0101 is 0x0100. In the
    // 0x0139 range, odd codes are upper, so the lower of 0x0139 is 0x013A.
    const bool isUpper = ((c % 2) == 0) == r.upperIsEven;
    if (toUpper && !isUpper) return c - 1;
    if (!toUpper && isUpper) return c + 1;
    return c;
  }
  return c;
}

}  // namespace

std::vector<uint32_t> utf8Decode(const std::string& text) {
  std::vector<uint32_t> out;
  // One code point per byte at most, so text.size() bounds the count.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(decodeAt(text, i));
  return out;
}

void utf8Append(std::string& out, uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  // One byte below 0x80, two below 0x800, three below 0x10000, four above. For example, U+00E9
  // becomes 0xC3 0xA9.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string utf8Encode(const std::vector<uint32_t>& codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (uint32_t cp : codePoints) utf8Append(out, cp);
  return out;
}

size_t utf8Length(const std::string& text) {
  // The ASCII fast path avoids decoding; otherwise each decodeAt call counts one code point.
  if (isAscii(text)) return text.size();
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++n) decodeAt(text, i);
  return n;
}

std::string utf8Mid(const std::string& text, int start, int count) {
  // Positions before 1 still use up count: start -1 with count 5 loses positions -1 and 0, leaving
  // 3 characters taken from position 1.
  if (start < 1) {
    // Characters before the first are counted but do not exist.
    if (count >= 0) count = std::max(0, count - (1 - start));
    start = 1;
  }
  if (count == 0) return {};
  const size_t from = byteOffset(text, static_cast<size_t>(start - 1));
  if (from >= text.size()) return {};
  if (count < 0) return text.substr(from);
  size_t to = from;
  // The walk also stops at the end of the text, so a count past the end answers the rest.
  for (int k = 0; k < count && to < text.size(); ++k) decodeAt(text, to);
  return text.substr(from, to - from);
}

std::string utf8Left(const std::string& text, int count) {
  if (count <= 0) return {};
  // byteOffset stops at the end of the text, so a count above the length answers the whole string.
  return text.substr(0, byteOffset(text, static_cast<size_t>(count)));
}

std::string utf8Right(const std::string& text, int count) {
  if (count <= 0) return {};
  const size_t length = utf8Length(text);
  if (static_cast<size_t>(count) >= length) return text;
  // For "héllo", length 5, utf8Right(text, 2) starts at 0-based character 3 and answers "lo".
  return text.substr(byteOffset(text, length - static_cast<size_t>(count)));
}

int utf8Find(const std::string& text, const std::string& what, int start) {
  if (start < 1) start = 1;
  if (isAscii(text) && isAscii(what)) {
    // start - 1 may equal the size; find then matches only an empty what, at the end.
    if (static_cast<size_t>(start - 1) > text.size()) return 0;
    const size_t at = text.find(what, static_cast<size_t>(start - 1));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }
  // Compare code points, so a match never starts or ends inside a character.
  const std::vector<uint32_t> hay = utf8Decode(text);
  const std::vector<uint32_t> needle = utf8Decode(what);
  if (static_cast<size_t>(start - 1) > hay.size()) return 0;
  // hay.begin() + (start - 1) is in range because the check above keeps start - 1 at or below
  // hay.size().
  const auto it = std::search(hay.begin() + (start - 1), hay.end(), needle.begin(), needle.end());
  // An empty needle makes std::search answer its first iterator, so the result is start itself,
  // even when that iterator is hay.end().
  if (it == hay.end() && !needle.empty()) return 0;
  return static_cast<int>(it - hay.begin()) + 1;
}

uint32_t utf8CharAt(const std::string& text, int position) {
  if (position < 1) return 0;
  size_t i = byteOffset(text, static_cast<size_t>(position - 1));
  if (i >= text.size()) return 0;
  return decodeAt(text, i);
}

uint32_t upperChar(uint32_t c) {
  // Tests run in order and the first hit wins: ASCII, fixed offsets, the pair table, the one-way
  // table, then the alternating ranges.
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  // 0xFF is outside this range and reaches kPairs, which maps it to 0x0178.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;     // Latin-1
  // 0x3C2 is excluded here so that it reaches kUpperOnly and maps to 0x03A3.
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic
  // These twelve-plus-four codes sit 80 above their capitals: 0x450..0x45F map to 0x400..0x40F.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  for (const auto& [upper, lower] : kPairs) {
    if (c == lower) return upper;
  }
  for (const auto& [from, to] : kUpperOnly) {
    if (c == from) return to;
  }
  return alternatingCase(c, true);
}

uint32_t lowerChar(uint32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  for (const auto& [upper, lower] : kPairs) {
    if (c == upper) return lower;
  }
  for (const auto& [from, to] : kLowerOnly) {
    if (c == from) return to;
  }
  return alternatingCase(c, false);
}

std::string toUpper(const std::string& text) {
  if (isAscii(text)) {
    std::string out = text;
    for (char& ch : out) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    }
    return out;
  }
  std::string out;
  out.reserve(text.size());
  // Each code point is re-encoded, so a malformed byte comes out as UTF-8. A lone 0xE9 decodes as
  // U+00E9, goes up to U+00C9 and is written as C3 89.
  for (size_t i = 0; i < text.size();) utf8Append(out, upperChar(decodeAt(text, i)));
  return out;
}

std::string toLower(const std::string& text) {
  if (isAscii(text)) {
    std::string out = text;
    for (char& ch : out) {
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    }
    return out;
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) utf8Append(out, lowerChar(decodeAt(text, i)));
  return out;
}

std::string latin1ToUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Each byte value is already its own code point 0..255.
  for (uint8_t b : bytes) utf8Append(out, b);
  return out;
}

std::string latin1ToUtf8(const std::string& bytes) {
  return latin1ToUtf8(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()),
                                               bytes.size()));
}

std::string utf8ToLatin1(const std::string& text) {
  if (isAscii(text)) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const uint32_t cp = decodeAt(text, i);
    // Malformed input bytes decode to their own value and so come back as that same byte; anything
    // above 0xFF becomes '?'.
    out += static_cast<char>(cp <= 0xFF ? cp : '?');
  }
  return out;
}

std::string decodeText(std::span<const uint8_t> bytes) {
  const size_t n = bytes.size();
  if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    const std::string raw(reinterpret_cast<const char*>(bytes.data()) + 3, n - 3);
    // Malformed bytes become their own code points, so the result is valid UTF-8.
    return utf8Encode(utf8Decode(raw));
  }
  if (n >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    // The mark's order sets the byte order: FF FE is little-endian, FE FF big-endian.
    const bool little = bytes[0] == 0xFF;
    const auto unit = [&](size_t k) -> uint32_t {
      // Little-endian bytes 41 00 give unit 0x0041.
      return little ? (bytes[k] | (bytes[k + 1] << 8)) : ((bytes[k] << 8) | bytes[k + 1]);
    };
    std::string out;
    out.reserve(n);
    // An odd last byte is not a whole unit and is dropped.
    for (size_t k = 2; k + 1 < n; k += 2) {
      const uint32_t u = unit(k);
      // k + 3 < n requires the second unit to be whole. D83D followed by DE00 gives 0x10000 +
      // (0x3D << 10) + 0x200 = 0x1F600.
      if (u >= 0xD800 && u <= 0xDBFF && k + 3 < n) {
        const uint32_t lo = unit(k + 2);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          utf8Append(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
          k += 2;
          continue;
        }
      }
      // A lone surrogate becomes U+FFFD (utf8Append replaces it).
      utf8Append(out, u);
    }
    return out;
  }
  // Without a mark, every byte is one character.
  return latin1ToUtf8(bytes);
}

std::string decodeUtf8Text(std::span<const uint8_t> bytes) {
  const bool marked = (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) ||
                      (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) ||
                                             (bytes[0] == 0xFE && bytes[1] == 0xFF)));
  // A mark is handled exactly as in decodeText.
  if (marked) return decodeText(bytes);
  // Decoding and then encoding turns each malformed byte into the UTF-8 of its own value, so the
  // result is always well-formed.
  return utf8Encode(utf8Decode(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

}  // namespace platform
