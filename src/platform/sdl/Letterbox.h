// Where the game's picture lies in a window or full-screen drawable: scaled
// as large as fits with its proportions kept, centred, bars around it.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform::detail {

struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;  // top-left based, in the target's pixels
};

inline Letterbox letterbox(int pictureW, int pictureH, int targetW, int targetH) {
  Letterbox box;
  if (pictureW <= 0 || pictureH <= 0 || targetW <= 0 || targetH <= 0) return box;
  const double scale = std::min(double(targetW) / pictureW, double(targetH) / pictureH);
  box.w = std::max(1, int(std::lround(pictureW * scale)));
  box.h = std::max(1, int(std::lround(pictureH * scale)));
  box.x = (targetW - box.w) / 2;
  box.y = (targetH - box.h) / 2;
  return box;
}

// A point of the target (window coordinates) in picture coordinates; points
// on the bars lie outside the picture.
inline void targetToPicture(const Letterbox& box, int pictureW, int pictureH, double tx,
                            double ty, double& px, double& py) {
  if (box.w <= 0 || box.h <= 0) {
    px = tx;
    py = ty;
    return;
  }
  px = (tx - box.x) * pictureW / box.w;
  py = (ty - box.y) * pictureH / box.h;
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
