// Up to MAX_SOUNDS sounds of which one, at random, may play at every interval.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/TGameSound.h"

class TAmbientSounds {
 public:
  static constexpr int MAX_SOUNDS = 20;

  int Chance = 0;
  float SoundCounter = 0.0f;
  int SoundCounterMax = 0;
  std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds;
  int TotalSounds = 0;

  virtual ~TAmbientSounds() = default;

  // Past the 20th sound the set refuses more.
  virtual int AddSound(const std::shared_ptr<TGameSound>& sound);
  virtual int Fill(const std::string& prefix, int count, const std::string& suffix);
  virtual int Init(int interval, int chance);
  virtual int Kill();
  virtual int Manage();
};
