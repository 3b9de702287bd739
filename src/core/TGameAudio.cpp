// The audio facade for sound effects and speech: switches and volumes, the
// one way every effect is played, the escape click, the channel pool and the
// sound driver.
#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TGameSound.h"
#include "util/ccMaths.h"

// MaxVol equals the channel count, so balancing scales down only once every channel plays and one
// more sound starts: 8 channels with a new sound give 8/9.
int TGame::ChannelsCreate(int count) {
  Channels = TChannelArray::Create(count);
  Channels->MaxVol = float(count);
  return 0;
}

int TGame::ChannelsKill() {
  if (Channels) {
    Channels->Kill();
    Channels = nullptr;
  }
  return 0;
}

int TGame::ChangeSoundDriver(const std::string& name, int save) {
  // Every name stands for OpenAL here; the platform answers false (and is
  // silent) when it cannot start.
  if (platform::setAudioDriver(name)) {
    SoundDriver = name;
  } else {
    SoundDriver = "None";
  }
  // The timer is restarted after the ini update, so the time spent switching is not caught up as
  // ticks.
  IniUpdate(save);
  FixedRateLogic->Init();
  return 0;
}

int TGame::SoundPlay(const platform::SoundPtr& sound) {
  if (Sound != 1 || !sound) return 0;
  platform::ChannelPtr channel = platform::cueSound(sound);
  if (!channel) return 0;
  channel->setVolume(float(SoundVolume) / 100.0f);
  // The volume is set before unpausing, so the sound starts at the set level.
  channel->setPaused(false);
  return 0;
}

int TGame::SoundPlaySameChannel(platform::ChannelPtr& channel, const platform::SoundPtr& sound) {
  if (Sound != 1 || !channel || !sound) return 0;
  // A channel that is still playing is turned down to 0.1 before the new sound is cued into it.
  if (channel->playing()) channel->setVolume(0.1f);
  platform::cueSound(sound, channel);
  channel->setVolume(float(SoundVolume) / 100.0f);
  channel->setPaused(false);
  return 0;
}

int TGame::SoundPlayReturnChannel(platform::ChannelPtr& channel, const platform::SoundPtr& sound,
                                  float rate) {
  if (Sound != 1 || !sound) return 0;
  if (channel && channel->playing()) channel->setVolume(0.1f);
  platform::ChannelPtr fresh = platform::cueSound(sound);
  if (!fresh) return 0;
  // The caller's old channel is not stopped; if it was playing, it goes on at 0.1, and the
  // reference is replaced only when a new channel was cued.
  channel = fresh;
  channel->setVolume(float(SoundVolume) / 100.0f);
  channel->setRate(rate);
  channel->setPaused(false);
  return 0;
}

int TGame::GameSoundPlay(platform::ChannelPtr& channel, const TGameSound& sound, float pan) {
  // Only a Sound of 0 blocks this path, while the other play methods require exactly 1.
  if (Sound == 0) return 0;
  if (channel && channel->playing()) channel->setVolume(0.1f);
  if (!channel) {
    // Cued into a new channel that nobody keeps: nothing plays.
    return 0;
  }
  if (sound.sound) platform::cueSound(sound.sound, channel);
  float level = float(SoundVolume) / 100.0f * sound.volume;
  // Example: SoundVolume 80, sound volume 0.5 and a fade ratio of 0.5 give 0.8 × 0.5 × 0.5 = 0.2.
  if (GameFade->Active == 1) level *= GameFade->Ratio;
  channel->setVolume(level);
  channel->setPan(pan);
  channel->setRate(sound.pitch);
  channel->setPaused(false);
  return 0;
}

int TGame::SoundSetVolume(int volume, int save) {
  ccRangeCheck100(volume);
  SoundVolume = volume;
  if (save == 1) {
    IniUpdate(1);
    // Saving restarts the frame timer, so the time spent writing the ini is not counted as ticks.
    FixedRateLogic->Init();
  }
  return 0;
}

// The change is always saved, and the sum goes through SoundSetVolume's range check.
int TGame::SoundChangeVolume(int step) { return SoundSetVolume(SoundVolume + step, 1); }

int TGame::ToggleSound() {
  if (Sound == 1) {
    SoundOff();
  } else {
    SoundOn();
  }
  // A toggle is always saved.
  IniUpdate(1);
  FixedRateLogic->Init();
  return 0;
}

int TGame::SoundOff() {
  // Only new effects are blocked; sounds already playing go on.
  Sound = 0;
  return 0;
}

int TGame::SoundOn() {
  Sound = 1;
  return 0;
}

int TGame::SpeechStop() {
  if (Speech == 1 && SpeechChannel && SpeechChannel->playing()) {
    SpeechChannel->stop();
    // A fresh channel replaces the stopped one, so SpeechChannel is set again afterwards.
    SpeechChannel = platform::allocChannel();
  }
  return 0;
}

int TGame::SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt) {
  if (Speech == 0 || !SpeechChannel || !sound) return 0;
  // Without interrupt, speech already playing is never cut off; with it, the new line is cued into
  // the same channel.
  if (SpeechChannel->playing() && interrupt == 0) return 0;
  if (sound->sound) platform::cueSound(sound->sound, SpeechChannel);
  SpeechChannel->setVolume(float(SpeechVolume) / 100.0f);
  SpeechChannel->setPaused(false);
  // Cleared so that SpeechOn can resume this line.
  SpeechStopped = 0;
  return 0;
}

int TGame::SpeechSetVolume(int volume, int save) {
  ccRangeCheck100(volume);
  SpeechVolume = volume;
  if (SpeechChannel) SpeechChannel->setVolume(float(SpeechVolume) / 100.0f);
  if (save == 1) {
    IniUpdate(1);
    FixedRateLogic->Init();
  }
  return 0;
}

int TGame::SpeechChangeVolume(int step) { return SpeechSetVolume(SpeechVolume + step, 1); }

int TGame::SpeechOff() {
  Speech = 0;
  // The speech is paused rather than stopped, so SpeechOn can resume it.
  if (SpeechChannel) SpeechChannel->setPaused(true);
  return 1;
}

int TGame::SpeechOn() {
  // Answers 0 when speech was already on and 1 when it was switched on.
  if (Speech == 1) return 0;
  Speech = 1;
  if (SpeechChannel && SpeechStopped != 1) SpeechChannel->setPaused(false);
  return 1;
}

int TGame::StopChannels() {
  if (MusicChannel) MusicChannel->stop();
  // Fresh channels are allocated, so both channels are set again after this call.
  MusicChannel = platform::allocChannel();
  if (SpeechChannel) SpeechChannel->stop();
  SpeechChannel = platform::allocChannel();
  return 0;
}

int TGame::SetEscapeSound(const std::string& name) {
  // The file is SoundPath + name + ".wav".
  EscapeSound = TGameSound::Create(SoundPath + name + ".wav", 0);
  return 0;
}

int TGame::EscapeSoundPlay() {
  // Does nothing until an escape sound has been set.
  if (EscapeSound) EscapeSound->PlayInChannel(EscapeChannel, 0.0f);
  return 0;
}
