#include "gfx/TFade.h"

#include "core/TGame.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "util/ccImage.h"
#include "util/ccInput.h"

int TFade::Init(float length, const platform::ImagePtr& picture,
                const platform::ChannelPtr& fadeChannel) {
  Length = length;
  image = picture;
  channel = fadeChannel;
  StartTime = LastTime = double(platform::millisecs());
  Elapsed = 0;
  return 0;
}

int TFade::FadeDo(int out) {
  Out = out;
  ccFlushAll();
  while (Elapsed <= Length) {
    if (ccMouseButtons() != 0 || ccAnyKeyPressed() != 0) {
      ccRestoreSolidMode();
      ccFlushAll();
      return -1;
    }
    Elapsed = double(platform::millisecs()) - StartTime;
    float ratio = Length > 0 ? float(Elapsed / Length) : 1.0f;
    if (ratio < 0) ratio = 0;
    if (ratio > 1) ratio = 1;
    Ratio = out != 0 ? 1.0f - ratio : ratio;
    Draw();
  }
  ccRestoreSolidMode();
  return 1;
}

int TFade::Draw() {
  platform::cls();
  if (image) {
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(Ratio);
    platform::drawImage(*image, 0, 0, 0);
  }
  if (channel && Game) channel->setVolume(Ratio * float(Game->SoundVolume) / 100.0f);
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
