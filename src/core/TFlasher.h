// An on/off blinker with a lifetime, an initial delay and a sound at every
// switch to on.
#pragma once

#include <memory>

#include "core/TGameSound.h"

class TFlasher {
 public:
  std::shared_ptr<TGameSound> FlashSound;
  int FlashState = 1;
  float AnimCounter = 0.0f;
  int DelayEnd = 0;
  float FlashCounter = 0.0f;
  int OnLength = 0;
  int OffLength = 0;

  virtual ~TFlasher() = default;

  static std::shared_ptr<TFlasher> Create(int totalMs, int onMs, int offMs, int delayMs);
  // 1 once the life has run out.
  virtual int Manage();
  virtual int PlayFlashSound();
  virtual int SetToOff();
};
