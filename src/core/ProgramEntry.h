// The program entry: brings the units up, sets the framework's globals,
// creates the long-lived shared objects and screens, then runs start-up and
// the frame loop inside the one guard that catches every failure.
#pragma once

#include <exception>
#include <string>

// The exit status the program ends with: 0, or 1 once a failure was reported.
extern int ExitStatus;

// Steps before the guard: units, name tables, input arrays, globals, the
// shared objects and screens, the random seed.
void ProgramStartUp();
// The guarded part: GameInits, the frame timer, the frame loop; a failure
// goes to HandleGeneralError and then Shutdown. Never returns.
[[noreturn]] void ProgramRun();
// Closes the graphics, shows the pointer, alerts the message (a run-time
// error's prefixed with "(" + DebugInt + ") " while DebugInt is not 0) and
// writes the error log.
int HandleGeneralError(std::exception_ptr error);
// The text HandleGeneralError reports for a caught failure.
std::string GeneralErrorText(std::exception_ptr error);
