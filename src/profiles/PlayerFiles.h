// The current player's files in the profile folder: name + ".dat" (format
// marker, game in progress, category switches, statistics, score, round, end
// marker) and name + ".phr" (the phrases already played). Every number is a
// little-endian 32-bit int or float; text is one byte per character ending
// in CR LF.
#pragma once

#include <string>

class QVPlayerManager;

// 1 forces the next SaveProfile to write; 0 except around the end-of-game
// save and the free-mode screen's save.
extern int OverrideSaveShit;

// What LoadProfile last had to do about a damaged ".dat" (moved aside, the
// player started afresh), for the screen that loaded the player to show;
// that screen clears it. Empty when all was well.
extern std::string PlayerFileProblem;

// The profile's save hook: writes both files from currentProfile and, while a
// game runs, from the running game (RunningGame.h); skips writing when the
// ".dat" exists, OverrideSaveShit is 0 and no game runs or its score is 0.
// Always 1.
int SaveProfile();
// The profile's load hook: reads the ".dat" and ".phr" into currentProfile
// and, while a game runs, restores that game into it. A missing ".dat" is
// written afresh (0). 1 when read.
int LoadProfile();
// The player manager's extra delete hook; does nothing. 0.
int CustomDeleteProfile(QVPlayerManager& manager);

// A quote as stored: every CR LF becomes ";".
std::string QuoteToSemiColons(const std::string& quote);
// And back: every ";" becomes CR LF.
std::string QuoteFromSemiColons(const std::string& stored);
