// The game's sounds, found by upper-cased name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/TGameSound.h"

class TSoundBank {
 public:
  std::string Path;
  std::string Ext = ".wav";
  std::map<std::string, std::shared_ptr<TGameSound>> Items;

  virtual ~TSoundBank() = default;

  virtual int SetPath(const std::string& folder);
  // Path + file (Ext added when the file has none), stored under the
  // upper-cased file name, or the upper-cased key when one is given.
  virtual int Load(const std::string& file, float pitch, float volume,
                   const std::string& key, int flags);
  // A name not in the bank is fatal while ShowErrors is non-zero.
  virtual std::shared_ptr<TGameSound> Find(const std::string& name);
};

extern std::shared_ptr<TSoundBank> sounds;
