/*
 * Reads a file of [TEXT] sections into the map and answers lookups by key, either as the entry's
 * lines or as one joined string.
 */
#include "publisher/QVGameText.h"

#include "core/TGame.h"
#include "platform/Text.h"
#include "publisher/qcStreams.h"
#include "util/ccSections.h"
#include "util/ccStrings.h"

std::shared_ptr<QVGameText> QVGameText::Create(const std::string& file, int fromArchive) {
  auto table = std::make_shared<QVGameText>();
  table->Read(file, fromArchive);
  return table;
}

int QVGameText::Read(const std::string& file, int fromArchive) {
  clear();
  // With fromArchive 0 the name is taken relative to the game's text folder; otherwise it is used
  // as given.
  const std::string path = fromArchive == 0 ? Game->TextPath + file : file;
  LoadTextSections(ccSplitStringIntoLines(qcLoadTextFile(path, fromArchive)), *this);
  return 0;
}

std::vector<std::string> QVGameText::Find(const std::string& key) {
  // The key is upper-cased before the lookup, so only entries stored under upper-case keys can
  // match.
  const auto it = find(platform::toUpper(key));
  return it == end() ? std::vector<std::string>{} : it->second;
}

std::string QVGameText::FindString(const std::string& key) {
  std::string out;
  const std::vector<std::string> lines = Find(key);
  for (size_t i = 0; i < lines.size(); ++i) {
    // CR LF goes only between lines: {"A","B"} gives "A\r\nB", and a one-line entry comes back
    // unchanged.
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}
