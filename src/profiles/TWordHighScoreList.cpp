/*
 * Keeps the word high-score table in memory and in its file. Create names the file, Load reads it
 * or falls back to the saved defaults, Insert places a score and trims the table to ten, and Save
 * writes the whole table. The free functions turn entries into bytes, and bytes back into entries,
 * through a memory stream, one name and one int per entry.
 */
#include "profiles/TWordHighScoreList.h"

#include <algorithm>
#include <optional>

#include "core/TGame.h"
#include "core/THighScoreList.h"
#include "gfx/TGameText.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "util/ccErrors.h"

std::shared_ptr<TWordHighScoreList> HighscoreList;

int TWordHighScoreList::Create(const std::string& name, int maxNameLength) {
  Entries.clear();
  filepath = Game->ProfilePath + name + ".hsdat";
  MaxNameLength = maxNameLength;
  return 0;
}

int TWordHighScoreList::Add(const std::string& name, int score) {
  auto entry = std::make_shared<TWordHighScore>();
  entry->name = name;
  entry->score = score;
  Entries.push_back(std::move(entry));
  return 0;
}

int TWordHighScoreList::Insert(const std::string& name, int score) {
  // Equal scores stay ahead of the new one.
  const auto at = std::find_if(Entries.begin(), Entries.end(),
                               [score](const TWordHighScorePtr& e) { return e->score < score; });
  // find_if stops at the first lower score. Reaching the end of a full table means every entry
  // scores at least as much, so nothing changes; with a last score of 10, a new 10 is refused and
  // 11 takes tenth place.
  if (at == Entries.end() && int(Entries.size()) == numPositions) return 0;
  const auto place = at - Entries.begin();
  Add(name, score);
  // Add appends at the end, and the rotation moves that entry to its place, pushing the later
  // entries down by one.
  std::rotate(Entries.begin() + place, Entries.end() - 1, Entries.end());
  while (int(Entries.size()) > numPositions) Entries.pop_back();
  return 1;
}

int TWordHighScoreList::GetPosition(int score) {
  int place = 1;
  for (const TWordHighScorePtr& entry : Entries) {
    if (entry->score < score) break;
    ++place;
  }
  // Ties count ahead, as in Insert: with 200, 170, 150, 130, a score of 150 gets place 4. A short
  // table can give one past its size.
  return place > numPositions ? 0 : place;
}

int TWordHighScoreList::Load() {
  Entries.clear();
  std::optional<std::vector<uint8_t>> bytes = platform::readFile(filepath);
  // A missing file, or one that ends inside an entry, leaves an empty table that the defaults then
  // fill and write back.
  if (!bytes || ReadWordHighScores(*bytes, Entries) == 0) {
    Entries.clear();
    return CreateDefault();
  }
  return 0;
}

int TWordHighScoreList::Save() {
  if (!platform::writeFileAtomic(filepath, WriteWordHighScores(Entries)))
    ccRunTimeError(GameText->FindString("Failed Save File") + filepath, 1);
  return 0;
}

int TWordHighScoreList::CreateDefault() {
  static constexpr int scores[numPositions] = {200, 170, 150, 130, 110, 90, 70, 50, 30, 10};
  for (int i = 0; i < numPositions; ++i)
    Add(GameText->FindString("Highscore Name " + std::to_string(i + 1)), scores[i]);
  return Save();
}

int TWordHighScoreList::Zero(int count) {
  Entries.clear();
  for (int i = 0; i < count; ++i) Add("Empty", 0);
  return Save();
}

std::vector<uint8_t> WriteWordHighScores(const std::vector<TWordHighScorePtr>& entries) {
  auto out = platform::openMemoryStream();
  for (const TWordHighScorePtr& entry : entries) {
    WriteHighScoreName(*out, entry->name);
    out->writeInt(entry->score);
  }
  return out->bytes();
}

int ReadWordHighScores(std::span<const uint8_t> bytes, std::vector<TWordHighScorePtr>& entries) {
  auto in = platform::openMemoryStream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  std::vector<TWordHighScorePtr> read;
  // Whole entries are read until the stream ends. A name or score that is cut short fails the
  // whole read.
  while (!in->eof()) {
    auto entry = std::make_shared<TWordHighScore>();
    const bool named = ReadHighScoreName(*in, entry->name);
    entry->score = in->readInt();
    if (!named || !in->good()) return 0;
    read.push_back(std::move(entry));
  }
  // Entries are appended only once everything has been read, so a failed read leaves them
  // untouched.
  entries.insert(entries.end(), read.begin(), read.end());
  return 1;
}
