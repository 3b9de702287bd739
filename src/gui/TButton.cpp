// Loading, appearance and drawing of an image button; its per-tick handling
// is in TButtonTick.cpp.
#include "gui/TButton.h"

#include <utility>

#include "core/TGame.h"
#include "core/TGameSound.h"
#include "gfx/TBitmapFont.h"
#include "gui/TLabel.h"
#include "gui/TMouseRepeat.h"
#include "platform/Draw.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccImage.h"

// Ext is appended to every picture name the loaders build, and SoundExt to every sound name. Both
// are static, so changing either affects every button loaded afterwards.
std::string TButton::Ext = ".png";
std::string TButton::SoundExt = ".wav";

TButton::TButton() = default;
TButton::~TButton() = default;

// Builds a button with a single-frame picture, taken from Game->ImagePath because UseMenuPath is
// still 0 here. An empty moName means no mouse-over picture, and an empty sound name means that
// sound is not loaded.
std::shared_ptr<TButton> TButton::CreateSpecial(const std::string& name,
                                                const std::string& moName,
                                                const std::string& soundMO,
                                                const std::string& soundClick) {
  auto button = std::make_shared<TButton>();
  button->Load(name, moName, soundMO, soundClick, 0, 0, 1);
  return button;
}

namespace {

// The path is Game->SoundPath + name + SoundExt, so "click" becomes SoundPath + "click.wav".
std::shared_ptr<TGameSound> LoadSound(const std::string& name) {
  auto sound = std::make_shared<TGameSound>();
  sound->Load(Game->SoundPath + name + TButton::SoundExt, 0);
  return sound;
}

// With more than one frame, the file is cut into frameW x frameH frames; otherwise it is loaded as
// one image. MidHandle(0) is applied to both kinds, which fits the top-left handle that Draw's
// zoom arithmetic and Manage's hit box assume.
TGameImagePtr LoadPicture(const std::string& path, int frameW, int frameH, int frames) {
  TGameImagePtr picture =
      frames > 1 ? TGameImage::CreateAuto(path, frameW, frameH, 0, frames,
                                          platform::kDefaultImageFlags, 0)
                 : TGameImage::Create(path, platform::kDefaultImageFlags, 0);
  picture->MidHandle(0);
  return picture;
}

}  // namespace

// Without a pooled channel array (Game->Channels), the button allocates its own two channels,
// which PlayIn falls back to and Kill stops. Init runs last, after the pictures exist, and also
// clears any click state.
int TButton::Load(const std::string& buttonName, const std::string& moName,
                  const std::string& soundMO, const std::string& soundClick, int frameW,
                  int frameH, int frames) {
  SetName(buttonName);
  if (!Game->Channels) {
    ChannelMouseOver = platform::allocChannel();
    ChannelClick = platform::allocChannel();
  }
  LoadImages(buttonName, moName, frameW, frameH, frames);
  if (!soundMO.empty()) SoundMouseOver = LoadSound(soundMO);
  if (!soundClick.empty()) SoundClick = LoadSound(soundClick);
  Init();
  return 0;
}

// The mouse-over picture is cut with the same frame layout as the normal one, so both files must
// share that strip layout.
int TButton::LoadImages(const std::string& buttonName, const std::string& moName,
                        int frameW, int frameH, int frames) {
  const std::string path = GetPath();
  image = LoadPicture(path + buttonName + Ext, frameW, frameH, frames);
  if (!moName.empty()) ImageMouseOver = LoadPicture(path + moName + Ext, frameW, frameH, frames);
  return 0;
}

int TButton::LoadDisabled(const std::string& pictureName) {
  ImageDisabled = LoadPicture(GetPath() + pictureName + Ext, 0, 0, 1);
  return 0;
}

// durationMs is turned into ticks by Game->CalcAnimLength. Click copies that value into
// MouseClickCounter, and Manage counts it down by Delta each tick.
int TButton::LoadMouseClick(const std::string& pictureName, int durationMs) {
  ImageMouseClick = LoadPicture(GetPath() + pictureName + Ext, 0, 0, 1);
  MouseClickDuration = Game->CalcAnimLength(durationMs);
  return 0;
}

// UseMenuPath has to be set before Load or the other loaders for it to change where pictures come
// from.
std::string TButton::GetPath() { return UseMenuPath != 0 ? Game->MenuPath : Game->ImagePath; }

int TButton::Init() {
  TSprite::Init();
  GetSize();
  ClearClick();
  return 0;
}

// Glow is reset as well, so a button reset in the middle of a glow starts unlit.
int TButton::ClearClick() {
  Clicked = 0;
  MouseClickCounter = 0;
  MouseOver = 0;
  Glow = 0;
  return 0;
}

int TButton::Precache() {
  // Pictures that were never loaded, or that have no platform image, are skipped.
  for (const TGameImagePtr& picture : {image, ImageMouseOver, ImageDisabled, ImageMouseClick})
    if (picture && picture->image) ccCreateFrames(picture->image);
  return 0;
}

// Channels are stopped only when there is no pool, because that is the only case in which Load
// allocated them. Pictures and sounds stay loaded.
int TButton::Kill() {
  if (!Game->Channels) {
    if (ChannelMouseOver) ChannelMouseOver->stop();
    if (ChannelClick) ChannelClick->stop();
  }
  ChannelMouseOver.reset();
  ChannelClick.reset();
  Caption.reset();
  MouseRepeat.reset();
  return 0;
}

int TButton::SetupCaption(const std::string& text,
                          std::shared_ptr<platform::ImageFont> imageFont,
                          std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                          std::shared_ptr<TBitmapFont> bitmapFont,
                          std::shared_ptr<TColor> inverseColor) {
  // The caption takes the button's position at this moment, so set the position first. After that,
  // MoveBy keeps the caption in step with the button.
  Caption = TLabel::CreateSpecial(text, x + w2, y + h2, 1, 0, 0);
  Caption->CentreVertically = 1;
  Caption->Init(std::move(imageFont), std::move(color), std::move(shadow), 0,
                std::move(bitmapFont), std::move(inverseColor), "");
  return 0;
}

int TButton::SetupCaptionDown(std::shared_ptr<TColor> color, float scale, float offsetX,
                              float offsetY) {
  // These settings are read only by DrawCaptionDown, while the pressed picture shows.
  CaptionDownColor = std::move(color);
  CaptionDownScale = scale;
  CaptionDownOffsetX = offsetX;
  CaptionDownOffsetY = offsetY;
  return 0;
}

int TButton::SetFixedGlowOnMO(float glowMax, float glowSpeed, int useMO) {
  // FixedGlowOnMOActivate reads these values and starts a mode-2 glow from 0 to GlowMax whenever
  // the pointer is over the button and no pressed picture is showing.
  FixedGlowOnMO = 1;
  FixedGlowOnMOUseMO = useMO;
  GlowMax = glowMax;
  GlowSpeed = glowSpeed;
  return 0;
}

int TButton::SetAutoGlow(float min, float max, float speed, int autoGlowOnMO) {
  SetGlow(3, max, speed, min, max);
  AutoGlowOnMO = autoGlowOnMO;
  return 0;
}

int TButton::SetupScaleOnMO(float max, float upSpeed, float downSpeed) {
  // A max above 1 turns on zoom. For example, max 1.2, upSpeed 0.03 and Delta 1 take 7 ticks of
  // hovering to reach 1.2: 0.2 / 0.03 is about 6.7 steps, and the last step is clamped.
  ScaleOnMOMax = max;
  ScaleOnMOUpSpeed = upSpeed;
  ScaleOnMODownSpeed = downSpeed;
  return 0;
}

int TButton::SetupMouseRepeat(int initialDelayMs, int repeatMs) {
  // Replaces any earlier repeater. Manage asks the repeater before it looks at the mouse hit.
  MouseRepeat = TMouseRepeat::Create(initialDelayMs, repeatMs);
  return 0;
}

int TButton::MoveTo(float newX, float newY) {
  // Routed through MoveBy so that the caption moves with the button.
  return MoveBy(newX - x, newY - y);
}

int TButton::MoveBy(float mx, float my) {
  x += mx;
  y += my;
  if (Caption) {
    Caption->X += mx;
    Caption->Y += my;
  }
  return 0;
}

int TButton::CentreX(int newY) {
  // For example, a ScreenWidth of 800 and w of 200 give x = 300.
  MoveTo(float((ScreenWidth - w) / 2), float(newY));
  return 0;
}

int TButton::DrawCaption() {
  if (!Caption) return 0;
  const bool zoom = ScaleOnMO > 1.0f;
  // While zoomed, coordinate rounding is turned off so scaled text is not snapped. It is then
  // restored from OldRoundedCoords, which Draw saved.
  if (zoom) {
    platform::setScale(ScaleOnMO, ScaleOnMO);
    Caption->RoundCoords = 0;
  }
  // The sprite offset is added only for this draw and then taken off again, so the caption's
  // stored position never drifts.
  Caption->X += offx;
  Caption->Y += offy;
  Caption->Draw(0, 0, 0);
  Caption->X -= offx;
  Caption->Y -= offy;
  if (zoom) Caption->RoundCoords = OldRoundedCoords;
  return 0;
}

// This is called only when Caption exists. With an image font, the zoom is folded into the
// caption's own scale: CaptionDownScale 0.9 and ScaleOnMO 1.1 give s = 0.99. The down offsets are
// also scaled by ScaleOnMO.
void TButton::DrawCaptionDown() {
  Caption->ApplyCustomColor(CaptionDownColor);
  const bool scaled = CaptionDownScale != 1.0f;
  const bool zoom = ScaleOnMO > 1.0f;
  if (scaled || zoom) Caption->RoundCoords = 0;
  float s = CaptionDownScale;
  if (zoom) {
    platform::setScale(ScaleOnMO, ScaleOnMO);
    if (!Caption->BitmapFont) s *= ScaleOnMO;
  }
  if (scaled) Caption->ApplyScale(s);
  Caption->X += offx;
  Caption->Y += offy;
  Caption->Draw(CaptionDownOffsetX * ScaleOnMO, CaptionDownOffsetY * ScaleOnMO, 0);
  Caption->X -= offx;
  Caption->Y -= offy;
  if (scaled) Caption->RestoreScale();
  if (scaled || zoom) Caption->RoundCoords = OldRoundedCoords;
}

int TButton::Draw() {
  // Four states are chosen in priority order: pressed, mouse-over, disabled, then normal. The
  // values x, y, ScaleX and ScaleY are changed only for this draw and restored at the end.
  if (Active == 0 && AlwaysDraw == 0) return 0;
  platform::setBlend(platform::Blend::Alpha);
  const float oldX = x, oldY = y;
  x += offx;
  y += offy;
  if (UseAlpha != 0) platform::setAlpha(Alpha);
  if (Caption) {
    OldRoundedCoords = Caption->RoundCoords;
    Caption->Alpha = Alpha;
  }
  const bool zoom = ScaleOnMO > 1.0f;
  const float oldScaleX = ScaleX, oldScaleY = ScaleY;
  if (zoom) {
    // The zoomed picture stays centred on the same spot.
    platform::setScale(ScaleOnMO, ScaleOnMO);
    const float fw = image ? float(image->w) : 0.0f;
    const float fh = image ? float(image->h) : 0.0f;
    // For example, a picture 100 wide at ScaleOnMO 1.2 shifts x by 100 * (1 - 1.2) / 2 = -10. The
    // 120-wide zoomed picture then spans from x - 10 to x + 110.
    x += fw * (1 - ScaleOnMO) / 2;
    y += fh * (1 - ScaleOnMO) / 2;
    ScaleX = ScaleOnMO;
    ScaleY = ScaleOnMO;
  } else {
    platform::setScale(ScaleX, ScaleY);
  }
  auto picture = [&](const TGameImagePtr& img, int frameNo) {
    DrawShadow(img, 0, 0);
    if (img && img->image) platform::drawImage(*img->image, x, y, frameNo);
  };
  auto glowPass = [&](const TGameImagePtr& img) {
    // DrawLight can leave a different alpha in force, so the button's alpha is applied again
    // afterwards.
    DrawLight(Glow, 1, 1, 1, img);
    if (UseAlpha != 0) platform::setAlpha(Alpha);
  };
  // The mouse-over branch is also taken without the pointer when FixedGlowOnMOUseMO is set and the
  // glow is still lit.
  if (MouseClickCounter > 0 && ImageMouseClick) {
    picture(ImageMouseClick, 0);
    if (GlowMode > 0 && Glow > 0) glowPass(ImageMouseClick);
    if (Caption) DrawCaptionDown();
  } else if (ImageMouseOver &&
             (MouseOver == 1 || (FixedGlowOnMOUseMO != 0 && GlowMode > 0 && Glow > 0))) {
    picture(ImageMouseOver, frame);
    if (GlowMode > 0 && Glow > 0 && (FixedGlowOnMO != 0 || AutoGlowOnMO != 0) &&
        UseGlowOnMO != 0)
      glowPass(ImageMouseOver);
    if (Caption) {
      Caption->ApplyInverse();
      DrawCaption();
    }
  } else if (Disabled != 0 && ImageDisabled) {
    picture(ImageDisabled, 0);
    if (Caption) {
      Caption->ApplyCustomColor(CaptionDisabledColor);
      DrawCaption();
    }
  } else {
    picture(image, frame);
    if (GlowMode > 0 && Glow > 0) glowPass(nullptr);
    if (Caption) {
      Caption->Apply();
      DrawCaption();
    }
  }
  x = oldX;
  y = oldY;
  // Alpha and scale go back to 1 so the next thing drawn is not affected.
  if (UseAlpha != 0) platform::setAlpha(1);
  if (zoom) {
    ScaleX = oldScaleX;
    ScaleY = oldScaleY;
  }
  platform::setScale(1, 1);
  return 1;
}
