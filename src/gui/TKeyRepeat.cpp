/*
 * Keeps the per-key delay counters for auto-repeat and hands the timing to guidetail::RepeatPoll
 * on each poll.
 */
#include "gui/TKeyRepeat.h"

#include "core/Input.h"
#include "gui/RepeatCounter.h"

int TKeyRepeat::ClearDelays() {
  InitialDelayCounter = 0;
  DelayCounter = 0;
  return 0;
}

std::shared_ptr<TKeyRepeat> TKeyRepeat::Create(int initialDelayMs, int repeatMs) {
  auto r = std::make_shared<TKeyRepeat>();
  r->InitialDelayLength = initialDelayMs;
  r->DelayLength = repeatMs;
  return r;
}

int TKeyRepeat::GetKey(int keyCode) {
  const bool down = KeyDown(keyCode) != 0;
  // A released key clears both counters, so the next press waits the full initial delay again.
  if (!down) ClearDelays();
  return guidetail::RepeatPoll(InitialDelayLength, InitialDelayCounter, DelayLength,
                               DelayCounter, LastState, down, 1);
}
