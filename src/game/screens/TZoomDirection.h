// A zoom step of the camera: a point, an amount and a kind.
#pragma once

#include <memory>

class TZoomDirection {
 public:
  float X = 0.0f;
  float Y = 0.0f;
  float ZoomAmount = 0.0f;
  int ZoomType = 0;

  virtual ~TZoomDirection() = default;

  static std::shared_ptr<TZoomDirection> Create(float x, float y, float zoomAmount,
                                                int zoomType);
};
