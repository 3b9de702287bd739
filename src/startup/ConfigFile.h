// The game's own settings beside the framework's: the config file
// ("config.ini" in the writable folder) and the values it keeps.
#pragma once

#include <memory>
#include <string>

class TIniFile;

// The config file; its FileName is set when start-up reads it.
extern std::shared_ptr<TIniFile> ConfigIni;
// 1 once start-up has read (and so written) the config file; only then is it
// saved again.
extern int ConfigIniLoaded;

// The values, with their defaults until the file is read.
extern int ShowTimer;
extern int CurrentBackground;  // 0: the backgrounds take turns; 1..5: that one only
extern int showtutorial0, showtutorial1, showtutorial2, showtutorial3, showtutorial4,
    showtutorial5;
extern int FirstRun;

// Empties ConfigIni and adds the nine keys with the current values.
int ConfigIniFill();
// Copies the values held by ConfigIni into the globals; a "BACKGROUND"
// outside 0..5 reads as 0.
int ConfigIniExtract();
// ConfigIniFill, then the file rewritten with the current values.
int ConfigIniUpdate();
// Start-up's reading: names the file (folder + "config"), fills it with the
// defaults, loads it (which always writes it back) and extracts the values.
int ConfigIniStart(const std::string& folder);
