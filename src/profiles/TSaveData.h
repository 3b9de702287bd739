// A player's record of the current or last game: its statistics, the round
// state a continued game needs, and the phrases the player has already had.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TSaveData {
 public:
  int numPhrasesSolved = 0;
  int numWords = 0;
  int numPhrasesFailed = 0;
  std::string longestWord;
  std::string bestWord;
  float averageWordLength = 0.0f;
  int currentRound = 0;  // from 1
  int totalRounds = 0;   // 0: until a phrase is missed
  int triesLeft = 0;
  // 1 only while LoadProfile writes a missing player's first file: the save
  // then stores no game in progress.
  int savenew = 0;
  // Oldest first; shared with the record the next new game makes from this
  // one. None for a record made from none.
  std::shared_ptr<std::vector<std::string>> previousPhrases =
      std::make_shared<std::vector<std::string>>();
  // The saved game's score as last read from the player file; 0 for none.
  int currentScore = 0;

  virtual ~TSaveData() = default;

  // A fresh record sharing old's played-phrase list (none without old).
  static std::shared_ptr<TSaveData> Create(const std::shared_ptr<TSaveData>& old);
  // Drops the running game, reads the player file, and answers 1 when it
  // holds a game that can be continued.
  virtual int DoesProgressSaveExist();
  // showtutorial0 .. showtutorial5 for k = 0 .. 5; 1 for any other k.
  virtual int IsTutorialEnabled(int k);
};

using TSaveDataPtr = std::shared_ptr<TSaveData>;
