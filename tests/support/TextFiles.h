// Reading and writing a whole test file as one string.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/Files.h"

namespace testsupport {

// The file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
  auto bytes = platform::readFile(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Writes the file whole, making its folder first.
inline void WriteText(const std::string& path, const std::string& text) {
  platform::createDir(platform::extractDir(path), true);
  ASSERT_TRUE(platform::writeFileAtomic(path, text)) << path;
}

}  // namespace testsupport
