/*
 * Tests TBitmapFont, which reads a text description made of info, common, page, chars, char and
 * kerning lines of key=value fields. It loads the page picture of the same stem and measures and
 * draws strings glyph by glyph. The fixture's make writes a white 256 x 128 page and the
 * description into the temporary folder, then loads them, and the drawing tests read the recorded
 * draws. Ids under 256 take the slot of their id; larger ids take slots from 256 up.
 */
#include "gfx/TBitmapFont.h"

#include "GfxFixture.h"
#include "platform/ImageCodec.h"
#include "platform/System.h"
#include "util/ccText.h"

namespace {

std::string glyph(int id, int x, int y, int w, int h, int xo, int yo, int adv) {
  char line[160];
  snprintf(line, sizeof line,
           "char id=%-4d x=%-4d y=%-4d width=%-3d height=%-3d xoffset=%-3d yoffset=%-3d "
           "xadvance=%-3d page=0  chnl=15",
           id, x, y, w, h, xo, yo, adv);
  return line;
}

// A-Z, each 8 wide, offset (1, 2), advance 9 and 10 + (letter index % 3)
// high, so the six test letters A B C X Y Z are 66 high in all; "i" thin.
std::string standardFnt(const std::string& first = "info face=\"T\" size=20") {
  std::string f = first + "\r\ncommon lineHeight=20 base=16 scaleW=256 scaleH=128 pages=1\r\n";
  f += "page id=0 file=\"font.png\"\r\nchars count=27\r\n";
  for (int i = 0; i < 26; ++i)
    f += glyph('A' + i, i * 8, 0, 8, 10 + i % 3, 1, 2, 9) + "\r\n";
  f += glyph('i', 0, 20, 3, 10, 0, 2, 4) + "\r\n";
  f += "kernings count=1\r\nkerning first=65 second=66 amount=-1\r\n";
  return f;
}

}  // namespace

class BitmapFontTest : public GfxTest {
 protected:
  TBitmapFontPtr make(const std::string& fnt, const std::string& name = "font") {
    writePage(name);
    writeFile(name + ".fnt", fnt);
    return TBitmapFont::Create(dir.path() + name, -1, 1, 0, ".png");
  }
  void writePage(const std::string& name) {
    ASSERT_TRUE(platform::savePng(platform::Pixmap(256, 128, 0xFFFFFFFFu),
                                  dir.path() + name + ".png"));
  }
};

TEST_F(BitmapFontTest, ReadsTheDescription) {
  platform::setAutoMidHandle(true);
  auto f = make(standardFnt());
  // Loading leaves auto mid-handling off even though it was on, and it leaves the page's handle at
  // its top-left.
  EXPECT_FALSE(platform::autoMidHandle());
  EXPECT_FLOAT_EQ(f->Image->handleX(), 0);
  EXPECT_DOUBLE_EQ(f->ScaleFactor, 1.0);
  EXPECT_DOUBLE_EQ(f->TextureW, 256);
  EXPECT_DOUBLE_EQ(f->TextureH, 128);
  EXPECT_EQ(f->NumChars, 27);
  int b = 'B';
  EXPECT_EQ(f->ID[size_t(b)], 'B');
  EXPECT_DOUBLE_EQ(f->xPos[size_t(b)], 8);
  EXPECT_DOUBLE_EQ(f->height[size_t(b)], 11);
  EXPECT_DOUBLE_EQ(f->xOffset[size_t(b)], 1);
  EXPECT_DOUBLE_EQ(f->yOffset[size_t(b)], 2);
  EXPECT_DOUBLE_EQ(f->xAdvance[size_t(b)], 9);
  EXPECT_EQ(f->CalcVRAM(), 256 * 4 * 128);
}

TEST_F(BitmapFontTest, ScaleLineFirst) {
  struct Case {
    const char* line;
    double scale;
  } cases[] = {
      {"ScaleF=1.5", 1.5},
      {"scalef junk scaleF=2   ", 2.0},
      {"SCALEFACTOR", 0.0},  // no key: the font draws nothing
  };
  for (const Case& c : cases) {
    // The first line carries the scale: 1.5 after "ScaleF=", 2 after "scaleF=" past a bare "scalef
    // junk", and 0 when no value follows the key.
    auto f = make(std::string(c.line) + "\r\n" + standardFnt());
    EXPECT_DOUBLE_EQ(f->ScaleFactor, c.scale) << c.line;
    EXPECT_DOUBLE_EQ(f->TextureW, 256) << "the info line after it is skipped";
    EXPECT_EQ(f->NumChars, 27);
  }
}

TEST_F(BitmapFontTest, ExtraGlyphsTakeSlotsInOrderAndGrowTheArrays) {
  // The six extras take slots 256 to 261 in the order they appear, so id 300 lands in slot 261.
  std::string fnt = "info\ncommon scaleW=64 scaleH=64\npage id=0\nchars count=0\n";
  for (int i = 0; i < 5; ++i) fnt += glyph(256 + i, 0, 0, 1, 1, 0, 0, 1) + "\n";
  fnt += glyph(300, 0, 0, 5, 5, 0, 0, 7) + "\n";
  auto f = make(fnt);
  EXPECT_EQ(f->NumExtraChars, 6);
  EXPECT_EQ(f->ID[261], 300);
  // The UTF-8 bytes decode to 300 and find slot 261; "A", which this font lacks, answers 0.
  EXPECT_EQ(f->FindChar("\xC4\xAC"), 261);  // U+012C = 300
  EXPECT_EQ(f->FindChar("A"), 0);
  EXPECT_DOUBLE_EQ(f->StringWidth("\xC4\xAC"), 7);

  std::string many = "info\ncommon\npage\nchars\n";
  // 151 extras need slots up to 406, so the tables grow, here to 506 entries, and the width table
  // grows with them.
  for (int i = 0; i < 151; ++i) many += glyph(1000 + i, 0, 0, 1, 1, 0, 0, 1) + "\n";
  auto g = make(many, "many");
  EXPECT_EQ(g->ArraySize, 506);
  EXPECT_EQ(g->ID[256 + 150], 1150);
  EXPECT_EQ(g->width.size(), 506u);
}

TEST_F(BitmapFontTest, KerningEndsTheGlyphsAndTheLastLineCounts) {
  std::string fnt = standardFnt() + glyph('z', 0, 0, 3, 3, 0, 0, 3) + "\n";
  auto f = make(fnt);
  EXPECT_EQ(f->NumChars, 27);  // nothing after the first kerning line

  std::string noKerning = "info\ncommon\npage\nchars\n" + glyph('q', 1, 2, 3, 4, 0, 0, 5);
  auto g = make(noKerning, "last");  // no line feed at the end
  EXPECT_EQ(g->NumChars, 1);
  EXPECT_DOUBLE_EQ(g->xAdvance['q'], 5);
}

TEST_F(BitmapFontTest, DamagedDescriptionsReadSafely) {
  std::string longLine = "char " + std::string(260, ' ') + "id=66 x=1";
  const char* damaged[] = {
      "",
      "info",
      "\n\n\n\n\n\n",
      "info\ncommon\npage\nchars\nchar id=abc x=1\nchar id=-5 x=1\nchar id=0 x=1\n",
      "info\ncommon\npage\nchars\nchar id=99999 x=zzzz width=-99 height=\n",
  };
  // Empty, blank, truncated and junk-valued descriptions each load with at most one glyph, and
  // "AB" measures 0 in each.
  for (const char* text : damaged) {
    auto f = make(text);
    EXPECT_LE(f->NumChars, 1) << text;
    EXPECT_DOUBLE_EQ(f->StringWidth("AB"), 0) << text;
  }
  auto f = make("info\ncommon\npage\nchars\n" + longLine + "\n");
  EXPECT_EQ(f->NumChars, 0);  // its key lies past the 255th character
}

TEST_F(BitmapFontTest, MissingFilesAreFatal) {
  writePage("nofnt");
  try {
    TBitmapFont::Create(dir.path() + "nofnt", -1, 1, 0, ".png");
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading file littleendian::" + dir.path() + "nofnt.fnt");
  }
  writeFile("nopage.fnt", standardFnt());
  try {
    TBitmapFont::Create(dir.path() + "nopage", -1, 1, 0, ".png");
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading bitmap " + dir.path() + "nopage.png");
  }
}

TEST_F(BitmapFontTest, Measures) {
  auto f = make(standardFnt());
  EXPECT_DOUBLE_EQ(f->StringWidth(""), 0);
  // A advances 9, so "AiA" is 9 + 4 + 9 = 22; CharGap 2 then adds 4 for the two gaps.
  EXPECT_DOUBLE_EQ(f->StringWidth("A"), 9);
  EXPECT_DOUBLE_EQ(f->StringWidth("AiA"), 22);
  f->CharGap = 2;
  EXPECT_DOUBLE_EQ(f->StringWidth("AiA"), 26);  // no gap after the last glyph
  EXPECT_DOUBLE_EQ(f->StringWidth("A?"), 11);   // a character without a glyph: the gap only
  f->CharGap = 0;
  f->ScaleFactor = 2;
  EXPECT_DOUBLE_EQ(f->StringWidth("A"), 18);
  f->ScaleFactor = 1;

  // The line height: the six test glyphs summed and divided by 5.
  EXPECT_DOUBLE_EQ(f->StringHeight(f->TestString), 66.0 / 5);
  EXPECT_DOUBLE_EQ(f->StringHeight("A"), 0);  // one glyph: nothing to divide by
  EXPECT_DOUBLE_EQ(f->StringHeight("??"), 0);
  TBitmapFont::UseBuggedStringHeight = 0;
  EXPECT_DOUBLE_EQ(f->StringHeight(f->TestString), 11);
  EXPECT_DOUBLE_EQ(f->StringHeight("??"), 0);
  TBitmapFont::UseBuggedStringHeight = 1;

  // A and B take 18 of the 20; adding C would make 27.
  EXPECT_EQ(f->TruncateString("ABCD", 20), "AB");
  EXPECT_EQ(f->TruncateString("ABCD", 0), "");
  f->CharGap = 2;
  EXPECT_EQ(f->TruncateString("AiAB", 15), "Ai");  // no gap after the last glyph kept
  // With CharGap 2, A's 9 and the glyphless é's gap of 2 make 11, and both bytes of é are kept
  // together.
  EXPECT_EQ(f->TruncateString("A\xC3\xA9i", 11), "A\xC3\xA9");  // whole characters
  f->CharGap = 0;
}

TEST_F(BitmapFontTest, DrawsGlyphRectanglesAlongThePen) {
  auto f = make(standardFnt());
  // B goes at 100 + xoffset 1 and 50 + yoffset 2, drawn from its page rectangle at x 8, 8 x 11.
  // The i follows at 100 + 9, read from y 20.
  f->Draw("Bi", 100, 50, 0, 0, 0, 0, 0, 0);
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[0].x, 101);
  EXPECT_FLOAT_EQ(d[0].y, 52);
  EXPECT_FLOAT_EQ(d[0].srcX, 8);
  EXPECT_FLOAT_EQ(d[0].srcW, 8);
  EXPECT_FLOAT_EQ(d[0].srcH, 11);
  EXPECT_FLOAT_EQ(d[1].x, 109);  // 100 + advance 9 + offset 0
  EXPECT_FLOAT_EQ(d[1].srcY, 20);
}

TEST_F(BitmapFontTest, Alignment) {
  auto f = make(standardFnt());
  struct Case {
    int alignment;
    float firstX;  // "AB" is 18 wide; A's offset is 1
    float firstY;  // A's yoffset 2; half the line height 6.6
    size_t count;
  } cases[] = {
      {0, 101, 52, 2}, {1, 92, 52, 2}, {2, 83, 52, 2}, {3, 92, 52 - 6.6f, 2}, {4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    clearDraws();
    f->DrawAligned("AB", 100, 50, c.alignment, 0, 0, 0);
    auto d = draws();
    ASSERT_EQ(d.size(), c.count) << "alignment " << c.alignment;
    if (c.count == 0) continue;
    EXPECT_FLOAT_EQ(d[0].x, c.firstX) << "alignment " << c.alignment;
    EXPECT_NEAR(d[0].y, c.firstY, 1e-4) << "alignment " << c.alignment;
  }
}

TEST_F(BitmapFontTest, RoundingOnlyAtScaleOne) {
  auto f = make(standardFnt());
  f->Draw("A", 10.6, 20.4, 0, 0, 1, 1, 0, 0);
  // At scale 1, the positions 10.6 + 1 = 11.6 and 20.4 + 2 = 22.4 round to 12 and 22.
  EXPECT_FLOAT_EQ(draws()[0].x, 12);  // 11.6 rounded
  EXPECT_FLOAT_EQ(draws()[0].y, 22);

  clearDraws();
  f->ScaleFactor = 1.5;
  f->Draw("A", 10.6, 20.4, 0, 0, 1, 1, 0, 0);
  EXPECT_FLOAT_EQ(draws()[0].x, 12.1f);  // 10.6 + 1 * 1.5, not rounded
  EXPECT_FLOAT_EQ(draws()[0].w, 12);     // width 8 * 1.5
}

TEST_F(BitmapFontTest, ShadowPassUsesTheSharedTextShadow) {
  auto f = make(standardFnt());
  ccShadowTextSet(2, 3, 0.5f);
  ccTextAlpha = 0.8f;
  platform::setColor(10, 200, 30);
  f->DrawAlignedWithShadow("A", 100, 50, 0, 0, 0);
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  // The shadow is drawn first, offset (2, 3) from the glyph at (101, 52), in black at alpha 0.5 x
  // 0.8 = 0.4. The text follows in the set colour, which stays in force afterwards with alpha 0.8.
  EXPECT_FLOAT_EQ(d[0].x, 103);
  EXPECT_FLOAT_EQ(d[0].y, 55);
  EXPECT_TRUE(drawnWith(d[0], 0, 0, 0, 0.4f));
  EXPECT_FLOAT_EQ(d[1].x, 101);
  EXPECT_TRUE(drawnWith(d[1], 10, 200, 30, 0.8f));
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(g, 200);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.8f);
}

TEST_F(BitmapFontTest, StringArrayLinesAndVerticalCentre) {
  auto f = make(standardFnt());
  f->DrawStringArray({"A", "B", "C"}, 10, 100, 0, 0, 0, 0, 0, 0, 0);
  auto d = draws();
  ASSERT_EQ(d.size(), 3u);
  // Lines step by the 13.2 line height truncated to 13, plus B's yoffset of 2.
  EXPECT_FLOAT_EQ(d[1].y, 100 + 13 + 2);  // line height 13.2 truncated
  clearDraws();
  // With the shadow flag each line is drawn twice, and centring lifts the block by half of two
  // lines of height 20.
  f->DrawStringArray({"A", "B"}, 10, 100, 0, 0, 0, 0, 1, 20, 1);
  d = draws();
  ASSERT_EQ(d.size(), 4u);              // shadow and text per line
  EXPECT_FLOAT_EQ(d[1].y, 100 - 20 + 2);  // centred: 20 * (2 / 2.0) above
  EXPECT_FLOAT_EQ(d[3].y, 100 + 2);
}

TEST_F(BitmapFontTest, EmptyTextAndKilledFontDrawNothing) {
  auto f = make(standardFnt());
  f->Draw("", 1, 1, 0, 0, 0, 0, 1, 0);
  f->Kill();
  f->Draw("A", 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(draws().empty());
  f->ResetHandle();
}
