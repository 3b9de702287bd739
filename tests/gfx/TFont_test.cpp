/*
 * Tests the font wrapper that combines an image font, an optional bitmap font, a text colour, an
 * inverse colour and an optional shadow, and pushes them into the platform's drawing state and the
 * text globals. The fixture writes a small bitmap font description whose six glyphs are all 10
 * pixels high, together with an 8 by 8 white page image.
 */
#include "gfx/TFont.h"

#include <cmath>

#include "GfxFixture.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"
#include "util/TColor.h"
#include "util/ccText.h"

class FontTest : public GfxTest {
 protected:
  TBitmapFontPtr bitmapFont() {
    // Four header lines, then one char line per letter. Each letter is 5 by 10 with an advance of
    // 6.
    std::string fnt = "info\ncommon\npage\nchars\n";
    const char* letters = "ABCXYZ";
    for (int i = 0; i < 6; ++i)
      fnt += "char id=" + std::to_string(int(letters[i])) + " x=0 y=0 width=5 height=10 "
             "xoffset=0 yoffset=0 xadvance=6\n";
    writeFile("bf.fnt", fnt);
    EXPECT_TRUE(platform::savePng(platform::Pixmap(8, 8, 0xFFFFFFFFu), dir.path() + "bf.png"));
    // Loads bf.fnt, with its page taken from the .png beside it.
    return TBitmapFont::Create(dir.path() + "bf", -1, 1, 0, ".png");
  }
};

TEST_F(FontTest, BitmapFontWinsAndGivesTheLineHeight) {
  auto image = platform::ImageFont::builtIn();
  auto other = platform::ImageFont::builtIn();
  platform::setImageFont(other);
  // Once a bitmap font is given, the height comes from it, and Apply leaves the platform's current
  // image font as it was.
  auto f = TFont::Create(image, TColor::Create(1, 2, 3, 1), nullptr, 7, bitmapFont(), nullptr,
                         "style");
  EXPECT_FLOAT_EQ(f->H, 12);  // 60 / 5
  f->Apply();
  EXPECT_EQ(platform::getImageFont(), other);  // left alone
  EXPECT_EQ(f->FixedWidth, 7);
}

TEST_F(FontTest, ApplySetsColourAndTextShadow) {
  auto f = TFont::Create(platform::ImageFont::builtIn(), TColor::Create(10, 20, 30, 0.5f),
                         nullptr, 0, nullptr, TColor::Create(200, 100, 0, 0.25f), "");
  // Set to 0.9 to show whether Apply overwrites it. Only a shadow makes Apply write ccTextAlpha,
  // using the colour's alpha of 0.5.
  ccTextAlpha = 0.9f;
  f->Apply();
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(g, 20);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(ccTextAlpha, 0.9f);  // no shadow: untouched
  EXPECT_EQ(platform::getImageFont(), f->ImageFont);

  f->Shadow = TShadow::Create(4, 5, 0.75f);
  f->Apply();
  EXPECT_FLOAT_EQ(ccTextAlpha, 0.5f);
  EXPECT_FLOAT_EQ(ccShadowTextDepthX, 4);
  EXPECT_FLOAT_EQ(ccShadowTextAlpha, 0.75f);

  ccTextAlpha = 1;
  // ApplyInverse draws with the second colour (200, 100, 0 at 0.25) and does not touch
  // ccTextAlpha.
  f->ApplyInverse();
  platform::getColor(r, g, b);
  EXPECT_EQ(r, 200);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(ccTextAlpha, 1);

  f->ApplyCustomColor(nullptr);  // no colour: nothing applied, ccTextAlpha kept
  platform::getColor(r, g, b);
  EXPECT_EQ(r, 200);
  EXPECT_FLOAT_EQ(ccTextAlpha, 1);
}

TEST_F(FontTest, ScaleReplacesTheBitmapFontsFactor) {
  auto bf = bitmapFont();
  // ApplyScale replaces the factor rather than multiplying it, so 1.5 becomes 2 and not 3.
  // RestoreScale brings back 1.5.
  bf->ScaleFactor = 1.5;
  auto f = TFont::Create(nullptr, nullptr, nullptr, 0, bf, nullptr, "");
  f->ApplyScale(2);
  EXPECT_DOUBLE_EQ(bf->ScaleFactor, 2);
  f->RestoreScale();
  EXPECT_DOUBLE_EQ(bf->ScaleFactor, 1.5);

  auto img = TFont::Create(platform::ImageFont::builtIn(), nullptr, nullptr, 0, nullptr,
                           nullptr, "");
  // For an image font, ApplyScale sets the platform scale outright. RestoreScale returns it to 1,
  // not to the 3 it held before.
  platform::setScale(3, 3);
  img->ApplyScale(2);
  float sx, sy;
  platform::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 2);
  img->RestoreScale();
  platform::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sy, 1);
}

TEST_F(FontTest, ImageFontHeightIsWhole) {
  auto f = TFont::Create(platform::ImageFont::builtIn(), nullptr, nullptr, 0, nullptr, nullptr,
                         "");
  EXPECT_GT(f->H, 0);
  // The image font's height is a whole number. Kill drops the image font.
  EXPECT_FLOAT_EQ(f->H, std::floor(f->H));
  f->Kill();
  EXPECT_EQ(f->ImageFont, nullptr);
}
