#include "profiles/QVProfile.h"

std::shared_ptr<QVProfile> currentProfile;

std::shared_ptr<QVProfile> QVProfile::Create(const std::string& name) {
  auto profile = std::make_shared<QVProfile>();
  profile->Name = name;
  profile->savedata = TSaveData::Create(nullptr);
  return profile;
}

int QVProfile::Save() {
  // STUB (stand-in: answers the hook's result)
  return SaveFunction ? SaveFunction() : 0;
}

int QVProfile::Load() {
  // STUB (stand-in)
  return LoadFunction ? LoadFunction() : 0;
}
