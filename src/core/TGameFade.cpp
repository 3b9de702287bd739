/*
 * Runs the single whole-screen fade. Init starts it, Manage advances Counter by Delta each tick
 * and turns it into Ratio, FadeChannels scales the music, second sound and speech volumes by
 * Ratio, and Draw lays black at alpha 1 - Ratio over the frame. Finish ends the fade on time or
 * early; after a fade-out it stops the second channel and speech, then calls the screen's
 * PostFadeOut, or PostFadeIn after a fade-in. GetDone reports each finished fade once, and
 * ScreenChange acts on it after a fade-out.
 */
#include "core/TGameFade.h"

#include "core/Input.h"
#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/TScreenBase.h"
#include "core/ccInput.h"
#include "platform/Draw.h"
#include "util/Globals.h"
#include "util/ccImage.h"

int TGameFade::Init(float ms, int out, const platform::ChannelPtr& channel, int allowAnim,
                    int startCounter, const std::shared_ptr<TGameChannel>& channel2) {
  if (Active == 1) return 0;
  // Length is in ticks, taken from CalcAnimLength of the milliseconds and truncated.
  Length = int(Game->CalcAnimLength(int(ms)));
  Counter = float(startCounter);
  Active = 1;
  Out = out;
  ccFlushAll();
  Done = 0;
  Channel = channel;
  Channel2 = channel2;
  AllowAnim = allowAnim;
  FadeInAborted = 0;
  FadeCounterBeforeAbort = 0;
  SetToFullOnAbort = 1;
  AbortKey = -1;
  if (out != 0) Game->FadeMusic = 1;
  // A fade-out starts on the full picture and a fade-in on black; a nonzero startCounter jumps
  // partway along at once.
  Ratio = out != 0 ? 1.0f : 0.0f;
  if (startCounter > 0) CalcRatio();
  // With fades off or NoFade set the fade ends inside Init, which still returns 1.
  if (Game->Fade == 0 || Game->NoFade == 1) Finish();
  return 1;
}

int TGameFade::Finish() {
  Active = 0;
  Done = 1;
  if (Out != 0) {
    Ratio = 0;
  } else {
    // A fade-in normally ends fully visible; when aborted, the counter it reached is kept in
    // FadeCounterBeforeAbort.
    if (SetToFullOnAbort == 1) Ratio = 1;
    if (FadeInAborted == 1) FadeCounterBeforeAbort = Counter;
  }
  // Runs after Ratio is final, so a fade-out lands silent and an aborted fade-in at full volume.
  FadeChannels();
  if (Out != 0) {
    if (Channel2) {
      // A pool channel is stopped through Channels; otherwise its driver channel is stopped and
      // the reference dropped.
      if (Channel2IsGameChannelArray == 1) {
        if (Game->Channels) Game->Channels->StopGameChannel(Channel2);
      } else {
        if (Channel2->Channel) Channel2->Channel->stop();
        Channel2 = nullptr;
      }
    }
    Game->SpeechStop();
    if (Game->Fade != 0 && Game->NoFade == 0) {
      // One black frame at once.
      ccClsNoFlip(0, 0, 0);
      if (Game->FadeMouse == 0) Game->Mouse->Draw();
      platform::flip(1);
    }
    if (Game->CurrentTScreen) Game->CurrentTScreen->PostFadeOut();
  } else {
    if (Game->CurrentTScreen) Game->CurrentTScreen->PostFadeIn();
  }
  // NoFade covers one fade only, being cleared on every finish.
  Game->NoFade = 0;
  ccFlushAll();
  return 0;
}

int TGameFade::Manage() {
  if (Active == 0) return 0;
  int k = KeyPressed();
  int m = Game->Mouse->GetMh(1);
  // Any click or key ends the fade at once; only a fade-in records the abort and its key.
  if (m != 0 || k != -1) {
    if (Out == 0) {
      FadeInAborted = 1;
      AbortKey = k;
    }
    Finish();
    return -1;
  }
  Counter += Delta;
  CalcRatio();
  FadeChannels();
  if (Counter >= float(Length)) {
    Finish();
    return 1;
  }
  return 0;
}

int TGameFade::CalcRatio() {
  // Example: Length 30, Counter 6 gives 0.2, flipped to 0.8 for a fade-out; a zero Length gives 0
  // at Counter 0 and 1 otherwise.
  if (Length == 0) {
    Ratio = Counter == 0 ? 0.0f : 1.0f;
  } else {
    Ratio = Counter / float(Length);
    if (Ratio < 0) Ratio = 0;
    if (Ratio > 1) Ratio = 1;
  }
  if (Out != 0) Ratio = 1.0f - Ratio;
  return 0;
}

int TGameFade::FadeChannels() {
  if (Channel) Channel->setVolume(Ratio * float(Game->GetMusicVolume()) / 100.0f);
  if (Channel2 && Channel2->Channel)
    Channel2->Channel->setVolume(Ratio * float(Game->SoundVolume) / 100.0f);
  if (Game->SpeechChannel)
    Game->SpeechChannel->setVolume(Ratio * float(Game->SpeechVolume) / 100.0f);
  return 0;
}

int TGameFade::Draw() {
  if (Active == 0) return 0;
  platform::setBlend(platform::Blend::Alpha);
  platform::setAlpha(1.0f - Ratio);
  platform::setColor(0, 0, 0);
  platform::drawRect(0, 0, float(ScreenWidth), float(ScreenHeight));
  platform::setAlpha(1.0f);
  platform::setColor(255, 255, 255);
  return 0;
}

int TGameFade::GetDone() {
  if (Done == 0) return 0;
  Done = 0;
  return 1;
}
