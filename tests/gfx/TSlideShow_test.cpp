/*
 * Tests TSlide and TSlideShow: phase lengths in 5 ms ticks, skipping missing phases, carrying the
 * overshoot from one phase to the next, and the fade dimming. Also covers cross-fading over the
 * previous slide with letterbox bars, and zero-length phases. effect(type, ms) makes a transition
 * effect; the tests use type 1 as a fade in, 2 as a fade out and 3 as a cross-fade.
 */
#include "gfx/TSlideShow.h"

#include "GfxFixture.h"
#include "core/TFixedRateLogic.h"

class SlideShowTest : public GfxTest {
 protected:
  TTransitionEffectPtr effect(int type, int ms) { return TTransitionEffect::Create(type, ms); }
};

TEST_F(SlideShowTest, ThreePhasesOfASecondEachLast600Ticks) {
  std::string path = writePicture("slide.png", 40, 30);
  auto show = TSlideShow::Create();
  // Each 1000 ms effect is 200 ticks, so the in, hold and out phases run 600 ticks in all.
  auto slide = show->AddSlide(path, -1, 1, effect(1, 1000), effect(0, 1000), effect(2, 1000),
                              "one");
  EXPECT_EQ(slide->Image->midhandled, 1);
  EXPECT_FLOAT_EQ(slide->x, 400);
  EXPECT_EQ(slide->InEffect->Length, 200);
  int answer = 0, ticks = 0;
  while (answer == 0 && ticks < 1000) {
    answer = show->Manage();
    ++ticks;
  }
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(ticks, 600);
  EXPECT_EQ(show->Finished, 1);
  // Once finished, Manage returns 0 and Draw draws nothing, but the last slide stays current.
  EXPECT_EQ(show->Manage(), 0);
  clearDraws();
  EXPECT_EQ(show->Draw(), 0);
  EXPECT_TRUE(draws().empty());
  EXPECT_EQ(show->GetCurrentSlide(), slide);
}

TEST_F(SlideShowTest, MissingPhasesAreSkippedAndOvershootCarries) {
  // With no in or hold effect, the slide starts directly in its out phase.
  auto onlyOut = TSlide::Create("", -1, 0, nullptr, nullptr, effect(2, 50), "");
  EXPECT_EQ(onlyOut->CurrentEffect, onlyOut->OutEffect);
  auto inOut = TSlide::Create("", -1, 0, effect(1, 50), nullptr, effect(2, 50), "");
  // Each 50 ms phase is 10 ticks; with Delta 3 the counter goes 3, 6, 9, then 12 passes 10.
  Delta = 3;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(inOut->Manage(), 0);
  EXPECT_FLOAT_EQ(inOut->Counter, 9);
  EXPECT_EQ(inOut->Manage(), 0);  // 12 - 10: into the out phase with 2
  EXPECT_EQ(inOut->CurrentEffect, inOut->OutEffect);
  EXPECT_FLOAT_EQ(inOut->Counter, 2);
  // The out phase goes 5, 8, 11, and the third step ends the slide with 1.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(inOut->Manage(), 0);
  EXPECT_EQ(inOut->Manage(), 1);
  EXPECT_EQ(inOut->CurrentEffect, inOut->OutEffect);
}

TEST_F(SlideShowTest, FadesDimTheScreen) {
  auto slide = TSlide::Create("", -1, 0, effect(1, 100), nullptr, effect(2, 100), "");
  slide->Image = TGameImage::CreateFromImage(memoryImage(800, 600), "S", 0);
  // The second draw is the dimming overlay, and its alpha is the darkness.
  auto dimAlpha = [this]() {
    auto d = draws();
    return d.size() == 2 ? d[1].alpha : -1.0f;
  };
  clearDraws();
  slide->Draw();
  EXPECT_FLOAT_EQ(dimAlpha(), 1);  // fade in starts black
  for (int i = 0; i < 10; ++i) slide->Manage();
  clearDraws();
  slide->Draw();
  EXPECT_FLOAT_EQ(dimAlpha(), 0.5f);
  // Ten ticks finish the 20-tick fade in; five more are a quarter of the 20-tick out phase.
  for (int i = 0; i < 15; ++i) slide->Manage();  // out phase, a quarter in
  clearDraws();
  slide->Draw();
  EXPECT_FLOAT_EQ(dimAlpha(), 0.25f);
}

TEST_F(SlideShowTest, CrossFadeDrawsThePredecessorAndLetterbox) {
  auto show = TSlideShow::Create();
  auto first = show->AddSlide("", -1, 0, nullptr, effect(0, 5), nullptr, "a");
  first->Image = TGameImage::CreateFromImage(memoryImage(800, 600), "A", 0);
  // The hold phase lasts one tick and scrolls 2 pixels per tick.
  first->HoldEffect->ScrollSpeedX = 2;
  auto second = show->AddSlide("", -1, 0, effect(3, 100), nullptr, nullptr, "b");
  second->Image = TGameImage::CreateFromImage(memoryImage(800, 600), "B", 0);
  show->LetterBoxHeight = 450;
  // Manage returns 2 when the show moves on to the next slide, which keeps the old one as
  // LastSlide.
  EXPECT_EQ(show->Manage(), 2);
  EXPECT_EQ(second->LastSlide, first);
  for (int i = 0; i < 10; ++i) show->Manage();
  // 11 ticks at speed 2 have moved the old slide 22 pixels left.
  EXPECT_FLOAT_EQ(first->x, -2 - 20);  // still scrolling by its last phase's speed
  clearDraws();
  EXPECT_EQ(show->Draw(), 1);
  auto d = draws();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].image, first->Image->image.get());
  EXPECT_EQ(d[0].blend, platform::Blend::Solid);
  // The new slide is drawn at 10 of 20 cross-fade ticks.
  EXPECT_FLOAT_EQ(d[1].alpha, 0.5f);
  EXPECT_EQ(d[2].kind, platform::DrawCall::Kind::Rect);
  // (600 - 450) / 2 = 75-pixel black bars above and below; the bottom bar starts at 450 + 75 =
  // 525.
  EXPECT_FLOAT_EQ(d[2].h, 75);
  EXPECT_FLOAT_EQ(d[3].y, 525);
  EXPECT_TRUE(drawnWith(d[3], 0, 0, 0, 1));
}

TEST_F(SlideShowTest, ZeroLengthPhaseDrawsItsStartAndMovesOn) {
  // The in phase has length 0.
  auto slide = TSlide::Create("", -1, 0, effect(1, 0), nullptr, effect(2, 100), "");
  slide->Image = TGameImage::CreateFromImage(memoryImage(800, 600), "S", 0);
  slide->Draw();  // no division by the length: the start of the fade
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[1].alpha, 1);
  // A zero-length phase ends on its first Manage, moving straight to the out phase.
  EXPECT_EQ(slide->Manage(), 0);
  EXPECT_EQ(slide->CurrentEffect, slide->OutEffect);
}
