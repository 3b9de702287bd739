// A multi-phase timer in logic ticks, with ratio helpers that owners read to
// place, scale or fade what they draw.
#pragma once

#include <array>
#include <memory>

inline constexpr int MAX_PHASES = 50;

class TAnimation {
 public:
  int Active = 0;
  int LoopTotal = 0;
  float Counter = 0;
  int CurrentPhase = 0;
  int Finished = 0;
  int TotalPhases = 1;
  int Cycle = 0;
  int Direction = 1;
  std::array<float, MAX_PHASES> Length{};
  int LeaveActive = 0;
  int PingPong = 0;
  int Reverse = 0;
  int OriginalReverse = 0;
  int LoopCount = 0;

  virtual ~TAnimation() = default;

  // Answers -1, adding nothing, when the table already holds MAX_PHASES.
  virtual int AddPhase(int ms);
  static std::shared_ptr<TAnimation> Create(int ms, int leaveActive, int reverse,
                                            int cycle, int pingPong);
  virtual int Clear();
  virtual int EndAnim();
  virtual int GetAnimFrame(int frames);
  virtual int GetAnimFrameProper(int frames);
  // In a phase of length 0 the counter-to-length division answers 0.
  virtual float GetRatio();
  virtual float GetRatioSine();
  virtual float GetRatioSine180();
  virtual float GetRatioInv();
  virtual float GetRatioInvSine();
  virtual float GetRatioInvSine180();
  virtual int Init(int ms, int leaveActive, int reverse, int cycle, int pingPong);
  // Answers -1, inserting nothing, when the table is full or the index lies
  // outside 0..TotalPhases.
  virtual int InsertPhase(int ms, int index);
  virtual int Manage();
  virtual int Reset();
  virtual int Start();
  virtual int Stop();

 protected:
  // The length of the running phase (0 for an index outside the table).
  float PhaseLength(int phase) const;
};
