/*
 * Builds a shared zoom step, copying the point, the amount and the kind into their fields.
 */
#include "game/screens/TZoomDirection.h"

std::shared_ptr<TZoomDirection> TZoomDirection::Create(float x, float y, float zoomAmount,
                                                       int zoomType) {
  auto zoom = std::make_shared<TZoomDirection>();
  zoom->X = x;
  zoom->Y = y;
  zoom->ZoomAmount = zoomAmount;
  zoom->ZoomType = zoomType;
  return zoom;
}
