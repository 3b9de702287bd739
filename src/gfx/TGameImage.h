// Stand-in until the sprites subsystem lands: a named picture, single or a
// strip of frames.
#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

class TGameImage {
 public:
  std::string name;  // file name without folder and extension, upper-cased
  platform::ImagePtr image;
  int w = 0, h = 0;
  float w2 = 0, h2 = 0;

  // 1: pictures are prepared for drawing as they load; 0 in this game.
  static int AutoPrecache;

  virtual ~TGameImage() = default;
  // flags -1: the default image flags. A missing file is fatal.
  static std::shared_ptr<TGameImage> Create(const std::string& file, int flags,
                                            int midHandle);
};
