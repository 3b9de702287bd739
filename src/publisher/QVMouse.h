// Stand-in until the publisher layer lands: the per-tick mouse state the
// boards read (presses held in ticks, Ctrl-click as a right click, double
// click).
#pragma once

#include <memory>

class QVMouse {
 public:
  int MBL = 0, MBR = 0, MBLDC = 0;
  int x = 0, y = 0;
  float DoubleClickTime = 500.0f;
  double DoubleClickCounter = 0;
  int DoubleClickX = -1, DoubleClickY = -1;
  int DoubleClickSquare = 30;
  int DraggingPixels = 4;
  int DragStartX = -1, DragStartY = -1;
  int IsDragging = 0;

  virtual ~QVMouse() = default;
  virtual int UpdateMouseClicks();
};

extern std::shared_ptr<QVMouse> kmouse;
