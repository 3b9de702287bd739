/*
 * Creates profiles run by save and load hooks, and holds the current player.
 */
#include "profiles/QVProfile.h"

std::shared_ptr<QVProfile> currentProfile;

std::shared_ptr<QVProfile> QVProfile::Create(const std::string& name) {
  auto profile = std::make_shared<QVProfile>();
  profile->Init(name);
  profile->savedata = TSaveData::Create(nullptr);
  return profile;
}

int QVProfile::Save() {
  if (SaveFunction) SaveFunction();
  return 0;
}

int QVProfile::Load() {
  // Cleared before loading, so a reloaded player is written again.
  Deleted = 0;
  return LoadFunction ? LoadFunction() : 0;
}
