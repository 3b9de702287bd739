/*
 * Blinks on and off for a lifetime held in AnimCounter, counted in animation units and shortened
 * by Delta on each Manage. Blinking starts only once AnimCounter has fallen to DelayEnd. It starts
 * in the on phase and alternates OnLength and OffLength phases, passing FlashSound to
 * PlayPooledSound at each switch to on.
 */
#include "core/TFlasher.h"

#include "core/TGame.h"
#include "core/TSoundBank.h"

std::shared_ptr<TFlasher> TFlasher::Create(int totalMs, int onMs, int offMs, int delayMs) {
  auto flasher = std::make_shared<TFlasher>();
  flasher->AnimCounter = Game->CalcAnimLength(totalMs);
  flasher->OnLength = int(Game->CalcAnimLength(onMs));
  flasher->OffLength = int(Game->CalcAnimLength(offMs));
  flasher->FlashCounter = float(flasher->OnLength);
  // Example: a total of 1000 units and a delay of 200 give a DelayEnd of 800, so blinking begins
  // after 200 units.
  flasher->DelayEnd = int(flasher->AnimCounter - Game->CalcAnimLength(delayMs));
  return flasher;
}

int TFlasher::Manage() {
  if (AnimCounter > 0) {
    AnimCounter -= Delta;
    if (AnimCounter <= 0) {
      // The life is clamped to 0, so Manage answers 1 on this call and on every later one.
      AnimCounter = 0;
    } else if (AnimCounter <= float(DelayEnd)) {
      FlashCounter -= Delta;
      // A phase ends only once its counter drops below 0, so each phase lasts a little over its
      // length.
      if (FlashCounter < 0) {
        if (FlashState == 1) {
          FlashState = 0;
          FlashCounter = float(OffLength);
        } else {
          FlashState = 1;
          FlashCounter = float(OnLength);
          PlayFlashSound();
        }
      }
    }
  }
  return AnimCounter == 0 ? 1 : 0;
}

int TFlasher::PlayFlashSound() {
  PlayPooledSound(FlashSound);
  return 0;
}

int TFlasher::SetToOff() {
  FlashState = 0;
  FlashCounter = float(OffLength);
  return 0;
}
