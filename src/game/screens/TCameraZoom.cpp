/*
 * A pannable, zoomable view over a 1024 x 768 world. Drag moves both the origin and the target,
 * and Zoom moves only the target. SetViewScale copies the target into the origin and scale that
 * GetX and GetY read, and sets the drawing scale.
 */
#include "game/screens/TCameraZoom.h"

#include "platform/Draw.h"

int TCameraZoom::Clear() {
  GW = 1024;
  GH = 768;
  GHW = float(GW) / 2.0f;
  GHH = float(GH) / 2.0f;
  Viewscale = 1.0f;
  WorldViewOriginX = GHW;
  WorldViewOriginY = GHH;
  ZoomTargetX = GHW;
  ZoomTargetY = GHH;
  ZoomTargetScale = 1.0f;
  ZoomFactor = 1.25f;
  ZoomMAX = 30.0f;
  ZoomMin = 0.5f;
  return 0;
}

// World to screen: with the origin at 600 and the scale at 2, world x 600 maps to (600 + 512 -
// 600) * 2 = 1024.
float TCameraZoom::GetX(float x) { return (x + GHW - WorldViewOriginX) * Viewscale; }

float TCameraZoom::GetY(float y) { return (y + GHH - WorldViewOriginY) * Viewscale; }

int TCameraZoom::SetViewScale() {
  WorldViewOriginX = ZoomTargetX;
  WorldViewOriginY = ZoomTargetY;
  Viewscale = ZoomTargetScale;
  platform::setScale(Viewscale, Viewscale);
  return 0;
}

int TCameraZoom::Drag(int x, int y) {
  // Pointer motion in screen pixels divided by the scale gives world units, so 10 px at scale 2
  // moves the view by 5.
  const float dx = float(x - MSX) / Viewscale;
  const float dy = float(y - MSY) / Viewscale;
  WorldViewOriginX -= dx;
  ZoomTargetX -= dx;
  WorldViewOriginY -= dy;
  ZoomTargetY -= dy;
  MSX = x;
  MSY = y;
  // Only the origin is tested; the target goes along with it.
  if (WorldViewOriginX < 0) {
    WorldViewOriginX = ZoomTargetX = 0;
  } else if (WorldViewOriginX > float(GW)) {
    WorldViewOriginX = ZoomTargetX = float(GW);
  }
  if (WorldViewOriginY < 0) {
    WorldViewOriginY = ZoomTargetY = 0;
  } else if (WorldViewOriginY > float(GH)) {
    WorldViewOriginY = ZoomTargetY = float(GH);
  }
  return 0;
}

int TCameraZoom::Zoom(double x, double y, double factor) {
  // A factor of 0 would divide by zero below; it asks for no zoom at all.
  if (factor == 0.0) return 0;
  ZoomTargetScale = 1.0f;
  if (ZoomTargetScale >= ZoomMAX || ZoomTargetScale < ZoomMin) return 0;
  const double px = x / double(ZoomTargetScale);
  const double py = y / double(ZoomTargetScale);
  double h = 0.0;
  if (factor > 0) {
    if (double(ZoomTargetScale) * factor > double(ZoomMAX)) factor = 1.0;
    ZoomTargetScale = float(double(ZoomTargetScale) * factor);
    h = 1.0 - 1.0 / factor;
  } else {
    if (double(ZoomTargetScale) / factor < double(ZoomMin)) factor = 1.0;
    ZoomTargetScale = float(double(ZoomTargetScale) / factor);
    h = 1.0 - factor;
  }
  // The target moves away from the centre by h times the pointer point: factor 2 gives h = 0.5, so
  // x = 200 puts the target at 512 + 100 = 612.
  ZoomTargetX = float(double(GHW) + h * px);
  ZoomTargetY = float(double(GHH) + h * py);
  // The target is then kept inside the world on both axes.
  if (ZoomTargetX > float(GW)) ZoomTargetX = float(GW);
  if (ZoomTargetX < 0) ZoomTargetX = 0;
  if (ZoomTargetY > float(GH)) ZoomTargetY = float(GH);
  if (ZoomTargetY < 0) ZoomTargetY = 0;
  return 0;
}
