/*
 * Runs a blocking fade. FadeDo loops, and on each pass it reads the millisecond clock, clears the
 * screen, draws the optional background and then the image at the fade ratio, matches the
 * channel's volume to that ratio, and flips. The loop ends once the length has passed or the
 * player cuts it short. Init resets the clock, so FadeDo times from that call. ccFadeScreen grabs
 * the current screen into a picture and fades that picture.
 */
#include "gfx/TFade.h"

#include <algorithm>

#include "core/Input.h"
#include "gfx/CoreServices.h"
#include "platform/Draw.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "platform/System.h"

namespace {
float clockNow() { return float(platform::millisecs()); }
// A click, a key or a close request. A Control key alone does not: it may be
// the start of Ctrl+Q, which is only told from the Q that follows.
bool playerCutsShort() {
  if (ccMouseButtons() != 0 || platform::closeRequested()) return true;
  // Scans all 256 key codes on every frame, skipping only the two Control keys.
  for (int code = 0; code < 256; ++code)
    if (code != platform::KEY_LCONTROL && code != platform::KEY_RCONTROL && KeyHit(code) != 0)
      return true;
  return false;
}
}  // namespace

int TFade::Init(float lengthMs, platform::ImagePtr image, platform::ChannelPtr channel) {
  Length = lengthMs;
  Image = std::move(image);
  Channel = std::move(channel);
  Reset();
  return 0;
}

int TFade::Reset() {
  StartTime = clockNow();
  LastTime = StartTime;
  Elapsed = 0;
  return 0;
}

int TFade::CentreImage() {
  if (!Image) return 0;
  X = (ScreenWidth - Image->width()) / 2;
  Y = (ScreenHeight - Image->height()) / 2;
  return 0;
}

int TFade::FadeDo(int out) {
  Out = out;
  ccFlushAll();
  // Elapsed is 0 after Reset, so even a fade of length zero draws at least one frame.
  while (!(Elapsed > Length)) {
    if (playerCutsShort()) {
      // A cut-short fade leaves solid mode and flushes again before answering -1.
      ccRestoreSolidMode();
      ccFlushAll();
      return -1;
    }
    float now = clockNow();
    Elapsed = now - StartTime;
    // For example, 500 ms into a 2000 ms fade gives 0.25, or 0.75 when fading out.
    if (Length > 0)
      Ratio = std::clamp(Elapsed / Length, 0.0f, 1.0f);
    else
      Ratio = Elapsed > 0 ? 1.0f : 0.0f;  // a fade of no length: start, then end state
    if (Out != 0) Ratio = 1 - Ratio;
    if (Background) MoveBackground(now, Elapsed);
    Draw();
  }
  ccRestoreSolidMode();
  return 1;
}

int TFade::WaitForTime(float ms) {
  // Out set to -1 marks a wait: the background stays fully opaque and the image is drawn at full
  // alpha.
  Out = -1;
  Reset();
  Ratio = 1;
  while (!(Elapsed > ms)) {
    float now = clockNow();
    Elapsed = now - StartTime;
    if (playerCutsShort()) return -1;
    if (Background) MoveBackground(now, Elapsed);
    Draw();
  }
  return 0;
}

int TFade::MoveBackground(float now, float elapsed) {
  // Speeds are per second: 20 ms at 50 pixels per second moves the background by 1 pixel.
  float step = (now - LastTime) / 1000.0f;
  BackgroundX += BackgroundXSpeed * step;
  BackgroundY += BackgroundYSpeed * step;
  BackgroundZoom += BackgroundZoomSpeed * step;
  if (Out == -1) {
    BackgroundAlpha = 1;
  } else if (Out == 0) {
    BackgroundAlpha =
        BackgroundFadeTime > 0 ? std::min(elapsed / BackgroundFadeTime, 1.0f) : 1.0f;
  } else if (Out == 1) {
    // Not lowered to 1: before its last stretch the background is fully opaque.
    BackgroundAlpha =
        BackgroundFadeTime > 0
            ? std::max(1 - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime,
                       0.0f)
            : 1.0f;
  }
  LastTime = now;
  return 0;
}

int TFade::Draw() {
  platform::cls();
  if (Background) {
    platform::setBlend(platform::Blend::Alpha);
    // The position is multiplied by the zoom, so BackgroundX and BackgroundY stay in unscaled
    // picture units.
    platform::setScale(BackgroundZoom, BackgroundZoom);
    platform::setAlpha(BackgroundAlpha);
    platform::drawImage(*Background, -BackgroundX * BackgroundZoom,
                        -BackgroundY * BackgroundZoom, 0);
    platform::setScale(1, 1);
  }
  platform::setBlend(platform::Blend::Alpha);
  platform::setAlpha(Ratio);
  if (Image) platform::drawImage(*Image, float(X), float(Y), 0);
  // A ratio of 0.5 at a game volume of 80 gives a channel volume of 0.4.
  if (Channel) Channel->setVolume(Ratio * float(Game->SoundVolume) / 100.0f);
  ccFlip();
  return 0;
}

int TFade::Full() {
  Ratio = 1;
  return Draw();
}

int TFade::Zero() {
  Ratio = 0;
  return Draw();
}

int ccFadeScreen(int milliseconds, int out, const platform::ChannelPtr& channel) {
  // The grabbed screen gets its handle at the top-left corner, so it draws back in place.
  platform::ImagePtr picture = platform::Image::create(ScreenWidth, ScreenHeight, 1);
  platform::grabImage(*picture, 0, 0);
  picture->setHandle(0, 0);
  TFade fade;
  fade.Init(float(milliseconds), picture, channel);
  fade.FadeDo(out);
  // Ends on one last frame even when the player cut the fade short: blank for a fade-out, the full
  // picture for a fade-in.
  if (out != 0) {
    fade.Zero();
  } else {
    fade.Full();
  }
  ccRestoreSolidMode();
  return 0;
}
