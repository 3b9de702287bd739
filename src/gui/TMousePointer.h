// The game's pointer: the core's record of the mouse (TPointer) with the
// pointer picture, an optional particle trail and a hook for extra drawing.
// The game's application object installs one as Game->Mouse.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/TPointer.h"
#include "platform/Image.h"

class TParticleList;

class TMousePointer : public TPointer {
 public:
  platform::ImagePtr Image;
  int ImageFrame = 0;
  std::string Ext = ".png";
  int Rotation = 0;  // degrees, both pictures
  platform::ImagePtr Image2;  // drawn beneath the pointer picture
  int Image2Frame = 0;
  int Image2xoff = 0;
  int Image2yoff = 0;
  float Image2Scale = 1.0f;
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
  ~TMousePointer() override;

  // Also drops the trail at once.
  int Off() override;
  // Game->ImagePath + name + Ext; offsetx, offsety become its handle.
  virtual int Load(const std::string& name);
  virtual int CalcSize();
  // Per tick: runs the trail maker and the trail; 1 while active.
  int Manage() override;
  int Draw() override;
};

using TMousePointerPtr = std::shared_ptr<TMousePointer>;

// Game->Mouse as the game's pointer; null while it is a bare TPointer.
TMousePointerPtr GameMousePointer();
