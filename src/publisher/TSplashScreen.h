// The splash screens shown before loading: a picture fades in from black,
// holds and fades out, with an optional sound fading along, on a blocking
// millisecond loop of its own (no logic tick runs meanwhile). Any key or
// click skips it. A splash is made, played once and dropped.
#pragma once

#include <memory>
#include <string>

#include "gfx/TFade.h"
#include "platform/Audio.h"
#include "platform/Image.h"

class TSplashScreen {
 public:
  platform::ImagePtr Image;
  platform::SoundPtr Sample;
  int Sound = 1;
  float SampleRate = 1.0f;
  // 1: the sound loops and its volume follows the picture's alpha.
  int FadeSound = 0;
  platform::ChannelPtr Channel;
  std::shared_ptr<TFade> fade = std::make_shared<TFade>();
  float TimeIn = 2000;
  float TimeFull = 1000;
  float TimeOut = 2000;
  int OriginalPolledInputState = 0;
  platform::ImagePtr background;
  float BackgroundXSpeed = 0;  // pixels per second
  float BackgroundYSpeed = 0;
  float BackgroundZoomSpeed = 0;  // per second
  float BackgroundFadeTime = 0;   // ms

  virtual ~TSplashScreen() = default;

  // Loads the picture (and the sound when its path is not empty; a missing
  // file is fatal) and switches polled input on for the skip test.
  virtual int Init(const std::string& picture, const std::string& sound, int soundFlag,
                   int fadeSoundFlag);
  virtual int InitTimes(int timeIn, int timeFull, int timeOut);
  // 0 when it ran to its end, -1 when a key or a click skipped it.
  virtual int DoSplash();
  // Stops the sound and gives input back as it was before Init.
  virtual int CleanUp();
};

// The publisher's logo with its jingle (soundFlag 1) and, with
// backgroundFlag 1, "data/graphics/splashbg.jpg" drifting behind it when
// that file exists. Answers 0.
int QuorvaneSplash(int soundFlag, int backgroundFlag);
// A distributor's logo, "data/portallogo" + number (none for 0) + ".png" or
// ".jpg"; a time of 0 keeps its default. Answers 0.
int PortalSplash(int timeIn, int timeFull, int timeOut, int logo);
// Any picture and sound with the default times. Answers 0.
int ShowSplash(const std::string& picture, const std::string& sound, int soundFlag,
               int fadeSoundFlag);
