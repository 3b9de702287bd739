// The screen the game is played on: the play-screen background (fixed or
// cycling with a cross-fade), the victory particle bursts and the game
// clock around pauses; it makes the in-game overlay on every load and the
// round controller on every start, and runs and draws both.
#pragma once

#include <memory>

#include "gui/TScreen.h"

class TCrossFade;

class TGameScreen : public TScreen {
 public:
  int LastMouseZ = 0;  // the wheel position at Start
  int LastTime = 0;  // when this screen froze the game clock; 0 while it has not
  // Why the clock froze: 0 the pause, 1 a suspension, -1 neither.
  int DidPauseOrSuspend = -1;
  std::shared_ptr<TCrossFade> CrossFade;  // the running background cross-fade
  int LastFade = 0;   // clock at the start of the current 180000 ms period
  int LastImage = 0;  // the background on show, 1..5

  int Load() override;
  int Start() override;
  // Background, victory bursts, the overlay, then the round.
  int Logic() override;
  // Background and clock, the round, the victory particles, the overlay.
  int Draw() override;
  // A new round controller of the chosen board size, Init'ed: a new game or
  // the saved one, as the global ::StartNewGame says.
  virtual int StartNewGame();
  virtual int DoVictoryParticles();
  virtual int DoCrossFade();
  virtual int ProcessAndDrawTimer();
};

extern std::shared_ptr<TGameScreen> GameScreen;
// The millisecond clock at the last victory burst.
extern int LastVictoryParticle;
