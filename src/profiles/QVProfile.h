// The current player: the framework's profile with the game's save and load
// hooks and the player's save data.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/TProfile.h"
#include "profiles/TSaveData.h"

class QVProfile : public TProfile {
 public:
  // The hooks SaveProfile and LoadProfile; an unset hook is skipped.
  std::function<int()> SaveFunction;
  std::function<int()> LoadFunction;
  std::shared_ptr<TSaveData> savedata;
  // 1 once the player's ".dat" was deleted in the chooser while the player
  // was current: the player is not written again (not even at exit) until
  // loaded anew.
  int Deleted = 0;

  // Named (Name, the base name of the player's files), with the framework
  // profile's defaults and a fresh record without a played-phrase list; the
  // hooks stay unset.
  static std::shared_ptr<QVProfile> Create(const std::string& name);
  // Runs the save hook, dropping its answer: 0.
  int Save() override;
  // The load hook's answer; 0 while unset.
  int Load() override;
};

// The current player; none until the title screen settles one.
extern std::shared_ptr<QVProfile> currentProfile;
