// A scrolling list of strings drawn in a coloured box, one row selected and
// marked by a highlight bar. Click to select, click the selected row again
// within the double-click time for a double click, Up and Down move the
// selection with key repeat; an optional scroll bar drives the top row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/ImageFont.h"

class TBitmapFont;
class TBox;
class TColor;
class TFont;
class TGameImage;
class TGameSound;
class TKeyRepeat;
class TScrollBar;
class TShadow;

class TListBox {
 public:
  std::shared_ptr<TFont> Font;
  int DrawBox = 1;
  std::shared_ptr<TBox> Box;  // the list's rectangle and fill colour
  std::shared_ptr<TGameImage> Background;
  int BackgroundOffsetX = 0;
  int BackgroundOffsetY = 0;
  int TextBorder = 10;
  int Gap = 5;
  int LineYOffset = 0;
  int LineHeight = 0;
  int Centred = 0;
  std::shared_ptr<std::vector<std::string>> Strings;
  int Index = -1;
  int TopIndex = 0;
  std::string Value;
  int Clicked = -1;
  std::shared_ptr<TColor> HighlightCol;
  int HighlightUnder = 1;
  int HighlightTopBorder = 0;
  int HighlightBottomBorder = 0;
  int DoubleClicked = -1;
  float DoubleClickTime = 100.0f;  // ticks
  float DoubleClickCounter = 0;
  int Limit = 0;  // rows shown at once, 0 all
  int RoundHeight = 1;
  int DisplayLines = 0;
  std::shared_ptr<TGameSound> ClickSound;
  platform::ChannelPtr ClickChannel;
  int NoShadowOnHighlighted = 0;
  int ArrowKeysMoveHighlight = 1;
  std::vector<int> LockedArray;
  std::shared_ptr<TColor> LockedColor;
  std::shared_ptr<TScrollBar> ScrollBar;
  float Scale = 1.0f;
  float FontScale = 1.0f;
  double OldScale = 0;
  std::shared_ptr<TKeyRepeat> UpKeyRepeat;
  std::shared_ptr<TKeyRepeat> DownKeyRepeat;
  int RoundTextX = 1;
  int RoundTextY = 1;

  TListBox();
  virtual ~TListBox();

  // reserved: taken and not used (callers pass 10).
  static std::shared_ptr<TListBox> Create(int reserved, int gap, int centred, int drawBox,
                                          int doubleClickMs);
  virtual int CalcLineHeight();
  virtual int ClearIndex();
  virtual int Draw();
  virtual int DrawHighlight();
  virtual int GetDoubleClicked();
  virtual int GetIndexY();
  virtual int GetTempLimit();
  virtual int Init(int reserved, int gap, int centred, int drawBox);
  virtual int Kill();
  virtual int Manage();
  virtual int PlayClick();
  virtual int SetClickSound(std::shared_ptr<TGameSound> sound);
  virtual int SetCoords(float x, float y, float w, float h);
  virtual int SetIndex(int i);
  virtual int SetTopIndex(int t);
  virtual int SetupBox(std::shared_ptr<TColor> color);
  virtual int SetupFont(std::shared_ptr<platform::ImageFont> imageFont,
                        std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                        std::shared_ptr<TBitmapFont> bitmapFont,
                        std::shared_ptr<TColor> inverseColor);

 private:
  int Count() const;
  std::string Row(int r) const;
};

using TListBoxPtr = std::shared_ptr<TListBox>;
