// Strings: std::string holding UTF-8 throughout. These helpers count
// characters (code points) from 1 where the game's text functions do, and
// convert to and from the one-byte-per-character files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Decoding never fails: a malformed byte is taken as the code point of that
// byte (as if the text were one byte per character).
std::vector<uint32_t> utf8Decode(const std::string& text);
std::string utf8Encode(const std::vector<uint32_t>& codePoints);
void utf8Append(std::string& out, uint32_t codePoint);
size_t utf8Length(const std::string& text);

// Characters from `start` (1-based), at most `count` (all when negative).
std::string utf8Mid(const std::string& text, int start, int count = -1);
std::string utf8Left(const std::string& text, int count);
std::string utf8Right(const std::string& text, int count);
// 1-based position of `what` in `text` from character `start`; 0 when absent.
int utf8Find(const std::string& text, const std::string& what, int start = 1);
uint32_t utf8CharAt(const std::string& text, int position);  // 1-based; 0 outside

// Case changes, character by character (Latin-1 and the common Latin,
// Greek and Cyrillic ranges).
uint32_t upperChar(uint32_t c);
uint32_t lowerChar(uint32_t c);
std::string toUpper(const std::string& text);
std::string toLower(const std::string& text);

// One byte per character. Code points above 255 become '?'.
std::string latin1ToUtf8(std::span<const uint8_t> bytes);
std::string latin1ToUtf8(const std::string& bytes);
std::string utf8ToLatin1(const std::string& text);

// Text files: a byte-order mark EF BB BF means UTF-8, FF FE UTF-16 little-
// endian, FE FF UTF-16 big-endian; without one each byte is one character.
std::string decodeText(std::span<const uint8_t> bytes);
// The same for files that are written as UTF-8: a byte-order mark still
// selects, but without one the bytes are UTF-8 (a malformed byte is taken
// as one character, as in utf8Decode).
std::string decodeUtf8Text(std::span<const uint8_t> bytes);

}  // namespace platform
