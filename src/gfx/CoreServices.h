// What sprites, images, text and effects use of the game core and the helper
// library, in one place: the application object and its paths, Delta, the
// picture size, the checked loaders, the text-shadow globals and TColor.
#pragma once

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/ccInput.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"
#include "util/ccMaths.h"
#include "util/ccSections.h"
#include "util/ccStrings.h"
#include "util/ccText.h"
