/*
 * Runs the generate overlay with two 500-long animations: FadeIn starts at Show and FadeOut at
 * Hide. Logic advances both and runs the base screen's logic only while no fade-out is active.
 * Draw darkens the screen to at most half opacity and draws HeaderImage faded by the same
 * animations. It calls GenerateFunction once, in the first frame after the fade-in ends, then
 * switches the pointer on.
 */
#include "publisher/QVGenerateScreen.h"

#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "gfx/GameArt.h"
#include "gfx/TAnimation.h"
#include "gfx/TImageBank.h"
#include "platform/Draw.h"
#include "util/Globals.h"
#include "util/ccText.h"

int QVGenerateScreen::Load() {
  FadeIn = TAnimation::Create(500, 0, 0, 0, 0);
  FadeOut = TAnimation::Create(500, 0, 0, 0, 0);
  Active = 0;
  HasGenerated = 0;
  Game->FadeMusic = 0;
  return 0;
}

int QVGenerateScreen::Show() {
  Active = 1;
  // Kept so that Hide can switch the pointer off again if it was off when the overlay appeared.
  MouseState = Game->Mouse->Active;
  if (FadeIn) FadeIn->Reset();
  ccFlushAll();
  return 0;
}

int QVGenerateScreen::Hide() {
  if (MouseState == 0) Game->Mouse->Off();
  if (FadeIn && FadeOut) {
    FadeOut->Reset();
    // The fade-out starts where the fade-in stood, mirrored. With length 500 and FadeIn's counter
    // at 200, FadeOut starts at 300, so it lasts as long as the fade-in ran.
    FadeOut->Counter = FadeIn->Length[0] - FadeIn->Counter;
    FadeIn->Active = 0;
  }
  ccFlushAll();
  return 0;
}

int QVGenerateScreen::Logic() {
  if (!FadeIn || !FadeOut) return 1;
  if (Active == 1) {
    FadeIn->Manage();
    // Manage returning 1 marks the tick the fade-out ends: Active drops to 0, Draw stops drawing,
    // and this tick returns 0.
    if (FadeOut->Manage() == 1) {
      Active = 0;
      return 0;
    }
    if (FadeOut->Active == 0) TScreen::Logic();
  }
  return FadeOut->Active != 0 ? 0 : 1;
}

int QVGenerateScreen::Draw() {
  if (Active != 1 || !FadeIn || !FadeOut) return 0;
  platform::setBlend(platform::Blend::Alpha);
  float veil = 0.5f;
  if (FadeIn->Active != 0) {
    // While a fade runs, the veil's alpha is half the animation's ratio; at rest between fades it
    // is 0.5.
    veil = 0.5f * FadeIn->GetRatioInvSine();
  } else if (FadeOut->Active != 0) {
    veil = 0.5f * FadeOut->GetRatioSine();
  }
  platform::setColor(0, 0, 0);
  platform::setAlpha(veil);
  platform::drawRect(0, 0, float(ScreenWidth), float(ScreenHeight));
  platform::setAlpha(1);
  platform::setColor(255, 255, 255);

  float pictureAlpha = 1;
  if (FadeOut->Active != 0) {
    pictureAlpha = FadeOut->GetRatio();
  } else if (FadeIn->Active != 0) {
    pictureAlpha = FadeIn->GetRatioInv();
  }
  // Alpha and ccTextAlpha change only while the picture fades and are set back to 1 below, so
  // later drawing is unaffected.
  if (pictureAlpha != 1) {
    platform::setAlpha(pictureAlpha);
    ccTextAlpha = pictureAlpha;
  }
  platform::setBlend(platform::Blend::Alpha);
  TGameImagePtr picture = images ? images->Find(HeaderImage) : nullptr;
  if (picture && picture->image)
    platform::drawImage(*picture->image, float(ScreenWidth / 2), float(ScreenHeight / 2), 0);
  if (pictureAlpha != 1) {
    platform::setAlpha(1);
    ccTextAlpha = 1;
  }

  if (FadeIn->Active == 0 && HasGenerated == 0) {
    // The work runs after this frame's veil is drawn and before it shows.
    if (GenerateFunction) GenerateFunction();
    HasGenerated = 1;
    // The pointer is switched on after the work whatever MouseState holds; Hide turns it off again
    // if it was off at Show.
    Game->Mouse->On();
  }
  return 1;
}

int QVGenerateScreen::Kill() {
  TScreen::Kill();
  // Without the animations, Logic returns 1 and Draw draws nothing until Load creates them again.
  FadeIn.reset();
  FadeOut.reset();
  return 0;
}
