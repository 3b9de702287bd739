// Slide shows: full-screen pictures played one after the other, each with up
// to three timed phases (in, hold, out) that scroll, zoom, fade to or from
// black, cross-fade from the previous slide or grow a mask picture.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gfx/TGameImage.h"
#include "gfx/TObjectList.h"

class TTransitionEffect {
 public:
  int EffectType = 0;  // 0 none, 1 fade in, 2 fade out, 3 cross-fade
  int Length = 0;      // ticks
  float ScrollSpeedX = 0, ScrollSpeedY = 0;
  float ZoomSpeed = 0;
  TGameImagePtr MaskImage;
  float MaskStartSize = 1, MaskEndSize = 1;
  int MaskAndFade = 0;

  virtual ~TTransitionEffect() = default;

  static std::shared_ptr<TTransitionEffect> Create(int effectType, int lengthMs);
  virtual std::shared_ptr<TTransitionEffect> CreateCopy();
};

using TTransitionEffectPtr = std::shared_ptr<TTransitionEffect>;

class TSlide;
using TSlidePtr = std::shared_ptr<TSlide>;
using TSlideHook = std::function<int(TSlide&)>;

class TSlide {
 public:
  std::string name;
  TGameImagePtr Image;
  TTransitionEffectPtr InEffect, HoldEffect, OutEffect;
  TTransitionEffectPtr CurrentEffect;
  float Counter = 0;
  float x = 0, y = 0;
  float ox = 0, oy = 0;
  float scale = 1.0f;
  int Centred = 1;
  TSlidePtr LastSlide;
  // Answering 0 holds the slide still for that tick.
  TSlideHook UserManage;
  // Draws over the picture, in alpha blend.
  TSlideHook UserDraw;

  virtual ~TSlide() = default;

  static TSlidePtr Create(const std::string& path, int flags, int centred,
                          TTransitionEffectPtr in, TTransitionEffectPtr hold,
                          TTransitionEffectPtr out, const std::string& name);
  virtual int CentreCoords();
  virtual int Kill();
  virtual int StoreOriginalCoords();
  // 1 on the tick the slide's last phase ends, else 0. A slide without any
  // phase counts as ended.
  virtual int Manage();
  virtual int Draw();
  virtual int DrawMask(float size);

 private:
  // Progress through the running phase, 0 for a phase of no length.
  float PhaseRatio() const;
  void Scroll();
  int phase_ = 0;  // 0 in, 1 hold, 2 out
};

class TSlideShow : public TObjectList<TSlide> {
 public:
  int CurrentSlide = 0;
  int LetterBoxHeight = 0;
  int Finished = 0;

  static std::shared_ptr<TSlideShow> Create();
  virtual TSlidePtr AddSlide(const std::string& path, int flags, int centred,
                             TTransitionEffectPtr in, TTransitionEffectPtr hold,
                             TTransitionEffectPtr out, const std::string& name);
  virtual int Kill();
  virtual TSlidePtr GetCurrentSlide();
  virtual int PreCache();
  // 0 while nothing changes or once finished, 2 on moving to the next slide,
  // 1 when the last slide ends.
  virtual int Manage();
  // 0 once finished (nothing drawn), else 1.
  virtual int Draw();
};
