// The program entry. It reads no command line and no environment. Everything
// runs inside ProgramRun's one guard (program/ProgramEntry.cpp): start-up,
// the main loop, and the shutdown that ends the program.
#include "platform/Platform.h"
#include "program/ProgramEntry.h"

int main() {
  platform::init(platform::Backend::Sdl);
  ProgramRun();
}
