// The screen whose arrival ends the main loop; never loaded or started.
#pragma once

#include "core/TScreen.h"

class TExitScreen : public TScreen {};
