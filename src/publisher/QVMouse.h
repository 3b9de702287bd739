// The per-tick click state the boards, screens and publisher widgets read:
// how many logic ticks each button has been held (1 = pressed on this tick),
// a double click and a drag. A Control-click counts as a right click. The one
// instance, kmouse, is updated once per logic tick by the game object, before
// the current screen's Logic, so every reader in a tick sees the same facts.
#pragma once

#include <memory>

class QVMouse {
 public:
  int MBL = 0;    // ticks the left button has been held without Control
  int MBR = 0;    // ticks the right button (or Control + left) has been held
  int MBLDC = 0;  // 1 on the press tick that completes a double click
  int x = 0;
  int y = 0;
  float DoubleClickTime = 500.0f;  // ms
  float DoubleClickCounter = 0;    // ms left in the open double-click window
  int DoubleClickX = -1;
  int DoubleClickY = -1;
  int DoubleClickSquare = 30;  // half-size of the square the second press must hit
  int _milliCounter = 0;       // the clock at the previous update
  int DraggingPixels = 4;
  int DragStartX = -1;
  int DragStartY = -1;
  int IsDragging = 0;

  virtual ~QVMouse() = default;

  virtual int LeftClick();
  virtual int RightClick();
  virtual int DoubleClick();
  // 1 while the current left hold is a drag; records the start point itself,
  // so a caller that wants drags calls it every tick while it cares.
  virtual int Drag();
  // Once per logic tick, by the game object only.
  virtual int UpdateMouseClicks();
  // The update with the clock reading `now` (ms).
  int UpdateMouseClicksAt(int now);
};

extern std::shared_ptr<QVMouse> kmouse;
