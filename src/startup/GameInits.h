// Stand-in until start-up and resources land: the framework part of the
// game's start-up, enough for the program to start, run and end.
#pragma once

#include <memory>
#include <string>

class TIniFile;

// The game's config file ("config" in the writable folder).
extern std::shared_ptr<TIniFile> ConfigIni;
// DataPrefix + "data/resources/".
extern std::string ResourcesPath;

// Makes Game, the writable folder, the settings, the audio and the graphics,
// runs LoadData and returns with the title screen current.
int GameInits();
