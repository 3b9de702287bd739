/*
 * Implements a scrolling list of strings inside a box. Create builds the font, black box,
 * highlight colour, empty string list, double-click time and Up and Down key repeaters; SetupFont
 * then fixes the line height and how many lines fit. Each tick Manage takes TopIndex from the
 * scroll bar, turns a mouse press or arrow key into a new Index through SetIndex, which keeps
 * Value, TopIndex and the scroll bar in step, and counts the double-click window down. Draw paints
 * the box, the visible rows, the highlight and the scroll bar.
 */
#include "gui/TListBox.h"

#include <cmath>
#include <utility>

#include "core/TChannelArray.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameSound.h"
#include "core/TPointer.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TFont.h"
#include "gfx/TGameImage.h"
#include "gui/TBox.h"
#include "gui/TKeyRepeat.h"
#include "gui/TMenu.h"
#include "gui/TScrollBar.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccMaths.h"
#include "util/ccText.h"

TListBox::TListBox() = default;
TListBox::~TListBox() = default;

std::shared_ptr<TListBox> TListBox::Create(int reserved, int gap, int centred, int drawBox,
                                           int doubleClickMs) {
  auto list = std::make_shared<TListBox>();
  list->Init(reserved, gap, centred, drawBox);
  list->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0,
                             nullptr, nullptr, "");
  list->Box = TBox::Create(0, 0, 0, 0, TColor::Create(0, 0, 0, 1.0f));
  list->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
  list->Strings = std::make_shared<std::vector<std::string>>();
  // The double-click window is turned from ms into the game's animation units, the same units
  // Manage subtracts Delta from.
  list->DoubleClickTime = Game->CalcAnimLength(doubleClickMs);
  list->UpKeyRepeat = TKeyRepeat::Create(400, 100);
  list->DownKeyRepeat = TKeyRepeat::Create(400, 100);
  // Without the game's shared channels the list gets its own channel for click sounds, which Kill
  // stops.
  if (!Game->Channels) list->ClickChannel = platform::allocChannel();
  return list;
}

int TListBox::Init(int reserved, int gap, int centred, int drawBox) {
  (void)reserved;
  Gap = gap;
  Centred = centred;
  DrawBox = drawBox;
  return 0;
}

int TListBox::Count() const { return Strings ? int(Strings->size()) : 0; }

std::string TListBox::Row(int r) const {
  // Rows out of range read as empty strings.
  if (r < 0 || r >= Count()) return "";
  return (*Strings)[size_t(r)];
}

int TListBox::CalcLineHeight() {
  // The rounded font height plus Gap above and below: font 18 and Gap 2 give 22.
  LineHeight = ccRound(Font ? Font->H : 0.0f) + 2 * Gap;
  // A zero or negative line height would break the division below, so the list shows no lines.
  if (LineHeight <= 0) {
    DisplayLines = 0;
    return 0;
  }
  // RoundHeight first fits the box to whole rows; a box 100 high at line height 22 then shows 4
  // lines.
  if (RoundHeight != 0) Box->FitRows(float(LineHeight));
  DisplayLines = int(Box->H / float(LineHeight));
  return 0;
}

int TListBox::ClearIndex() {
  Index = -1;
  Clicked = -1;
  Value.clear();
  return 0;
}

int TListBox::GetDoubleClicked() {
  const int result = DoubleClicked;
  // Reading the double click clears it, so each one is reported once.
  DoubleClicked = -1;
  return result;
}

int TListBox::GetIndexY() {
  if (Index == -1) return 0;
  // 0 when nothing is selected.
  return int(Box->Y + float(Index - TopIndex) * float(LineHeight) * Scale);
}

int TListBox::GetTempLimit() {
  const int count = Count();
  // The first row past the visible window: TopIndex plus Limit, capped at Count, with Limit 0
  // meaning no cap; Count 10, TopIndex 7 and Limit 5 give 10.
  if (Limit == 0 || TopIndex + Limit > count) return count;
  return TopIndex + Limit;
}

int TListBox::Kill() {
  if (Box) Box->Kill();
  if (Font) Font->Kill();
  if (Strings) Strings->clear();
  Strings.reset();
  HighlightCol.reset();
  if (!Game->Channels && ClickChannel) ClickChannel->stop();
  ClickChannel.reset();
  return 0;
}

int TListBox::PlayClick() {
  if (!ClickSound) return 0;
  // The shared channel set is preferred; the list's own channel is used only without it.
  if (Game->Channels) {
    Game->Channels->PlayGameSound(ClickSound, nullptr, 1.0f, 0.0f);
  } else if (ClickChannel) {
    ClickSound->PlayInChannel(ClickChannel, 0.0f);
  }
  return 0;
}

int TListBox::SetClickSound(std::shared_ptr<TGameSound> sound) {
  ClickSound = std::move(sound);
  // The scroll bar's up and down buttons get the same sound as their SoundClick2.
  if (ScrollBar && ScrollBar->Menu) {
    if (TButtonPtr up = ScrollBar->Menu->FindButton(ScrollBar->UpName))
      up->SoundClick2 = ClickSound;
    if (TButtonPtr down = ScrollBar->Menu->FindButton(ScrollBar->DownName))
      down->SoundClick2 = ClickSound;
  }
  return 0;
}

int TListBox::SetCoords(float x, float y, float w, float h) { return Box->SetCoords(x, y, w, h); }

int TListBox::SetupBox(std::shared_ptr<TColor> color) {
  Box->Color = std::move(color);
  return 0;
}

int TListBox::SetupFont(std::shared_ptr<platform::ImageFont> imageFont,
                        std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                        std::shared_ptr<TBitmapFont> bitmapFont,
                        std::shared_ptr<TColor> inverseColor) {
  Font->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, bitmapFont,
             std::move(inverseColor), "");
  CalcLineHeight();
  // OldScale keeps the bitmap font's own scale so Draw can restore it after drawing at the list's
  // scale.
  if (bitmapFont) OldScale = bitmapFont->ScaleFactor;
  return 0;
}

int TListBox::SetIndex(int i) {
  Index = i;
  // -1 clears the selection and leaves TopIndex where it is.
  if (i == -1) {
    Value.clear();
    return 0;
  }
  Value = Row(i);
  // Scrolls just enough to keep the row in view: with Limit 5, Index 9 makes TopIndex at least 5.
  if (Index < TopIndex) TopIndex = Index;
  if (Limit > 0 && TopIndex < Index - (Limit - 1)) TopIndex = Index - (Limit - 1);
  // The scroll bar is moved to the new top row so its next Manage does not scroll back.
  if (ScrollBar) {
    ScrollBar->SliderSetPosition(TopIndex);
    ScrollBar->ValueCalc();
    ScrollBar->DisableButtons();
  }
  return 0;
}

int TListBox::SetTopIndex(int t) {
  // With Count 10 and Limit 5, a request of 8 is pulled back to 5; a negative result becomes 0.
  TopIndex = t < 0 ? 0 : t;
  if (TopIndex + Limit > Count() - 1) TopIndex = Count() - Limit;
  if (TopIndex < 0) TopIndex = 0;
  return 0;
}

int TListBox::Manage() {
  if (ScrollBar) {
    ScrollBar->Manage();
    // The scroll bar's Value overrides TopIndex every tick while there is a scroll bar.
    TopIndex = ScrollBar->Value;
  }
  // The press is taken whether or not a row is hit.
  TPointer& mouse = *Game->Mouse;
  if (mouse.GetMh(1) != 0) {
    // RowAt looks only among the visible rows and answers an offset from TopIndex; below 0 means
    // no row.
    const int k = Box->RowAt(float(mouse.x), float(mouse.y), float(LineHeight) * Scale, Scale,
                             GetTempLimit() - TopIndex);
    if (k >= 0) {
      const int r = TopIndex + k;
      // A second press on the selected row inside the window records a double click; any other
      // press plays the click sound.
      if (DoubleClickCounter > 0 && r == Index) {
        DoubleClicked = r;
      } else {
        PlayClick();
      }
      SetIndex(r);
      // An unconsumed double click opens no new window.
      DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0;
    }
  }
  if (ArrowKeysMoveHighlight != 0) {
    // Held keys step through the repeaters and stop at the first and last rows; with no selection
    // Up does nothing, while Down selects row 0.
    if (UpKeyRepeat->GetKey(platform::KEY_UP) != 0 && Index > 0) {
      PlayClick();
      SetIndex(Index - 1);
    }
    if (DownKeyRepeat->GetKey(platform::KEY_DOWN) != 0 && Index < Count() - 1) {
      PlayClick();
      SetIndex(Index + 1);
    }
  }
  // The window shrinks by Delta each tick, so with DoubleClickTime 30 and Delta 1 a second press
  // must come within 30 ticks.
  if (DoubleClickCounter > 0) DoubleClickCounter -= 1.0f * Delta;
  return 0;
}

int TListBox::DrawHighlight() {
  // No band when nothing is selected or the selected row is scrolled out of view.
  if (Index == -1 || Index < TopIndex || Index >= GetTempLimit() || !HighlightCol) return 0;
  HighlightCol->Apply();
  // The band is inset by the top and bottom borders: LineHeight 22 and borders 2 and 1 at Scale 1
  // give a 19 px band starting 2 px into the row.
  platform::drawRect(Box->X,
                     Box->Y + float(Index - TopIndex) * float(LineHeight) * Scale +
                         float(HighlightTopBorder),
                     Box->W * Scale,
                     float(LineHeight) * Scale - float(HighlightTopBorder) -
                         float(HighlightBottomBorder));
  HighlightCol->Restore();
  return 0;
}

int TListBox::Draw() {
  if (Background && Background->image)
    platform::drawImage(*Background->image, Box->X + float(BackgroundOffsetX),
                        Box->Y + float(BackgroundOffsetY), 0);
  if (DrawBox != 0) Box->Draw();
  // Text starts TextBorder in from the left edge, or at the box centre with centred alignment.
  float tx = Box->X + float(TextBorder) * Scale;
  int alignment = 0;
  if (Centred != 0) {
    tx = Box->X + (Box->W / 2.0f) * Scale;
    alignment = 1;
  }
  float ty = Box->Y + float(Gap + LineYOffset) * Scale;
  // HighlightUnder draws the band before the text; otherwise it is drawn over the text after the
  // loop.
  if (HighlightUnder != 0) DrawHighlight();
  Font->Apply();
  const TBitmapFontPtr& bitmap = Font->BitmapFont;
  // Bitmap fonts scale through ScaleFactor and image fonts through the global scale; both are
  // restored after the loop.
  if (bitmap) {
    bitmap->ScaleFactor = Scale * FontScale;
  } else {
    platform::setScale(Scale, Scale);
  }
  // Coordinates are rounded only at Scale 1.
  const int roundX = Scale == 1.0f ? RoundTextX : 0;
  const int roundY = Scale == 1.0f ? RoundTextY : 0;
  for (int r = TopIndex; r < GetTempLimit(); ++r) {
    const std::string s = Row(r);
    bool locked = false;
    // The selected row takes the inverse colour; otherwise a row marked in LockedArray takes
    // LockedColor, so selection wins over locking.
    if (r == Index) {
      if (Font->InverseColor) Font->InverseColor->Apply();
    } else if (!LockedArray.empty() && r < int(LockedArray.size()) &&
               LockedArray[size_t(r)] != 0 && LockedColor) {
      LockedColor->Apply();
      locked = true;
    }
    const float a = locked ? LockedColor->Alpha : (Font->Color ? Font->Color->Alpha : 1.0f);
    // NoShadowOnHighlighted 1 drops the shadow on the selected row only.
    const bool shadowed = Font->Shadow && !(NoShadowOnHighlighted == 1 && r == Index);
    if (shadowed) {
      Font->Shadow->ApplyToText();
      ccTextAlpha = a;
    } else {
      platform::setAlpha(a);
    }
    if (bitmap) {
      if (shadowed) {
        bitmap->DrawAlignedWithShadow(s, tx, ty, alignment, roundX, roundY);
      } else {
        bitmap->DrawAligned(s, tx, ty, alignment, roundX, roundY, 0);
      }
    } else {
      ccDrawTextAligned(s, tx, ty, shadowed ? 1 : 0, alignment, 1);
    }
    ty += float(LineHeight) * Scale;
    // After a recoloured row the normal colour is applied again so the next row starts plain.
    if ((r == Index || locked) && Font->Color) Font->Color->Apply();
  }
  if (bitmap) {
    bitmap->ScaleFactor = OldScale;
  } else {
    platform::setScale(1, 1);
  }
  if (Font->Color) Font->Color->Restore();
  if (HighlightUnder == 0) DrawHighlight();
  if (ScrollBar) ScrollBar->Draw();
  return 0;
}
