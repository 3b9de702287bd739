// The one way the game ends: the player saved when allowed, the clean-exit
// marker, the audio released, the pointer given back, the welcome page after
// the first run and the config file written; then the program ends.
#pragma once

// The steps Shutdown has already run (a bit each); a Shutdown entered again,
// from inside one of its steps or after an error report, skips them. 0 at
// start.
extern int ShutdownStepsDone;

// Every step catches and logs its own failure; ends the program with
// ExitStatus. Never returns, never throws.
[[noreturn]] void Shutdown();
// Everything Shutdown does before the program ends.
void ShutdownWork();
