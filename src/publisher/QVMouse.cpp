/*
 * Turns the framework pointer's raw button states into QVMouse's per-tick counters.
 * UpdateMouseClicksAt counts held ticks for each button, treats Control with the left button as
 * right, opens and closes the double-click window, and clears the drag state on release. The
 * readers LeftClick, RightClick, DoubleClick and Drag report that state, and Drag also records the
 * drag's start. The window is timed in milliseconds from the platform clock.
 */
#include "publisher/QVMouse.h"

#include <cstdlib>

#include "core/Input.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "platform/System.h"

std::shared_ptr<QVMouse> kmouse;

namespace {
constexpr int kLeftControl = 162;
constexpr int kRightControl = 163;
}  // namespace

int QVMouse::LeftClick() { return MBL; }

int QVMouse::RightClick() { return MBR; }

int QVMouse::DoubleClick() { return MBLDC; }

int QVMouse::Drag() {
  if (IsDragging != 0) return 1;
  if (LeftClick() > 0 && DragStartX == -1) {
    DragStartX = x;
    DragStartY = y;
    return 0;
  }
  // A drag needs the button held past the press tick and a distance of |dx| + |dy| over
  // DraggingPixels, e.g. a start of 100,100 and a pointer at 103,102 give 5, more than 4.
  if (LeftClick() >= 2 && std::abs(DragStartX - x) + std::abs(DragStartY - y) > DraggingPixels) {
    IsDragging = 1;
    return 1;
  }
  return 0;
}

int QVMouse::UpdateMouseClicks() { return UpdateMouseClicksAt(int(platform::millisecs())); }

int QVMouse::UpdateMouseClicksAt(int now) {
  const TPointer& mouse = *Game->Mouse;
  x = mouse.x;
  y = mouse.y;

  // A pause, a suspension or a blocking load takes nothing off the window.
  int gap = now - _milliCounter;
  // A gap over a second counts as none, e.g. 1500 ms between updates takes 0 off the window.
  if (gap > 1000) gap = 0;
  _milliCounter = now;

  const bool control = KeyDown(kLeftControl) != 0 || KeyDown(kRightControl) != 0;
  if (mouse.b2 != 0 || (mouse.b1 != 0 && control)) {
    ++MBR;
  } else {
    MBR = 0;
  }
  if (mouse.b1 != 0 && !control) {
    ++MBL;
  } else {
    MBL = 0;
    DragStartX = -1;
    DragStartY = -1;
    IsDragging = 0;
  }

  // Only on the press tick: a second press strictly inside the square of half-size
  // DoubleClickSquare around the first, while the window is open, is a double click and closes the
  // window, so a third press starts a new one.
  if (MBL == 1) {
    const bool inSquare = x > DoubleClickX - DoubleClickSquare &&
                          x < DoubleClickX + DoubleClickSquare &&
                          y > DoubleClickY - DoubleClickSquare &&
                          y < DoubleClickY + DoubleClickSquare;
    if (DoubleClickCounter > 0 && inSquare) {
      MBLDC = 1;
      DoubleClickCounter = 0;
    } else {
      MBLDC = 0;
      DoubleClickX = x;
      DoubleClickY = y;
      DoubleClickCounter = DoubleClickTime;
    }
  } else {
    MBLDC = 0;
  }
  if (DoubleClickCounter > 0) DoubleClickCounter -= float(gap);
  return 0;
}
