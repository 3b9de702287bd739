// Sprites, a bitmap-font text, a TrueType text and particle effects drawn
// through OpenGL in a real window, read back and compared with a reference
// picture (QUILL_UPDATE_REFERENCES=1 rewrites it).
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/TGame.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TFont.h"
#include "gfx/TSprite.h"
#include "gfx/raraz_particle_engine/TEmitter.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "support/ReferenceImage.h"
#include "support/TempDir.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/ccErrors.h"
#include "util/ccText.h"

using platform::argb;
using platform::Pixmap;

namespace {

// The TrueType text is drawn only when this font file exists; the rest of the test runs either
// way.
const char* kCarlito = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

// Four coloured quarters inside a transparent border.
Pixmap quarters(int size) {
  // Fill 0 leaves the picture transparent, and the colour starts 3 pixels in from each edge.
  Pixmap p(size, size, 0);
  const uint32_t colours[4] = {argb(255, 230, 60, 50), argb(255, 60, 200, 80),
                               argb(255, 70, 90, 230), argb(255, 250, 250, 250)};
  for (int y = 3; y < size - 3; ++y)
    for (int x = 3; x < size - 3; ++x)
      p.write(x, y, colours[(y >= size / 2 ? 2 : 0) + (x >= size / 2 ? 1 : 0)]);
  return p;
}

// A soft round blob in every one of the nine 128 x 128 cells.
Pixmap particleSheet() {
  // Cell n of the 3 x 3 grid sits at column n % 3 and row n / 3.
  Pixmap p(384, 384, 0);
  for (int cell = 0; cell < 9; ++cell)
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        int dx = x - 64, dy = y - 64;
        int d2 = dx * dx + dy * dy;
        // Alpha falls with the squared distance from the cell's centre: 255 at the centre and 128
        // at d2 = 1800. Pixels 60 or more away stay transparent.
        if (d2 < 60 * 60) p.write((cell % 3) * 128 + x, (cell / 3) * 128 + y,
                                  argb(255 - d2 * 255 / 3600, 255, 255, 255));
      }
  return p;
}

// A font of two glyphs: "A" a hollow block, "B" stripes.
void writeBitmapFont(const std::string& stem) {
  Pixmap page(32, 16, 0);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 10; ++x) {
      // Glyph A is a 10 x 14 cell with a 2-pixel border; glyph B, 12 pixels to the right, leaves
      // every third row empty.
      bool edge = x < 2 || x > 7 || y < 2 || y > 11;
      if (edge) page.write(x, y, argb(255, 255, 255, 255));
      if (y % 3 != 2) page.write(12 + x, y, argb(255, 255, 255, 255));
    }
  ASSERT_TRUE(platform::savePng(page, stem + ".png"));
  std::ofstream fnt(stem + ".fnt");
  // The char lines give the rectangles just painted: id 65 at x 0 and id 66 at x 12, each 10 x 14,
  // on the 32 x 16 page named blocks.png.
  fnt << "info face=\"Blocks\" size=14\ncommon lineHeight=16 base=14 scaleW=32 scaleH=16\n"
         "page id=0 file=\"blocks.png\"\nchars count=2\n"
         "char id=65   x=0    y=0    width=10  height=14  xoffset=0   yoffset=1   xadvance=12 \n"
         "char id=66   x=12   y=0    width=10  height=14  xoffset=1   yoffset=1   xadvance=13 \n";
}

class GfxWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::init(platform::Backend::Sdl);
    // Without a display or OpenGL the test is skipped rather than failed.
    if (!platform::openGraphics(800, 600, 0, 60)) GTEST_SKIP() << "no display with OpenGL";
    // Draw state, blending and the background are set before any draw, so every run starts from
    // the same picture.
    platform::resetDrawState();
    platform::setBlend(platform::Blend::Alpha);
    platform::setClsColor(30, 40, 50);
    platform::cls();
    ScreenWidth = 800;
    ScreenHeight = 600;
    ccGraphicalErrors = 0;
    ccShadowTextSet(1, 1, 0.5f);
    ccTextAlpha = 1;
    Game = std::make_shared<TGame>();
    Game->FixedRateLogic->CalcMS();
    // A fixed seed repeats the particles' random spreads, so the read-back can match the stored
    // reference.
    platform::seedRnd(7);
  }
  void TearDown() override {
    ParticleSprites = nullptr;
    Game = nullptr;
    platform::closeGraphics();
    platform::shutdown();
  }
  testsupport::TempDir dir;
};

TEST_F(GfxWindowTest, SpritesTextAndParticlesMatchTheReference) {
  auto picture = TGameImage::CreateFromImage(platform::Image::fromPixmap(quarters(32), 0),
                                             "QUARTERS", 0);
  // Both pictures come from the same pixmap and differ only in the last argument; the second is
  // the one drawn turned, scaled and faded.
  auto centred = TGameImage::CreateFromImage(platform::Image::fromPixmap(quarters(32), 0),
                                             "CENTRED", 1);

  TSprite::Create(picture, 20, 20)->Draw();

  auto shadowed = TSprite::Create(picture, 70, 20);
  shadowed->SetShadow(1, 4, 4, 0.6f);
  shadowed->Draw();

  auto turned = TSprite::Create(centred, 150, 40);
  turned->Rotation = 45;
  turned->SetScaleXY(1.5f, 0);
  turned->Alpha = 0.7f;
  turned->Draw();

  auto glowing = TSprite::Create(picture, 200, 20);
  glowing->Color = TColor::Create(120, 160, 255, 1);
  glowing->SetGlow(1, 0.5f, 0, 0, 1);
  glowing->Draw();

  // The description's page line names blocks.png, so the stem must be "blocks" in the same folder.
  writeBitmapFont(dir.path() + "blocks");
  auto bitmapFont = TBitmapFont::Create(dir.path() + "blocks", 0, 1, 0, ".png");
  ccShadowTextSet(2, 2, 0.5f);
  platform::setColor(255, 200, 80);
  bitmapFont->DrawAlignedWithShadow("ABBA", 20, 80, 0, 1, 1);
  platform::setColor(255, 255, 255);

  if (std::filesystem::exists(kCarlito)) {
    auto trueType = platform::ImageFont::loadTrueTypeFile(kCarlito, 20);
    ASSERT_TRUE(trueType);
    auto style = TFont::Create(trueType, TColor::Create(250, 220, 120, 1),
                               TShadow::Create(2, 2, 0.5f), 0, nullptr, nullptr, "caption");
    style->Apply();
    ccDrawText("Quillmark 1.27", 20, 120, 1, 1);
    TColor().Restore();
  }

  ParticleSprites = platform::Image::animFromPixmap(particleSheet(), 128, 128, 0, 9, 0);
  ParticleSprites->midHandle();
  TEmitter emitter;
  emitter.RenderType = TEmitter::RENDER_ADD;
  emitter.X = 240;
  emitter.Y = 100;
  // With rate 0 each of the five renders adds a single particle, and SpeedX carries the earlier
  // ones along, which leaves a trail.
  emitter.EmissionRate = 0;
  emitter.SpeedX = 16;
  emitter.LaunchSize = 0.12f;
  emitter.ColorG = 180;
  emitter.ColorB = 60;
  emitter.Alpha = 0.9f;
  for (int i = 0; i < 5; ++i) emitter.Render(1, 1);

  platform::Pixmap shot = platform::grabPixmap(0, 0, 400, 160);
  EXPECT_TRUE(testsupport::matchesReference(shot, "gfx/data/ref/sprites_text_particles.png",
                                            24, 0.001));
}

}  // namespace
