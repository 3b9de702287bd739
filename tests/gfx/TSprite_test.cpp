/*
 * Tests TSprite drawing and placement. Covers the draw state it sets and then resets to neutral,
 * rounding, offsets, shadows, hiding, alpha handling, frames taken from the animation counter, and
 * the additive glow pass. Also checks the out-of-bounds limits, size and scale, centring through
 * the shared image, bounds clamping, name case and loading from a file. The sprite helper builds a
 * sprite from an in-memory image, optionally with several frames or a mid handle.
 */
#include "gfx/TSprite.h"

#include "GfxFixture.h"
#include "core/TGame.h"
#include "util/TColor.h"

using platform::Blend;

class SpriteTest : public GfxTest {
 protected:
  TSpritePtr sprite(int w = 10, int h = 10, int frames = 1, int mid = 0) {
    return TSprite::Create(TGameImage::CreateFromImage(memoryImage(w, h, frames), "PIC", mid),
                           0, 0);
  }
};

TEST_F(SpriteTest, DrawsWithItsOwnStateAndLeavesTheNeutralOne) {
  auto s = sprite();
  s->x = 12.5f;
  s->y = 7;
  s->ScaleX = 2;
  s->BaseScaleX = 1.5f;
  s->ScaleY = 0.5f;
  s->Rotation = 30;
  s->Alpha = 0.4f;
  s->Color = TColor::Create(10, 20, 30, 0.9f);
  s->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, 12.5f);
  // The drawn scale is ScaleX times BaseScaleX: 2 * 1.5 = 3.
  EXPECT_FLOAT_EQ(d[0].scaleX, 3);
  EXPECT_FLOAT_EQ(d[0].scaleY, 0.5f);
  EXPECT_FLOAT_EQ(d[0].rotation, 30);
  // The alpha comes from the sprite's Alpha, 0.4, not from the tint's 0.9.
  EXPECT_TRUE(drawnWith(d[0], 10, 20, 30, 0.4f));  // only the tint's R, G, B

  float sx, sy;
  platform::getScale(sx, sy);
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(platform::getRotation(), 0);
  EXPECT_EQ(platform::getAlpha(), 1);
  EXPECT_EQ(r + g + b, 765);
}

TEST_F(SpriteTest, RoundedPositionsAndUnroundedShadow) {
  struct Case {
    float x;
    float drawnAt;
    float shadowAt;
  } cases[] = {{10.5f, 11, 13.5f}, {10.49f, 10, 13.49f}};
  for (const Case& c : cases) {
    clearDraws();
    auto s = sprite();
    s->RoundCoords = 1;
    s->SetShadow(1, 3, 3, 0.5f);
    s->x = c.x;
    s->Draw();
    auto d = draws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].x, c.shadowAt);
    EXPECT_TRUE(drawnWith(d[0], 0, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(d[1].x, c.drawnAt) << "x " << c.x;
    EXPECT_TRUE(drawnWith(d[1], 255, 255, 255, 1));
  }
}

TEST_F(SpriteTest, OffsetMovesImageAndShadow) {
  auto s = sprite();
  s->UseOffset = 1;
  s->offx = 5;
  s->offy = -2;
  s->x = 100;
  s->y = 50;
  s->Shadow = 1;
  // The offset moves both draws; the default shadow is 3 pixels further right and down (100 + 5 +
  // 3, 50 - 2 + 3).
  s->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[0].x, 108);
  EXPECT_FLOAT_EQ(d[0].y, 51);
  EXPECT_FLOAT_EQ(d[1].x, 105);
  EXPECT_FLOAT_EQ(d[1].y, 48);
}

TEST_F(SpriteTest, HiddenSpriteDrawsOnlyWithOffset) {
  auto s = sprite();
  s->visible = 0;
  s->GlowMode = 1;
  s->Draw();
  // A hidden sprite draws nothing through Draw or DrawLight, and DrawLight returns 0.
  EXPECT_EQ(s->DrawLight(1, 1, 1, 1, nullptr), 0);
  EXPECT_TRUE(draws().empty());
  Game->ScrollX = 30;
  s->x = 40;
  // DrawWithOffset draws even when hidden, at x minus the game's scroll: 40 - 30 = 10.
  s->DrawWithOffset();
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, 10);
}

TEST_F(SpriteTest, UseAlphaZeroKeepsTheCallersAlphaUntilAShadow) {
  auto s = sprite();
  s->UseAlpha = 0;
  s->Alpha = 0.3f;
  platform::setAlpha(0.7f);
  // The draw uses the caller's 0.7 alpha.
  s->Draw();
  ASSERT_EQ(draws().size(), 1u);
  EXPECT_FLOAT_EQ(draws()[0].alpha, 0.7f);

  clearDraws();
  s->Shadow = 1;
  s->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  // Once there is a shadow, the sprite's own Alpha is used: the shadow at half of it and the
  // sprite at all of it.
  EXPECT_FLOAT_EQ(d[0].alpha, 0.5f * 0.3f);
  EXPECT_FLOAT_EQ(d[1].alpha, 0.3f);
}

TEST_F(SpriteTest, FrameComesFromTheCounterWhileItRuns) {
  auto s = sprite(10, 10, 4);
  s->ImageFrame = 3;
  s->Draw();
  EXPECT_EQ(draws().back().frame, 3);
  s->SetupAnim(4, 1000, 0, 0, 0, 0, 1);  // counter 200 of 200: frame 0
  s->Draw();
  EXPECT_EQ(draws().back().frame, 0);
  s->AnimCounter = 60;  // (1 - 60/200) * 4 = 2.8
  s->Draw();
  EXPECT_EQ(draws().back().frame, 2);
}

TEST_F(SpriteTest, GlowPassDrawsAgainAdditively) {
  auto s = sprite();
  s->SetGlow(1, 0.5f, 0, 0, 1);
  s->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].blend, Blend::Alpha);
  EXPECT_EQ(d[1].blend, Blend::Light);
  // Glow 0.5 gives grey 127 in the additive pass, and afterwards the blend mode is back to alpha.
  EXPECT_TRUE(drawnWith(d[1], 127, 127, 127, 1));
  EXPECT_EQ(platform::getBlend(), Blend::Alpha);

  // A tinted sprite glows in its own colour; the alternative image is dropped.
  clearDraws();
  s->Color = TColor::Create(200, 0, 0, 1);
  auto other = TGameImage::CreateFromImage(memoryImage(3, 3), "OTHER", 0);
  s->AlternativeImage = other;
  // The alternative image is used for one draw and then cleared, while the glow pass keeps the
  // sprite's own image.
  s->Draw();
  d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].image, other->image.get());
  EXPECT_EQ(d[1].image, s->image->image.get());
  EXPECT_TRUE(drawnWith(d[1], 200, 0, 0, 1));
  EXPECT_EQ(s->AlternativeImage, nullptr);
}

TEST_F(SpriteTest, OutOfBoundsLimits) {
  struct Case {
    int mid;
    float x, y;
    int out;
  } cases[] = {
      {0, -100, 0, 0}, {0, -100.5f, 0, 1}, {0, 800, 600, 0}, {0, 800.5f, 0, 1},
      {1, -50, 0, 0},  {1, -50.5f, 0, 1},  {1, 0, 625, 0},   {1, 0, 625.5f, 1},
  };
  for (const Case& c : cases) {
    auto s = sprite(100, 50, 1, c.mid);
    s->x = c.x;
    s->y = c.y;
    EXPECT_EQ(s->OutOfBounds(), c.out) << "mid " << c.mid << " at " << c.x << "," << c.y;
  }
}

TEST_F(SpriteTest, SizeScaleAndPlacement) {
  auto s = sprite(64, 30);
  s->ScaleX = 0.5f;
  s->BaseScaleX = 2;
  // Width is 64 * 0.5 * 2 = 32.
  EXPECT_FLOAT_EQ(s->Width(), 32);
  // A Y scale of 0 copies the X scale.
  s->SetScaleXY(2, 0);
  EXPECT_FLOAT_EQ(s->ScaleY, 2);
  s->SetScaleXY(2, 0.5f);
  EXPECT_FLOAT_EQ(s->ScaleY, 0.5f);

  // Centre moves the shared picture's handle for every sprite using it.
  auto other = TSprite::Create(s->image, 0, 0);
  // Centring places the sprite at (400, 300) and mid-handles the shared image, setting handle 32,
  // which is half of 64.
  s->Centre();
  EXPECT_FLOAT_EQ(s->x, 400);
  EXPECT_FLOAT_EQ(s->y, 300);
  EXPECT_EQ(other->image->midhandled, 1);
  EXPECT_FLOAT_EQ(other->image->image->handleX(), 32);
  // CentreX(77) puts y at 77.
  s->CentreX(77);
  EXPECT_FLOAT_EQ(s->y, 77);

  s->x = 5;
  s->y = 1000;
  // Clamping keeps the sprite inside by its half sizes: x at least 32 and y at most 600 - 15 =
  // 585.
  s->BoundsCheck();
  EXPECT_FLOAT_EQ(s->x, 32);
  EXPECT_FLOAT_EQ(s->y, 585);

  s->SetName("Header");
  // SetName stores the name in upper case.
  EXPECT_EQ(s->name, "HEADER");
}

TEST_F(SpriteTest, CreateFromFileLoadsMidHandledAndCentres) {
  writePicture("logo.png", 40, 20);
  // With the fourth argument 1, the picture is loaded mid-handled and the sprite is centred,
  // ignoring the (3, 4) given; with 0, the given position stands.
  auto s = TSprite::CreateFromFile("logo", 3, 4, 1, -1);
  EXPECT_EQ(s->w, 40);
  EXPECT_EQ(s->image->midhandled, 1);
  EXPECT_FLOAT_EQ(s->x, 400);
  EXPECT_FLOAT_EQ(s->y, 300);
  auto t = TSprite::CreateFromFile("logo", 3, 4, 0, -1);
  EXPECT_FLOAT_EQ(t->x, 3);
}
