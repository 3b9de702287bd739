/*
 * Builds font styles and sets the shared drawing state from them. Create makes a font and calls
 * Init, which stores its parts and measures its line height. The Apply methods push colour, shadow
 * and the image font into the drawing layer before text is drawn. A bitmap font skips selecting
 * the image font and keeps its own scale factor. ApplyScale is paired with RestoreScale, which
 * puts back what ApplyScale changed.
 */
#include "gfx/TFont.h"

#include "gfx/CoreServices.h"
#include "platform/Draw.h"
#include "platform/ImageFont.h"

std::shared_ptr<TFont> TFont::Create(std::shared_ptr<platform::ImageFont> imageFont,
                                     std::shared_ptr<TColor> color,
                                     std::shared_ptr<TShadow> shadow, int fixedWidth,
                                     TBitmapFontPtr bitmapFont,
                                     std::shared_ptr<TColor> inverseColor,
                                     const std::string& name) {
  auto font = std::make_shared<TFont>();
  font->Init(std::move(imageFont), std::move(color), std::move(shadow), fixedWidth,
             std::move(bitmapFont), std::move(inverseColor), name);
  return font;
}

int TFont::Init(std::shared_ptr<platform::ImageFont> imageFont,
                std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                int fixedWidth, TBitmapFontPtr bitmapFont,
                std::shared_ptr<TColor> inverseColor, const std::string& name) {
  ImageFont = std::move(imageFont);
  BitmapFont = std::move(bitmapFont);
  Color = std::move(color);
  Shadow = std::move(shadow);
  FixedWidth = fixedWidth;
  InverseColor = std::move(inverseColor);
  Name = name;
  // Init stores both fonts before this call because CalcHeight measures whichever one is in use.
  CalcHeight();
  return 0;
}

int TFont::Apply() { return ApplyCustomColor(Color); }

int TFont::ApplyCustomColor(const std::shared_ptr<TColor>& color) {
  if (color) color->Apply();
  if (Shadow) {
    Shadow->ApplyToText();
    // ccTextAlpha follows the colour only when there is a shadow; without one it keeps its
    // previous value.
    if (color) ccTextAlpha = color->Alpha;
  }
  if (!BitmapFont) platform::setImageFont(ImageFont);
  return 0;
}

int TFont::ApplyInverse() {
  if (InverseColor) InverseColor->Apply();
  if (!BitmapFont) platform::setImageFont(ImageFont);
  return 0;
}

int TFont::ApplyScale(float scale) {
  if (BitmapFont) {
    // The old factor is saved only on the bitmap path, so a second ApplyScale before RestoreScale
    // overwrites the first saved value.
    OldScale = BitmapFont->ScaleFactor;
    BitmapFont->ScaleFactor = scale;
  } else {
    // The image path saves nothing; RestoreScale simply resets the scale to 1, 1.
    platform::setScale(scale, scale);
  }
  return 0;
}

int TFont::RestoreScale() {
  if (BitmapFont)
    BitmapFont->ScaleFactor = OldScale;
  else
    platform::setScale(1, 1);
  return 0;
}

float TFont::CalcHeight() {
  if (BitmapFont) {
    // The height is measured on the bitmap font's own TestString, not on any text about to be
    // drawn.
    H = float(BitmapFont->StringHeight(BitmapFont->TestString));
  } else {
    // Measuring selects this image font in the shared drawing state as a side effect.
    platform::setImageFont(ImageFont);
    H = platform::textHeight("");
  }
  return H;
}

// Only the references are dropped; Name, FixedWidth and H keep their values.
int TFont::Kill() {
  ImageFont = nullptr;
  BitmapFont = nullptr;
  Color = nullptr;
  InverseColor = nullptr;
  Shadow = nullptr;
  return 0;
}
