#include "game/round/RunningGameLink.h"

#include "game/boxes/TScoreBox.h"
#include "game/round/TGamePlay.h"
#include "profiles/RunningGame.h"

int InstallRunningGameLink() {
  RunningGame.Exists = [] { return gameplay ? 1 : 0; };
  RunningGame.Score = [] { return gameplay && gameplay->scorebox ? gameplay->scorebox->score : 0; };
  RunningGame.Capture = CaptureRunningGame;
  RunningGame.Restore = RestoreRunningGame;
  RunningGame.Drop = [] { gameplay = nullptr; };
  return 0;
}

TSavedGame CaptureRunningGame() {
  // STUB
  return TSavedGame{};
}

void RestoreRunningGame(const TSavedGame&) {
  // STUB
}
