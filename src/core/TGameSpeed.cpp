// Game speed: the millisecond-to-tick conversions, fast mode, slow motion,
// the flip's vertical sync and the particle amount.
#include "core/TGame.h"
#include "util/ccImage.h"
#include "util/ccMaths.h"

float TGame::CalcAnimLength(int ms) { return CalcAnimLengthFromFloat(float(ms)); }

// Converts milliseconds to logic ticks as ms / MS / CurrentSpeed; for example, 1000 ms with MS 10
// at speed 0.5 gives 200. A nonpositive MS or speed answers 0 instead of dividing by it.
float TGame::CalcAnimLengthFromFloat(float ms) {
  float tick = FixedRateLogic->MS;
  if (tick <= 0 || CurrentSpeed <= 0) return 0.0f;
  return ms / tick / CurrentSpeed;
}

// The reverse conversion, truncated: 200 ticks at MS 10 and speed 0.5 give 1000 ms.
int TGame::CalcMilliSecsFromFrames(int ticks) {
  return int(float(ticks) * (FixedRateLogic->MS * CurrentSpeed));
}

int TGame::FastOn() {
  Fast = 1;
  LastFlipSync = ccFlipSync;
  ccFlipSync = 0;
  FixedRateLogic->Init();
  FixedRateLogic->HistoryClear();
  return 0;
}

// Undoes FastOn only while fast mode is on, so a repeated call cannot load a stale LastFlipSync
// into ccFlipSync.
int TGame::FastOff() {
  if (Fast != 1) return 0;
  Fast = 0;
  ccFlipSync = LastFlipSync;
  FixedRateLogic->Init();
  FixedRateLogic->HistoryClear();
  return 0;
}

int TGame::SlowMotionOn() {
  SlowMotion = 1;
  CurrentSpeed = SlowMotionSpeed;
  // Scaled from FramerateDefault rather than the current framerate, so repeated calls do not
  // compound.
  FixedRateLogic->Framerate = float(FixedRateLogic->FramerateDefault) * SlowMotionSpeed;
  FixedRateLogic->CalcMS();
  FixedRateLogic->Init();
  return 0;
}

int TGame::SlowMotionOff() {
  SlowMotion = 0;
  CurrentSpeed = 1.0f;
  FixedRateLogic->Framerate = float(FixedRateLogic->FramerateDefault);
  FixedRateLogic->CalcMS();
  FixedRateLogic->Init();
  return 0;
}

int TGame::SetFlipSync() {
  ccFlipSync = VSync != 0 ? 1 : 0;
  return 0;
}

// Save is compared with 1 exactly; only then is the ini written with the changed-settings marker.
int TGame::ParticlesSet(int value, int save) {
  ccRangeCheck100(value);
  Particles = value;
  if (save == 1) {
    IniUpdate(1);
    FixedRateLogic->Init();
  }
  return 0;
}

int TGame::ParticlesChange(int step) {
  int value = Particles + step;
  ccRangeCheck100(value);
  Particles = value;
  IniUpdate(1);
  FixedRateLogic->Init();
  return 0;
}

// Truncated toward zero, and 0 when there is no Game.
int ccSecondsToGameUnits(int seconds) {
  if (!Game) return 0;
  return int(Game->CalcAnimLength(seconds * 1000));
}
