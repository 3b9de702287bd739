// One entry of the word high-score table.
#pragma once

#include <memory>
#include <string>

class TWordHighScore {
 public:
  std::string name;
  int score = 0;

  virtual ~TWordHighScore() = default;
};

using TWordHighScorePtr = std::shared_ptr<TWordHighScore>;
