// Stand-in until profiles and scores land: the word high-score table, named
// at start-up; its entries come with the real table.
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

  // The table's file is the profile folder + name + ".hsdat".
  virtual int Create(const std::string& name, int maxNameLength);
  // Nothing is read yet: the table stays empty.
  virtual int Load();
};

extern std::shared_ptr<TWordHighScoreList> HighscoreList;
