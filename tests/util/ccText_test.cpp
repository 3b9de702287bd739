// Shadowed, aligned, spaced and image-number text.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "platform/ImageFont.h"
#include "util/ccText.h"

namespace {

using platform::DrawCall;

// SetUp and TearDown both put the shadow settings and ccTextAlpha back to the same values, so a
// test that changes these globals cannot leak them into the next.
class TextHelpers : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ccShadowTextSet(1, 1, 0.5f);
    ccTextAlpha = 1.0f;
  }
  void TearDown() override {
    ccShadowTextSet(1, 1, 0.5f);
    ccTextAlpha = 1.0f;
    GameFixture::TearDown();
  }
  // Keeps only the text draw calls among the recorder's game calls, leaving images and other kinds
  // out.
  std::vector<DrawCall> Texts() {
    std::vector<DrawCall> texts;
    for (const DrawCall& call : Recorder()->gameCalls())
      if (call.kind == DrawCall::Kind::Text) texts.push_back(call);
    return texts;
  }
};

// Positions are rounded to whole pixels, so 10.5 becomes 11 and 20.49 becomes 20. Right alignment
// puts the text's end at x, ccDrawTextCentred puts its middle at x, and ccDrawTextCentre centres
// it across the 800-pixel screen. An alignment of 3 draws nothing and returns 0, which is why five
// calls leave four texts.
TEST_F(TextHelpers, PlacementAndRounding) {
  ccDrawText("Hi", 10.5f, 20.49f, 0, 1);
  float w = platform::textWidth("Hi");
  ccDrawTextRight("Hi", 100, 0, 0, 0);
  ccDrawTextCentred("Hi", 100, 0, 0, 0);
  ccDrawTextCentre("Hi", 5, 0, 0);
  EXPECT_EQ(ccDrawTextAligned("Hi", 1, 1, 0, 3, 0), 0);  // no such alignment
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_FLOAT_EQ(texts[0].x, 11);
  EXPECT_FLOAT_EQ(texts[0].y, 20);
  EXPECT_FLOAT_EQ(texts[1].x, 100 - w);
  EXPECT_FLOAT_EQ(texts[2].x, 100 - w / 2);
  EXPECT_FLOAT_EQ(texts[3].x, (800 - w) / 2);
}

// With a horizontal scale of 2, the right-aligned text still subtracts the unscaled width, while
// the centred text subtracts half of the scaled width; both land at 100 minus w.
TEST_F(TextHelpers, RightAlignedTextIgnoresTheScaleCentredTextDoesNot) {
  platform::setScale(2, 1);
  float w = platform::textWidth("Hi");
  ccDrawTextRight("Hi", 100, 0, 0, 0);
  ccDrawTextCentred("Hi", 100, 0, 0, 0);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_FLOAT_EQ(texts[0].x, 100 - w);
  EXPECT_FLOAT_EQ(texts[1].x, 100 - w);  // half of the doubled width
}

// The shadow goes first: one pixel to the right, black, with alpha 0.5 × 0.8 = 0.4 taken from the
// shadow setting and ccTextAlpha, and in alpha blend even though Solid was set. The text keeps the
// set colour, and afterwards the platform's alpha reads 0.8 and its blend is back to Solid.
TEST_F(TextHelpers, ShadowTakesItsAlphaFromBothGlobals) {
  ccTextAlpha = 0.8f;
  platform::setColor(200, 100, 50);
  platform::setBlend(platform::Blend::Solid);
  ccDrawText("Hi", 10, 10, 1, 0);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_FLOAT_EQ(texts[0].x, 11);
  EXPECT_EQ(texts[0].r, 0);
  EXPECT_FLOAT_EQ(texts[0].alpha, 0.4f);
  EXPECT_EQ(texts[0].blend, platform::Blend::Alpha);
  EXPECT_EQ(texts[1].r, 200);
  EXPECT_FLOAT_EQ(texts[1].alpha, 0.8f);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.8f);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Solid);
}

// Each of the three lines, the empty one included, draws a shadow and a text, making six calls.
// The line step is the height of "ABCXYZ", which puts the third text two steps below 100.
TEST_F(TextHelpers, WrappedLinesTakeTheFontHeight) {
  ccShadowTextWrapped(50, 100, {"one", "", "three"}, 0, 0);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_FLOAT_EQ(texts[5].y, 100 + 2 * platform::textHeight("ABCXYZ"));
}

// With spacing 0, every glyph image must land exactly where the platform's own text drawing puts
// it. Spacing 2 adds 2 pixels per gap, so the fifth glyph moves 4 × 2 = 8.
TEST_F(TextHelpers, SpacedTextFollowsThePlatformsOwnPlacement) {
  auto glyphs = [&](auto draw) {
    Recorder()->clearCalls();
    draw();
    std::vector<DrawCall> images;
    for (const DrawCall& call : Recorder()->calls())
      if (call.kind == DrawCall::Kind::Image) images.push_back(call);
    return images;
  };
  auto own = glyphs([] { platform::drawText("ABCDE", 30, 40); });
  auto spaced = glyphs([] { ccDrawTextSpaced("ABCDE", 30, 40, 0); });
  ASSERT_EQ(own.size(), spaced.size());
  for (size_t i = 0; i < own.size(); ++i) {
    EXPECT_FLOAT_EQ(own[i].vertices[0].x, spaced[i].vertices[0].x) << i;
    EXPECT_FLOAT_EQ(own[i].vertices[0].y, spaced[i].vertices[0].y) << i;
  }
  auto wider = glyphs([] { ccDrawTextSpaced("ABCDE", 30, 40, 2); });
  ASSERT_EQ(wider.size(), 5u);
  EXPECT_FLOAT_EQ(wider[4].vertices[0].x - spaced[4].vertices[0].x, 8);
}

// Each digit takes its frame from its value. The three digits of "105" land 20 pixels apart, at
// 70, 90 and 110, around 100.
TEST_F(TextHelpers, ImageNumbers) {
  auto strip = platform::Image::create(20, 10, 10, 0);
  ccDrawNumbers("105", 100, 0, strip, 0, 1, 1);
  auto calls = Recorder()->gameCalls();
  ASSERT_EQ(calls.size(), 3u);
  const int frames[3] = {1, 0, 5};
  const float xs[3] = {70, 90, 110};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[size_t(i)].frame, frames[i]);
    EXPECT_FLOAT_EQ(calls[size_t(i)].x, xs[i]);
  }
  std::vector<int> widths(10, 10), offsets(10, 1);
  // Each digit takes (10 + 3) × 2 = 26 and the final spacing of 3 × 2 is taken off, so 52 − 6 =
  // 46. An empty text at scale 1 leaves only the −3.
  EXPECT_FLOAT_EQ(ccDrawNumbersVariableWidthCalcWidth("12", widths, offsets, 3, 2), 46);
  Recorder()->clearCalls();
  EXPECT_EQ(ccDrawNumbersVariableWidth("12", 100, 0, strip, widths, offsets, 3, 1, 0, 2), 46);
  calls = Recorder()->gameCalls();
  ASSERT_EQ(calls.size(), 2u);
  // Drawn centred on 100: half of 46 is 23, the digits sit 26 apart, and each is 2 pixels further
  // left.
  EXPECT_FLOAT_EQ(calls[0].x, 100 - 23 - 2);
  EXPECT_FLOAT_EQ(calls[1].x, 100 - 23 + 26 - 2);
  EXPECT_FLOAT_EQ(ccDrawNumbersVariableWidthCalcWidth("", widths, offsets, 3, 1), -3);
}

}  // namespace
