// TSprite: the per-tick operations (frame animation, glow, rotation, scale,
// motion, kept coordinates and the attached sprite).
#include <cmath>
#include <numbers>

#include "gfx/CoreServices.h"
#include "gfx/TSprite.h"
#include "platform/System.h"

namespace {
double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The animation frame for a counter; a length of 0 shows the first frame.
int animFrame(float counter, int length, int frames, int dir) {
  if (length <= 0 || frames <= 0) return 0;
  return ccCalcAnimFrame(counter, length, frames, dir);
}

// Counts one pass of a counted loop at either end of the animation; after the
// last pass the loop ends and the counter rests at `restAt`.
bool lastCountedPass(TSprite& sprite, float restAt) {
  if (sprite.LoopCount <= 0) return false;
  --sprite.LoopCount;
  if (sprite.LoopCount != 0) return false;
  sprite.Loop = 0;
  sprite.AnimCounter = restAt;
  return true;
}

// One tick of gravity on the velocity, for both kinds of motion.
void applyGravity(TSprite& sprite) {
  if (sprite.xgravity != 0) sprite.dx += sprite.xgravity * Delta;
  if (sprite.ygravity != 0) sprite.dy += sprite.ygravity * Delta;
}
}  // namespace

int TSprite::SetupAnim(int frames, int ms, int dir, int reverse, int randomise,
                       int pingPong, int loop) {
  frame = 0;
  FramesTotal = frames;
  // AnimLength is in whatever unit Game->CalcAnimLength returns, and AnimCounter moves by Delta
  // against it.
  AnimLength = int(Game->CalcAnimLength(ms));
  AnimCounterDir = dir;
  AnimReverse = reverse;
  PingPong = pingPong;
  // Example: AnimLength 1000 over 4 frames gives FrameLength 250, the step a ping-pong turn skips.
  FrameLength = FramesTotal > 0 ? float(AnimLength) / float(FramesTotal) : 0.0f;
  Loop = loop;
  if (randomise != 0) {
    RandomiseAnimPos();
  } else if (dir == 0) {
    // The counter starts at the end it moves away from: dir 0 without reverse counts down from
    // AnimLength, and with reverse counts up from 0.01.
    AnimCounter = reverse == 0 ? float(AnimLength) : 0.01f;
  } else {
    AnimCounter = reverse == 0 ? 0.0f : float(AnimLength);
  }
  return 0;
}

int TSprite::GetAnimFrame() {
  return animFrame(AnimCounter, AnimLength, FramesTotal, AnimCounterDir);
}

int TSprite::RandomiseAnimPos() {
  // Starts at a uniform point in 0.01..AnimLength; since AnimLength is an int, only a length of 0
  // or less falls back to 0.01.
  AnimCounter = AnimLength > 0.01f ? float(platform::rnd(0.01, double(AnimLength))) : 0.01f;
  return 0;
}

int TSprite::StopAnim() {
  // With FramesTotal at 1, ManageAnim returns at once, so frame keeps its last value until
  // SetupAnim runs again.
  AnimCounter = 0;
  FramesTotal = 1;
  return 0;
}

int TSprite::ManageAnim() {
  if (FramesTotal <= 1) return 0;
  bool up = (AnimCounterDir == 1 && AnimReverse == 0) ||
            (AnimCounterDir != 1 && AnimReverse != 0);
  int result;
  if (up) {
    AnimCounter += Delta;
    result = AnimBoundsCheckUpper();
  } else {
    AnimCounter -= Delta;
    result = AnimBoundsCheckLower();
  }
  // The frame is recomputed after the bounds check, so it is read from a counter already wrapped,
  // bounced or clamped.
  frame = GetAnimFrame();
  return result;
}

int TSprite::AnimBoundsCheckLower() {
  if (AnimCounter > 0) return 0;
  if (PingPong == 1) {
    // The overshoot reflected, plus one frame so the end frame is not doubled.
    AnimCounter = -AnimCounter + FrameLength;
    AnimReverse = 1;
    // Example: an overshoot to -30 with FrameLength 250 resumes at 280.
    if (AnimCounter == 0) AnimCounter = 0.01f;
    return 1;
  }
  if (Loop == 1) {
    if (lastCountedPass(*this, 0.01f)) return 1;
    // Wrap: with AnimLength 1000, an overshoot to -30 continues at 970.
    AnimCounter += float(AnimLength);
  } else {
    AnimCounter = 0.01f;
  }
  // Called on every wrap and on a non-looping stop, with the counter already corrected.
  if (AnimStoppedFunction) AnimStoppedFunction(*this);
  return 1;
}

int TSprite::AnimBoundsCheckUpper() {
  if (AnimCounter < float(AnimLength)) return 0;
  if (PingPong == 1) {
    // Example: AnimLength 1000, counter 1030 and FrameLength 250 give 1000 - 30 - 250 = 720.
    AnimCounter = float(AnimLength) - (AnimCounter - float(AnimLength)) - FrameLength;
    AnimReverse = 0;
    return 1;
  }
  if (Loop == 1) {
    if (lastCountedPass(*this, float(AnimLength))) return 1;
    AnimCounter -= float(AnimLength);
  } else {
    AnimCounter = float(AnimLength);
  }
  if (AnimStoppedFunction) AnimStoppedFunction(*this);
  return 1;
}

int TSprite::SetGlow(int mode, float glow, float glowSpeed, float min, float max) {
  GlowMode = mode;
  Glow = glow;
  GlowSpeed = glowSpeed;
  GlowMin = min;
  GlowMax = max;
  GlowRange = max - min;
  if (mode == 3) {
    // Mode 3 recreates the counter if it is null and restarts it on every call; other modes leave
    // the counter untouched.
    if (!GlowCounter) GlowCounter = std::make_shared<TSineCounter>();
    GlowCounter->Init(0, 360, glowSpeed, 0);
  }
  return 0;
}

int TSprite::ManageGlow() {
  if (GlowMode == 2) {
    if (Glow > 0) {
      Glow -= GlowSpeed * Delta;
      if (Glow <= 0) Glow = 0;
    }
  } else if (GlowMode == 3 && GlowCounter) {
    GlowCounter->Manage();
    // fabs folds a negative ratio back, so with GlowMin 0.2, GlowMax 1 and ratio -0.5, Glow
    // becomes 0.2 + 0.8 * 0.5 = 0.6.
    Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
  }
  return 0;
}

int TSprite::SetupRotation(float rotationSpeed, int ms, int loop, int randomStart) {
  RotationSpeed = rotationSpeed;
  if (loop != 0) {
    RotationLoop = 1;
    // A random start applies only to a looping rotation; a timed one keeps its current angle.
    if (randomStart != 0) Rotation = float(platform::rnd(0.0, 360.0));
  } else {
    RotationLength = int(Game->CalcAnimLength(ms));
    // A timed rotation advances until the counter reaches 0. The last tick adds a full step even
    // when it overshoots, and the angle is not wrapped.
    RotationCounter = float(RotationLength);
  }
  return 0;
}

int TSprite::ManageRotation() {
  if (RotationLoop == 1) {
    Rotation += RotationSpeed * Delta;
    if (Rotation >= 360) Rotation -= 360;
    if (Rotation < 0) Rotation += 360;
  } else if (RotationCounter > 0) {
    RotationCounter -= Delta;
    Rotation += RotationSpeed * Delta;
  }
  return 0;
}

int TSprite::SetupScale(float xs, float ys, int ms) {
  ScaleXSpeed = xs;
  ScaleYSpeed = ys;
  ScaleLength = int(Game->CalcAnimLength(ms));
  ScaleCounter = float(ScaleLength);
  return 0;
}

int TSprite::ManageScale() {
  if (ScaleCounter > 0) {
    ScaleCounter -= Delta;
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
  }
  return 0;
}

int TSprite::Move() {
  x += dx * Delta;
  y += dy * Delta;
  // Gravity is added after the position step, so the changed velocity first moves the sprite on
  // the next tick.
  applyGravity(*this);
  return 0;
}

int TSprite::MoveForward() {
  // Example: Rotation 90 gives dx = speed and dy of about 0.
  dx = float(std::sin(rad(Rotation)) * speed);
  dy = float(-std::cos(rad(Rotation)) * speed);
  Move();
  return 0;
}

int TSprite::MoveLeft() {
  x -= xspeed * Delta;
  BoundsCheck();
  return 0;
}

int TSprite::MoveRight() {
  x += xspeed * Delta;
  BoundsCheck();
  return 0;
}

int TSprite::MoveUp() {
  y -= yspeed * Delta;
  BoundsCheck();
  return 0;
}

int TSprite::MoveDown() {
  y += yspeed * Delta;
  BoundsCheck();
  return 0;
}

int TSprite::Stop() {
  dx = dy = 0;
  return 0;
}

int TSprite::MoveAttachedSprite() {
  if (AttachedSprite) {
    // The attached sprite follows this sprite's velocity, not its own.
    AttachedSprite->x += dx * Delta;
    AttachedSprite->y += dy * Delta;
  }
  return 0;
}

int TSprite::Kill() {
  if (AttachedSprite) {
    // The local copy holds a reference while attached->Kill runs, so the object stays alive even
    // if that call clears this sprite's AttachedSprite.
    TSpritePtr attached = AttachedSprite;
    if (KillAttachedSprite == 1) attached->Kill();
    AttachedSprite = nullptr;
  }
  return 0;
}

int TSprite::StoreOriginalCoords() {
  ox = x;
  oy = y;
  return 0;
}

int TSprite::MoveOriginalCoords() {
  ox += dx * Delta;
  oy += dy * Delta;
  applyGravity(*this);
  return 0;
}

int TSprite::ScaleOriginalCoords() {
  // Example: ox 100 with BaseScaleX 1.5 puts x at 150.
  x = ox * BaseScaleX;
  y = oy * BaseScaleY;
  return 0;
}

int TSprite::StoreCentreCoords() {
  cx = x;
  cy = y;
  return 0;
}
