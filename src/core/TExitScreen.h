// The screen whose arrival ends the main loop; never loaded or started.
#pragma once

#include "core/TScreenBase.h"

class TExitScreen : public TScreenBase {};
