#include "publisher/QVMouse.h"

#include <cstdlib>

#include "core/Input.h"
#include "core/TGame.h"
#include "gui/TMousePointer.h"
#include "platform/System.h"

std::shared_ptr<QVMouse> kmouse;

int QVMouse::UpdateMouseClicks() {
  x = Game->Mouse->x;
  y = Game->Mouse->y;
  bool control = KeyDown(162) != 0 || KeyDown(163) != 0;
  MBL = (Game->Mouse->b1 != 0 && !control) ? MBL + 1 : 0;
  MBR = (Game->Mouse->b2 != 0 || (Game->Mouse->b1 != 0 && control)) ? MBR + 1 : 0;
  MBLDC = 0;
  if (MBL == 1) {
    double now = double(platform::millisecs());
    if (now - DoubleClickCounter <= DoubleClickTime && std::abs(x - DoubleClickX) <= DoubleClickSquare &&
        std::abs(y - DoubleClickY) <= DoubleClickSquare)
      MBLDC = 1;
    DoubleClickCounter = now;
    DoubleClickX = x;
    DoubleClickY = y;
  }
  return 0;
}
