// Where the game's picture lies in a window or full-screen drawable: scaled
// as large as fits with its proportions kept, centred, bars around it.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform::detail {

struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;  // top-left based, in the target's pixels
  int targetW = 0, targetH = 0;    // the whole target, bars included
};

inline Letterbox letterbox(int pictureW, int pictureH, int targetW, int targetH) {
  Letterbox box;
  if (pictureW <= 0 || pictureH <= 0 || targetW <= 0 || targetH <= 0) return box;
  box.targetW = targetW;
  box.targetH = targetH;
  const double scale = std::min(double(targetW) / pictureW, double(targetH) / pictureH);
  box.w = std::max(1, int(std::lround(pictureW * scale)));
  box.h = std::max(1, int(std::lround(pictureH * scale)));
  box.x = (targetW - box.w) / 2;
  box.y = (targetH - box.h) / 2;
  return box;
}

// A point of the target (window coordinates) in picture coordinates. A
// point on the bars is held at the picture's nearest edge, so the pointer
// the game draws stays in sight; a point off the target (the pointer has
// left the window) is not.
inline void targetToPicture(const Letterbox& box, int pictureW, int pictureH, double tx,
                            double ty, double& px, double& py) {
  if (box.w <= 0 || box.h <= 0) {
    px = tx;
    py = ty;
    return;
  }
  px = (tx - box.x) * pictureW / box.w;
  py = (ty - box.y) * pictureH / box.h;
  if (tx >= 0 && ty >= 0 && tx < box.targetW && ty < box.targetH) {
    // Half a pixel in from the far edges: the last whole pixel.
    px = std::clamp(px, 0.0, pictureW - 0.5);
    py = std::clamp(py, 0.0, pictureH - 0.5);
  }
}

inline void pictureToTarget(const Letterbox& box, int pictureW, int pictureH, double px,
                            double py, double& tx, double& ty) {
  if (box.w <= 0 || box.h <= 0) {
    tx = px;
    ty = py;
    return;
  }
  tx = box.x + px * box.w / pictureW;
  ty = box.y + py * box.h / pictureH;
}

}  // namespace platform::detail
