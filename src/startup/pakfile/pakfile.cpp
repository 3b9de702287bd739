#include "startup/pakfile/pakfile.h"

void pakfileInit() {
  // Nothing to bring up: the archive code keeps no state of its own, and the
  // fonts made from its items open FreeType in the platform's font loader.
}
