// The text table: every text the game shows, read from "gametext.txt" in
// the text folder and found by key, case ignored.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class TGameText : public std::map<std::string, std::vector<std::string>> {
 public:
  virtual ~TGameText() = default;

  static std::shared_ptr<TGameText> Create(const std::string& file);
  // Empties the table and loads the file from the game's text folder.
  // Bounds: time and memory linear in the file.
  virtual int Read(const std::string& file);
  // The entry's lines; none for a missing key.
  virtual std::vector<std::string> Find(const std::string& key);
  // The lines joined with "\r\n"; empty for a missing key.
  virtual std::string FindString(const std::string& key);
};

extern std::shared_ptr<TGameText> GameText;

// The text table's entry; empty while there is no table (tests, benchmarks)
// or for a missing key.
std::string GameTextString(const std::string& key);
