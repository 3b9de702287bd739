// Stand-in until profiles and scores land: a player's statistics, game in
// progress and played phrases.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TSaveData {
 public:
  int numPhrasesSolved = 0, numWords = 0, numPhrasesFailed = 0;
  std::string longestWord, bestWord;
  float averageWordLength = 0;
  int currentRound = 0, totalRounds = 0, triesLeft = 0, savenew = 0;
  std::shared_ptr<std::vector<std::string>> previousPhrases =
      std::make_shared<std::vector<std::string>>();
  int currentScore = 0;

  virtual ~TSaveData() = default;
};
