/*
 * Turns a held mouse button into repeated clicks. GetButton only asks whether any button is down,
 * zeroes both delay counters on release, and passes the timing state to RepeatPoll.
 */
#include "gui/TMouseRepeat.h"

#include "core/TGame.h"
#include "core/TPointer.h"
#include "gui/RepeatCounter.h"

int TMouseRepeat::ClearDelays() {
  InitialDelayCounter = 0;
  DelayCounter = 0;
  return 0;
}

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelayMs, int repeatMs) {
  auto r = std::make_shared<TMouseRepeat>();
  r->InitialDelayLength = initialDelayMs;
  r->DelayLength = repeatMs;
  return r;
}

int TMouseRepeat::GetButton() {
  // Only the number of held buttons counts, not which one.
  const bool down = Game->Mouse->GetMb() != 0;
  // Both counters are zeroed on every tick with no button down, so each new press starts its
  // timing from nothing.
  if (!down) ClearDelays();
  return guidetail::RepeatPoll(InitialDelayLength, InitialDelayCounter, DelayLength,
                               DelayCounter, LastState, down, 2);
}
