#include "core/TQuorvaneGame.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TChannelArray.h"
#include "core/TScreen.h"
#include "gui/TMousePointer.h"
#include "platform/System.h"
#include "publisher/QVMouse.h"
#include "util/ccErrors.h"

int TQuorvaneGame::LogicWrapper() {
  Mouse->ClearMouseHit();
  Mouse->Manage();
  DoPeekEvent();
  ReadKeys();
  CheckCommandQForMac();
  if (InstantExit == 1) return -1;
  // During the first seconds after start-up the logic runs even while paused
  // or suspended.
  if (platform::millisecs() - StartTime > 5000 && (Paused == 1 || Suspended == 1)) return 0;
  GameFade->Manage();
  if (Fading() == 1 && GameFade->AllowAnim == 0) return 1;
  ScreenChange();
  if (kmouse) kmouse->UpdateMouseClicks();
  if (CurrentTScreen && (LogicFix == 0 || Fading() == 0 || GameFade->AllowAnim == 1))
    CurrentTScreen->Logic();
  if (Fade == 0) ScreenChange();
  return 1;
}

int TQuorvaneGame::CheckCommandQForMac() {
  // Ctrl+Q is the desktop's quit shortcut here. Q is asked for only while a
  // Control key is held (or was, when Q went down), so a Q typed alone stays
  // for its reader.
  const bool control = KeyDown(162) != 0 || KeyDown(163) != 0 || ControlQPressed != 0;
  ControlQPressed = 0;
  if (control && KeyHit(81) != 0) TerminatedEvent = 1;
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
