/*
 * Keeps up to MAX_SOUNDS game sounds and plays one now and then. Init turns the interval into a
 * countdown through Game->CalcAnimLength, and each Manage lowers it by Delta. When the countdown
 * runs out it is reloaded, and if a roll from 1 to 100 is no more than Chance, a random filled
 * slot plays through the sound pool.
 */
#include "core/TAmbientSounds.h"

#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "platform/System.h"

int TAmbientSounds::AddSound(const std::shared_ptr<TGameSound>& sound) {
  if (TotalSounds >= MAX_SOUNDS) return 0;
  Sounds[size_t(TotalSounds)] = sound;
  ++TotalSounds;
  return 0;
}

int TAmbientSounds::Fill(const std::string& prefix, int count, const std::string& suffix) {
  for (int i = 0; i < count; ++i)
    AddSound(TGameSound::Create(prefix + std::to_string(i) + suffix, 0));
  return 0;
}

int TAmbientSounds::Init(int interval, int chance) {
  SoundCounterMax = int(Game->CalcAnimLength(interval));
  SoundCounter = float(SoundCounterMax);
  Chance = chance;
  return 0;
}

int TAmbientSounds::Kill() {
  for (int i = 0; i < TotalSounds && i < MAX_SOUNDS; ++i) Sounds[size_t(i)] = nullptr;
  return 0;
}

int TAmbientSounds::Manage() {
  SoundCounter -= Delta;
  if (SoundCounter > 0) return 0;
  // Adding the length rather than resetting keeps any overshoot, so the spacing between plays does
  // not drift.
  SoundCounter += float(SoundCounterMax);
  if (platform::rand(1, 100) > Chance) return 0;
  int filled = TotalSounds < MAX_SOUNDS ? TotalSounds : MAX_SOUNDS;
  if (filled <= 0) return 0;
  const auto& sound = Sounds[size_t(platform::rand(0, filled - 1))];
  PlayPooledSound(sound);
  return 0;
}
