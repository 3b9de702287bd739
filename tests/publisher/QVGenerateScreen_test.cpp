/*
 * Checks the generating screen: Show fades it in over Logic ticks, and the first Draw after the
 * fade-in has stopped (finished, or cut short by Hide) runs GenerateFunction once. Hide fades it
 * out from whatever brightness the fade-in reached. The tests count ticks and the work's runs, and
 * read the recorded draws of the bank's 'generating' picture.
 */
#include "PublisherFixture.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gfx/TAnimation.h"
#include "publisher/QVGenerateScreen.h"

namespace {

class QVGenerateScreenTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    bankPicture("generating", 100, 50);
    screen = std::make_shared<QVGenerateScreen>();
    screen->Load();
    // Counts runs in place of real work; its 0 is the work's result as the screen receives it.
    screen->GenerateFunction = [this] {
      ++generated;
      return 0;
    };
  }
  // Only Logic moves the fades on; Draw is called on its own, so a test picks when the work may
  // run.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) screen->Logic();
  }
  std::shared_ptr<QVGenerateScreen> screen;
  int generated = 0;
};

TEST_F(QVGenerateScreenTest, TheWorkRunsOnceInTheFirstFrameAfterTheFadeIn) {
  // The mouse starts off, so the test can see Show turn it on and Hide put it back off.
  Game->Mouse->Off();
  Game->FadeMusic = 1;
  screen->Load();
  EXPECT_EQ(Game->FadeMusic, 0);
  EXPECT_EQ(screen->Draw(), 0);  // not shown yet
  screen->Show();
  ticks(50);
  EXPECT_EQ(screen->Draw(), 1);
  EXPECT_EQ(generated, 0);
  ticks(50);  // 500 ms
  clearDraws();
  screen->Draw();
  EXPECT_EQ(generated, 1);
  EXPECT_EQ(screen->HasGenerated, 1);
  EXPECT_EQ(Game->Mouse->Active, 1);
  auto picture = drawsOfBank("generating");
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_FLOAT_EQ(picture[0].x, 400);
  EXPECT_FLOAT_EQ(picture[0].alpha, 1);
  screen->Draw();
  EXPECT_EQ(generated, 1);

  screen->Hide();  // after a full fade-in: a full fade-out
  EXPECT_EQ(Game->Mouse->Active, 0);  // off again, as Show found it
  int logic = 1, n = 0;
  // Bounded at 500 ticks, so a fade that never ends fails the count instead of hanging the test.
  while (screen->Active == 1 && n < 500) {
    logic = screen->Logic();
    ++n;
  }
  // The fade-out takes 100 ticks, as long as the full fade-in.
  EXPECT_EQ(n, 100);
  EXPECT_EQ(logic, 0);
  EXPECT_EQ(screen->Draw(), 0);

  screen->Show();  // again, without a new Load: no second run
  ticks(110);
  screen->Draw();
  EXPECT_EQ(generated, 1);
}

TEST_F(QVGenerateScreenTest, HidingDuringTheFadeInTurnsBackFromTheSameBrightness) {
  screen->Show();
  ticks(30);
  screen->Hide();
  // The fade-out starts at 30, where the fade-in stopped, so alpha is 30 / 100 = 0.3 and 30 ticks
  // bring it to the end.
  EXPECT_FLOAT_EQ(screen->FadeOut->Counter, 30);
  clearDraws();
  screen->Draw();  // the fade-in stopped, so the work still runs once
  EXPECT_EQ(generated, 1);
  auto picture = drawsOfBank("generating");
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_NEAR(picture[0].alpha, 0.3f, 1e-5);
  int n = 0;
  while (screen->Active == 1 && n < 500) {
    screen->Logic();
    ++n;
  }
  EXPECT_EQ(n, 30);

  // Hide straight after Show: the fade-out starts at 0, so the first Logic ends it.
  auto quick = std::make_shared<QVGenerateScreen>();
  quick->Load();
  quick->Show();
  quick->Hide();
  EXPECT_EQ(quick->Logic(), 0);
  EXPECT_EQ(quick->Active, 0);
}

}  // namespace
