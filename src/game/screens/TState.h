// The flags the pieces of the play screen share.
#pragma once

#include <memory>

class TState {
 public:
  int stateFinished = 0;
  int disableButtons = 0;
  int hasJustMadeSelection = 0;
  int showVictoryParticles = 0;
  int IncreaseMusicAgain = 0;

  virtual ~TState() = default;

  // Clears the first three; the victory-particle and music flags stay.
  virtual int ClearAll();
  virtual int StartFinished();
  virtual int StopFinished();
};

extern std::shared_ptr<TState> states;
