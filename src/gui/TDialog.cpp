/*
 * Runs a modal dialog: caption text on a background picture or a plain box, an optional header
 * picture and header text, a menu, and two free pictures. The whole dialog can slide in from a
 * screen edge, fade, and dim the screen behind it. Set-up goes Init, then SetupCaption (which
 * sizes and places it), optionally SetTransitions, then Start. Each tick, Manage advances the
 * transitions and then the menu, and Draw adds OffsetX/OffsetY to everything it draws. Close
 * either starts the out transition or calls Finalise at once; Finalise clears Active, publishes
 * CloseResult, and restores IgnoreEscapeKey when ReenableEscapeKey is 1.
 */
#include "gui/TDialog.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/TGame.h"
#include "core/TGameChannel.h"
#include "core/TGameSound.h"
#include "core/TSoundBank.h"
#include "core/ccInput.h"
#include "gfx/TAnimation.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccImage.h"
#include "util/ccText.h"

namespace {

double SinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

}  // namespace

TDialog::TDialog() = default;
TDialog::~TDialog() = default;

void TDialog::PlaySound(const std::shared_ptr<TGameSound>& sound) { PlayPooledSound(sound); }

// A width of 0 leaves FixedWidth at 0, so CalcSize sizes the box to the text. The caption starts
// at 0,0 until SetLabelsXY places it.
int TDialog::Init(const std::string& text, platform::ImagePtr background, int width,
                  int height, int px, int py) {
  Caption = TLabel::CreateSpecial(text, 0, 0, 1, 0, 0);
  Background = std::move(background);
  DialogColor = TColor::Create(150, 150, 150, 1.0f);
  w = width;
  FixedWidth = width != 0 ? 1 : 0;
  h = height;
  x = px;
  y = py;
  return 0;
}

int TDialog::SetupCaption(std::shared_ptr<platform::ImageFont> imageFont,
                          std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                          std::shared_ptr<TBitmapFont> bitmapFont) {
  Caption->Init(std::move(imageFont), std::move(color), std::move(shadow), 0,
                std::move(bitmapFont), nullptr, "");
  // A caption wrapped by a layout pass before it had its font took its line
  // gap from whatever font was in force; the next wrap takes this font's.
  if (Caption->WordWrap > 0) Caption->LineGap = 0;
  // The menu should be assigned before this call so that MenuPosition can place its buttons.
  CalcAll();
  MenuPosition();
  return 0;
}

int TDialog::SetupTextHeader(const std::string& text,
                             std::shared_ptr<platform::ImageFont> imageFont,
                             std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                             std::shared_ptr<TBitmapFont> bitmapFont, int px, int py,
                             int centreVertically) {
  TextHeader = TLabel::CreateSpecial(text, float(px), float(py), 1, 0, centreVertically);
  TextHeader->Init(std::move(imageFont), std::move(color), std::move(shadow), 0,
                   std::move(bitmapFont), nullptr, "");
  return 0;
}

int TDialog::HeaderLoad(const std::string& name, float px, float py) {
  auto picture = TGameImage::Create(Game->ImagePath + name + Ext,
                                    platform::kDefaultImageFlags, 1);
  Header = TSprite::Create(picture, px, py);
  return 0;
}

int TDialog::SetWordWrap(int width) {
  FixedWidth = 1;
  WordWrapWidth = width;
  return 0;
}

int TDialog::CalcAll() {
  CalcSize();
  SetLabelsXY();
  return 0;
}

// A background fixes w and h to the picture's size. Without a background and without a fixed
// width, w becomes the text width plus two borders. For example, with fixed w 300, Border 10, text
// 320 wide and no WordWrapWidth, 340 > 300, so the caption wraps at 280.
int TDialog::CalcSize() {
  Caption->CalcWidth();
  Caption->CalcHeight();
  const float textW = Caption->W;
  if (Background) {
    Background->setHandle(0, 0);
    w = Background->width();
    h = Background->height();
  } else if (FixedWidth == 0) {
    w = int(textW + float(2 * Border));
  }
  if (FixedWidth != 0) {
    int wrapAt = 0;
    if (WordWrapWidth > 0 && textW > float(WordWrapWidth)) {
      wrapAt = WordWrapWidth;
    } else if (WordWrapWidth == 0 && textW + float(2 * Border) > float(w)) {
      wrapAt = w - 2 * Border;
    }
    if (wrapAt != 0) {
      Caption->WordWrap = wrapAt;
      Caption->PreCalcWordWrap();
      Caption->CalcHeight();
    }
  }
  CalcXY();
  return 0;
}

int TDialog::CalcXY() {
  // Only a Centre value of 1 repositions the dialog; otherwise x and y stay as given.
  if (Centre == 1) {
    x = (ScreenWidth - w) / 2;
    y = (ScreenHeight - h) / 2;
  }
  return 0;
}

int TDialog::CaptionGetCentredX() { return x + w / 2; }

int TDialog::SetLabelsXY() {
  // CaptionOX and CaptionOY both 0 means "no absolute position", so 0,0 cannot be chosen as one.
  // The CaptionOffset values are added in both cases.
  if (CaptionOX == 0 && CaptionOY == 0) {
    Caption->X = float(CaptionGetCentredX());
    if (Caption->WordWrap > 0 || CaptionCentreVert == 1) {
      Caption->Y = float(y + h / 2) - (Caption->H / 2) * Caption->Scale;
    } else {
      Caption->Y = float(y + Border);
    }
  } else {
    Caption->X = float(CaptionOX);
    Caption->Y = float(CaptionOY);
  }
  Caption->X += float(CaptionOffsetX);
  Caption->Y += float(CaptionOffsetY);
  return 0;
}

int TDialog::MenuGetCentredX() { return x + (w - (Menu ? Menu->CalcWidth() : 0)) / 2; }

int TDialog::MenuPosition() {
  if (Menu) Menu->ManageNoSound(OffsetX, OffsetY);
  return 0;
}

void TDialog::PlaceMenuAtBottom(bool atSlideOffset) {
  CalcAll();
  if (!Menu) return;
  if (MenuOX == 0 && MenuOY == 0) {
    Menu->SetX(float(MenuGetCentredX()));
    // The menu sits Border above the box's bottom edge. atSlideOffset chooses whether its buttons
    // are managed at the current slide offset or at rest.
    Menu->SetY(float(y + h - Menu->CalcHeight() - Border));
  } else {
    Menu->SetX(float(MenuOX));
    Menu->SetY(float(MenuOY));
  }
  if (atSlideOffset)
    Menu->ManageNoSound(OffsetX, OffsetY);
  else
    Menu->ManageNoSound(0, 0);
}

// For example, x 100, y 50, w 400, h 300, Border 10, caption H 40, menu height 30, borderH 8 and
// borderV 4 give X 108, Y 104, W 384 and H 300 - 20 - 30 - 8 - 40 = 202.
TDialog::ListArea TDialog::ListAreaInside(int borderH, int borderV) const {
  const float captionH = Caption ? Caption->H : 0.0f;
  const int rowH = Menu ? Menu->CalcHeight() : 0;
  return {float(x + borderH), float(y + Border) + captionH + float(borderV),
          float(w - 2 * borderH), float(h - 2 * Border - rowH - 2 * borderV) - captionH};
}

float TDialog::ListRoom() const {
  const float captionBottom = Caption ? Caption->Y + Caption->H : 0.0f;
  // This is the gap from the caption's bottom to the menu's top, truncated by the int cast.
  return float(int((Menu ? Menu->y : 0.0f) - captionBottom));
}

float TDialog::ListBoxY(float boxH, int boxY) const {
  // A non-zero boxY is used as it is. Otherwise the box is centred in the gap: caption bottom 120,
  // menu y 320 and boxH 150 give y = 120 + (200 - 150) / 2 = 145.
  if (boxY != 0) return float(boxY);
  const float captionBottom = Caption ? Caption->Y + Caption->H : 0.0f;
  return captionBottom + (ListRoom() - boxH) / 2;
}

int TDialog::Start() {
  CalcAll();
  MenuPosition();
  // While the dialog is up the framework leaves Escape to it.
  OldIgnoreEscapeKey = Game->IgnoreEscapeKey;
  Game->IgnoreEscapeKey = 1;
  Active = 1;
  // A Slide of 5 is replaced by platform::rand(1, 4), picking one of the four edges.
  if (Slide == 5) Slide = platform::rand(1, 4);
  CalcOffset();
  return 0;
}

int TDialog::SetSlide(int slide, int sine) {
  Slide = slide;
  SlideSine = sine;
  if (Slide == 5) Slide = platform::rand(1, 4);
  if (Slide > 0) {
    // Sliding text is not snapped to whole pixels.
    if (Caption) Caption->RoundCoords = 0;
    if (TextHeader) TextHeader->RoundCoords = 0;
  }
  return 0;
}

int TDialog::SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int sine) {
  SetSlide(slide, sine);
  // The in transition starts at once, so offsets and the slide-in sound take effect here. The out
  // transition is only created; Close starts it.
  if (inMs > 0) {
    TransitionIn = TAnimation::Create(inMs, 0, 0, 0, 0);
    TransitionIn->Start();
    Transitioning = 1;
    CalcOffset();
    PlayPooledSound(SlideInSound);
  }
  if (outMs > 0) TransitionOut = TAnimation::Create(outMs, 0, 0, 0, 0);
  DimBackground = dim;
  FadeDialog = fade;
  return 0;
}

int TDialog::CalcOffset() {
  OffsetX = 0;
  OffsetY = 0;
  if (Transitioning <= 0 || Slide <= 0) return 0;
  // b: 1 = wholly outside the screen, 0 = in place.
  double b = 0;
  if (Transitioning == 1 && TransitionIn) {
    const double r = TransitionIn->GetRatio();
    // Both curves give b = 0 at r = 0 and b = 1 at r = 1. In between they differ: at r = 0.5, the
    // linear curve gives 0.5 and the sine curve gives 1 - sin 45°, about 0.29.
    b = SlideSine != 0 ? 1 - SinDeg((1 - r) * 90) : r;
  } else if (Transitioning == 2 && TransitionOut) {
    const double r = TransitionOut->GetRatio();
    b = SlideSine != 0 ? 1 - SinDeg(r * 90) : 1 - r;
  }
  // At b = 1, slide 1 lifts the box until its bottom edge is SlideExtra above the screen top.
  // Slide 2 moves its left edge SlideExtra past the right edge of the screen. Slide 3 moves its
  // top SlideExtra below the screen bottom. Slide 4 moves its right edge SlideExtra past the left
  // edge.
  switch (Slide) {
    case 1:
      OffsetY = float(-b * (y + h + SlideExtra));
      break;
    case 2:
      OffsetX = float(b * (ScreenWidth - x + SlideExtra));
      break;
    case 3:
      OffsetY = float(b * (ScreenHeight - y + SlideExtra));
      break;
    case 4:
      OffsetX = float(-b * (x + w + SlideExtra));
      break;
    default:
      break;
  }
  return 0;
}

int TDialog::Manage() { return ManageCore(); }

int TDialog::ManageCore() {
  // Returns 0 only when inactive. The menu is fully managed only while the dialog is still and
  // enabled. While disabled or sliding out it only keeps its fixed glow, and while sliding in it
  // is left alone.
  if (Active == 0) return 0;
  if (ManageTransitions() == 1) return 1;
  if (Disabled == 1 || Transitioning == 2) {
    if (Menu) Menu->ManageFixedGlowOnly();
  } else if (Transitioning == 0 && Menu) {
    Menu->Manage(0, 0);
  }
  return 1;
}

// Slide 0 rounds both coordinates. Vertical slides always round X and round Y only when still, and
// horizontal slides do the reverse. Any other Slide value leaves all rounding off.
void TDialog::SnapLabel(TLabel& label) {
  const int still = Transitioning == 0 ? 1 : 0;
  label.RoundCoords = 0;
  label.RoundXCoord = 0;
  label.RoundYCoord = 0;
  switch (Slide) {
    case 0:
      label.RoundCoords = 1;
      break;
    case 1:
    case 3:
      label.RoundXCoord = 1;
      label.RoundYCoord = still;
      break;
    case 2:
    case 4:
      label.RoundXCoord = still;
      label.RoundYCoord = 1;
      break;
    default:
      break;
  }
}

int TDialog::ManageTransitions() {
  if (TransitionIn && TransitionIn->Manage() == 1) {
    Transitioning = 0;
    if (FadeDialog != 0) SetAlphas(1);
    if (ActivateSound) FadeChannel = PlayPooledSound(ActivateSound);
    ccFlushAll();
  }
  if (TransitionOut) {
    // When the out transition ends, the dialog finalises and the activate sound is muted. The 1
    // returned here makes ManageCore skip the menu this tick.
    if (TransitionOut->Manage() == 1) {
      if (FadeDialog != 0) SetAlphas(0);
      Transitioning = 0;
      ccFlushAll();
      Finalise();
      if (FadeChannel) {
        FadeChannel->OriginalVolume = 0;
        if (FadeChannel->Channel) FadeChannel->Channel->setVolume(0);
      }
      return 1;
    }
    if (Transitioning == 2 && FadeChannel) {
      // The activate sound fades out with the dialog.
      const float r = TransitionOut->GetRatio();
      FadeChannel->OriginalVolume = r;
      if (FadeChannel->Channel)
        FadeChannel->Channel->setVolume(float(Game->SoundVolume) / 100.0f * r);
    }
  }
  if (Caption) SnapLabel(*Caption);
  if (TextHeader) SnapLabel(*TextHeader);
  CalcOffset();
  return 0;
}

// Without an out transition, the result is returned at once. Otherwise the call returns 0, and the
// result reaches CloseResult through Finalise when the slide ends.
int TDialog::Close(int result) {
  CloseResultTemp = result;
  if (!TransitionOut) {
    Finalise();
    return result;
  }
  TransitionOut->Start();
  Transitioning = 2;
  PlayPooledSound(SlideOutSound);
  return 0;
}

int TDialog::Finalise() {
  Active = 0;
  if (ReenableEscapeKey == 1) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
  CloseResult = CloseResultTemp;
  return 0;
}

int TDialog::SetAlphas(float a) {
  if (Header) Header->Alpha = a;
  if (Menu) Menu->SetAlpha(a);
  if (Caption) Caption->Alpha = a;
  if (TextHeader) TextHeader->Alpha = a;
  return 0;
}

int TDialog::DoDrawHighlight(float a) {
  if (DrawHighlight != 1) return 0;
  platform::setColor(255, 255, 255);
  platform::setAlpha(0.5f * a);
  const float left = float(x) + OffsetX;
  const float top = float(y) + OffsetY;
  platform::drawLine(left, top, left + float(w) - 1, top, false);
  platform::drawLine(left, top, left, top + float(h) - 1, false);
  platform::setAlpha(a);
  return 0;
}

void TDialog::DrawPicture(const std::shared_ptr<TGameImage>& picture, int px, int py,
                          float scale, float angle, const std::shared_ptr<TShadow>& shadow) {
  if (!picture || !picture->image) return;
  // While a shadow is drawn, its alpha is multiplied by the dialog's fade and then put back. Scale
  // and rotation are reset afterwards.
  platform::setScale(scale, scale);
  platform::setRotation(angle);
  if (shadow) {
    const float kept = shadow->Alpha;
    shadow->Alpha *= Alpha;
    shadow->Apply();
    platform::drawImage(*picture->image, float(px) + shadow->X + OffsetX,
                        float(py) + shadow->Y + OffsetY, 0);
    shadow->Restore();
    shadow->Alpha = kept;
  }
  platform::setAlpha(Alpha);
  platform::drawImage(*picture->image, float(px) + OffsetX, float(py) + OffsetY, 0);
  platform::setScale(1, 1);
  platform::setRotation(0);
}

int TDialog::Draw() {
  if (Active == 0) return 0;
  Alpha = 1;
  float d = DimBackground;
  // The in transition fades with GetRatioInv and the out transition with GetRatio. The dimming
  // follows the same ratio, so it grows and shrinks with the dialog.
  if (Transitioning == 1 && TransitionIn) {
    const float r = TransitionIn->GetRatioInv();
    if (FadeDialog != 0) Alpha = r;
    if (DimBackground != 0) d = r * DimBackground;
  } else if (Transitioning == 2 && TransitionOut) {
    const float r = TransitionOut->GetRatio();
    if (FadeDialog != 0) Alpha = r;
    if (DimBackground != 0) d = r * DimBackground;
  }
  if (d > 0) ccDimScreen(d);
  platform::setAlpha(Alpha);
  // Child alphas are pushed only while fading. ManageTransitions sets them back to 1 when the
  // fade-in ends.
  if (Alpha != 1) SetAlphas(Alpha);
  if (Background) {
    ccDrawImage(Background, float(x) + OffsetX, float(y) + OffsetY, Shadow.get());
  } else {
    // The box keeps its own colour's alpha: it does not follow the fade.
    if (DialogColor) DialogColor->Apply();
    ccDrawRect(float(x) + OffsetX, float(y) + OffsetY, float(w), float(h), Shadow.get());
    if (DialogColor) DialogColor->Restore();
    platform::setAlpha(Alpha);
  }
  DoDrawHighlight(Alpha);
  if (Header) {
    // The header follows the slide offset only when a slide is set.
    if (Slide != 0) {
      Header->UseOffset = 1;
      Header->offx = OffsetX;
      Header->offy = OffsetY;
    } else {
      Header->UseOffset = 0;
    }
    Header->Draw();
  }
  if (TextHeader) TextHeader->Draw(OffsetX, OffsetY, 1);
  Caption->Draw(OffsetX, OffsetY, 1);
  // ccTextAlpha is reset after the labels so that text drawn later is not faded.
  ccTextAlpha = 1;
  if (Menu && MenuShow == 1) Menu->Draw(OffsetX, OffsetY);
  DrawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow);
  DrawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow);
  platform::setAlpha(1);
  return 1;
}

int TDialog::Kill() {
  // The caption is killed but kept. The header and text header are left as they are.
  if (Caption) Caption->Kill();
  Background.reset();
  Shadow.reset();
  DialogColor.reset();
  if (Menu) Menu->Kill();
  Menu.reset();
  Picture.reset();
  Picture2.reset();
  ActivateSound.reset();
  SlideInSound.reset();
  SlideOutSound.reset();
  return 0;
}
