/*
 * Loads a text file from the game's text folder into the key-to-lines map and looks entries up by
 * upper-cased key. Read takes the whole stream in 4096-byte blocks, decodes it, splits it into
 * lines and hands them to LoadTextSections.
 */
#include "gfx/TGameText.h"

#include <cstdint>

#include "gfx/CoreServices.h"
#include "platform/Text.h"

std::shared_ptr<TGameText> GameText;

std::shared_ptr<TGameText> TGameText::Create(const std::string& file) {
  auto table = std::make_shared<TGameText>();
  table->Read(file);
  return table;
}

int TGameText::Read(const std::string& file) {
  clear();
  // Because clear() ran first, a file that cannot be opened leaves the table empty.
  platform::StreamPtr stream = ccLoadFile(Game->TextPath + file);
  if (!stream) return 0;
  std::vector<uint8_t> bytes;
  uint8_t buffer[4096];
  for (;;) {
    size_t n = stream->read(buffer, sizeof buffer);
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  stream->close();
  LoadTextSections(ccSplitStringIntoLines(platform::decodeText(bytes)), *this);
  return 0;
}

std::vector<std::string> TGameText::Find(const std::string& key) {
  // Only the lookup key is upper-cased here.
  auto it = find(platform::toUpper(key));
  if (it == end()) return {};
  return it->second;
}

std::string TGameText::FindString(const std::string& key) {
  std::string out;
  std::vector<std::string> lines = Find(key);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The separator goes only between lines: {"A","B"} gives "A\r\nB", and a single line gets
    // none.
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

std::string GameTextString(const std::string& key) {
  return GameText ? GameText->FindString(key) : std::string();
}
