// The game's sounds, found by upper-cased name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/TGameSound.h"

class TGameChannel;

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

// The sound on the next free channel of the game's pool, at volume 1 and pan
// 0: the channel used, or none (no sound, no pool yet, or no channel free).
std::shared_ptr<TGameChannel> PlayPooledSound(const std::shared_ptr<TGameSound>& sound);
// The bank's sound of that name, so; nothing while no bank exists (tests,
// benchmarks). A name the bank lacks is the bank's error.
std::shared_ptr<TGameChannel> PlayPooledSound(const std::string& name);
