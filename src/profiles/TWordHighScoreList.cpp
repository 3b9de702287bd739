#include "profiles/TWordHighScoreList.h"

#include "core/TGame.h"

std::shared_ptr<TWordHighScoreList> HighscoreList;

int TWordHighScoreList::Create(const std::string& name, int maxNameLength) {
  // STUB (stand-in: names the file only)
  filepath = Game->ProfilePath + name + ".hsdat";
  MaxNameLength = maxNameLength;
  return 0;
}

int TWordHighScoreList::Add(const std::string&, int) {
  // STUB
  return 0;
}

int TWordHighScoreList::Insert(const std::string&, int) {
  // STUB
  return 0;
}

int TWordHighScoreList::Load() {
  // STUB (stand-in: reads nothing, the table stays empty)
  return 0;
}

int TWordHighScoreList::Save() {
  // STUB
  return 0;
}

int TWordHighScoreList::CreateDefault() {
  // STUB
  return 0;
}

int TWordHighScoreList::Zero(int) {
  // STUB
  return 0;
}

int TWordHighScoreList::GetPosition(int) {
  // STUB
  return 0;
}
