// The one scheme behind key and mouse-button repeat: a fire on the poll that
// first sees the press, one when the initial delay runs out, then one every
// repeat interval while the key or button stays down.
#pragma once

namespace guidetail {

// One poll; answers 1 for the press, `repeatValue` for a repeat, else 0.
int RepeatPoll(int InitialDelayLength, float& InitialDelayCounter, int DelayLength,
               int& DelayCounter, int& LastState, bool down, int repeatValue);

}  // namespace guidetail
