#include "gfx/TSprite.h"

#include "core/Globals.h"
#include "platform/Draw.h"

std::shared_ptr<TSprite> TSprite::Create(const std::shared_ptr<TGameImage>& image, float x,
                                         float y) {
  auto sprite = std::make_shared<TSprite>();
  sprite->image = image;
  sprite->x = x;
  sprite->y = y;
  return sprite;
}

int TSprite::Centre() {
  if (image && image->image) image->image->midHandle();
  x = float(ScreenWidth / 2);
  y = float(ScreenHeight / 2);
  return 0;
}

int TSprite::Draw() {
  if (image && image->image) platform::drawImage(*image->image, x, y, ImageFrame);
  return 0;
}
