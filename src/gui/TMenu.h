// An ordered group of image buttons sharing one mouse-over sound, one click
// sound and one drop-shadow setting. A screen runs it each tick and asks it,
// by button name, what was clicked or is under the pointer. The menu is
// itself the list of its buttons, in the order they were added.
#pragma once

#include <memory>
#include <string>

#include "gfx/TObjectList.h"
#include "gui/TButton.h"

class TGameSound;

class TMenu : public TObjectList<TButton> {
 public:
  float x = 0;
  float y = 0;
  float OX = 0;
  float OY = 0;
  int w = 0;
  int h = 0;
  std::string MouseOverName;
  std::string ClickedName;
  std::shared_ptr<TGameSound> SoundMouseOver;  // handed to buttons added later
  std::shared_ptr<TGameSound> SoundClick;
  int NextY = 0;
  int Gap = 0;
  int AddGap = 0;
  int NoSound = 0;
  int Shadow = 0;
  float ShadowX = 3.0f;
  float ShadowY = 3.0f;
  float ShadowAlpha = 0.5f;
  int ClearClickedName = 1;
  int ClearMouseOverName = 0;
  int AcceptInput = 1;

  static std::string SoundExt;  // ".wav"

  ~TMenu() override;

  static std::shared_ptr<TMenu> Create(const std::string& mouseOverSound,
                                       const std::string& clickSound, float x, float y,
                                       int gap);
  virtual int Init(const std::string& mouseOverSound, const std::string& clickSound,
                   float x, float y, int gap);
  virtual int Kill();
  virtual int SetButtonCaptionRoundCoords(int a, int b, int c);
  virtual int SetShadow(int on, float sx, float sy, float alpha);
  virtual int ChangeShadow(int on, float sx, float sy, float alpha);
  virtual int SetAlpha(float a);
  virtual int ResetShadow(int on, float sx, float sy, float alpha);
  virtual TButtonPtr AddNew(const std::string& image, const std::string& imageMO,
                            const std::string& name, int frameW, int frameH, int frames);
  virtual TButtonPtr DoAddNew(const std::string& image, const std::string& imageMO,
                              const std::string& name, int frameW, int frameH, int frames);
  virtual int IncreaseHeight(const TButtonPtr& button);
  virtual TButtonPtr AddQuick(const std::string& image, const std::string& name);
  virtual TButtonPtr AddQuickAuto(const std::string& image, const std::string& name);
  virtual int AddPair(const std::string& image1, const std::string& image2, int gap,
                      const std::string& prefix);
  // None when no button has that name.
  virtual TButtonPtr FindButton(const std::string& name);
  virtual int StoreOriginalCoords();
  virtual int SetX(float newX);
  virtual int SetY(float newY);
  virtual int SetPairX(const std::string& name1, const std::string& name2, int newX);
  virtual int ScaleMenu(float sx, float sy);
  virtual int CalcCoords();
  virtual int CalcLeft();
  virtual int CalcTop();
  virtual int CalcWidth();
  virtual int CalcHeight();
  virtual int CentreHoriz();
  virtual int CentreVert();
  virtual int Centre();
  virtual int MakeColumn(int gap);
  virtual int MakeRow(int gap);
  virtual int ClearStates();
  virtual int ClearScale();
  virtual int ClearGlow();
  virtual int ClearMouseClick();
  virtual int ClearMouseOver();
  virtual int Clicked(const std::string& name);
  virtual int MouseOver(const std::string& name);
  virtual int ManageNoSound(float offX, float offY);
  virtual int Precache();
  // 1 when the buttons were run this tick.
  virtual int Manage(float offX, float offY);
  virtual int ManageFixedGlowOnly();
  virtual int ManageScaleOnMO();
  virtual int Draw(float offX, float offY);
};

using TMenuPtr = std::shared_ptr<TMenu>;
