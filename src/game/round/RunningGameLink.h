// The game's side of the player files' RunningGame hooks: the running round
// controller (gameplay) copied into a saved-game record and back.
#pragma once

#include "profiles/TSavedGame.h"

// Sets the hooks of RunningGame to the functions below; the round
// controller's constructor calls it, so the hooks exist whenever a game
// can. Calling it again changes nothing.
int InstallRunningGameLink();
// The running game as the player file keeps it; also sets the phrase box's
// quoteWithSemiColons.
TSavedGame CaptureRunningGame();
// A saved game put into gameplay: the mode, a board of that mode's class
// (dealt, then given the saved letters and stars, nothing chosen), the
// phrase, its used letters and quote, the score and the round score.
void RestoreRunningGame(const TSavedGame& saved);
