// Stand-in until profiles and scores land: the framework's player profile.
#pragma once

class TProfile {
 public:
  virtual ~TProfile() = default;
  // Writes the profile's file.
  virtual int Save() { return 0; }
};
