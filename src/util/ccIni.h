// Ini-style lines: splitting KEY=value, reading or rewriting one key in a
// text file, writing one line to a stream.
#pragma once

#include <string>

#include "platform/Stream.h"

// The line without a UTF-8 byte-order mark at its start: an editor may put
// one before a file's first key, which is no part of the key.
std::string ccIniSkipByteOrderMark(const std::string& line);
std::string ccIniFirstString(const std::string& line);
std::string ccIniLastString(const std::string& line);
// Text files of KEY=value lines are read and written as UTF-8.
// The value of the first line whose key matches (keys compared upper-cased);
// "" when there is none or the file cannot be read.
std::string ccReadIniLine(const std::string& path, const std::string& key);
// Copies sourcePath to destPath (whole or not at all), replacing the value of
// every line whose key matches. 1 when done, 0 when the source cannot be
// read or the destination not written.
int ccWriteIniLine(const std::string& sourcePath, const std::string& destPath,
                   const std::string& key, const std::string& value);
int ccWriteIniNumber(platform::Stream& stream, const std::string& key, int number);
int ccWriteIniString(platform::Stream& stream, const std::string& key,
                     const std::string& text);
