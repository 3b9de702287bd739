// The one whole-screen fade, run per logic tick: a black overlay growing or
// shrinking over the frame, the music and speech channels following it; the
// end of a fade-out lets the screen change.
#pragma once

#include <memory>

#include "platform/Audio.h"

class TGameChannel;

class TGameFade {
 public:
  int Length = 0;      // ticks
  float Counter = 0.0f;
  int Active = 0;
  int Out = 1;
  float Ratio = 0.0f;  // 1: the picture shows fully
  int Done = 0;
  platform::ChannelPtr Channel;
  std::shared_ptr<TGameChannel> Channel2;
  int Channel2IsGameChannelArray = 1;
  int AllowAnim = 0;
  int FadeInAborted = 0;
  float FadeCounterBeforeAbort = 0.0f;
  int SetToFullOnAbort = 1;
  int AbortKey = 0;

  virtual ~TGameFade() = default;

  // 1 when started, 0 when a fade already runs (nothing changes then).
  virtual int Init(float ms, int out, const platform::ChannelPtr& channel, int allowAnim,
                   int startCounter, const std::shared_ptr<TGameChannel>& channel2);
  virtual int Finish();
  // 0 idle or going on, 1 ended this tick, -1 a key or click finished it.
  virtual int Manage();
  virtual int CalcRatio();
  virtual int FadeChannels();
  virtual int Draw();
  // 1 once after each finished fade.
  virtual int GetDone();
};
