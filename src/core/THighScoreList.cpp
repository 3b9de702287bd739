/*
 * Keeps a list of high-score entries and stores it in one file, the path given to Create plus
 * ".dat". Each entry is stored as its name ended by a zero byte, then score and level as two ints.
 * Load parses entries until the data ends, and Save writes them all in order. A missing or
 * cut-short file is replaced by ten default entries, which are saved at once.
 */
#include "core/THighScoreList.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "util/ccErrors.h"

void WriteHighScoreName(platform::Stream& out, const std::string& name) {
  out.writeString(name);
  out.writeByte(0);
}

// Answers false when the data ends before the zero byte, leaving name as it was; the bytes are
// read as Latin-1.
bool ReadHighScoreName(platform::Stream& in, std::string& name) {
  std::string raw;
  for (int b = in.readByte(); in.good(); b = in.readByte()) {
    if (b == 0) {
      name = platform::latin1ToUtf8(raw);
      return true;
    }
    raw += static_cast<char>(b);
  }
  return false;
}

int THighScoreList::Create(const std::string& path, int maxNameLength) {
  Entries.clear();
  filepath = path + ".dat";
  MaxNameLength = maxNameLength;
  return 0;
}

int THighScoreList::Add(const std::string& name, int score, int level) {
  auto entry = std::make_shared<THighScore>();
  entry->name = name;
  entry->score = score;
  entry->level = level;
  Entries.push_back(std::move(entry));
  return 0;
}

int THighScoreList::Insert(const std::string& name, int score, int level) {
  // The new entry goes before the first one scoring no more than it: in 900, 500, 100, another 500
  // lands at index 1, above the old 500. When none score lower, it goes last.
  const auto at = std::find_if(Entries.begin(), Entries.end(),
                               [score](const THighScorePtr& e) { return e->score <= score; });
  const auto place = at - Entries.begin();
  Add(name, score, level);
  std::rotate(Entries.begin() + place, Entries.end() - 1, Entries.end());
  return 0;
}

int THighScoreList::Load() {
  Entries.clear();
  std::optional<std::vector<uint8_t>> bytes = platform::readFile(filepath);
  if (!bytes) return CreateDefault();
  auto in = platform::openMemoryStream(std::move(*bytes));
  while (!in->eof()) {
    std::string name;
    const bool named = ReadHighScoreName(*in, name);
    const int score = in->readInt();
    const int level = in->readInt();
    if (!named || !in->good()) {
      // An entry cut short: the file is not to be trusted.
      Entries.clear();
      return CreateDefault();
    }
    Add(name, score, level);
  }
  return 0;
}

int THighScoreList::Save() {
  auto out = platform::openMemoryStream();
  for (const THighScorePtr& entry : Entries) {
    WriteHighScoreName(*out, entry->name);
    out->writeInt(entry->score);
    out->writeInt(entry->level);
  }
  if (!platform::writeFileAtomic(filepath, out->bytes()))
    ccRunTimeError("Failed to save file " + filepath, 1);
  return 0;
}

int THighScoreList::CreateDefault() {
  static const std::array<const char*, 10> names = {"Alex",   "Blair", "Casey",  "Devon", "Emery",
                                                    "Finley", "Gray",  "Harper", "Indy",  "Jules"};
  // Scores fall by 1000 and levels by 1, so the fourth entry gets 7000 and level 7.
  for (int i = 0; i < 10; ++i) Add(names[size_t(i)], 10000 - 1000 * i, 10 - i);
  return Save();
}

int THighScoreList::Zero(int count) {
  Entries.clear();
  // A count of 0 or less saves an empty list.
  for (int i = 0; i < count; ++i) Add("Empty", 0, 0);
  return Save();
}
