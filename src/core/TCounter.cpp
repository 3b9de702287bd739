/*
 * Runs countdowns measured in the game's animation units, which Create converts from milliseconds
 * through the global Game. Each Manage subtracts the global Delta. TCounterList starts each
 * counter it adds and can drop those that finish.
 */
#include "core/TCounter.h"

#include "core/TGame.h"

int TCounter::Activate() {
  Counter = float(CounterLength);
  Active = 1;
  return 0;
}

std::shared_ptr<TCounter> TCounter::Create(int ms, int activate) {
  auto counter = std::make_shared<TCounter>();
  // Needs the global Game to be set.
  counter->CounterLength = int(Game->CalcAnimLength(ms));
  if (activate != 0) counter->Activate();
  return counter;
}

float TCounter::GetRatio() {
  return CounterLength != 0 ? Counter / float(CounterLength) : 0.0f;
}

int TCounter::Manage() {
  // Manage looks only at Counter, not at Active; once Counter reaches 0, every later call answers
  // 0.
  if (Counter <= 0) return 0;
  Counter -= Delta;
  if (Counter > 0) return 0;
  // Stop(1) clamps Counter to 0, so the end is reported as 1 on exactly one tick.
  Stop(1);
  return 1;
}

int TCounter::Stop(int reset) {
  Active = 0;
  if (reset != 0) Counter = 0;
  return 0;
}

std::shared_ptr<TCounter> TCounterList::AddNew(int ms) {
  auto counter = TCounter::Create(ms, 1);
  Items.push_back(counter);
  return counter;
}

int TCounterList::Manage(int removeFinished) {
  for (size_t i = 0; i < Items.size();) {
    // Null entries are kept in the list and counted as not finished.
    int ended = Items[i] ? Items[i]->Manage() : 0;
    if (ended == 1 && removeFinished != 0) {
      // Erasing without advancing i lets the next item, which shifts into slot i, be managed on
      // the same pass.
      Items.erase(Items.begin() + long(i));
    } else {
      ++i;
    }
  }
  return 0;
}
