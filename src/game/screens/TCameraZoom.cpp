#include "game/screens/TCameraZoom.h"

int TCameraZoom::Clear() {
  // STUB
  return 0;
}

float TCameraZoom::GetX(float) {
  // STUB
  return 0.0f;
}

float TCameraZoom::GetY(float) {
  // STUB
  return 0.0f;
}

int TCameraZoom::SetViewScale() {
  // STUB
  return 0;
}

int TCameraZoom::Drag(int, int) {
  // STUB
  return 0;
}

int TCameraZoom::Zoom(double, double, double) {
  // STUB
  return 0;
}
