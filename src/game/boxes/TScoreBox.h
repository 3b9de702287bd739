// The score, the round and the tries left at the top right of the play
// screen, and the scoring of words and phrases with the game's statistics.
#pragma once

#include <memory>
#include <string>

class TGlow;

class TScoreBox {
 public:
  int score = 0;       // shown
  int scoreadder = 0;  // awarded, still running into score
  int posx = 100;
  int posy = 100;
  std::shared_ptr<TGlow> TriesGlow;  // pulse of the tries line when few are left
  int roundScore = 0;  // awarded since the round began

  TScoreBox();
  virtual ~TScoreBox() = default;

  // score, scoreadder and roundScore to 0.
  virtual int Clear();
  // A word whose flight landed: its points and the statistics; a strong word
  // starts the "goodmatch" message (gameplay->goodMatchCounter = 420).
  virtual int SubmitWord(const std::string& word);
  // A finished phrase (solved 1, missed 0); a solved one brings 800 + 350
  // per try left.
  virtual int SubmitPhrase(int solved);
  // The points of a word; 0 for two characters or fewer.
  virtual int GetWordScore(const std::string& word);
  // Adds to scoreadder and roundScore.
  virtual int IncreaseScore(int points);
  // Runs scoreadder into score and pulses the tries line.
  virtual int Logic();
  virtual int Draw();
};

using TScoreBoxPtr = std::shared_ptr<TScoreBox>;
