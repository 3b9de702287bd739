// Stand-in until start-up and resources land: the orderly end of the program.
#pragma once

// Writes the clean-exit marker, stops the audio, shows the pointer and ends
// the program with ExitStatus. Never returns.
[[noreturn]] void Shutdown();
// Everything Shutdown does before the program ends (for the tests).
void ShutdownWork();
