// Start-up: from the bare objects the program entry made to the title
// screen, through the writable folder, the settings, the text table, the
// archive, the fonts, the config file, the graphics, the splash, the data and
// the dictionary.
#pragma once

#include <memory>
#include <string>

#include "startup/ConfigFile.h"

// Game->DataPrefix + "data/resources/": the archive, the phrases and the
// loose resource files.
extern std::string ResourcesPath;

// Runs once, before the main loop; a failure unwinds to the entry's guard.
int GameInits();
