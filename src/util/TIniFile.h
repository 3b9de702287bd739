// The framework's settings file: KEY=value lines with upper-case keys, kept
// in memory in the order the keys were registered and stored as UTF-8.
#pragma once

#include <string>
#include <vector>

struct TIniLine {
  std::string Name;   // always upper-cased
  std::string Value;  // as added or read, never trimmed
};

class TIniFile {
 public:
  // The file's path without ".ini"; set by the owner before Load or Save.
  std::string FileName;
  std::vector<TIniLine> Lines;

  virtual ~TIniFile() = default;

  void Clear() { Lines.clear(); }
  int Count() const { return int(Lines.size()); }
  std::vector<TIniLine>::iterator begin() { return Lines.begin(); }
  std::vector<TIniLine>::iterator end() { return Lines.end(); }
  std::vector<TIniLine>::const_iterator begin() const { return Lines.begin(); }
  std::vector<TIniLine>::const_iterator end() const { return Lines.end(); }

  virtual int Add(const std::string& name, const std::string& value);
  // Writes every entry (whole file or nothing). A failure raises
  // "(" + DebugInt + ") Failed to save the file: " + the stream name.
  // A FileName that is empty is never saved.
  virtual int Save();
  // Takes the values of the registered keys from the file, then Save.
  // Bounds: time and memory linear in the file (each line is matched
  // against the registered keys, a fixed few); a file cut shorter while it
  // is read ends where it ends.
  virtual int Load();
};
