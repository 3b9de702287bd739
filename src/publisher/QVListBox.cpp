/*
 * Builds, lays out, steers and draws the list box. Create sets up the font, box, highlight and
 * click channel, and SetupFont resets the row height from the font. Manage turns a press on a
 * visible row into a selection or a double click, and Draw paints the box, the rows from StartList
 * to EndList and the highlight bar. Index and Value change together through SetIndex and
 * ClearIndex. LineHeight is the one step used for the rows drawn, the rows a click hits and the
 * highlight bar, so a new font goes through SetupFont to keep them aligned.
 */
#include "publisher/QVListBox.h"

#include <cmath>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameSound.h"
#include "core/TPointer.h"
#include "gfx/TFont.h"
#include "gui/TBox.h"
#include "platform/Draw.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccText.h"

std::shared_ptr<QVListBox> QVListBox::Create(int unused, int gap, int centred, int drawBox,
                                             int doubleClickMs) {
  auto list = std::make_shared<QVListBox>();
  list->Init(unused, gap, centred, drawBox);
  list->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, nullptr,
                             nullptr, "");
  list->Box = TBox::Create(0, 0, 0, 0, TColor::Create(0, 0, 0, 1.0f));
  list->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
  list->Strings.clear();
  // The window is kept in logic ticks because Manage counts it down by Delta on each call.
  list->DoubleClickTime = Game->CalcAnimLength(doubleClickMs);
  // Every click sound plays in this one channel.
  list->ClickChannel = platform::allocChannel();
  return list;
}

int QVListBox::Init(int /*unused*/, int gap, int centred, int drawBox) {
  Gap = gap;
  Centred = centred;
  DrawBox = drawBox;
  return 0;
}

int QVListBox::SetupFont(std::shared_ptr<platform::ImageFont> font,
                         std::shared_ptr<TColor> colour, std::shared_ptr<TShadow> shadow) {
  // A list with no Font gets a fresh one before Init; its height then resets LineHeight through
  // CalcLineHeight.
  if (!Font) Font = std::make_shared<TFont>();
  Font->Init(std::move(font), std::move(colour), std::move(shadow), 0, nullptr, nullptr, "");
  CalcLineHeight();
  return 0;
}

int QVListBox::SetCoords(float x, float y, float w, float h) { return Box->SetCoords(x, y, w, h); }

int QVListBox::SetupBox(std::shared_ptr<TColor> colour) {
  Box->Color = std::move(colour);
  return 0;
}

int QVListBox::CalcLineHeight() {
  // Gap pads both above and below the text, e.g. a font height of 20 and a Gap of 5 give a
  // LineHeight of 30.
  LineHeight = int((Font ? Font->H : 0.0f) + float(2 * Gap));
  if (RoundHeight == 1) Box->FitRows(float(LineHeight));
  return 0;
}

int QVListBox::ClearIndex() {
  Index = -1;
  Value.clear();
  return 0;
}

int QVListBox::SetIndex(int index) {
  Index = index;
  // An index outside the strings is still stored, with an empty Value; -1 is the mark ClearIndex
  // uses for no selection.
  if (index >= 0 && size_t(index) < Strings.size()) {
    Value = Strings[size_t(index)];
  } else {
    Value.clear();
  }
  return 0;
}

int QVListBox::Manage() {
  TPointer& mouse = *Game->Mouse;
  if (mouse.GetMh(1) != 0) {
    // The hit is searched only among the EndList - StartList + 1 visible rows, and i counts from
    // the top visible row, e.g. StartList 4 and a press on the third visible row give i 2 and n 6.
    const int i = Box->RowAt(float(mouse.x), float(mouse.y), float(LineHeight), 1.0f,
                             EndList - StartList + 1);
    if (i >= 0) {
      const int n = StartList + i;
      // A double click needs the second press on the row already selected while the window is
      // still open; a press on any other row selects it and plays the click sound, and a double
      // click plays none.
      if (DoubleClickCounter > 0 && Index == n) {
        DoubleClicked = n;
      } else if (ClickSound) {
        ClickSound->PlayInChannel(ClickChannel, 0);
      }
      SetIndex(n);
      // Each press restarts the window, so a third quick press on the same row counts as another
      // double click.
      DoubleClickCounter = DoubleClickTime;
    }
  }
  // Manage must run once per logic tick for the window to last DoubleClickTime ticks.
  if (DoubleClickCounter > 0) DoubleClickCounter -= Delta;
  return 0;
}

int QVListBox::Draw() {
  if (DrawBox == 1) Box->Draw();
  // Positions are cut to whole pixels before the text is drawn.
  float tx = float(int(Box->X + float(TextBorder)));
  const float firstY = float(int(Box->Y + float(Gap)));
  int align = 0;
  if (Centred == 1) {
    tx = float(int(Box->X + Box->W / 2));
    align = 1;
  }
  // With HighlightUnder 1 the bar is drawn before the text, so the text shows on top; with 0 it is
  // drawn after, over the text.
  if (HighlightUnder == 1) DrawHighlight();
  Font->Apply();
  // The font colour's alpha applies to every row, or 1 when the font has no colour.
  const float alpha = Font->Color ? Font->Color->Alpha : 1.0f;
  // No row is drawn when EndList reaches past the strings, which keeps the index below inside
  // Strings; an empty list with EndList -1 passes and draws nothing.
  if (EndList < int(Strings.size())) {
    float ty = firstY;
    for (int n = StartList; n <= EndList; ++n) {
      if (n < 0) continue;
      const std::string& text = Strings[size_t(n)];
      // A shadowed font takes the shadow's settings and hands its alpha through ccTextAlpha; a
      // plain font sets the alpha on the platform instead.
      if (Font->Shadow) {
        Font->Shadow->ApplyToText();
        ccTextAlpha = alpha;
        ccDrawTextAligned(text, tx, ty, 1, align, 1);
      } else {
        platform::setAlpha(alpha);
        ccDrawTextAligned(text, tx, ty, 0, align, 1);
      }
      ty += float(LineHeight);
    }
  }
  // Colour and alpha go back to white and opaque so later drawing is not tinted.
  platform::setColor(255, 255, 255);
  platform::setAlpha(1);
  if (HighlightUnder == 0) DrawHighlight();
  return 0;
}

int QVListBox::DrawHighlight() {
  // Only a selection inside the visible window gets a bar, placed at its offset from StartList,
  // e.g. Index 6, StartList 4 and LineHeight 30 put it at Box->Y + 60.
  if (Index < StartList || Index > EndList) return 0;
  if (HighlightCol) HighlightCol->Apply();
  platform::drawRect(Box->X, Box->Y + float((Index - StartList) * LineHeight), Box->W,
                     float(LineHeight));
  platform::setColor(255, 255, 255);
  platform::setAlpha(1);
  return 0;
}

// Releases the box, font, strings, highlight and channel; ClickSound and the Box and Font pointers
// themselves stay set.
int QVListBox::Kill() {
  if (Box) Box->Kill();
  if (Font) Font->Kill();
  Strings.clear();
  HighlightCol.reset();
  ClickChannel.reset();
  return 0;
}
