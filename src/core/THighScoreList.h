// The framework's high-score list: entries of name, score and level, best
// first, without a size limit, kept in the file the path given to Create
// names with ".dat" appended: per entry the name's bytes, a 0 byte, the
// score and the level as little-endian int32.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Stream;
}

class THighScore {
 public:
  std::string name;
  int score = 0;
  int level = 0;

  virtual ~THighScore() = default;
};

using THighScorePtr = std::shared_ptr<THighScore>;

class THighScoreList {
 public:
  std::vector<THighScorePtr> Entries;  // best first
  std::string filepath;
  int MaxNameLength = 10;  // kept for the callers; nothing reads it

  virtual ~THighScoreList() = default;

  // Empties the list; its file is path + ".dat", no folder put in front.
  virtual int Create(const std::string& path, int maxNameLength);
  virtual int Add(const std::string& name, int score, int level);
  // Before the first entry whose score is lower or equal: a new score goes
  // ahead of an equal one. Nothing is removed.
  virtual int Insert(const std::string& name, int score, int level);
  // The file's entries; the ten defaults (also written) when the file is
  // missing or ends inside an entry.
  virtual int Load();
  // Writes the whole list, whole or not at all; a failure is fatal.
  virtual int Save();
  // Appends the ten defaults and saves.
  virtual int CreateDefault();
  // count entries "Empty" with score and level 0, saved.
  virtual int Zero(int count);
};

// The name field of a high-score file: one byte per character (characters
// above 255 as '?'), then a 0 byte.
void WriteHighScoreName(platform::Stream& out, const std::string& name);
// Reads it back; false when the file ends before the 0 byte.
bool ReadHighScoreName(platform::Stream& in, std::string& name);
