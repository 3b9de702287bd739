// TSprite: creation, placement, bounds and drawing.
#include "gfx/TSprite.h"

#include <cmath>

#include "gfx/CoreServices.h"
#include "platform/Draw.h"
#include "platform/Text.h"

TSpritePtr TSprite::Create(TGameImagePtr img, float px, float py) {
  auto sprite = std::make_shared<TSprite>();
  sprite->SetImage(std::move(img));
  sprite->x = px;
  sprite->y = py;
  return sprite;
}

TSpritePtr TSprite::CreateFromFile(const std::string& file, float px, float py, int centre,
                                   int flags) {
  // The name gets ImagePath in front and .png after, so "ship" loads ImagePath + "ship.png".
  auto img = TGameImage::Create(Game->ImagePath + file + ".png", flags, 1);
  auto sprite = Create(img, px, py);
  // Centring here moves only the position and leaves the image handle as it is, unlike Centre.
  if (centre != 0) {
    sprite->x = float(ScreenWidth / 2);
    sprite->y = float(ScreenHeight / 2);
  }
  return sprite;
}

int TSprite::SetImage(TGameImagePtr img) {
  image = std::move(img);
  GetSize();
  return 0;
}

int TSprite::GetSize() {
  // A null image leaves the previous sizes in place.
  if (!image) return 0;
  w = image->w;
  h = image->h;
  w2 = image->w2;
  h2 = image->h2;
  return 0;
}

int TSprite::SetName(const std::string& newName) {
  name = platform::toUpper(newName);
  return 0;
}

int TSprite::SetPosition(float px, float py) {
  x = px;
  y = py;
  return 0;
}

int TSprite::SetScaleXY(float sx, float sy) {
  ScaleX = sx;
  // A zero sy means a uniform scale, so SetScaleXY(2, 0) scales by 2 in both directions.
  ScaleY = sy == 0 ? sx : sy;
  return 0;
}

int TSprite::SetShadow(int on, float sx, float sy, float alpha) {
  Shadow = on;
  ShadowX = sx;
  ShadowY = sy;
  ShadowAlpha = alpha;
  return 0;
}

float TSprite::Width() { return float(w) * ScaleX; }
float TSprite::Height() { return float(h) * ScaleY; }

int TSprite::Centre() {
  if (image) image->MidHandle(1);
  x = float(ScreenWidth / 2);
  y = float(ScreenHeight / 2);
  return 0;
}

int TSprite::CentreX(int py) {
  if (image) image->MidHandle(1);
  x = float(ScreenWidth / 2);
  y = float(py);
  return 0;
}

int TSprite::BoundsCheck() {
  // Keeps the half-size inside the screen: with w2 16 on a screen 640 wide, x stays within 16 to
  // 624.
  if (x < w2)
    x = w2;
  else if (x > ScreenWidth - w2)
    x = ScreenWidth - w2;
  if (y < h2)
    y = h2;
  else if (y > ScreenHeight - h2)
    y = ScreenHeight - h2;
  return 0;
}

int TSprite::OutOfBounds() {
  // A mid-handled sprite is out once its centre lies more than half a size past an edge. Otherwise
  // x and y are taken as the top-left corner, so the sprite is out when x < -w or x > ScreenWidth.
  if (image && image->midhandled == 1) {
    if (x < -w2 || x > ScreenWidth + w2 || y < -h2 || y > ScreenHeight + h2) return 1;
  } else {
    if (x < -w || x > ScreenWidth || y < -h || y > ScreenHeight) return 1;
  }
  return 0;
}

int TSprite::ClearRotation() {
  Rotation = 0;
  return 0;
}

int TSprite::ClearScale() {
  ScaleX = ScaleY = 1.0f;
  return 0;
}

int TSprite::ClearTransformations() {
  ClearScale();
  ClearRotation();
  return 0;
}

int TSprite::Init() { return 0; }

// While AnimCounter is positive the frame comes from GetAnimFrame; otherwise the fixed ImageFrame
// is used.
int TSprite::FrameToDraw() { return AnimCounter > 0 ? GetAnimFrame() : ImageFrame; }

const TGameImagePtr& TSprite::PictureToDraw() const {
  return AlternativeImage ? AlternativeImage : image;
}

int TSprite::Draw() {
  DoDraw();
  // The glow is an extra light-blended pass over the sprite, at Glow intensity in white.
  if (GlowMode > 0) DrawLight(Glow, 1, 1, 1, nullptr);
  return 0;
}

int TSprite::DoDraw() {
  if (visible == 0) return 0;
  // Scale, rotation, alpha and colour set here are reset after the draw. The colour is reset only
  // when the sprite has one, and alpha only when UseAlpha is 1.
  platform::setScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
  platform::setRotation(Rotation);
  if (UseAlpha == 1) platform::setAlpha(Alpha);
  if (Color) Color->ApplyNoAlpha();
  if (RoundCoords == 1)
    DrawRounded();
  else
    DrawNormal();
  platform::setScale(1, 1);
  platform::setRotation(0);
  if (UseAlpha == 1) platform::setAlpha(1);
  if (Color) platform::setColor(255, 255, 255);
  return 0;
}

int TSprite::DrawNormal() {
  int f = FrameToDraw();
  TGameImagePtr pic = PictureToDraw();
  // The shadow goes first so it lies under the picture; DrawShadow checks for a missing image
  // itself.
  DrawShadow(pic, f, 0);
  if (!pic || !pic->image) return 0;
  if (UseOffset == 1)
    platform::drawImage(*pic->image, x + offx, y + offy, f);
  else
    platform::drawImage(*pic->image, x, y, f);
  return 0;
}

int TSprite::DrawRounded() {
  int f = FrameToDraw();
  TGameImagePtr pic = PictureToDraw();
  DrawShadow(pic, f, 0);
  if (!pic || !pic->image) return 0;
  // floor(v + 0.5) rounds to the nearest pixel with halves going up: 3.5 becomes 4 and -3.5
  // becomes -3.
  if (UseOffset == 1)
    platform::drawImage(*pic->image, std::floor(x + offx + 0.5f),
                        std::floor(y + offy + 0.5f), f);
  else
    platform::drawImage(*pic->image, std::floor(x + 0.5f), std::floor(y + 0.5f), f);
  return 0;
}

int TSprite::DrawShadow(const TGameImagePtr& img, int frameNo, int scrolled) {
  if (Shadow == 0) return 0;
  int r, g, b;
  // The current colour is saved so it can be put back afterwards, unless the sprite has its own
  // Color.
  platform::getColor(r, g, b);
  platform::setColor(0, 0, 0);
  // Shadow opacity scales with the sprite's: ShadowAlpha 0.5 with Alpha 0.6 gives 0.3.
  platform::setAlpha(ShadowAlpha * Alpha);
  float sx = x + ShadowX, sy = y + ShadowY;
  if (UseOffset == 1) {
    sx += offx;
    sy += offy;
  }
  if (scrolled != 0) {
    sx -= Game->ScrollX;
    sy -= Game->ScrollY;
  }
  if (img && img->image) platform::drawImage(*img->image, sx, sy, frameNo);
  if (Color)
    Color->ApplyNoAlpha();
  else
    platform::setColor(r, g, b);
  // Alpha is left at the sprite's Alpha, not at the value in force before the shadow.
  platform::setAlpha(Alpha);
  return 0;
}

int TSprite::DrawLight(float intensity, float r, float g, float b,
                       TGameImagePtr lightImage) {
  if (visible == 0) return 0;
  platform::setBlend(platform::Blend::Light);
  float k = intensity * 255.0f;
  // Each channel is intensity × 255 × its factor: intensity 0.5 with r 1 gives int(127.5), which
  // is 127.
  platform::setColor(int(k * r), int(k * g), int(k * b));
  // The pass draws lightImage in place of the sprite's picture. A null lightImage leaves
  // AlternativeImage empty, so PictureToDraw falls back to the sprite's own image.
  AlternativeImage = std::move(lightImage);
  DoDraw();
  AlternativeImage = nullptr;
  platform::setBlend(platform::Blend::Alpha);
  platform::setColor(255, 255, 255);
  return 1;
}

// Unlike DoDraw, this skips the visibility check, colour and rounding, and subtracts the game
// scroll from the position.
int TSprite::DrawWithOffset() {
  platform::setScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
  platform::setRotation(Rotation);
  if (UseAlpha == 1) platform::setAlpha(Alpha);
  int f = FrameToDraw();
  TGameImagePtr pic = PictureToDraw();
  // The shadow gets the same scroll shift as the picture through scrolled = 1.
  DrawShadow(pic, f, 1);
  if (pic && pic->image) {
    float px = x - Game->ScrollX, py = y - Game->ScrollY;
    if (UseOffset == 1) {
      px += offx;
      py += offy;
    }
    platform::drawImage(*pic->image, px, py, f);
  }
  platform::setScale(1, 1);
  platform::setRotation(0);
  if (UseAlpha == 1) platform::setAlpha(1);
  return 0;
}
