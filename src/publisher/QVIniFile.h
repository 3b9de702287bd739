// The publisher's settings file: KEY=value lines kept in the order they were
// added and saved as FileName + ".ini" (UTF-8, CR LF). A caller first Adds
// every key with its default, then Loads: keys the file does not mention
// keep their defaults and lines whose key is not in the list are dropped.
// Unlike the framework's ini it can read its file out of the pak archive, a
// missing file is fatal, and it saves after a load only when asked to.
#pragma once

#include <string>
#include <vector>

#include "util/TIniFile.h"

class QVIniFile {
 public:
  std::vector<TIniLine> Lines;
  std::string FileName;  // path and name without ".ini"

  virtual ~QVIniFile() = default;

  std::vector<TIniLine>::iterator begin() { return Lines.begin(); }
  std::vector<TIniLine>::iterator end() { return Lines.end(); }
  int Count() const { return int(Lines.size()); }

  // Appends; a key added twice is kept twice.
  virtual int Add(const std::string& name, const std::string& value);
  // The whole list, written whole or not at all; a file that cannot be
  // written is fatal ("Failed to save file " + "utf8::" + path).
  virtual int Save();
  // Every entry whose name equals a line's upper-cased key takes its value;
  // later lines win. From the archive when fromArchive is not 0. A missing
  // file is fatal. With saveAfter not 0, Save. Bounds: time and memory
  // linear in the file.
  virtual int Load(int saveAfter, int fromArchive);
};
