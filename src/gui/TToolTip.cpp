/*
 * A hover tooltip driven by Collide once a tick. While the owner reports the pointer over the
 * area, a counter climbs to CollideCounterMax; the tip then shows (playing a sound on the first
 * show) and fades in. Otherwise it fades out and hides at zero. Place puts the tip below the
 * pointer, or above it when there is no room. Draw paints the picture and centred wrapped text at
 * FadeLevel, and SetText rewraps only while the tip is fully faded out.
 */
#include "gui/TToolTip.h"

#include "core/TChannelArray.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameSound.h"
#include "core/TPointer.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TFont.h"
#include "gfx/TGameImage.h"
#include "platform/Draw.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/ccStrings.h"
#include "util/ccText.h"

void TToolTip::Place() {
  if (!image) return;
  const TPointer& mouse = *Game->Mouse;
  const float mx = float(mouse.x), my = float(mouse.y), ph = float(mouse.h);
  const float tw = float(image->w), th = float(image->h);
  const float gap = float(GapFromMouse);
  // Screen height 600, pointer at 550 with height 20, gap 5 and a 40-high tip: 615 ≥ 600, so the
  // tip goes above at 505.
  if (AlwaysShowAboveMouse == 1 || my + ph + gap + th >= float(ScreenHeight)) {
    y = my - gap - th;
  } else {
    y = my + ph + gap;
  }
  // A tip that would cross the right edge is pinned flush to it. XOffset applies only when the tip
  // fits, and the fit test ignores XOffset.
  x = mx + tw < float(ScreenWidth) ? mx + float(XOffset) : float(ScreenWidth) - tw;
}

int TToolTip::Collide(int over) {
  bool showing = false;
  if (over != 0) {
    CollideCounter += Delta;
    const int wasVisible = Visible;
    if (CollideCounter > float(CollideCounterMax)) {
      Visible = 1;
      // Capping the counter stops it from growing without limit during a long hover.
      CollideCounter = float(CollideCounterMax);
      showing = true;
      if (wasVisible == 0 && ToolTipSound && Game->Channels)
        Game->Channels->PlayGameSound(ToolTipSound, nullptr, 1.0f, 0.0f);
    }
    // With SetCoordsOnceOnly, the tip is placed on every tick until it first shows, and then stays
    // put while shown.
    if (DrawUnderMouseCursor == 1 && (SetCoordsOnceOnly == 0 || wasVisible == 0)) Place();
  } else {
    CollideCounter = 0;
  }
  // Fading in happens only on showing ticks. Without fading, Visible drops on the first tick the
  // tip is not showing.
  if (showing) {
    if (Fade == 1) {
      FadeLevel += FadeInSpeed * Delta;
      if (FadeLevel > 1) FadeLevel = 1;
    }
  } else if (Fade == 1) {
    FadeLevel -= FadeOutSpeed * Delta;
    if (FadeLevel <= 0) {
      FadeLevel = 0;
      Visible = 0;
    }
  } else {
    Visible = 0;
  }
  return 0;
}

int TToolTip::Kill() {
  ToolTipSound.reset();
  return 0;
}

int TToolTip::Draw() {
  if (Visible == 0) return 0;
  if (Fade == 1) {
    platform::setAlpha(FadeLevel);
    if (Font && Font->Color) Font->Color->Alpha = FadeLevel;
  }
  if (image && image->image) platform::drawImage(*image->image, x, y, 0);
  if (Font && Font->BitmapFont && image) {
    Font->Apply();
    TBitmapFont& bitmap = *Font->BitmapFont;
    const double kept = bitmap.ScaleFactor;
    // The bitmap font's scale is swapped for FontScale only during the draw, so the font's own
    // scale is unchanged afterwards.
    bitmap.ScaleFactor = FontScale;
    // The text is centred on the picture's middle (w2, h2), shifted down by TextYOffset.
    bitmap.DrawStringArray(TextWrapped, x + image->w2, y + image->h2 + float(TextYOffset), 1, 0,
                           1, 0, Font->Shadow ? 1 : 0, 0, 1);
    bitmap.ScaleFactor = kept;
    if (Font->Color) Font->Color->Restore();
  }
  if (Fade == 1) {
    platform::setAlpha(1);
    ccTextAlpha = 1;
  }
  return 1;
}

int TToolTip::SetCollideCounterMax(int delayMs) {
  CollideCounterMax = int(Game->CalcAnimLength(delayMs));
  return 0;
}

int TToolTip::SetText(const std::string& text) {
  // While a fading tip is still visible at all, the new text is refused and 0 is returned.
  if (Fade == 1 && FadeLevel > 0) return 0;
  Text = text;
  TextWrapped = ccWordWrapArray(ccSplitStringIntoLines(text), TextDrawWidth,
                                Font ? Font->BitmapFont : nullptr, 1.0f);
  return 1;
}
