// A line of text (or anything its owner draws at its position) that travels
// in straight legs, one per phase of its timer; and a list of such lines
// sharing one colour.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "gfx/TAnimation.h"
#include "gfx/TObjectList.h"

class TColor;

class TSlideLine : public TAnimation {
 public:
  std::array<float, MAX_PHASES> StartX{}, StartY{}, EndX{}, EndY{};
  float DX = 0, DY = 0;
  std::string text;
  std::shared_ptr<TColor> Color;
  std::shared_ptr<void> AttachedObject;

  TSlideLine();

  int Manage() override;
  virtual int InitLine(const std::string& lineText, int startX, int startY, int endX,
                       int endY, int lengthMs);
  // Answers -1, adding nothing, when the line already has MAX_PHASES phases.
  virtual int AddPhaseSpecial(int startX, int startY, int endX, int endY, int lengthMs);
  virtual int CalcDistance();
  virtual float GetX();
  virtual float GetY();
  virtual int Draw();
  virtual int AttachObject(std::shared_ptr<void> object);
};

using TSlideLinePtr = std::shared_ptr<TSlideLine>;

class TSlideLineList : public TObjectList<TSlideLine> {
 public:
  // Shared by every line that Add makes.
  std::shared_ptr<TColor> Color;

  TSlideLineList();

  virtual TSlideLinePtr Add(const std::string& text, int startX, int startY, int endX,
                            int endY, int lengthMs);
  virtual int Start();
  virtual int Manage();
  virtual int Draw();
};
