// Stand-in until the round controller lands: the running game's state, as
// far as start-up and shutdown ask about it.
#pragma once

#include <memory>

class TGamePlay {
 public:
  static constexpr int stateNormal = 0;
  static constexpr int stateGuessing = 1;
  static constexpr int stateVictory = 2;
  static constexpr int stateTutorial = 3;
  static constexpr int stateVictoryBox = 4;
  static constexpr int stateGameOver = 5;
  static constexpr int stateVictoryMessage = 6;

  int state = stateNormal;

  virtual ~TGamePlay() = default;

  // 0 from the victory on (the victory and the game's end save the player
  // themselves), 1 otherwise.
  virtual int AllowSave();
};

// The running game; none on the title and menu screens.
extern std::shared_ptr<TGamePlay> gameplay;
