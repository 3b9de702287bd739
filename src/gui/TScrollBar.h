// A draggable scroll bar: a slider picture moving along a vertical or
// horizontal track, with an arrow button at each end. Its value runs from 0
// to ValueMax and follows the slider's position.
#pragma once

#include <memory>
#include <string>

class TGameImage;
class TMenu;

class TScrollBar {
 public:
  std::shared_ptr<TGameImage> Background;
  float BackgroundX = 0;
  float BackgroundY = 0;
  std::shared_ptr<TGameImage> Slider;
  std::shared_ptr<TMenu> Menu;  // the two arrows
  int Vertical = 1;
  int Value = 0;
  double ValuePrecise = 0.0;
  double ValueStep = 1.0;
  int Size = 0;  // track length: travel + slider length
  double ValueMax = 0.0;
  int SliderPosition = 0;
  int SliderSelected = 0;
  int SliderOffset = 0;
  float X = 0;
  float Y = 0;
  std::string UpName;    // the arrow that decreases the value
  std::string DownName;  // the arrow that increases it
  int FixedGlowOnMO = 0;
  float SliderGlow = 0;
  float GlowMax = 0.5f;
  float GlowSpeed = 0.02f;
  float Scale = 1.0f;  // drawing only

  TScrollBar();
  virtual ~TScrollBar();

  static std::shared_ptr<TScrollBar> Create(std::shared_ptr<TGameImage> slider, int size,
                                            double valueMax, float x, float y,
                                            int vertical);
  virtual int DisableButtons();
  virtual int Draw();
  virtual int Kill();
  virtual int Manage();
  virtual int SetArrows(const std::string& upImage, const std::string& downImage,
                        int pressedMs);
  virtual int SetBackground(std::shared_ptr<TGameImage> image, float x, float y);
  virtual int SetCoords(float newX, float newY);
  virtual int SliderSetPosition(double value);
  virtual int ValueCalc();
  virtual int ValueRound();

 private:
  int Travel() const;
  bool OverSlider(float mx, float my) const;
};

using TScrollBarPtr = std::shared_ptr<TScrollBar>;
