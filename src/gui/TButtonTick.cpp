// What an image button does each logic tick: pointer test, entry sound,
// clicks from the pointer, its repeater or the OK keys, zoom and the pressed
// picture's timer.
#include "core/Input.h"
#include "core/TChannelArray.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameSound.h"
#include "core/TPointer.h"
#include "gui/TButton.h"
#include "gui/TMouseRepeat.h"
#include "platform/Keys.h"

// A button is live only when it is active and either enabled or disabled with ClickDisabled equal
// to 1. A button that is not live drops its hover and click and shrinks its zoom. The hit box is
// half-open: with left at 100 and w at 50, the pointer counts as over from x 100 up to, but not
// including, 150.
int TButton::Manage() {
  const bool live = Active != 0 && (Disabled == 0 || (Disabled == 1 && ClickDisabled == 1));
  bool shrink = false;
  if (!live) {
    MouseOver = 0;
    Clicked = 0;
    if (FixedGlowOnMO == 1) ManageGlow();
    shrink = true;
  } else {
    ManageAnim();
    if (GlowMode > 0) ManageGlow();
    TPointer& mouse = *Game->Mouse;
    const float left = x + offx, top = y + offy;
    const float mx = float(mouse.x), my = float(mouse.y);
    bool over = left <= mx && mx < left + float(w) && top <= my && my < top + float(h);
    if (over && MouseOverUserFunction && MouseOverUserFunction() != 0) over = false;
    if (over) {
      // While the pressed picture shows, MouseOver keeps its value.
      if (MouseClickCounter == 0) {
        if (MouseOver == 0 && NoSound == 0) PlayMouseOver();
        MouseOver = 1;
      }
      FixedGlowOnMOActivate();
      // A repeater answer of 2 means a repeat click, and Click(1) plays SoundClick2 for it. The
      // mouse hit is consumed with GetMh(1) only when the repeater reports nothing.
      const int r = MouseRepeat ? MouseRepeat->GetButton() : 0;
      const int taken = r == 0 ? mouse.GetMh(1) : 0;
      if (r != 0 || taken != 0) {
        Click(r == 2 ? 1 : 0);
      } else {
        Clicked = 0;
      }
      if (ScaleOnMOMax > 1.0f) {
        ScaleOnMO += ScaleOnMOUpSpeed * Delta;
        if (ScaleOnMO > ScaleOnMOMax) ScaleOnMO = ScaleOnMOMax;
      }
    } else {
      MouseOver = 0;
      Clicked = 0;
      shrink = true;
    }
    // The OK keys are checked even when the pointer is elsewhere.
    if (OKButton != 0) {
      // Enter takes its hit; Space is taken only when Enter was not hit.
      bool key = KeyHit(platform::KEY_ENTER) != 0;
      if (!key && KeyHit(platform::KEY_SPACE) != 0 && OKButtonUseSpace != 0) key = true;
      if (key) SimulateClick();
    }
  }
  if (shrink) ManageScaleOnMO();
  // The pressed picture's timer also runs down while the button is not live. StayDown freezes it.
  if (MouseClickCounter > 0 && StayDown == 0) {
    MouseClickCounter -= Delta;
    if (MouseClickCounter < 0) MouseClickCounter = 0;
  }
  return 0;
}

int TButton::ManageNoSound() {
  // NoSound silences the entry and click sounds for this one tick and is cleared again right
  // after.
  NoSound = 1;
  Manage();
  NoSound = 0;
  return 0;
}

int TButton::ManageScaleOnMO() {
  if (ScaleOnMO > 1.0f) {
    ScaleOnMO -= ScaleOnMODownSpeed * Delta;
    if (ScaleOnMO < 1.0f) ScaleOnMO = 1.0f;
  }
  return 0;
}

int TButton::Click(int repeatClick) {
  // A click is refused while the pressed picture shows unless ClickWhenDown is 1. The sound plays
  // only when Clicked was 0, so a press held over several ticks sounds once. Returns 1 when the
  // click is accepted.
  if (!(MouseClickCounter == 0 || (ClickWhenDown == 1 && MouseClickCounter > 0))) return 0;
  if (Clicked == 0 && NoSound == 0) {
    if (repeatClick != 0 && SoundClick2) {
      PlayClick2();
    } else {
      PlayClick();
    }
  }
  Clicked = 1;
  if (ImageMouseClick) MouseClickCounter = MouseClickDuration;
  return 1;
}

int TButton::SimulateClick() {
  FixedGlowOnMOActivate();
  // Setting MouseOver on an accepted click makes Draw show the mouse-over picture, as if the
  // pointer were over the button.
  if (Click(0) != 0) MouseOver = 1;
  return 0;
}

int TButton::FixedGlowOnMOActivate() {
  if (FixedGlowOnMO == 1 && MouseClickCounter == 0) SetGlow(2, GlowMax, GlowSpeed, 0, GlowMax);
  return 0;
}

// The pooled array is preferred. Otherwise the sound plays in the button's own channel, and with
// neither, nothing plays.
void TButton::PlayIn(const std::shared_ptr<TGameSound>& sound, platform::ChannelPtr& own) {
  if (!sound) return;
  if (Game->Channels) {
    Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
  } else if (own) {
    sound->PlayInChannel(own, 0.0f);
  }
}

int TButton::PlayMouseOver() {
  PlayIn(SoundMouseOver, ChannelMouseOver);
  return 0;
}

int TButton::PlayClick() {
  PlayIn(SoundClick, ChannelClick);
  return 0;
}

int TButton::PlayClick2() {
  PlayIn(SoundClick2, ChannelClick);
  return 0;
}
