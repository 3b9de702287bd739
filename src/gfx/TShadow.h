// Stand-in until the sprites subsystem lands: the offset and opacity of a
// drop shadow.
#pragma once

#include <memory>

class TShadow {
 public:
  float X = 1.0f;
  float Y = 1.0f;
  float Alpha = 0.5f;

  virtual ~TShadow() = default;
  static std::shared_ptr<TShadow> Create(float x, float y, float alpha);
  // Black at the shadow's alpha.
  virtual int Apply();
  // White at alpha 1.
  virtual int Restore();
};
