// A named picture of the drawing layer, single or a strip of equal frames,
// with its size, half size and whether its handle sits at its centre.
#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

class TGameImage {
 public:
  std::string name;
  platform::ImagePtr image;
  int w = 0, h = 0;
  float w2 = 0, h2 = 0;
  int midhandled = 0;
  int tag = 0;

  // When non-zero every load makes the frames ready at once.
  static int AutoPrecache;

  virtual ~TGameImage() = default;

  virtual int CalcRAM();
  virtual int CalcVRAM();
  static std::shared_ptr<TGameImage> Create(const std::string& path, int flags,
                                            int midHandle);
  static std::shared_ptr<TGameImage> CreateAuto(const std::string& path, int cellWidth,
                                                int cellHeight, int firstCell,
                                                int cellCount, int flags, int midHandle);
  // Wraps an image already in memory; the name is kept as given.
  static std::shared_ptr<TGameImage> CreateFromImage(platform::ImagePtr image,
                                                     const std::string& name,
                                                     int midHandle);
  virtual int Draw(float x, float y);
  virtual int GetSize();
  virtual int Load(const std::string& path, int flags, int midHandle);
  virtual int LoadAnim(const std::string& path, int cellWidth, int cellHeight,
                       int firstCell, int cellCount, int flags, int midHandle);
  virtual int MidHandle(int flag);
  virtual int Precache();
};

using TGameImagePtr = std::shared_ptr<TGameImage>;
