// The game's one record of the mouse (Game->Mouse): position, buttons held,
// presses not yet taken by a widget, the pointer picture, an optional
// particle trail and a hook for extra drawing. The game core fills it from
// the platform's mouse events at the start of every logic tick.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Image.h"

class TParticleList;

class TMousePointer {
 public:
  int Active = 1;
  platform::ImagePtr Image;
  int ImageFrame = 0;
  std::string Ext = ".png";
  int Rotation = 0;  // degrees, both pictures
  platform::ImagePtr Image2;  // drawn beneath the pointer picture
  int Image2Frame = 0;
  int Image2xoff = 0;
  int Image2yoff = 0;
  float Image2Scale = 1.0f;
  int x = 0;  // picture pixels from the left
  int y = 0;  // picture pixels from the top
  int z = 0;  // wheel total
  int w = 0;
  int h = 0;
  int b1 = 0, b2 = 0, b3 = 0;  // held
  int mb = 0;                  // buttons held
  int h1 = 0, h2 = 0, h3 = 0;  // presses not yet taken
  int mh = 0;                  // presses not yet taken, all buttons
  int offsetx = 0;  // hot spot of Image, applied as its handle by Load
  int offsety = 0;
  // Trail maker, called once per tick while Active.
  std::function<int()> ParticleFunc;
  std::shared_ptr<TParticleList> ParticleList;
  float SparkleCounter = 0;
  int SparkleLength = 15;
  // Called after the pointer is drawn, with its position.
  std::function<int(int, int)> UserDraw;

  TMousePointer();
  TMousePointer(const TMousePointer&) = delete;
  TMousePointer& operator=(const TMousePointer&) = delete;
  virtual ~TMousePointer();

  virtual int On();
  // Also drops the trail at once.
  virtual int Off();
  // Game->ImagePath + name + Ext; offsetx, offsety become its handle.
  virtual int Load(const std::string& name);
  virtual int CalcSize();
  // The polled-input alternative to the event filling (the game never uses it).
  virtual int Update();
  // Per tick: runs the trail maker and the trail; 1 while active.
  virtual int Manage();
  // Takes the position from the system pointer.
  virtual int UpdateCoords();
  virtual int ClearButtons();
  virtual int ClearMouseHit();
  virtual int GetMb();
  // The presses not yet taken; with clear they are taken.
  virtual int GetMh(int clear);
  virtual int CalcButtonTotals();
  virtual int Draw();
};

using TMousePointerPtr = std::shared_ptr<TMousePointer>;
