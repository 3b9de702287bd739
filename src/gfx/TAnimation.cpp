/*
 * Runs a timer through a table of phase lengths counted in logic ticks. When Reverse is 0 it
 * counts Counter down to 0, and when Reverse is 1 it counts up to the phase length. Init sets the
 * first phase, AddPhase and InsertPhase extend the table, and Start arms the timer. Manage runs
 * once per tick, moves Counter by Delta and hands each overrun to EndAnim, which steps to the next
 * phase, loops, bounces for ping-pong or finishes. The ratio and frame getters read Counter
 * against the current phase length.
 */
#include "gfx/TAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "gfx/CoreServices.h"

namespace {
// Eases a ratio over a quarter turn: a ratio of 0.5 becomes sin 45 degrees, about 0.707.
float sinDeg(double degrees) { return float(std::sin(degrees * std::numbers::pi / 180.0)); }
}  // namespace

std::shared_ptr<TAnimation> TAnimation::Create(int ms, int leaveActive, int reverse,
                                               int cycle, int pingPong) {
  auto anim = std::make_shared<TAnimation>();
  anim->Init(ms, leaveActive, reverse, cycle, pingPong);
  return anim;
}

int TAnimation::Init(int ms, int leaveActive, int reverse, int cycle, int pingPong) {
  // Later phases stay in the table; setting TotalPhases back to 1 only hides them.
  Length[0] = Game->CalcAnimLength(ms);
  CurrentPhase = 0;
  Finished = 0;
  TotalPhases = 1;
  Cycle = cycle;
  LeaveActive = leaveActive;
  PingPong = pingPong;
  Reverse = reverse;
  OriginalReverse = Reverse;
  Direction = 1;
  LoopCount = 0;
  return 0;
}

int TAnimation::AddPhase(int ms) {
  if (TotalPhases < 0 || TotalPhases >= MAX_PHASES) return -1;
  Length[size_t(TotalPhases)] = Game->CalcAnimLength(ms);
  ++TotalPhases;
  return 0;
}

int TAnimation::InsertPhase(int ms, int index) {
  if (TotalPhases < 0 || TotalPhases >= MAX_PHASES || index < 0 || index > TotalPhases)
    return -1;
  // Copies from the back to the front, so no entry is overwritten before it has moved; an index
  // equal to TotalPhases appends.
  for (int i = TotalPhases; i > index; --i) Length[size_t(i)] = Length[size_t(i - 1)];
  Length[size_t(index)] = Game->CalcAnimLength(ms);
  ++TotalPhases;
  return 0;
}

int TAnimation::Clear() {
  Active = 0;
  LoopTotal = 0;
  Counter = 0;
  CurrentPhase = 0;
  Finished = 0;
  TotalPhases = 1;
  Cycle = 0;
  Direction = 1;
  LeaveActive = 0;
  PingPong = 0;
  Reverse = 0;
  OriginalReverse = 0;
  LoopCount = 0;
  return 0;
}

float TAnimation::PhaseLength(int phase) const {
  if (phase < 0 || phase >= MAX_PHASES) return 0;
  return Length[size_t(phase)];
}

int TAnimation::Start() {
  // A bounce may have left Reverse flipped, so a ping-pong run restores the value that Init gave.
  if (PingPong == 1) Reverse = OriginalReverse;
  if (Reverse == 0) {
    // A positive leftover Counter is kept; Reset zeroes it first to force a full restart.
    if (Counter <= 0) Counter = Length[0];
  } else {
    Counter = 0;
  }
  Active = 1;
  CurrentPhase = 0;
  Finished = 0;
  Direction = 1;
  LoopCount = 0;
  return 0;
}

int TAnimation::Reset() {
  Counter = 0;
  return Start();
}

int TAnimation::Manage() {
  if (Active == 0) return 0;
  if (Reverse == 0) {
    Counter -= Delta;
    if (Counter <= 0) {
      EndAnim();
      return 1;
    }
  } else {
    Counter += Delta;
    if (Counter > PhaseLength(CurrentPhase)) {
      EndAnim();
      return 1;
    }
  }
  return 0;
}

int TAnimation::EndAnim() {
  // Held to the phase table's ends: a hostile phase number cannot overflow.
  CurrentPhase = int(std::clamp<int64_t>(int64_t(CurrentPhase) + (Direction == 1 ? 1 : -1), -1,
                                         MAX_PHASES));
  // Direction 1 is over once it passes the last phase, and Direction 0 once it goes below phase 0.
  // For example, with three phases, phase 2 ending while running forward gives 3, so the run is
  // over.
  bool over = (Direction == 1 && CurrentPhase >= TotalPhases) ||
              (Direction == 0 && CurrentPhase <= -1);
  if (!over) {
    Counter = Reverse == 0 ? PhaseLength(CurrentPhase) : 0;
    return 0;
  }
  ++LoopCount;
  // Only Cycle 1 loops, and it stops once LoopCount reaches a positive LoopTotal; a LoopTotal of 0
  // loops forever.
  bool goOn = Cycle == 1 && !(LoopTotal > 0 && LoopCount == LoopTotal);
  if (goOn) {
    if (PingPong == 1) {
      if (Direction == 1) {
        Counter = 0 - Counter;  // the overshoot below 0, reflected
        Reverse = 1;
        Direction = 0;
        CurrentPhase = TotalPhases - 1;
      } else {
        // Reflects the overshoot past Length[0] back below it: a length of 30 and a Counter of 32
        // give 28.
        Counter = Length[0] - (Counter - Length[0]);
        Reverse = 0;
        Direction = 1;
        CurrentPhase = 0;
      }
      return 0;
    }
    CurrentPhase = 0;
    Counter = Reverse == 0 ? Length[0] : 0;
    return 0;
  }
  Finished = 1;
  // Holds the finished end state, so the ratio getters keep returning their final value.
  if (LeaveActive == 1) {
    CurrentPhase = TotalPhases - 1;
    Counter = Reverse == 0 ? 0 : PhaseLength(CurrentPhase);
  } else {
    Counter = 0;
    CurrentPhase = 0;
    Active = 0;
  }
  return 1;
}

int TAnimation::Stop() {
  // Jumps to the last phase in the running direction, so EndAnim loops or finishes just as it
  // would from Manage.
  CurrentPhase = Direction == 1 ? TotalPhases - 1 : 0;
  return EndAnim();
}

float TAnimation::GetRatio() {
  float len = PhaseLength(CurrentPhase);
  if (len == 0) return 0;
  // A Counter of 15 in a phase of 60 gives 0.25.
  return Counter / len;
}

float TAnimation::GetRatioSine() { return sinDeg(double(GetRatio()) * 90.0); }

float TAnimation::GetRatioSine180() { return float(ccRatioToSine180(GetRatio())); }

float TAnimation::GetRatioInv() { return 1 - GetRatio(); }

float TAnimation::GetRatioInvSine() { return sinDeg((1.0 - double(GetRatio())) * 90.0); }

float TAnimation::GetRatioInvSine180() { return float(ccRatioToSine180(GetRatioInv())); }

int TAnimation::GetAnimFrame(int frames) {
  const float length = PhaseLength(CurrentPhase);
  // Below one tick (or not a number) there is nothing to divide.
  if (!(length >= 1)) return 0;
  const int len = length < float(INT32_MAX) ? int(length) : INT32_MAX;
  return ccCalcAnimFrame(Counter, len, frames, Reverse);
}

int TAnimation::GetAnimFrameProper(int frames) {
  int f = GetAnimFrame(frames);
  // Mirrors the frame for reversed runs: with 8 frames, frame 2 becomes 5.
  if (Reverse == 1) f = frames - 1 - f;
  return f;
}
