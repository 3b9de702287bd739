/*
 * Checks how a label made by TLabel::CreateSpecial and given a bitmap font through Init draws its
 * glyphs: visibility, colour and alpha mixing, wrapping and line gaps, auto-scaling, alignment,
 * vertical centring and shadows, plus how a TBox fills. Most tests build a label at (100, 200)
 * with the label helper, draw it, and read back the draw calls recorded against the font's page
 * image through glyphs(). Several also check that a draw leaves the global colour at white and
 * alpha at 1, or leaves both untouched when nothing is drawn.
 */
#include "gui/TLabel.h"

#include "GuiFixture.h"
#include "gui/TBox.h"
#include "platform/ImageFont.h"
#include "util/TColor.h"
#include "util/ccText.h"

using platform::DrawCall;

class LabelTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    font = bitmapFont();
  }
  // Glyph draws of the bitmap font's page.
  std::vector<DrawCall> glyphs() const { return drawsOf(font->Image.get()); }

  // Builds a label at x 100, y 200 with the given alignment and wrap width, white at full alpha,
  // using the fixture's bitmap font.
  TLabelPtr label(const std::string& text, int alignment = 0, int wrap = 0) {
    auto l = TLabel::CreateSpecial(text, 100, 200, alignment, wrap, 0);
    l->Init(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, font, nullptr, "");
    return l;
  }
  TBitmapFontPtr font;
};

// With Visible at 0, Draw returns 0 and must neither record draws nor reset the colour and alpha
// set just before.
TEST_F(LabelTest, InvisibleDrawsNothingAndLeavesTheStateAlone) {
  auto l = label("ABC");
  l->Visible = 0;
  platform::setColor(1, 2, 3);
  platform::setAlpha(0.3f);
  EXPECT_EQ(l->Draw(0, 0, 1), 0);
  EXPECT_TRUE(draws().empty());
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.3f);
}

// In the first case the colour's alpha 0.5 times the label's 0.5 gives 0.25. In the second, with
// useColor 0, the preset red 40 and alpha 0.7 are drawn as they are. The first glyph sits at 100 +
// 5 + 1 in both.
TEST_F(LabelTest, AlphaAndColourAndTheResetAfterwards) {
  struct Case {
    int useColor;
    float colorAlpha, labelAlpha, drawnAlpha;
    int r;
  } cases[] = {
      {1, 0.5f, 0.5f, 0.25f, 10},  // the colour's alpha times the label's
      {0, 0.5f, 1.0f, 0.7f, 40},   // the colour in force is used as it is
  };
  for (const Case& c : cases) {
    clearDraws();
    auto l = label("AB");
    l->Color = TColor::Create(10, 20, 30, c.colorAlpha);
    l->Alpha = c.labelAlpha;
    platform::setColor(40, 50, 60);
    platform::setAlpha(0.7f);
    EXPECT_EQ(l->Draw(5, 0, c.useColor), 1);
    auto d = glyphs();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].r, c.r);
    EXPECT_NEAR(d[0].alpha, c.drawnAlpha, 1e-5);
    EXPECT_FLOAT_EQ(d[0].x, 100 + 5 + 1);  // offset, then the glyph's xoffset
    int r, g, b;
    platform::getColor(r, g, b);
    EXPECT_EQ(r + g + b, 765) << "always back to white";
    EXPECT_FLOAT_EQ(platform::getAlpha(), 1);
  }
}

// A wrap width of 40 at scale 0.5 fits one four-letter word per line, giving three lines.
// CalcHeight gives 3 × 20 × 0.5 = 30, H stays at the unscaled 3 × 20 = 60, and the drawn rows step
// by 10 from y 200.
TEST_F(LabelTest, WrappedLinesStepByTheScaledLineGap) {
  auto l = label("AAAA BBBB CCCC", 0, 40);  // one word a line at scale 0.5
  l->Scale = 0.5f;
  l->LineGap = 20;
  l->PreCalcWordWrap();
  EXPECT_EQ(l->TotalLines, 3);
  EXPECT_FLOAT_EQ(l->CalcHeight(), 30);  // 3 lines of 20, scaled by 0.5
  EXPECT_FLOAT_EQ(l->H, 60);
  l->Draw(0, 0, 1);
  auto d = glyphs();
  ASSERT_EQ(d.size(), 12u);
  std::vector<float> ys;
  for (const DrawCall& c : d)
    if (ys.empty() || ys.back() != c.y) ys.push_back(c.y);
  EXPECT_EQ(ys, (std::vector<float>{200, 210, 220}));
}

// With LineGap 0 the word wrap adopts the font's line height of 30, so two lines give H 60;
// SetLineGap(12) recomputes H as 2 × 12 = 24.
TEST_F(LabelTest, LineGapZeroTakesTheFontsLineHeight) {
  auto l = label("A B", 0, 5);
  l->PreCalcWordWrap();
  EXPECT_EQ(l->LineGap, 30);
  EXPECT_EQ(l->TotalLines, 2);
  EXPECT_FLOAT_EQ(l->H, 60);
  l->SetLineGap(12);
  EXPECT_FLOAT_EQ(l->H, 24);
}

TEST_F(LabelTest, AutoScaleShrinksOnlyWhenTooWide) {
  auto wide = label(std::string(25, 'A'));  // 250 pixels
  wide->AutoScale(100);
  EXPECT_FLOAT_EQ(wide->Scale, 0.4f);
  auto narrow = label(std::string(8, 'A'));
  narrow->Scale = 0.9f;
  narrow->AutoScale(100);
  EXPECT_FLOAT_EQ(narrow->Scale, 0.9f) << "not reset to 1";
}

// Alignment 3 shifts bitmap text left by half its 20-pixel width and up by half the 30-pixel line.
// The same label given only the built-in image font records no draws.
TEST_F(LabelTest, AlignmentThreeCentresBitmapTextButImageTextNotAtAll) {
  auto l = label("AB", 3);
  l->Draw(0, 0, 1);
  auto d = glyphs();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[0].x, 100 - 10 + 1);
  EXPECT_FLOAT_EQ(d[0].y, 200 - 15);

  clearDraws();
  auto image = TLabel::CreateSpecial("AB", 100, 200, 3, 0, 0);
  image->Init(platform::ImageFont::builtIn(), TColor::Create(255, 255, 255, 1), nullptr, 0,
              nullptr, nullptr, "");
  image->Draw(0, 0, 1);
  EXPECT_TRUE(draws().empty());
}

// CentreVertically lifts the text by half the 30-pixel line, and Scale 2 doubles the lift to 30,
// so the glyph lands at y 170 with a y-scale of 2.
TEST_F(LabelTest, CentredVerticallyMovesUpByHalfTheLine) {
  auto l = label("A", 0);
  l->CentreVertically = 1;
  l->Scale = 2;
  l->Draw(0, 0, 1);
  auto d = glyphs();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].y, 200 - 30);  // half of 30, times the layer's scale 2
  EXPECT_FLOAT_EQ(d[0].scaleY, 2);
}

// The black shadow comes first, offset 2 in x, with its 0.5 alpha times the colour's 0.8. The
// coloured glyph follows, and ccTextAlpha is left at the colour's alpha.
TEST_F(LabelTest, ShadowedTextDrawsABlackCopyFirst) {
  auto l = label("A");
  l->Shadow = TShadow::Create(2, 3, 0.5f);
  l->Color = TColor::Create(200, 100, 0, 0.8f);
  l->Draw(0, 0, 1);
  auto d = glyphs();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_TRUE(drawnWith(d[0], 0, 0, 0, 0.5f * 0.8f));
  EXPECT_FLOAT_EQ(d[0].x, 100 + 2 + 1);
  EXPECT_TRUE(drawnWith(d[1], 200, 100, 0, 0.8f));
  EXPECT_FLOAT_EQ(ccTextAlpha, 0.8f);
}

// A box with no colour draws nothing. With a colour it fills one rectangle of its size in that
// colour, then restores white at alpha 1; Kill releases the colour.
TEST_F(LabelTest, BoxFillsInItsColourOrDrawsNothing) {
  auto none = TBox::Create(1, 2, 30, 40, nullptr);
  none->Draw();
  EXPECT_TRUE(draws().empty());
  auto box = TBox::Create(1, 2, 30, 40, TColor::Create(9, 8, 7, 0.5f));
  box->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].kind, DrawCall::Kind::Rect);
  EXPECT_FLOAT_EQ(d[0].w, 30);
  EXPECT_TRUE(drawnWith(d[0], 9, 8, 7, 0.5f));
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(r + g + b, 765);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1);
  box->Kill();
  EXPECT_FALSE(box->Color);
}
