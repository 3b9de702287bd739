/*
 * Key and button repeat as one state machine over counters that the caller keeps. LastState marks
 * a held press, InitialDelayCounter runs down the first delay, then DelayCounter runs down each
 * repeat interval and reloads.
 */
#include "gui/RepeatCounter.h"

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"

namespace guidetail {

int RepeatPoll(int InitialDelayLength, float& InitialDelayCounter, int DelayLength,
               int& DelayCounter, int& LastState, bool down, int repeatValue) {
  // A release clears all three counters, so the next press fires at once.
  if (!down) {
    InitialDelayCounter = 0;
    DelayCounter = 0;
    LastState = 0;
    return 0;
  }
  int result = 0;
  if (LastState == 0) {
    // The first poll of a press fires 1 and loads the initial delay.
    InitialDelayCounter = Game->CalcAnimLength(InitialDelayLength);
    result = 1;
  } else if (InitialDelayCounter > 0) {
    InitialDelayCounter -= Delta;
    if (InitialDelayCounter <= 0) {
      InitialDelayCounter = 0;
      // When the initial delay ends, the repeat value fires and the interval is loaded.
      DelayCounter = int(Game->CalcAnimLength(DelayLength));
      result = repeatValue;
    }
  } else if (DelayCounter > 0) {
    // An int counter: every poll with a positive Delta takes a whole unit off.
    DelayCounter = int(float(DelayCounter) - Delta);
    if (DelayCounter <= 0) {
      DelayCounter = int(Game->CalcAnimLength(DelayLength));
      result = repeatValue;
    }
  }
  LastState = 1;
  return result;
}

}  // namespace guidetail
