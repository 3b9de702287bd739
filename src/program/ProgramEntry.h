// The program: the one guard around start-up, the main loop and the
// shutdown, and the wiring that creates the application's shared objects and
// screens and installs the hooks the lower layers reach the higher ones by.
#pragma once

#include <exception>

// Steps before start-up proper: units, name tables, input arrays, globals,
// the shared objects and screens, the hooks, the random seed.
void ProgramStartUp();
// The whole program inside its one guard: ProgramStartUp, GameInits, the
// frame timer and the main loop, which ends in Shutdown. A failure anywhere
// goes to HandleGeneralError, then (once start-up reached GameInits) to the
// guarded Shutdown; the program ends with status 1. Never returns.
[[noreturn]] void ProgramRun();
// Closes the graphics, shows the pointer, alerts the message (a run-time
// error's prefixed with "(" + DebugInt + ") " while DebugInt is not 0; in the
// window system when it is up, else on standard error) and writes the error
// log. Sets ExitStatus to 1.
int HandleGeneralError(std::exception_ptr error);
