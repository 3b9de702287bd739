// The program entry. It reads no command line and no environment; it ends
// inside Shutdown.
#include "core/ProgramEntry.h"
#include "platform/Platform.h"

int main() {
  platform::init(platform::Backend::Sdl);
  ProgramStartUp();
  ProgramRun();
}
