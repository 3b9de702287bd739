#include "gfx/TGameImage.h"

#include "platform/Text.h"
#include "util/ccErrors.h"

int TGameImage::AutoPrecache = 0;

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& file, int flags,
                                               int midHandle) {
  auto picture = std::make_shared<TGameImage>();
  picture->image = ccLoadBitmap(file, flags);
  size_t slash = file.find_last_of('/');
  std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  size_t dot = base.find_last_of('.');
  picture->name = platform::toUpper(dot == std::string::npos ? base : base.substr(0, dot));
  picture->w = picture->image->width();
  picture->h = picture->image->height();
  picture->w2 = float(picture->w / 2);
  picture->h2 = float(picture->h / 2);
  if (midHandle != 0) {
    picture->image->midHandle();
  } else {
    picture->image->setHandle(0, 0);
  }
  return picture;
}
