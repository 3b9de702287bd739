/*
 * Checks the text drawers by inspecting the draw calls the platform layer records:
 * qcDrawMultiLineText for image fonts, and qcDrawMultiLineTextBitmapFont and qcDrawBitmapText for
 * bitmap fonts. The tests cover line spacing, alignment, colour and shadows. The fixture helpers
 * split the recorded calls: shadows are drawn in black, so non-black text draws are the lines
 * themselves, and a bitmap font's glyphs are grouped into lines by their y.
 */
#include "PublisherFixture.h"
#include "gfx/GameArt.h"
#include "platform/ImageFont.h"
#include "publisher/qcText.h"

namespace {

using platform::DrawCall;

class qcTextTest : public PublisherTest {
 protected:
  // The text draws of the lines (their shadow draws left out).
  std::vector<DrawCall> lineDraws() const {
    std::vector<DrawCall> out;
    // Empty text draws are left out of both counts.
    for (const DrawCall& c : draws())
      if (c.kind == DrawCall::Kind::Text && !c.text.empty() && !(c.r == 0 && c.g == 0 && c.b == 0))
        out.push_back(c);
    return out;
  }
  int shadowDraws() const {
    int n = 0;
    for (const DrawCall& c : draws())
      if (c.kind == DrawCall::Kind::Text && !c.text.empty() && c.r == 0 && c.g == 0 && c.b == 0) ++n;
    return n;
  }
  // The first glyph's y of each bitmap-font line drawn.
  std::vector<float> glyphRows(const TBitmapFontPtr& font) const {
    std::vector<float> rows;
    // Consecutive glyphs at the same y belong to one line, so only a change of y starts a new row.
    for (const DrawCall& c : drawsOf(font->Image.get()))
      if (rows.empty() || rows.back() != c.y) rows.push_back(c.y);
    return rows;
  }
};

TEST_F(qcTextTest, MultiLineTextStandsTwentyFivePixelsApart) {
  struct Case {
    const char* text;
    float y;
    int bottom;
    std::vector<float> rows;
  };
  // Lines stand 25 px apart. With the bottom flag set, three lines at 300 give 250, 275 and 300,
  // and the empty middle line is not drawn; a CR before the LF adds no line.
  const Case cases[] = {
      {"A\n\nB", 300, 1, {250, 300}},  // the empty line still takes its 25 px
      {"A\r\nB", 300, 0, {300, 325}},
      {"One", 300.7f, 1, {300}},       // a single line stands at y, truncated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    clearDraws();
    // An x of -1 centres each line on the 800-pixel screen.
    qcDrawMultiLineText(c.text, -1, c.y, FontCalibri25, 1, c.bottom, 1, 0);
    const auto lines = lineDraws();
    ASSERT_EQ(lines.size(), c.rows.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_FLOAT_EQ(lines[i].y, c.rows[i]);
      // Centred on the screen.
      EXPECT_NEAR(lines[i].x, (800 - FontCalibri25->textWidth(lines[i].text)) / 2, 0.5f);
    }
    EXPECT_EQ(shadowDraws(), int(c.rows.size()));  // every line carries its shadow
  }
}

TEST_F(qcTextTest, MultiLineTextKeepsTheCallersColourUnlessAskedForWhite) {
  platform::setColor(200, 10, 10);
  // With the fifth argument 0, the colour set beforehand is used.
  qcDrawMultiLineText("Red", 100, 50, FontCalibri25, 0, 0, 1, 0);
  auto lines = lineDraws();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(drawnWith(lines[0], 200, 10, 10, 1));
  EXPECT_FLOAT_EQ(lines[0].x, 100);  // align 0: starts at x

  clearDraws();
  // A fifth argument of 1 draws in white, and a last argument of 2 right-aligns the line on x; the
  // font stays set afterwards.
  qcDrawMultiLineText("White", 100, 50, FontCalibri25, 1, 0, 1, 2);
  lines = lineDraws();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(drawnWith(lines[0], 255, 255, 255, 1));
  EXPECT_NEAR(lines[0].x + FontCalibri25->textWidth("White"), 100, 0.5f);  // ends at x
  EXPECT_EQ(platform::getImageFont(), FontCalibri25);

  clearDraws();
  qcDrawMultiLineText("", 100, 50, FontCalibri25, 1, 0, 1, 0);
  EXPECT_TRUE(draws().empty());
}

TEST_F(qcTextTest, BitmapLinesUseTheCentringStepButAlwaysStepTwentyFive) {
  TBitmapFontPtr font = bitmapFont();
  // The first line moves up by half the block measured at the centring step, (3 - 1) * 30 / 2 =
  // 30, to reach 270, but the lines then step 25 to 295 and 320.
  qcDrawMultiLineTextBitmapFont("A\nB\nC", 100, 300, font, 1, 0, 0, 0, 30);
  EXPECT_EQ(glyphRows(font), (std::vector<float>{270, 295, 320}));

  clearDraws();
  // With the bottom flag set, the last line sits at y and the others step 25 above it, whatever
  // the step argument.
  qcDrawMultiLineTextBitmapFont("A\nB\nC", 100, 300, font, 1, 1, 0, 0, 30);
  EXPECT_EQ(glyphRows(font), (std::vector<float>{250, 275, 300}));  // bottom wins

  clearDraws();
  qcDrawMultiLineTextBitmapFont("", 100, 300, font, 1, 0, 0, 1, 0);
  EXPECT_TRUE(draws().empty());
}

TEST_F(qcTextTest, HalfWidthAndCentreEachShiftTheLineByHalfItsWidth) {
  TBitmapFontPtr font = bitmapFont();
  // Returns the x of the first glyph drawn, or -1 when nothing was drawn.
  auto firstGlyphX = [&](int centre, int halfWidth) {
    clearDraws();
    qcDrawBitmapText("ABCD", 200, 100, font, centre, 0, 0, halfWidth);
    auto glyphs = drawsOf(font->Image.get());
    return glyphs.empty() ? -1.0f : glyphs.front().x;
  };
  const float plain = firstGlyphX(0, 0);
  // ABCD is 40 px wide, so centring and half width each shift it 20 px left, and both together
  // shift it 40.
  EXPECT_FLOAT_EQ(firstGlyphX(1, 0), plain - 20);  // 40 px wide
  EXPECT_FLOAT_EQ(firstGlyphX(0, 1), plain - 20);
  EXPECT_FLOAT_EQ(firstGlyphX(1, 1), plain - 40);

  clearDraws();
  // With shadows on, each glyph is drawn twice, the black shadow pass first, one pixel to the
  // right of the glyph it shadows.
  qcDrawBitmapText("AB", 200, 100, font, 0, 0, 1, 0);
  auto glyphs = drawsOf(font->Image.get());
  ASSERT_EQ(glyphs.size(), 4u);  // the shadow pass first
  EXPECT_TRUE(drawnWith(glyphs[0], 0, 0, 0, glyphs[0].alpha));
  EXPECT_FLOAT_EQ(glyphs[0].x, glyphs[2].x + 1);
}

}  // namespace
