/*
 * Holds the shared game hooks; unset hooks answer 0.
 */
#include "profiles/RunningGame.h"

TRunningGame RunningGame;

int TRunningGame::IsRunning() const { return Exists ? Exists() : 0; }

int TRunningGame::EarnedScore() const { return Score ? Score() : 0; }
