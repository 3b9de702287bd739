// Stand-in until the widgets subsystem lands: the game's pointer (position,
// buttons held and presses not yet consumed); drawn as a dot.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TParticleList;

class TMousePointer {
 public:
  int Active = 1;
  std::string Ext = ".png";
  float Image2Scale = 1.0f;
  int x = 0, y = 0, z = 0;
  int b1 = 0, b2 = 0, b3 = 0;
  int h1 = 0, h2 = 0, h3 = 0;
  int mb = 0, mh = 0;
  int OffsetX = 0, OffsetY = 0;
  std::function<int()> ParticleFunc;
  std::shared_ptr<TParticleList> ParticleList;
  float SparkleCounter = 0;
  float SparkleLength = 15;
  std::function<int()> UserDraw;

  TMousePointer();
  virtual ~TMousePointer() = default;

  virtual int On();
  virtual int ClearMouseHit();
  virtual int ClearButtons();
  virtual int CalcButtonTotals();
  virtual int GetMh(int clear);
  virtual int Manage();
  virtual int Draw();
};
