#include "game/round/TGamePlay.h"

std::shared_ptr<TGamePlay> gameplay;

int TGamePlay::AllowSave() {
  return state == stateVictory || state == stateVictoryBox || state == stateGameOver ? 0 : 1;
}
