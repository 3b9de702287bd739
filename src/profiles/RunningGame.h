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
  // The score the round shows (without the points still running up).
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
  int ShownScore() const;
};

extern TRunningGame RunningGame;
