// A hover tooltip: a picture with word-wrapped text that comes up beside the
// pointer once it has stayed over a hot area for a delay, fading in and out.
// The owner reports each tick whether the pointer is over its area.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TFont;
class TGameImage;
class TGameSound;

class TToolTip {
 public:
  int Visible = 0;
  float x = 0;
  float y = 0;
  std::shared_ptr<TGameImage> image;
  std::shared_ptr<TFont> Font;  // must carry a bitmap font
  float FontScale = 1.0f;
  int RoundedCoords = 1;  // for owners
  int TextYOffset = 0;
  std::string Text;
  std::vector<std::string> TextWrapped;
  int TextDrawWidth = 200;
  int DrawUnderMouseCursor = 1;
  int GapFromMouse = 5;
  int XOffset = 0;
  int SetCoordsOnceOnly = 1;
  float CollideCounter = 0;
  int CollideCounterMax = 50;  // hover delay in ticks
  int Fade = 1;
  float FadeInSpeed = 0.02f;
  float FadeOutSpeed = 0.04f;
  float FadeLevel = 0;
  int AlwaysShowAboveMouse = 0;
  std::shared_ptr<TGameSound> ToolTipSound;

  virtual ~TToolTip() = default;

  // One tick; over: the pointer is over the hot area.
  virtual int Collide(int over);
  virtual int Kill();
  // 1 when drawn.
  virtual int Draw();
  virtual int SetCollideCounterMax(int delayMs);
  // 0 (refused) while a fading tooltip is faded in at all.
  virtual int SetText(const std::string& text);

 private:
  void Place();
};
