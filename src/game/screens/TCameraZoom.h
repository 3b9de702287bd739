// A view over a 1024 x 768 world that can be dragged and zoomed; no screen
// of the game uses it.
#pragma once

#include <cstdint>

class TCameraZoom {
 public:
  uint8_t Dragging = 0;
  int MSX = 0;  // the pointer at the previous Drag
  int MSY = 0;
  int MPosX = 0;
  int MPosY = 0;
  int DoubleClickTime = 0;
  int DoubleClickDelay = 300;  // ms
  int GW = 1024;  // the world's size
  int GH = 768;
  float GHW = 512.0f;  // half of it
  float GHH = 384.0f;
  float Viewscale = 1.0f;
  float WorldViewOriginX = 512.0f;  // the world point at the view's centre
  float WorldViewOriginY = 384.0f;
  float ZoomTargetX = 512.0f;  // what SetViewScale applies
  float ZoomTargetY = 384.0f;
  float ZoomTargetScale = 1.0f;
  float ZoomFactor = 1.25f;
  float ZoomMAX = 30.0f;
  float ZoomMin = 0.5f;

  virtual ~TCameraZoom() = default;

  virtual int Clear();
  // Screen x and y of a world point.
  virtual float GetX(float x);
  virtual float GetY(float y);
  // Applies the zoom target and sets the drawing scale.
  virtual int SetViewScale();
  virtual int Drag(int x, int y);
  virtual int Zoom(double x, double y, double factor);
};
