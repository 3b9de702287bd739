// Music: one track at a time in its own channel, its switch and volume, a
// per-track scale and the fades run per tick.
#include "core/TGame.h"
#include "platform/Audio.h"
#include "util/ccErrors.h"
#include "util/ccMaths.h"

// With music off nothing is loaded, but the file, loop flag and restart flag are kept so MusicOn
// can load the track later.
int TGame::MusicLoad(const std::string& file, int looped) {
  if (Music == 1) {
    MusicStop();
    // Streamed: decoded as it plays rather than whole here.
    MusicSample = ccLoadSample(MusicPath + file,
                               (looped != 0 ? platform::kSoundLoop : 0) | platform::kSoundStream);
  }
  MusicLooped = looped;
  MusicRestart = 1;
  MusicFileName = file;
  return 0;
}

int TGame::MusicSet(const platform::SoundPtr& sample, const std::string& file, int looped) {
  if (Music == 1) {
    MusicStop();
    MusicSample = sample;
  }
  MusicLooped = looped;
  MusicRestart = 1;
  MusicFileName = file;
  return 0;
}

// A playing channel is stopped and replaced by a fresh one; MusicRestart is set either way, so the
// next MusicOn loads again.
int TGame::MusicStop() {
  if (Music == 1 && MusicChannel && MusicChannel->playing()) {
    MusicChannel->stop();
    MusicChannel = platform::allocChannel();
  }
  MusicRestart = 1;
  return 0;
}

// With a fade-in the counter starts at the tick length of MusicFadeIn less 1 ms, otherwise 0; the
// channel's volume is applied before unpausing so no full-volume start is heard. With music off
// only the name is recorded and MusicRestart stays set.
int TGame::MusicPlay(int fadeIn, int customVolume, int silent) {
  CustomMusicVolume = customVolume;
  if (Music == 1 && MusicChannel && MusicSample) {
    if (fadeIn != 0) {
      MusicFadeInCounter = CalcAnimLength(int(MusicFadeIn) - 1);
    } else {
      MusicFadeInCounter = 0;
    }
    platform::cueSound(MusicSample, MusicChannel);
    MusicFadeInApply();
    if (silent != 0) MusicChannel->setVolume(0);
    MusicChannel->setPaused(false);
    MusicRestart = 0;
    MusicStopped = 0;
  }
  if (Music == 0) MusicRestart = 1;
  MusicName = MusicFileName;
  return 0;
}

int TGame::MusicNone() {
  MusicFileName = "none";
  MusicName = "none";
  MusicRestart = 1;
  return 0;
}

// CustomMusicVolume is a percentage of MusicVolume with 0 meaning none: 75 and 33 give 75 * 33 /
// 100 = 24, the fraction truncated.
int TGame::GetMusicVolume() {
  if (CustomMusicVolume == 0) return MusicVolume;
  return MusicVolume * CustomMusicVolume / 100;
}

namespace {

// (L - counter) / L, with L the length in ticks; 1 for a length of 0.
float FadeFactor(TGame& game, float lengthMs, float counter) {
  // Example: a length of 20 ticks with the counter at 5 gives 0.75.
  float length = game.CalcAnimLength(int(lengthMs));
  if (length <= 0) return 1.0f;
  return (length - counter) / length;
}

}  // namespace

float TGame::MusicFadeInCalc() { return FadeFactor(*this, MusicFadeIn, MusicFadeInCounter); }

float TGame::MusicFadeOutCalc() { return FadeFactor(*this, MusicFadeOut, MusicFadeOutCounter); }

int TGame::MusicFadeInApply() {
  // As the counter counts down the factor rises toward 1; MusicFadeIn 0 means full volume.
  float f = MusicFadeIn > 0 ? MusicFadeInCalc() : 1.0f;
  if (MusicChannel) MusicChannel->setVolume(float(GetMusicVolume()) / 100.0f * f);
  return 0;
}

int TGame::MusicFadeOutApply() {
  // Here the factor is counter / length, so volume falls with the counter: 5 of 20 ticks gives
  // 0.25; MusicFadeOut 0 means silence.
  float f = MusicFadeOut > 0 ? 1.0f - MusicFadeOutCalc() : 0.0f;
  if (MusicChannel) MusicChannel->setVolume(float(GetMusicVolume()) / 100.0f * f);
  return 0;
}

int TGame::MusicFadeInManage() {
  bool advance = true;
  // The delay holds the fade; the tick it drops below 0 the fade already advances, but a delay
  // landing exactly on 0 waits one more tick. Delay 1.5 at Delta 1: 0.5 waits, then -0.5 becomes 0
  // and advances.
  if (MusicFadeInDelay > 0) {
    MusicFadeInDelay -= Delta;
    if (MusicFadeInDelay < 0) {
      MusicFadeInDelay = 0;
    } else {
      advance = false;
    }
  }
  if (advance && MusicFadeInCounter > 0) {
    MusicFadeInCounter -= Delta;
    if (MusicFadeInCounter < 0) MusicFadeInCounter = 0;
    MusicFadeInApply();
  }
  return 0;
}

int TGame::MusicFadeOutManage() {
  if (MusicFadeOutCounter > 0) {
    MusicFadeOutCounter -= Delta;
    if (MusicFadeOutCounter < 0) MusicFadeOutCounter = 0;
    MusicFadeOutApply();
  }
  return 0;
}

// The length is kept in milliseconds and the counter in ticks.
int TGame::MusicFadeOutSet(int length) {
  MusicFadeOut = float(length);
  MusicFadeOutCounter = CalcAnimLength(length);
  return 0;
}

// Sets the effective volume at once with no fade factor; save 1 also writes the settings and
// restarts timing.
int TGame::MusicSetVolume(int volume, int save) {
  ccRangeCheck100(volume);
  MusicVolume = volume;
  if (MusicChannel) MusicChannel->setVolume(float(GetMusicVolume()) / 100.0f);
  if (save == 1) {
    IniUpdate(1);
    FixedRateLogic->Init();
  }
  return 0;
}

// Every step is saved.
int TGame::MusicChangeVolume(int step) { return MusicSetVolume(MusicVolume + step, 1); }

// Ignored while paused.
int TGame::ToggleMusic() {
  if (Paused != 0) return 0;
  if (Music == 1) {
    MusicOff();
  } else {
    MusicOn();
  }
  IniUpdate(1);
  FixedRateLogic->Init();
  return 0;
}

int TGame::MusicOff() {
  // The special channel pauses in any case; with a restart pending, Music is left unchanged and 0
  // returns.
  if (SpecialChannel) SpecialChannel->setPaused(true);
  if (MusicRestart == 1) return 0;
  Music = 0;
  if (MusicChannel) MusicChannel->setPaused(true);
  MusicRestart = 0;
  return 1;
}

int TGame::MusicOn() {
  if (SpecialChannel) SpecialChannel->setPaused(false);
  if (Music == 1) return 0;
  Music = 1;
  // A pending restart or missing channel reloads and replays with a fade-in, each skipped when its
  // name is "none"; otherwise only looped or unstopped music resumes.
  if (MusicRestart == 1 || !MusicChannel) {
    if (MusicFileName != "none") MusicLoad(MusicFileName, MusicLooped);
    if (MusicName != "none") MusicPlay(1, 0, 0);
  } else if (MusicLooped != 0 || MusicStopped == 0) {
    MusicChannel->setPaused(false);
  }
  return 1;
}

float TGame::PauseFadeCalc() { return FadeFactor(*this, PauseFadeLength, PauseFadeCounter); }

// Direction 0 turns the rising factor into counter / length, so volume falls; any other direction
// rises; a zero length gives full volume.
int TGame::PauseFadeApply() {
  float f = 1.0f;
  if (PauseFadeLength > 0) {
    f = PauseFadeCalc();
    if (PauseFadeDirection == 0) f = 1.0f - f;
  }
  if (MusicChannel) MusicChannel->setVolume(float(GetMusicVolume()) / 100.0f * f);
  return 0;
}

// Counts down by Delta, clamps at 0 and applies the volume; does nothing once at 0.
int TGame::PauseFadeManage() {
  if (PauseFadeCounter > 0) {
    PauseFadeCounter -= Delta;
    if (PauseFadeCounter < 0) PauseFadeCounter = 0;
    PauseFadeApply();
  }
  return 0;
}
