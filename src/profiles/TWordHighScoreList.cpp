#include "profiles/TWordHighScoreList.h"

#include "core/TGame.h"

std::shared_ptr<TWordHighScoreList> HighscoreList;

int TWordHighScoreList::Create(const std::string& name, int maxNameLength) {
  filepath = Game->ProfilePath + name + ".hsdat";
  MaxNameLength = maxNameLength;
  return 0;
}

int TWordHighScoreList::Load() { return 0; }
