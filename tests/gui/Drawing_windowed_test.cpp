// Sprites, bitmap-font and TrueType text, a button in its normal and
// mouse-over looks and a dialog, drawn through OpenGL in a real window, read
// back and compared with the reference pictures in references/. Run with
// QUILL_UPDATE_REFERENCES=1 to write the references anew from this machine.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GuiFixture.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TSprite.h"
#include "gui/TButton.h"
#include "gui/TDialogOK.h"
#include "gui/TLabel.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccText.h"

using platform::Pixmap;

namespace {

const char* kTrueType = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

struct Region {
  const char* name;
  int x, y, w, h;
};

// Up to `tolerance` per channel; a few pixels more may differ (edges that
// another rasteriser rounds the other way).
::testing::AssertionResult matchesReference(const Pixmap& got, const Region& r) {
  const std::string path =
      std::string(QUILL_TEST_SOURCE_DIR) + "/gui/references/" + r.name + ".png";
  const char* update = std::getenv("QUILL_UPDATE_REFERENCES");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!platform::savePng(got, path, false))
      return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  auto want = platform::loadPixmap(path);
  if (!want)
    return ::testing::AssertionFailure()
           << "no reference " << path << " (run with QUILL_UPDATE_REFERENCES=1)";
  if (want->width() != got.width() || want->height() != got.height())
    return ::testing::AssertionFailure() << r.name << ": size differs from the reference";
  const int tolerance = 24;
  int off = 0;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x) {
      const uint32_t a = got.read(x, y), b = want->read(x, y);
      if (std::abs(platform::argbR(a) - platform::argbR(b)) > tolerance ||
          std::abs(platform::argbG(a) - platform::argbG(b)) > tolerance ||
          std::abs(platform::argbB(a) - platform::argbB(b)) > tolerance)
        ++off;
    }
  const int allowed = got.width() * got.height() / 100;
  if (off > allowed)
    return ::testing::AssertionFailure()
           << r.name << ": " << off << " pixels differ from the reference (allowed "
           << allowed << ")";
  return ::testing::AssertionSuccess();
}

// A frame of a darker edge round a fill, so placement errors show.
void writeFramed(GuiTest& test, const std::string& path, int w, int h, uint32_t fill,
                 uint32_t edge) {
  Pixmap p(w, h, fill);
  for (int x = 0; x < w; ++x) {
    p.write(x, 0, edge);
    p.write(x, 1, edge);
    p.write(x, h - 1, edge);
    p.write(x, h - 2, edge);
  }
  for (int y = 0; y < h; ++y) {
    p.write(0, y, edge);
    p.write(w - 1, y, edge);
  }
  (void)test;
  ASSERT_TRUE(platform::savePng(p, path));
}

}  // namespace

class DrawingWindowTest : public GuiTest {
 protected:
  platform::Backend backend() const override { return platform::Backend::Sdl; }
  void SetUp() override {
    GuiTest::SetUp();
    if (HasFatalFailure()) return;
    if (!platform::openGraphics(800, 600, 0, 60)) GTEST_SKIP() << "no display with OpenGL";
    platform::resetDrawState();
    platform::setBlend(platform::Blend::Alpha);
    platform::setClsColor(20, 30, 60);
    platform::cls();
    font = bitmapFont();
    // Glyphs with stripes, so that a glyph drawn from the wrong place shows.
    Pixmap page(64, 64, 0);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        page.write(x, y, (x + y) % 4 < 2 ? 0xFFFFFFFFu : 0x40FFFFFFu);
    font->Image->setPixels(0, page);
  }
  void TearDown() override {
    platform::closeGraphics();
    GuiTest::TearDown();
  }
  TBitmapFontPtr font;
};

TEST_F(DrawingWindowTest, SceneMatchesTheReferencePictures) {
  // Sprites: plain, turned and scaled and tinted at alpha, and glowing with a shadow.
  Pixmap tile(40, 40, platform::argb(255, 220, 60, 40));
  for (int y = 20; y < 40; ++y)
    for (int x = 0; x < 40; ++x) tile.write(x, y, platform::argb(255, 40, 90, 220));
  ASSERT_TRUE(platform::savePng(tile, graphics + "tile.png"));
  auto plain = TSprite::Create(TGameImage::Create(graphics + "tile.png", -1, 0), 20, 20);
  plain->Draw();
  auto turned = TSprite::Create(TGameImage::Create(graphics + "tile.png", -1, 1), 150, 60);
  turned->Rotation = 30;
  turned->ScaleX = turned->ScaleY = 1.5f;
  turned->Alpha = 0.6f;
  turned->Color = TColor::Create(255, 255, 120, 1);
  turned->Draw();
  auto glowing = TSprite::Create(TGameImage::Create(graphics + "tile.png", -1, 0), 30, 100);
  glowing->SetShadow(1, 4, 4, 0.5f);
  glowing->GlowMode = 1;
  glowing->Glow = 0.4f;
  glowing->Draw();

  // Bitmap-font text with a shadow.
  auto label = TLabel::CreateSpecial("HELLO 123", 20, 180, 0, 0, 0);
  label->Init(nullptr, TColor::Create(255, 200, 0, 1), TShadow::Create(2, 2, 0.6f), 0, font,
              nullptr, "");
  label->Draw(0, 0, 1);

  // TrueType text with a shadow.
  auto trueType = platform::ImageFont::loadTrueTypeFile(kTrueType, 20);
  if (!trueType) GTEST_SKIP() << "no TrueType fixture font";
  platform::setImageFont(trueType);
  platform::setColor(200, 255, 200);
  ccShadowTextSet(2, 2, 0.5f);
  ccDrawText("Quillmark widgets 20px", 20, 240, 1, 1);
  platform::setColor(255, 255, 255);
  platform::setAlpha(1);

  // One button in its normal look, another under the pointer.
  writeFramed(*this, graphics + "play.png", 120, 40, platform::argb(255, 60, 120, 60),
              platform::argb(255, 20, 50, 20));
  writeFramed(*this, graphics + "playmo.png", 120, 40, platform::argb(255, 120, 220, 120),
              platform::argb(255, 250, 250, 250));
  auto normal = TButton::CreateSpecial("play", "playmo", "", "");
  auto hovered = TButton::CreateSpecial("play", "playmo", "", "");
  normal->MoveTo(300, 20);
  hovered->MoveTo(300, 80);
  for (const TButtonPtr& b : {normal, hovered}) {
    b->SetShadow(1, 3, 3, 0.4f);
    b->SetupCaption("PLAY", nullptr, TColor::Create(255, 255, 255, 1), nullptr, font,
                    TColor::Create(40, 40, 40, 1));
  }
  moveMouse(360, 100);
  normal->Manage();
  hovered->Manage();
  ASSERT_EQ(normal->MouseOver, 0);
  ASSERT_EQ(hovered->MouseOver, 1);
  normal->Draw();
  hovered->Draw();

  // A message dialog with its box, highlight, shadow, caption and button.
  writeFramed(*this, graphics + "ok.png", 80, 50, platform::argb(255, 70, 70, 160),
              platform::argb(255, 230, 230, 255));
  writeFramed(*this, graphics + "okmo.png", 80, 50, platform::argb(255, 110, 110, 220),
              platform::argb(255, 255, 255, 255));
  Game->DataPrefix = dir.path();  // "OK" and "OKMO" are read lower-cased
  auto dialog = TDialogOK::Create("READY?", nullptr, 0, 0, 0);
  dialog->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1), nullptr, font);
  dialog->Centre = 0;
  dialog->x = 460;
  dialog->y = 300;
  dialog->Shadow = TShadow::Create(5, 5, 0.5f);
  dialog->Start();
  dialog->Draw();

  const Pixmap picture = platform::grabPixmap(0, 0, 800, 600);
  ASSERT_EQ(picture.width(), 800);
  const Region regions[] = {
      {"sprites", 0, 0, 240, 160},         {"bitmap_text", 0, 170, 200, 45},
      {"truetype_text", 0, 230, 260, 40},  {"button_normal", 290, 10, 140, 60},
      {"button_mouseover", 290, 70, 140, 60}, {"dialog", 450, 290, 170, 200},
  };
  for (const Region& r : regions)
    EXPECT_TRUE(matchesReference(picture.window(r.x, r.y, r.w, r.h), r));

  // The two looks of the button differ where the pictures do.
  const uint32_t a = picture.read(360, 25), b = picture.read(360, 85);
  EXPECT_NE(platform::argbG(a), platform::argbG(b));
}
