#include "profiles/TWordHighScoreList.h"

std::shared_ptr<TWordHighScoreList> HighscoreList;
