// The offset and opacity of a drop shadow, for text and for pictures that
// their owner draws itself.
#pragma once

#include <memory>

class TShadow {
 public:
  float X = 1.0f;
  float Y = 1.0f;
  float Alpha = 0.5f;

  virtual ~TShadow() = default;

  static std::shared_ptr<TShadow> Create(float x, float y, float alpha);
  virtual int Init(float x, float y, float alpha);
  // Sets the offsets and opacity of every shadowed text drawn afterwards.
  virtual int ApplyToText();
  virtual int Copy(const TShadow& other);
  // Black at the shadow's alpha; Restore goes back to white at alpha 1 (it
  // brings back no earlier colour).
  virtual int Apply();
  virtual int Restore();
};
