// The folders the game reads from and writes to.
#pragma once

#include <string>

namespace platform {

// The folder holding the running program, with a trailing slash.
std::string executableDir();
std::string executablePath();
// The per-user data folder: $XDG_DATA_HOME, else ~/.local/share (no slash).
std::string userDataDir();
// The shared data folder, /var/games (no slash).
std::string sharedDataDir();

// Tests point these elsewhere; an empty string restores the default.
void overrideExecutableDir(const std::string& dir);
void overrideUserDataDir(const std::string& dir);
void overrideSharedDataDir(const std::string& dir);

}  // namespace platform
