// The board's animations: the deal (tiles fly in along curves), the fall
// after a won round, and the timed shuffling wait.
#include <memory>

#include "core/TFixedRateLogic.h"
#include "core/TSoundBank.h"
#include "game/boards/TLetterBox.h"
#include "game/screens/TState.h"
#include "platform/System.h"
#include "publisher/TBezier.h"
#include "util/Globals.h"

namespace {

constexpr float kFlightSpeed = 0.01f;  // of the curve per tick: 100 ticks a flight
constexpr float kLaunchWindow = 250.0f;  // ticks over which the launches spread
constexpr int kButtonsHoldOff = 5;       // deal ticks before the buttons lock

}  // namespace

int TLetterBox::SetupBuild() {
  if (buildLetters.Empty()) buildLetters.Create(width, height);
  if (buildIndex.Empty()) buildIndex.Create(width, height);

  // Bottom row first; within a row the middle column first, then outward.
  int launch = 0;
  for (int r = height - 1; r >= 0; --r)
    for (int c : LaunchOrder(r)) buildIndex(c, r) = launch++;

  buildLetters.ForEach([this](int c, int r, std::shared_ptr<TBezier>& mover) {
    if (!mover) mover = std::make_shared<TBezier>();
    mover->Init(0, 0, 0, 0, 0, 0, 0, 0, kFlightSpeed, 0, 0, 0);
    // Launches alternate sides: even numbers come from the left.
    const float side = buildIndex(c, r) % 2 == 0 ? -1.0f : 1.0f;
    const float px = float(CellX(c)), py = float(CellY(r));
    mover->ax = px + 450 * side;
    mover->ay = py + 90;
    mover->bx = px + 150 * side;
    mover->by = py - 100;
    mover->cx = px + 50 * side;
    mover->cy = py - 60;
    mover->dx = px;
    mover->dy = py;
  });
  buildCounter = 0;
  buildIndexCounter = 0;
  return 0;
}

int TLetterBox::LogicBuild() {
  bool allLanded = true;
  buildLetters.ForEach([&](int c, int r, std::shared_ptr<TBezier>& mover) {
    int& launch = buildIndex(c, r);
    if (buildIndexCounter >= launch) {
      float px, py;
      mover->MovePoint(px, py);
    }
    if (mover->t < 1.0f) {
      allLanded = false;
    } else {
      if (launch != -1 && c % 2 == 0) PlayPooledSound("letterland");
      launch = -1;
    }
  });
  buildIndexCounter = int(float(buildCounter) / kLaunchWindow * float(width * height));
  if (buildCounter > kButtonsHoldOff && states) states->disableButtons = 1;
  // Only whole ticks move the launch schedule on.
  buildCounter = int(float(buildCounter) + Delta);

  if (allLanded) {
    PlayPooledSound("startgame");
    state = stateReady;
    if (states) states->disableButtons = 0;
    lightCounter = float(lightWait);  // the glow wave sweeps the fresh board
    DealEnded();
  }
  return 0;
}

int TLetterBox::SetupReverseBuild() {
  if (reverseBuildLetters.Empty()) reverseBuildLetters.Create(width, height);
  reverseBuildLetters.ForEach([this](int c, int r, TReverseBuildLetterPtr& tile) {
    if (!tile) tile = std::make_shared<TReverseBuildLetter>();
    // The bottom row goes first, each row above it 20 ticks later.
    tile->randomnumber = float((height - r) * 20 + platform::rand(0, 20));
    tile->x = float(CellX(c));
    tile->y = float(CellY(r));
    tile->speed = 0.0f;
  });
  return 0;
}

int TLetterBox::Fall(float acceleration) {
  if (reverseBuildLetters.Empty()) return 0;  // no fall was prepared
  const float step = acceleration * Delta;
  reverseBuildLetters.ForEach([&](int, int, TReverseBuildLetterPtr& tile) {
    if (tile->randomnumber > 0.0f) {
      tile->randomnumber -= Delta;
    } else {
      // The speed grows with Delta, the position by the whole speed.
      tile->speed += step;
      tile->y += tile->speed;
    }
  });
  if (reverseBuildLetters(0, 0)->y > float(ScreenHeight + 300)) state = stateReady;
  return 0;
}

int TLetterBox::LogicShuffle() {
  shuffleCounter -= Delta;
  if (shuffleCounter <= 0.0f) {
    state = stateReady;
    shuffleCounter = 0.0f;
  }
  return 0;
}
