#include "startup/pakfile/pakfile.h"

void pakfileInit() {
  // Nothing to bring up until the pak reader lands.
}
