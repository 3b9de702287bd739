// UTF-8 and one-byte text: tolerant decoding, 1-based helpers, case changes,
// codecs and byte-order marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text.h"

using namespace platform;

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

struct DecodeCase {
  const char* what;
  std::string bytes;
  std::vector<uint32_t> codePoints;
};

// Any byte that does not start a well-formed sequence becomes a code point equal to its byte
// value, and decoding resumes at the next byte. Overlong, surrogate and out-of-range sequences
// therefore give one code point per byte, and NUL is kept as a character.
const DecodeCase kDecode[] = {
    {"ascii", "Ab1", {'A', 'b', '1'}},
    {"two bytes", "\xC3\xA9", {0xE9}},
    {"three bytes", "\xE2\x82\xAC", {0x20AC}},
    {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
    {"stray continuation", "a\x80z", {'a', 0x80, 'z'}},
    {"truncated at the end", "x\xC3", {'x', 0xC3}},
    {"truncated three-byte", "\xE2\x82", {0xE2, 0x82}},
    {"lead without continuation", "\xC3(", {0xC3, '('}},
    {"overlong slash", "\xC0\xAF", {0xC0, 0xAF}},
    {"overlong three-byte", "\xE0\x80\xAF", {0xE0, 0x80, 0xAF}},
    {"surrogate", "\xED\xA0\x80", {0xED, 0xA0, 0x80}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},
    {"0xFF byte", "a\xFF" "b", {'a', 0xFF, 'b'}},
    {"Latin-1 word", "caf\xE9", {'c', 'a', 'f', 0xE9}},
    {"NUL kept", std::string("a\0b", 3), {'a', 0, 'b'}},
};

TEST(Text, DecodesWellFormedAndTakesMalformedBytesAsThemselves) {
  for (const auto& c : kDecode) {
    EXPECT_EQ(utf8Decode(c.bytes), c.codePoints) << c.what;
    // utf8Length must agree with the decoded count, so both follow the same rules.
    EXPECT_EQ(utf8Length(c.bytes), c.codePoints.size()) << c.what;
  }
}

TEST(Text, EncodesAndReplacesInvalidCodePoints) {
  EXPECT_EQ(utf8Encode({'h', 0xE9, 0x20AC, 0x1F600}), "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // Surrogates and values above 0x10FFFF encode as the same three-byte replacement sequence.
  EXPECT_EQ(utf8Encode({0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(utf8Encode({0x110000}), "\xEF\xBF\xBD");
  // Decoding a malformed byte and encoding again gives valid UTF-8 of the same text.
  EXPECT_EQ(utf8Encode(utf8Decode("caf\xE9")), "caf\xC3\xA9");
  std::string out = "x";
  // These sit on the edges between encoded lengths: 0x7FF is the last two-byte value, 0x800 the
  // first three-byte one, 0xFFFF the last three-byte one and 0x10000 the first four-byte one.
  utf8Append(out, 0x7FF);
  utf8Append(out, 0x800);
  utf8Append(out, 0xFFFF);
  utf8Append(out, 0x10000);
  EXPECT_EQ(utf8Decode(out), (std::vector<uint32_t>{'x', 0x7FF, 0x800, 0xFFFF, 0x10000}));
}

TEST(Text, OneBasedHelpersCountCodePoints) {
  const std::string s = "h\xC3\xA9llo w\xC3\xB6rld";  // "héllo wörld"
  // Positions are 1-based and count code points: h1 é2 l3 l4 o5 space6 w7 ö8 r9 l10 d11, so (2, 3)
  // covers positions 2 to 4.
  EXPECT_EQ(utf8Mid(s, 2, 3), "\xC3\xA9ll");
  EXPECT_EQ(utf8Mid(s, 8), "\xC3\xB6rld");
  EXPECT_EQ(utf8Mid(s, 0, 2), "h");   // characters before the first count but do not exist
  // From -3, five characters cover positions -3 to 1, and only position 1 exists.
  EXPECT_EQ(utf8Mid(s, -3, 5), "h");
  EXPECT_EQ(utf8Mid(s, -3, 6), "h\xC3\xA9");
  // Starting past position 11 or asking for zero characters gives an empty string, and a negative
  // count in utf8Left does the same.
  EXPECT_EQ(utf8Mid(s, 12, 3), "");
  EXPECT_EQ(utf8Mid(s, 11, 9), "d");
  EXPECT_EQ(utf8Mid(s, 3, 0), "");
  EXPECT_EQ(utf8Left(s, 2), "h\xC3\xA9");
  EXPECT_EQ(utf8Left(s, 50), s);
  EXPECT_EQ(utf8Left(s, -1), "");
  EXPECT_EQ(utf8Right(s, 4), "\xC3\xB6rld");
  EXPECT_EQ(utf8Right(s, 3), "rld");
  EXPECT_EQ(utf8Right(s, 99), s);
  EXPECT_EQ(utf8Right(s, 0), "");

  EXPECT_EQ(utf8Find(s, "l"), 3);
  // The search includes the start position, so "l" from 5 is found at 10. "bc" in "abcabc" from 3
  // is found at 5.
  EXPECT_EQ(utf8Find(s, "l", 5), 10);
  EXPECT_EQ(utf8Find(s, "w\xC3\xB6"), 7);
  // A start of 0 searches from position 1.
  EXPECT_EQ(utf8Find(s, "\xC3\xB6r", 0), 8);
  EXPECT_EQ(utf8Find(s, "x"), 0);
  // Not found, including a start past the end, gives 0.
  EXPECT_EQ(utf8Find(s, "l", 20), 0);
  EXPECT_EQ(utf8Find("abcabc", "bc", 3), 5);
  // A lone lead byte is its own character and never matches inside "é".
  EXPECT_EQ(utf8Find("\xC3\xA9", "\xC3"), 0);

  EXPECT_EQ(utf8CharAt(s, 2), 0xE9u);
  EXPECT_EQ(utf8CharAt(s, 11), static_cast<uint32_t>('d'));
  // Position 0 and positions past the end give 0.
  EXPECT_EQ(utf8CharAt(s, 0), 0u);
  EXPECT_EQ(utf8CharAt(s, 12), 0u);
}

struct CasePair {
  uint32_t lower, upper;
};

const CasePair kCasePairs[] = {
    {'a', 'A'},       {'z', 'Z'},       {0xE9, 0xC9},     {0xE0, 0xC0},     {0xFE, 0xDE},
    {0xFF, 0x178},    {0x101, 0x100},   {0x142, 0x141},   {0x17E, 0x17D},   {0x151, 0x150},
    {0x219, 0x218},   {0x21B, 0x21A},   {0x1CE, 0x1CD},   {0x1C6, 0x1C4},   {0x3B1, 0x391},
    {0x3C9, 0x3A9},   {0x3AC, 0x386},   {0x3CE, 0x38F},   {0x3CA, 0x3AA},   {0x430, 0x410},
    {0x44F, 0x42F},   {0x451, 0x401},   {0x491, 0x490},   {0x4D1, 0x4D0},   {0x4CF, 0x4C0},
    {0x1EA1, 0x1EA0}, {0x1E03, 0x1E02},
};

// Each pair must map both ways, and a letter already in the target case must stay unchanged.
TEST(Text, CaseChangesPairUpAcrossScripts) {
  for (const auto& p : kCasePairs) {
    EXPECT_EQ(upperChar(p.lower), p.upper) << std::hex << p.lower;
    EXPECT_EQ(lowerChar(p.upper), p.lower) << std::hex << p.upper;
    EXPECT_EQ(upperChar(p.upper), p.upper) << std::hex << p.upper;
    EXPECT_EQ(lowerChar(p.lower), p.lower) << std::hex << p.lower;
  }
}

TEST(Text, CaseChangesThatGoOneWayOrNowhere) {
  EXPECT_EQ(upperChar(0xDF), 0xDFu);    // sharp s has no single capital
  EXPECT_EQ(lowerChar(0x1E9E), 0xDFu);  // but the capital lowers to it
  EXPECT_EQ(upperChar(0x3C2), 0x3A3u);  // final sigma
  EXPECT_EQ(lowerChar(0x3A3), 0x3C3u);
  // 0x131 raises to plain 'I', but 'I' lowers to 'i', so this mapping works only one way. 0x130
  // also lowers to 'i'.
  EXPECT_EQ(upperChar(0x131), static_cast<uint32_t>('I'));
  EXPECT_EQ(lowerChar('I'), static_cast<uint32_t>('i'));
  EXPECT_EQ(lowerChar(0x130), static_cast<uint32_t>('i'));
  EXPECT_EQ(upperChar(0x1C5), 0x1C4u);  // title-case digraph
  EXPECT_EQ(lowerChar(0x1C5), 0x1C6u);
  // None of these has a case partner, so both directions leave them unchanged.
  for (uint32_t c : {0xD7u, 0xF7u, 0xB5u, static_cast<uint32_t>('5'), static_cast<uint32_t>('_'), 0x138u, 0x4E2Du}) {
    EXPECT_EQ(upperChar(c), c) << std::hex << c;
    EXPECT_EQ(lowerChar(c), c) << std::hex << c;
  }
}

TEST(Text, WholeStringCase) {
  EXPECT_EQ(toUpper("selectLetter 1"), "SELECTLETTER 1");
  EXPECT_EQ(toLower("Data/Sound/WIN.OGG"), "data/sound/win.ogg");
  EXPECT_EQ(toUpper("\xC3\xA9t\xC3\xA9 \xD0\xB4\xD0\xB0"), "\xC3\x89T\xC3\x89 \xD0\x94\xD0\x90");
  // Each character lowers as lowerChar does, so the last capital takes the same form it would take
  // mid-word.
  EXPECT_EQ(toLower("\xCE\x9A\xCE\x91\xCE\xA3"), "\xCE\xBA\xCE\xB1\xCF\x83");
  // A malformed byte is its own character and comes out as valid UTF-8.
  EXPECT_EQ(toUpper("caf\xE9"), "CAF\xC3\x89");
}

TEST(Text, Latin1CodecsRoundTripEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // Every byte 0 to 255 becomes one code point, so 256 bytes give 256 characters, and converting
  // back restores them exactly.
  const std::string utf8 = latin1ToUtf8(all);
  EXPECT_EQ(utf8Length(utf8), 256u);
  EXPECT_EQ(utf8ToLatin1(utf8), all);
  EXPECT_EQ(latin1ToUtf8(bytesOf("\xE9t\xE9")), "\xC3\xA9t\xC3\xA9");
  // Each code point above 0xFF becomes a single '?', whatever its encoded length.
  EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC 5 \xF0\x9F\x98\x80"), "? 5 ?");
}

struct BomCase {
  const char* what;
  std::string bytes;
  std::string text;
};

// No mark means Latin-1. EF BB BF means UTF-8 with the mark removed and malformed bytes kept as
// themselves. FF FE and FE FF mean UTF-16 little- and big-endian, with pairs of surrogates joined
// and unpaired ones replaced. An odd last byte is dropped and CR LF is kept. Only two bytes of the
// UTF-8 mark count as no mark.
const BomCase kBom[] = {
    {"no mark: one byte per character", "caf\xE9", "caf\xC3\xA9"},
    {"no mark: UTF-8 bytes are taken as bytes", "\xC3\xA9", "\xC3\x83\xC2\xA9"},
    {"UTF-8 mark", "\xEF\xBB\xBF" "caf\xC3\xA9", "caf\xC3\xA9"},
    {"UTF-8 mark, malformed rest", "\xEF\xBB\xBF" "a\xFF", "a\xC3\xBF"},
    {"UTF-8 mark only", "\xEF\xBB\xBF", ""},
    {"UTF-16LE", std::string("\xFF\xFE" "A\0\xE9\0\xAC\x20", 8), "A\xC3\xA9\xE2\x82\xAC"},
    {"UTF-16BE", std::string("\xFE\xFF\0A\0\xE9\x20\xAC", 8), "A\xC3\xA9\xE2\x82\xAC"},
    {"UTF-16LE surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
    {"UTF-16BE surrogate pair", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "\xF0\x9F\x98\x80"},
    {"lone high surrogate", std::string("\xFF\xFE\x3D\xD8" "A\0", 6), "\xEF\xBF\xBD" "A"},
    {"lone low surrogate", std::string("\xFF\xFE\x00\xDE", 4), "\xEF\xBF\xBD"},
    {"high surrogate at the end", std::string("\xFF\xFE\x3D\xD8", 4), "\xEF\xBF\xBD"},
    {"odd last byte dropped", std::string("\xFF\xFE" "A\0B", 5), "A"},
    {"lines kept", std::string("\xFF\xFE" "a\0\r\0\n\0", 8), "a\r\n"},
    {"empty", "", ""},
    {"half a mark", "\xEF\xBB", "\xC3\xAF\xC2\xBB"},
};

TEST(Text, DecodeTextFollowsTheByteOrderMark) {
  for (const auto& c : kBom) EXPECT_EQ(decodeText(bytesOf(c.bytes)), c.text) << c.what;
}

}  // namespace
