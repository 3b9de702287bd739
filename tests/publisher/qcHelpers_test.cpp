/*
 * Checks the publisher's small helpers one at a time: image banking, a point-in-triangle test,
 * string splitting and trimming, character and number formatting, angle wrapping, mouse hit tests
 * and image cutting. Each test works on values it builds itself and uses the fixture only for the
 * global image bank and the simulated mouse.
 */
#include <cmath>
#include <limits>

#include "PublisherFixture.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "publisher/QVMouse.h"
#include "publisher/qcHelpers.h"

namespace {

using Strings = std::vector<std::string>;

class qcHelpersTest : public PublisherTest {};

TEST_F(qcHelpersTest, APictureIsFiledUnderItsUpperCasedName) {
  auto picture = platform::Image::create(40, 20);
  // Flag 1 puts the handle at the picture's centre, and a null bank files the picture in the
  // global images bank.
  AddToImageBank(picture, "particle1", 1, nullptr);
  TGameImagePtr found = images->Find("particle1");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->image, picture);
  EXPECT_EQ(found->name, "PARTICLE1");
  EXPECT_EQ(found->w, 40);
  EXPECT_FLOAT_EQ(picture->handleX(), 20);  // centred

  auto bank = std::make_shared<TImageBank>();
  auto other = platform::Image::create(10, 10);
  // Flag 0 leaves the handle at 0. Lookups ignore case, and adding under an existing name replaces
  // the entry.
  AddToImageBank(other, "Back", 0, bank);
  ASSERT_TRUE(bank->Find("back"));
  EXPECT_FLOAT_EQ(other->handleX(), 0);
  AddToImageBank(picture, "back", 0, bank);  // replaces
  EXPECT_EQ(bank->Find("BACK")->image, picture);
}

TEST_F(qcHelpersTest, ThePointIsInsideOnlyStrictly) {
  struct Case {
    float px, py;
    int inside;
  };
  // Only (1,1) lies strictly inside the right triangle with legs of 10; corners, edge points such
  // as (3,0) and (5,5) on the hypotenuse, and outside points all give 0.
  const Case cases[] = {{1, 1, 1}, {5, 5, 0}, {0, 0, 0}, {3, 0, 0}, {20, 1, 0}, {-1, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(qcIsInTriangle(c.px, c.py, 0, 0, 10, 0, 0, 10), c.inside) << c.px << "," << c.py;
    // The same triangle with its corners in the opposite winding must give the same answers.
    EXPECT_EQ(qcIsInTriangle(c.px, c.py, 0, 0, 0, 10, 10, 0), c.inside) << "other way round";
  }
  // Three collinear corners enclose nothing, so even a point on their line counts as outside.
  EXPECT_EQ(qcIsInTriangle(1, 1, 0, 0, 5, 5, 10, 10), 0);  // no area
}

TEST_F(qcHelpersTest, SplittingKeepsInnerEmptyPiecesButNoTrailingOne) {
  struct Case {
    const char* text;
    Strings pieces;
  };
  // A trailing separator adds no piece, while inner and leading ones do; so a lone comma yields
  // one empty piece and the empty string yields none.
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}},
      {"a,", {"a"}},              {"", {}},                 {",", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(qcSplitCommaSeperatedStringIntoLines(c.text), c.pieces) << c.text;
  EXPECT_EQ(qcSplitEqualSeperatedStringIntoLines("k=v=w"), (Strings{"k", "v", "w"}));
  EXPECT_EQ(qcSplitMinusSeperatedStringIntoLines("2026-03-04"), (Strings{"2026", "03", "04"}));
}

TEST_F(qcHelpersTest, NumbersAndCharacters) {
  // Only ASCII letters and digits count; their neighbours such as @, [, backquote and {, the
  // space, codes above 127 and -1 do not.
  for (int code : {65, 90, 97, 122, 48, 57}) EXPECT_EQ(qcIsAlphaNum(code), 1) << code;
  for (int code : {64, 91, 96, 123, 32, 47, 58, 233, -1}) EXPECT_EQ(qcIsAlphaNum(code), 0) << code;

  // Percent-of form: 25 percent of 200 is 50, and 33 percent of 10 is 3.3, truncated to 3.
  EXPECT_EQ(qcGetPercentageValue(25, 200), 50);
  EXPECT_EQ(qcGetPercentageValue(33, 10), 3);
  // Share form with the total first: 50 of 200 is 25 percent, 1 of 3 truncates to 33, and a zero
  // total gives 0 instead of dividing by zero.
  EXPECT_EQ(qcGetPercentageOfValueInValue(200, 50), 25);
  EXPECT_EQ(qcGetPercentageOfValueInValue(3, 1), 33);
  EXPECT_EQ(qcGetPercentageOfValueInValue(0, 5), 0);

  struct Money {
    int amount;
    const char* text;
  };
  // Digits are grouped by threes with commas and the minus goes before the dollar sign; the
  // smallest int is formatted without overflowing when negated.
  const Money money[] = {{0, "$0"},           {999, "$999"},
                         {1000, "$1,000"},    {1234567, "$1,234,567"},
                         {-1234, "-$1,234"},  {std::numeric_limits<int>::min(), "-$2,147,483,648"}};
  for (const Money& m : money) EXPECT_EQ(qcGetMoneyString(m.amount), m.text);

  EXPECT_FLOAT_EQ(qcGetDistance(0, 0, 3, 4), 5);
  // The coordinates are truncated to whole numbers first, so 1.9 becomes 1 and the distance is the
  // root of 2 rather than about 2.69.
  EXPECT_FLOAT_EQ(qcGetDistance(0, 0, 1.9f, 1.9f), std::sqrt(2.0f));

  struct Angle {
    float in, out;
  };
  // Wrapping keeps the sign and maps non-zero whole turns to 360 or -360, not 0; 725 gives 5 and
  // -400 gives -40.
  const Angle angles[] = {{720, 360}, {725, 5}, {360, 360}, {-400, -40}, {-360, -360},
                          {-720, -360}, {45, 45}, {1e30f, std::fmod(1e30f, 360.0f)}};
  for (const Angle& a : angles) EXPECT_FLOAT_EQ(qcWrapAngle(a.in), a.out) << a.in;
  // NaN and infinity pass through unwrapped.
  EXPECT_TRUE(std::isnan(qcWrapAngle(std::nanf(""))));
  EXPECT_TRUE(std::isinf(qcWrapAngle(std::numeric_limits<float>::infinity())));
}

TEST_F(qcHelpersTest, TrimNewlineJoinsLinesAndTrimsTheEnds) {
  // CR and LF are removed wherever they stand, which joins the lines, and then whitespace is
  // trimmed from the two ends only.
  EXPECT_EQ(qcTrimNewline("  one\r\ntwo \t\n"), "onetwo");
  EXPECT_EQ(qcTrimNewline("\n\n"), "");
  EXPECT_EQ(qcTrimNewline("a b"), "a b");
}

TEST_F(qcHelpersTest, ThePointerTestsDifferOnTheEdges) {
  // The pointer sits at (10,20), exactly on the left edge of a box that starts at x 10.
  moveMouse(10, 20);
  kmouse->UpdateMouseClicksAt(0);
  // IsMouseInside excludes the left edge while qcCheckMouseOverPosition includes it, so the two
  // disagree at x 10.
  EXPECT_EQ(IsMouseInside(10, 10, 50, 50), 0);
  EXPECT_EQ(qcCheckMouseOverPosition(10, 10, 50, 50), 1);
  EXPECT_EQ(IsMouseInside(9, 10, 50, 50), 1);
  EXPECT_EQ(qcCheckMouseOverPosition(11, 10, 50, 50), 0);

  auto button = std::make_shared<TButton>();
  button->x = 0;
  button->y = 0;
  button->w = 10;
  button->h = 20;
  // A 10 by 20 button at the origin still counts the pointer at its far corner (10,20) as over it;
  // a null button counts as not.
  EXPECT_EQ(qcCheckMouseOverButton(button), 1);  // one pixel past the picture
  EXPECT_EQ(qcCheckMouseOverButton(nullptr), 0);
}

TEST_F(qcHelpersTest, ACutOutIsANewPictureOfTheRectangle) {
  platform::Pixmap pixels(4, 4, 0xFF000000u);
  pixels.write(2, 1, 0xFFFF0000u);
  auto source = platform::Image::fromPixmap(pixels, 0);
  // Cuts the 2 by 3 block at (1,1), so the marked source pixel (2,1) lands at (1,0) of the copy.
  auto cut = qcCopyImage(source, 1, 1, 2, 3);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width(), 2);
  EXPECT_EQ(cut->height(), 3);
  EXPECT_EQ(cut->pixels(0).read(1, 0), 0xFFFF0000u);
  EXPECT_EQ(source->pixels(0).read(2, 1), 0xFFFF0000u);  // untouched
  // A block running past the source's edge still gives a picture, and its uncovered pixels are
  // left at 0.
  auto outside = qcCopyImage(source, 3, 3, 2, 2);  // the caller's mistake: no crash
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->pixels(0).read(1, 1), 0u);
}

}  // namespace
