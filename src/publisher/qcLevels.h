// Games made of numbered level files (001, 002 ... in one folder): the file
// of the next level, the number shown to the player, and the completed-levels
// file, a small ini (caller's name + ".ini") of one LEVEL=value line per
// level, the value "1" meaning completed.
#pragma once

#include <memory>
#include <string>

class TIniFile;

// The level after the current one (three digits at least), or the first
// level when the current is not a number, is 0 or less, is the last, or the
// next file does not exist.
std::string qcGetNextLevelFileName(const std::string& currentPath, const std::string& prefix,
                                   const std::string& extension, int lastLevel,
                                   const std::string& firstLevelName);
// The text without its leading "0" characters.
std::string qcTrimLeadingZeros(const std::string& text);
// The completed-levels file read (keys upper-cased, entries in file order,
// a key given twice kept twice) and at once written back whole; a missing
// file gives an empty object and is created. Bounds (here and in
// qcAddLevelAsCompleted): time and memory linear in the file.
std::shared_ptr<TIniFile> qcCreateCompletedIniFileObject(const std::string& name);
// Records the value for the level of the file: unchanged when the level
// already has it, else its old entries go and one entry is appended.
int qcAddLevelAsCompleted(const std::string& name, const std::string& levelPath,
                          const std::string& value);
