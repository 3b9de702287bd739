#include "gfx/TGameText.h"

#include <vector>

#include "core/TGame.h"
#include "platform/Text.h"
#include "util/ccErrors.h"
#include "util/ccSections.h"
#include "util/ccStrings.h"

std::shared_ptr<TGameText> GameText;

std::shared_ptr<TGameText> TGameText::Create(const std::string& file) {
  auto table = std::make_shared<TGameText>();
  table->Read(file);
  return table;
}

int TGameText::Read(const std::string& file) {
  Items.clear();
  auto stream = ccLoadFile(Game->TextPath + file);
  std::vector<uint8_t> bytes(size_t(stream->size() > 0 ? stream->size() : 0));
  if (!bytes.empty()) bytes.resize(stream->read(bytes.data(), bytes.size()));
  std::vector<std::string> lines = ccSplitStringIntoLines(platform::decodeText(bytes));
  int index = 0;
  while (index < int(lines.size())) {
    ccTestSectionHeader("TEXT", lines[size_t(index)]);
    ++index;
    std::vector<std::string> body = ccLoadSectionArrayFromArray(lines, index);
    if (body.empty()) continue;
    Items[platform::toUpper(body[0])] = std::vector<std::string>(body.begin() + 1, body.end());
  }
  return 0;
}

std::vector<std::string> TGameText::Find(const std::string& key) {
  auto it = Items.find(platform::toUpper(key));
  return it == Items.end() ? std::vector<std::string>() : it->second;
}

std::string TGameText::FindString(const std::string& key) {
  std::string text;
  std::vector<std::string> lines = Find(key);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}
