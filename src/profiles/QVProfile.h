// Stand-in until profiles and scores land: the current player, whose saving
// and loading are callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "profiles/TSaveData.h"

class QVProfile {
 public:
  std::string Name;
  std::shared_ptr<TSaveData> savedata;
  // Unset callbacks are skipped.
  std::function<int()> SaveFunction;
  std::function<int()> LoadFunction;

  virtual ~QVProfile() = default;

  virtual int Save();
  virtual int Load();
};

// The current player; none until one is chosen.
extern std::shared_ptr<QVProfile> currentProfile;
