// The ten best game scores with the players' names, best first, kept in the
// profile folder as "word.hsdat": per entry the name's bytes, a 0 byte and
// the score as a little-endian int32.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "profiles/TWordHighScore.h"

class TWordHighScoreList {
 public:
  static constexpr int numPositions = 10;

  // The table, best first.
  std::vector<TWordHighScorePtr> Entries;
  std::string filepath;
  int MaxNameLength = 10;

  virtual ~TWordHighScoreList() = default;

  // Empties the table; its file is the profile folder + name + ".hsdat".
  virtual int Create(const std::string& name, int maxNameLength);
  // Appends, unordered and unbounded.
  virtual int Add(const std::string& name, int score);
  // Puts the entry before the first lower score and keeps numPositions
  // entries; 0 when the table is full and the score does not reach it.
  virtual int Insert(const std::string& name, int score);
  // The file's entries; the ten defaults (also written) when there is no
  // file or it ends inside an entry.
  virtual int Load();
  // Writes the whole table, whole or not at all; a failure is fatal.
  virtual int Save();
  // Appends the ten defaults and saves.
  virtual int CreateDefault();
  // count entries "Empty" with score 0, saved.
  virtual int Zero(int count);
  // The place 1..10 the score would take; 0 beyond the tenth.
  virtual int GetPosition(int score);
};

extern std::shared_ptr<TWordHighScoreList> HighscoreList;

// The table's file as bytes, and back: 0 (entries untouched) when the bytes
// end inside an entry, else 1 with every entry appended, however many.
std::vector<uint8_t> WriteWordHighScores(const std::vector<TWordHighScorePtr>& entries);
int ReadWordHighScores(std::span<const uint8_t> bytes, std::vector<TWordHighScorePtr>& entries);
