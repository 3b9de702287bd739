// The framework's clickable picture: a sprite showing its normal, mouse-over,
// pressed or disabled picture, with an optional caption, glow and zoom on
// mouse-over, a sound when the pointer enters it and one when it is clicked.
// Its picture's handle is its top-left corner.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gfx/TSprite.h"
#include "platform/Audio.h"
#include "platform/ImageFont.h"

class TBitmapFont;
class TColor;
class TGameSound;
class TLabel;
class TMouseRepeat;
class TShadow;

class TButton : public TSprite {
 public:
  TGameImagePtr ImageDisabled;
  TGameImagePtr ImageMouseClick;
  TGameImagePtr ImageMouseOver;
  std::shared_ptr<TGameSound> SoundMouseOver;
  std::shared_ptr<TGameSound> SoundClick;
  std::shared_ptr<TGameSound> SoundClick2;  // repeat clicks of the mouse repeater
  std::shared_ptr<TLabel> Caption;
  std::shared_ptr<TColor> CaptionDisabledColor;
  std::shared_ptr<TMouseRepeat> MouseRepeat;
  int Active = 1;
  int AlwaysDraw = 0;
  int Animated = 0;  // for owners
  int ClickDisabled = 1;  // 1: a disabled button still reacts
  int ClickWhenDown = 0;
  int Disabled = 0;
  int OKButton = 0;  // 1: Enter (and Space) click it
  int OKButtonUseSpace = 1;
  int StayDown = 0;
  int UseGlowOnMO = 1;
  int UseMenuPath = 0;
  // Non-zero answer: the pointer counts as not over the button.
  std::function<int()> MouseOverUserFunction;
  int Clicked = 0;
  int MouseOver = 0;
  int AutoGlowOnMO = 0;
  std::shared_ptr<TColor> CaptionDownColor;
  float CaptionDownScale = 1.0f;
  float CaptionDownOffsetX = 0;
  float CaptionDownOffsetY = 0;
  platform::ChannelPtr ChannelMouseOver;  // own channels when there is no pool
  platform::ChannelPtr ChannelClick;
  int FixedGlowOnMO = 0;
  int FixedGlowOnMOUseMO = 0;
  float MouseClickCounter = 0;   // ticks left of the pressed picture
  float MouseClickDuration = 0;  // ticks
  int NoSound = 0;
  int OldRoundedCoords = 0;
  float ScaleOnMOMax = 1.0f;
  float ScaleOnMO = 1.0f;
  float ScaleOnMOUpSpeed = 0.03f;
  float ScaleOnMODownSpeed = 0.01f;

  static std::string Ext;       // ".png"
  static std::string SoundExt;  // ".wav"

  TButton();
  ~TButton() override;

  int CentreX(int newY) override;
  // 0 when nothing was drawn, else 1.
  int Draw() override;
  int Init() override;
  int Kill() override;

  virtual int ClearClick();
  virtual int Click(int repeatClick);
  static std::shared_ptr<TButton> CreateSpecial(const std::string& name,
                                                const std::string& moName,
                                                const std::string& soundMO,
                                                const std::string& soundClick);
  virtual int DrawCaption();
  virtual int FixedGlowOnMOActivate();
  virtual std::string GetPath();
  virtual int Load(const std::string& name, const std::string& moName,
                   const std::string& soundMO, const std::string& soundClick,
                   int frameW, int frameH, int frames);
  virtual int LoadDisabled(const std::string& name);
  virtual int LoadImages(const std::string& name, const std::string& moName, int frameW,
                         int frameH, int frames);
  virtual int LoadMouseClick(const std::string& name, int durationMs);
  virtual int Manage();
  virtual int ManageNoSound();
  virtual int ManageScaleOnMO();
  virtual int MoveBy(float mx, float my);
  virtual int MoveTo(float newX, float newY);
  virtual int PlayClick();
  virtual int PlayClick2();
  virtual int PlayMouseOver();
  virtual int Precache();
  virtual int SetFixedGlowOnMO(float glowMax, float glowSpeed, int useMO);
  virtual int SetAutoGlow(float min, float max, float speed, int autoGlowOnMO);
  virtual int SetupCaption(const std::string& text,
                           std::shared_ptr<platform::ImageFont> imageFont,
                           std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                           std::shared_ptr<TBitmapFont> bitmapFont,
                           std::shared_ptr<TColor> inverseColor);
  virtual int SetupCaptionDown(std::shared_ptr<TColor> color, float scale, float offsetX,
                               float offsetY);
  virtual int SetupMouseRepeat(int initialDelayMs, int repeatMs);
  virtual int SetupScaleOnMO(float max, float upSpeed, float downSpeed);
  virtual int SimulateClick();

 private:
  void DrawCaptionDown();
  void PlayIn(const std::shared_ptr<TGameSound>& sound, platform::ChannelPtr& own);
};

using TButtonPtr = std::shared_ptr<TButton>;
