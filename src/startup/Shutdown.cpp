#include "startup/Shutdown.h"

#include "core/ProgramEntry.h"
#include "core/TGame.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "util/ccErrors.h"

void ShutdownWork() {
  // Saving the current player and the config file come with their
  // subsystems.
  TGame::MakeGoodExit();
  if (Game) Game->Kill();
  platform::showPointer();
}

void Shutdown() {
  ShutdownWork();
  platform::shutdown();
  ccEndProgram(ExitStatus);
}
