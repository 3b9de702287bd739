// What the player files need of the game being played. The game sits above
// the player files, so it installs these when its first round controller is
// made; while they are unset no game runs.
#pragma once

#include <functional>

#include "profiles/TSavedGame.h"

class TRunningGame {
 public:
  // 1 while a round controller exists.
  std::function<int()> Exists;
  // The points the game has earned: the score shown and those still
  // running up into it.
  std::function<int()> Score;
  // The game in progress, for writing; also leaves the phrase box's quote
  // with ";" for line breaks, as saved.
  std::function<TSavedGame()> Capture;
  // Puts a read game into the round controller: board, phrase, score.
  std::function<void(const TSavedGame&)> Restore;
  // Drops the round controller.
  std::function<void()> Drop;

  // Each answers as if no game ran while its hook is unset.
  int IsRunning() const;
  int EarnedScore() const;
};

extern TRunningGame RunningGame;
