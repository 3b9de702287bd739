// The framework's drawable: one picture at a floating-point position with
// tint, drop shadow, animation frames, scale, rotation, alpha and an additive
// glow pass. Base of buttons, sliders, particles, game objects and explosions.
// Every operation is virtual, also when the sprite calls its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/TDrawable.h"
#include "gfx/TGameImage.h"
#include "gfx/TSineCounter.h"

class TColor;
class TSprite;

using TSpritePtr = std::shared_ptr<TSprite>;
// Called with the sprite when its animation stops or wraps.
using TSpriteHook = std::function<int(TSprite&)>;

// Derives from enable_shared_from_this, so shared_from_this works only while a shared_ptr owns the
// sprite; copy construction and assignment are deleted.
class TSprite : public std::enable_shared_from_this<TSprite>, public TDrawable {
 public:
  std::string name;
  int active = 0;
  int visible = 1;
  float x = 0, y = 0;
  float offx = 0, offy = 0;
  int UseOffset = 0;
  // Velocity per unit of Delta: Move adds it to x and y, and MoveOriginalCoords adds it to ox and
  // oy. Each then adds gravity times Delta to it.
  float dx = 0, dy = 0;
  // Step rates for MoveLeft, MoveRight, MoveUp and MoveDown, each of which calls BoundsCheck after
  // its step.
  float xspeed = 0, yspeed = 0;
  // MoveForward turns this into dx = sin(Rotation) * speed and dy = -cos(Rotation) * speed, so at
  // Rotation 0 the sprite moves with y falling.
  float speed = 0;
  float xgravity = 0, ygravity = 0;
  int w = 0, h = 0;
  float w2 = 0, h2 = 0;
  TGameImagePtr image;
  int RoundCoords = 0;
  int ImageFrame = 0;
  std::shared_ptr<TColor> Color;
  int Shadow = 0;
  float ShadowX = 3.0f, ShadowY = 3.0f;
  float ShadowAlpha = 0.5f;
  int frame = 0;
  int FramesTotal = 1;
  // Runs between 0 and AnimLength; ManageAnim moves it by Delta each tick and GetAnimFrame maps it
  // to frame.
  float AnimCounter = 0;
  int AnimLength = 1000;
  // The counter counts up when AnimCounterDir is 1 and AnimReverse is 0, or when AnimCounterDir is
  // not 1 and AnimReverse is set; otherwise it counts down.
  int AnimCounterDir = 0;
  int AnimReverse = 0;
  int PingPong = 0;
  float FrameLength = 0;
  int Loop = 1;
  // A positive count stops a looping animation on the wrap that brings the count to 0, so 2 allows
  // two wraps; 0 or less loops without end.
  int LoopCount = 0;
  float ScaleX = 1.0f, ScaleY = 1.0f;
  float BaseScaleX = 1.0f, BaseScaleY = 1.0f;
  float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
  // ManageScale adds the speeds to ScaleX and ScaleY while this is above 0; SetupScale loads it
  // with the length.
  float ScaleCounter = 0;
  int ScaleLength = 1000;
  float Rotation = 0;
  float RotationSpeed = 1.0f;
  // Counts down a timed rotation. With RotationLoop at 1 the rotation spins without end, wrapped
  // into 0..360.
  float RotationCounter = 0;
  int RotationLength = 1000;
  int RotationLoop = 0;
  int UseAlpha = 1;
  float Alpha = 1.0f;
  // ManageGlow acts on two modes only: mode 2 fades Glow to 0 at GlowSpeed, and mode 3 makes Glow
  // follow GlowCounter between GlowMin and GlowMax.
  int GlowMode = 0;
  float Glow = 0;
  float GlowSpeed = 0;
  float GlowMin = 0, GlowMax = 1.0f;
  // SetGlow keeps this at GlowMax - GlowMin; changing GlowMin or GlowMax directly leaves it
  // unchanged.
  float GlowRange = 1.0f;
  std::shared_ptr<TSineCounter> GlowCounter = std::make_shared<TSineCounter>();
  TGameImagePtr AlternativeImage;
  std::shared_ptr<TSineCounter> MiscSineCounter;
  float cx = 0, cy = 0;
  // Its return value is ignored. It is not called on a ping-pong turn or on the pass that ends a
  // counted loop.
  TSpriteHook AnimStoppedFunction;
  // Kept position: MoveOriginalCoords moves it, and ScaleOriginalCoords sets x and y from it.
  float ox = 0, oy = 0;
  TSpritePtr AttachedSprite;
  // At 1, Kill also kills the attached sprite; the link is dropped either way.
  int KillAttachedSprite = 1;

  TSprite() = default;
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;
  virtual ~TSprite() = default;

  virtual int AnimBoundsCheckLower();
  virtual int AnimBoundsCheckUpper();
  virtual int BoundsCheck();
  virtual int Centre();
  virtual int CentreX(int y);
  virtual int ClearRotation();
  virtual int ClearScale();
  virtual int ClearTransformations();
  static TSpritePtr Create(TGameImagePtr image, float x, float y);
  static TSpritePtr CreateFromFile(const std::string& name, float x, float y, int centre,
                                   int flags);
  virtual int DoDraw();
  virtual int Draw();
  // Answers 1 when drawn, 0 when hidden.
  virtual int DrawLight(float intensity, float r, float g, float b,
                        TGameImagePtr lightImage);
  virtual int DrawNormal();
  virtual int DrawRounded();
  virtual int DrawShadow(const TGameImagePtr& img, int frameNo, int scrolled);
  virtual int DrawWithOffset();
  virtual int GetAnimFrame();
  virtual int GetSize();
  virtual float Height();
  virtual int Init();
  virtual int Kill();
  virtual int ManageAnim();
  virtual int ManageGlow();
  virtual int ManageRotation();
  virtual int ManageScale();
  virtual int Move();
  virtual int MoveAttachedSprite();
  virtual int MoveDown();
  virtual int MoveForward();
  virtual int MoveLeft();
  virtual int MoveOriginalCoords();
  virtual int MoveRight();
  virtual int MoveUp();
  virtual int OutOfBounds();
  virtual int RandomiseAnimPos();
  virtual int ScaleOriginalCoords();
  virtual int SetGlow(int mode, float glow, float speed, float min, float max);
  virtual int SetImage(TGameImagePtr img);
  virtual int SetName(const std::string& newName);
  virtual int SetPosition(float px, float py);
  virtual int SetScaleXY(float sx, float sy);
  virtual int SetShadow(int on, float sx, float sy, float alpha);
  virtual int SetupAnim(int frames, int ms, int dir, int reverse, int randomise,
                        int pingPong, int loop);
  virtual int SetupRotation(float rotationSpeed, int ms, int loop, int randomStart);
  virtual int SetupScale(float xs, float ys, int ms);
  virtual int Stop();
  virtual int StopAnim();
  virtual int StoreCentreCoords();
  virtual int StoreOriginalCoords();
  virtual float Width();

 protected:
  // The frame and picture that the drawing operations draw.
  int FrameToDraw();
  const TGameImagePtr& PictureToDraw() const;
};
