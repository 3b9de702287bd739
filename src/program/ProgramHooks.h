// Every hook by which a lower layer reaches a higher one, installed in one
// place: start-up's steps that belong to the players, the round and the
// screens; the publisher's way to end the program; the dictionary's loading
// step.
#pragma once

// Called by ProgramStartUp once the shared objects exist.
void InstallProgramHooks();
