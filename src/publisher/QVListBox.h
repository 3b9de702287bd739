// The publisher's scrolling list of strings: a filled box with one text row
// per string, a window of eight visible rows that its owner scrolls by moving
// StartList and EndList, selection by a click, a double click on the
// selected row, a highlight bar and an optional click sound. The owner keeps
// 0 <= StartList <= EndList + 1, EndList <= strings - 1 and at most eight
// visible rows (an empty list has EndList -1).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

class TBox;
class TColor;
class TFont;
class TGameSound;
class TShadow;
namespace platform {
class ImageFont;
}

class QVListBox {
 public:
  static constexpr int LastItemInList = 7;

  std::shared_ptr<TFont> Font;
  int DrawBox = 1;
  std::shared_ptr<TBox> Box;
  int TextBorder = 10;
  int Gap = 5;  // above and below each row's text
  int LineHeight = 0;
  int Centred = 0;
  std::vector<std::string> Strings;
  int Index = -1;
  std::string Value;
  std::shared_ptr<TColor> HighlightCol;
  int HighlightUnder = 1;
  int DoubleClicked = -1;          // the row of the last double click; never cleared here
  float DoubleClickTime = 500;     // logic ticks
  float DoubleClickCounter = 0;
  int RoundHeight = 1;
  std::shared_ptr<TGameSound> ClickSound;
  platform::ChannelPtr ClickChannel;
  int StartList = 0;
  int EndList = LastItemInList;

  virtual ~QVListBox() = default;

  // White text without a font or shadow, a black box at 0, 0 of no size, a
  // blue highlight, an empty list; the double-click window in milliseconds.
  static std::shared_ptr<QVListBox> Create(int unused, int gap, int centred, int drawBox,
                                           int doubleClickMs);
  virtual int Init(int unused, int gap, int centred, int drawBox);
  virtual int SetupFont(std::shared_ptr<platform::ImageFont> font,
                        std::shared_ptr<TColor> colour, std::shared_ptr<TShadow> shadow);
  virtual int SetCoords(float x, float y, float w, float h);
  virtual int SetupBox(std::shared_ptr<TColor> colour);
  // The row height from the font; with RoundHeight the box is cut down to
  // whole rows.
  virtual int CalcLineHeight();
  virtual int ClearIndex();
  virtual int SetIndex(int index);
  virtual int Manage();
  // Rows are drawn LineHeight apart, the step the highlight and the click
  // areas use, so text and highlight always agree.
  virtual int Draw();
  virtual int DrawHighlight();
  virtual int Kill();
};
