#include "publisher/TQuorvaneGame.h"

#include "core/Input.h"
#include "core/TChannelArray.h"
#include "core/ccInput.h"
#include "gfx/TSprite.h"
#include "gui/TLoadingScreen.h"
#include "gui/TMousePointer.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "publisher/QVMouse.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

TQuorvaneGame::TQuorvaneGame() {
  Mouse = std::make_shared<TMousePointer>();
  LoadingScreen = std::make_shared<TLoadingScreen>();
}

int TQuorvaneGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
  auto sprite = TSprite::Create(image, 0, 0);
  sprite->Centre();
  SpritePaused = sprite;
  return 0;
}

int TQuorvaneGame::ReadShortcutKeys() { return CheckCommandQForMac(); }

int TQuorvaneGame::LogicStopped() {
  // During the first seconds after start-up the logic runs even while paused
  // or suspended.
  if (platform::millisecs() - StartTime <= 5000) return 0;
  return TGame::LogicStopped();
}

int TQuorvaneGame::PreScreenLogic() {
  if (kmouse) kmouse->UpdateMouseClicks();
  return 0;
}

int TQuorvaneGame::CheckCommandQForMac() {
  // Ctrl+Q is the desktop's quit shortcut here: only a Q that went down while
  // a Control key was held asks to close. A Q typed alone stays for its
  // reader and never counts toward a later Control press.
  if (ControlQPressed == 0) return 0;
  ControlQPressed = 0;
  KeyHit(platform::KEY_Q);
  TerminatedEvent = 1;
  return 0;
}

int TQuorvaneGame::MusicStreamLoad(const std::string& fileName, int loop) {
  if (Music == 1) {
    MusicStop();
    // A streaming channel: the track is decoded as it plays, cued paused.
    MusicSample = ccLoadSample(MusicPath + fileName,
                               (loop != 0 ? platform::kSoundLoop : 0) | platform::kSoundStream);
    MusicChannel = platform::cueSound(MusicSample, MusicChannel);
  }
  MusicRestart = 1;
  MusicFileName = fileName;
  return 0;
}

int TQuorvaneGame::MusicStreamPlay() {
  if (Music == 1 && MusicChannel) {
    MusicChannel->setVolume(float(MusicVolume) / 100.0f);
    MusicChannel->setPaused(false);
    MusicRestart = 0;
    MusicStopped = 0;
  }
  if (Music == 0) MusicRestart = 1;
  MusicName = MusicFileName;
  return 0;
}

int TQuorvaneGame::MusicStreamStop() {
  if (Music == 1 && MusicChannel) {
    MusicChannel->stop();
    MusicChannel = platform::allocChannel();
  }
  MusicRestart = 1;
  return 0;
}

int TQuorvaneGame::SoundStop() {
  if (!Channels) return 0;
  for (auto& channel : Channels->Items) {
    if (!channel) continue;
    if (channel->Channel) channel->Channel->stop();
    channel->Channel = platform::allocChannel();
  }
  return 0;
}
