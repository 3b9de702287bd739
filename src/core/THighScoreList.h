// Stand-in until profiles and scores land: the framework's high-score list.
#pragma once

#include <string>
#include <vector>

class THighScoreList {
 public:
  std::vector<std::string> Entries;
  std::string filepath;
  int MaxNameLength = 10;

  virtual ~THighScoreList() = default;
};
