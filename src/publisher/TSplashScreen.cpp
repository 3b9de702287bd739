/*
 * Shows one splash picture by way of a TFade. Init loads the picture and any sound, remembers
 * whether polled input was on and turns it on. InitTimes sets the fade-in, hold and fade-out
 * lengths. DoSplash starts the sound and runs the three phases, and any phase answering -1 ends it
 * early. Every way out passes through CleanUp, which stops the sound and puts polled input back.
 * The free functions each build a splash, configure it and play it once.
 */
#include "publisher/TSplashScreen.h"

#include "core/TGame.h"
#include "core/ccInput.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"

int TSplashScreen::Init(const std::string& picture, const std::string& sound, int soundFlag,
                        int fadeSoundFlag) {
  Image = ccLoadBitmap(picture, 0);
  ccCreateFrames(Image);
  // With fadeSoundFlag 1, the sample is loaded as a loop.
  if (!sound.empty()) Sample = ccLoadSample(sound, fadeSoundFlag == 1 ? platform::kSoundLoop : 0);
  Sound = soundFlag;
  FadeSound = fadeSoundFlag;
  ccFlushAll();
  // Saved before polled input is switched on, so CleanUp knows whether to switch it off again.
  OriginalPolledInputState = ccPolledInputState;
  // The skip test polls the keys and the mouse buttons.
  ccEnablePolledInput();
  return 0;
}

int TSplashScreen::InitTimes(int timeIn, int timeFull, int timeOut) {
  TimeIn = float(timeIn);
  TimeFull = float(timeFull);
  TimeOut = float(timeOut);
  return 0;
}

int TSplashScreen::DoSplash() {
  ccClsVSync(0, 0, 0);
  if (Sound != 0 && Sample) {
    // Rate and volume are set before the channel is unpaused, so a fading sound starts silent
    // instead of at full volume for a moment.
    Channel = platform::cueSound(Sample);
    if (Channel) {
      if (FadeSound == 1) {
        Channel->setRate(SampleRate);
        Channel->setVolume(0);
      }
      Channel->setPaused(false);
    }
  }
  // The background settings reach the fade only when a background picture was loaded.
  if (background) {
    fade->Background = background;
    fade->BackgroundXSpeed = BackgroundXSpeed;
    fade->BackgroundYSpeed = BackgroundYSpeed;
    fade->BackgroundZoomSpeed = BackgroundZoomSpeed;
    fade->BackgroundFadeTime = BackgroundFadeTime;
  }
  // The channel goes to the fade only for a fading sound, so only then does the fade drive its
  // volume.
  fade->Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
  fade->CentreImage();

  if (fade->FadeDo(0) == -1) {
    CleanUp();
    return -1;
  }
  if (fade->WaitForTime(TimeFull) == -1) {
    CleanUp();
    return -1;
  }
  // The fade is reset and given the fade-out length before it runs in the other direction.
  fade->Reset();
  fade->Length = TimeOut;
  if (fade->FadeDo(1) == -1) {
    CleanUp();
    return -1;
  }
  fade->Zero();
  ccRestoreSolidMode();
  CleanUp();
  return 0;
}

int TSplashScreen::CleanUp() {
  // The sound is stopped only when sound was asked for.
  if (Sound != 0 && Channel) Channel->stop();
  ccRestoreSolidMode();
  // Input is flushed on both sides of the switch, so the press that skipped the splash does not
  // reach the screen that follows.
  ccFlushAll();
  if (OriginalPolledInputState == 0) ccDisablePolledInput();
  ccFlushAll();
  return 0;
}

// The sound is passed with fadeSoundFlag 1, so the jingle loops and follows the logo's alpha.
// DoSplash's answer is dropped, so this answers 0 even when skipped.
int QuorvaneSplash(int soundFlag, int backgroundFlag) {
  const std::string data = Game->DataPrefix + "data/";
  auto splash = std::make_shared<TSplashScreen>();
  splash->Init(data + "graphics/quorvanelogo.png", data + "sound/splash.wav", soundFlag, 1);
  const std::string backgroundPath = data + "graphics/splashbg.jpg";
  if (backgroundFlag != 0 && ccFileExists(backgroundPath) != 0) {
    splash->background = ccLoadBitmap(backgroundPath, platform::kDefaultImageFlags);
    ccCreateFrames(splash->background);
  }
  splash->BackgroundXSpeed = 20;
  splash->BackgroundYSpeed = 10;
  splash->BackgroundZoomSpeed = 0.02f;
  splash->BackgroundFadeTime = 250;
  splash->SampleRate = 0.9f;
  splash->InitTimes(1250, 1500, 1250);
  splash->DoSplash();
  return 0;
}

// The times are written directly instead of through InitTimes, so a 0 keeps the 2000, 1000 and
// 2000 ms defaults. For example, logo 2 gives "data/portallogo2.png", or ".jpg" when no such
// ".png" exists. The sound path is empty, so no sample plays.
int PortalSplash(int timeIn, int timeFull, int timeOut, int logo) {
  auto splash = std::make_shared<TSplashScreen>();
  if (timeIn != 0) splash->TimeIn = float(timeIn);
  if (timeFull != 0) splash->TimeFull = float(timeFull);
  if (timeOut != 0) splash->TimeOut = float(timeOut);
  std::string name = Game->DataPrefix + "data/portallogo";
  if (logo != 0) name += std::to_string(logo);
  const std::string path = ccFileExists(name + ".png") != 0 ? name + ".png" : name + ".jpg";
  splash->Init(path, "", 1, 0);
  splash->DoSplash();
  return 0;
}

int ShowSplash(const std::string& picture, const std::string& sound, int soundFlag,
               int fadeSoundFlag) {
  auto splash = std::make_shared<TSplashScreen>();
  splash->Init(picture, sound, soundFlag, fadeSoundFlag);
  splash->DoSplash();
  return 0;
}
