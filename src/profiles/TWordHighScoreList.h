// The ten best game scores with the players' names, best first, kept in the
// profile folder as "word.hsdat": per entry the name's bytes, a 0 byte and
// the score as a little-endian int32.
#pragma once

#include <memory>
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
  // The file's entries, or the ten defaults when there is no file.
  virtual int Load();
  virtual int Save();
  // Appends the ten defaults and saves.
  virtual int CreateDefault();
  // count entries "Empty" with score 0, saved.
  virtual int Zero(int count);
  // The place 1..10 the score would take; 0 beyond the tenth.
  virtual int GetPosition(int score);
};

extern std::shared_ptr<TWordHighScoreList> HighscoreList;
