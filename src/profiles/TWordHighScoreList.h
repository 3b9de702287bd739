// Stand-in until profiles and scores land: the word high-score table.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TWordHighScoreList {
 public:
  std::vector<std::string> Entries;
  std::string filepath;
  int MaxNameLength = 10;

  virtual ~TWordHighScoreList() = default;
};

extern std::shared_ptr<TWordHighScoreList> HighscoreList;
