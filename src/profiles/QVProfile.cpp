#include "profiles/QVProfile.h"

std::shared_ptr<QVProfile> currentProfile;

int QVProfile::Save() { return SaveFunction ? SaveFunction() : 0; }

int QVProfile::Load() { return LoadFunction ? LoadFunction() : 0; }
