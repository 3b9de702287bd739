// One entry of the framework's high-score list.
#pragma once

#include <memory>
#include <string>

class THighScore {
 public:
  std::string name;
  int score = 0;
  int level = 0;

  virtual ~THighScore() = default;
};

using THighScorePtr = std::shared_ptr<THighScore>;
