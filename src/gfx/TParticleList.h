// Stand-in until the sprites subsystem lands: particles moved and drawn
// together (this one holds none).
#pragma once

class TParticleList {
 public:
  virtual ~TParticleList() = default;
  virtual int Manage() { return 0; }
  virtual int Draw() { return 0; }
};
