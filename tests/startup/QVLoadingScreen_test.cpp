// The loading screen: its pictures, the bar's six steps as drawn, and how
// it hands over to its destination.
#include <gtest/gtest.h>

#include <string>

#include "core/GameFixture.h"
#include "core/TGameFade.h"
#include "gui/TLoadingBar.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "startup/QVLoadingScreen.h"

namespace {

using platform::DrawCall;

class LoadingScreenTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The real pictures from the data set are used. The 800 x 600 screen puts the centre at 400,
    // 300.
    Game->SetImagePath(std::string(QUILL_SHARE_DIR) + "/data/graphics");
    platform::openGraphics(800, 600, 0, 60);
    screen = std::make_shared<QVLoadingScreen>();
  }
  // The draws of the last frame that used the picture.
  std::vector<DrawCall> DrawsOf(const platform::ImagePtr& picture) const {
    std::vector<DrawCall> found;
    // Only draws of the given picture are kept, so a null picture yields an empty list.
    for (const DrawCall& call : Recorder()->gameCalls())
      if (picture && call.image == picture.get()) found.push_back(call);
    return found;
  }
  std::shared_ptr<QVLoadingScreen> screen;
};

TEST_F(LoadingScreenTest, ItsPictures) {
  Game->MusicName = "music.ogg";
  // An empty first name means no background picture. The bar's empty and final pictures are found
  // from its name. The loading text is centred on its handle at the screen's middle, and the music
  // name becomes "none".
  screen->SpecialLoad("", "loadingbar.png", "loading.png");
  EXPECT_EQ(screen->name, "loading");
  EXPECT_EQ(screen->Image, nullptr);
  ASSERT_TRUE(screen->LoadingBar->Image);
  EXPECT_TRUE(screen->LoadingBar->EmptyImage) << "loadingbarempty.png";
  EXPECT_TRUE(screen->LoadingBar->FinalImage) << "loadingbarfinal.png";
  ASSERT_TRUE(screen->LoadingTextImage);
  EXPECT_EQ(screen->LoadingTextImage->handleX(), screen->LoadingTextImage->width() / 2.0f);
  EXPECT_EQ(screen->LoadingX, 400);
  EXPECT_EQ(screen->LoadingY, 300);
  EXPECT_EQ(Game->MusicName, "none");
}

TEST_F(LoadingScreenTest, TheOptionalBarPicturesMayBeMissing) {
  // The bar is copied under a new name, so that its empty and final versions are absent.
  testsupport::WriteText(home.path() + "g/bar.png",
                         testsupport::ReadText(Game->ImagePath + "loadingbar.png"));
  Game->SetImagePath(home.path() + "g");
  screen->SpecialLoad("", "bar.png", "");
  EXPECT_TRUE(screen->LoadingBar->Image);
  EXPECT_FALSE(screen->LoadingBar->EmptyImage);
  EXPECT_FALSE(screen->LoadingBar->FinalImage);
  EXPECT_FALSE(screen->LoadingTextImage);
  try {
    // Unlike its two variants, the main bar picture is required, and its absence throws with the
    // full path.
    screen->SpecialLoad("", "loadingbar.png", "");
    FAIL() << "a missing bar picture is fatal";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading bitmap " + home.path() + "g/loadingbar.png");
  }
}

TEST_F(LoadingScreenTest, EachStepRevealsASixthAndShowsItAtOnce) {
  screen->SpecialLoad("", "loadingbar.png", "loading.png");
  TLoadingBar& bar = *screen->LoadingBar;
  // With ScreenHeight 600, 600 - 175 puts the bar's top at y 425, and x is centred.
  bar.Centre(ScreenHeight - 175);
  bar.Mode = 1;
  screen->SetSteps(6);
  EXPECT_EQ(bar.x, (800 - bar.w) / 2);
  EXPECT_EQ(bar.y, 425);
  // The seventh call checks that a step beyond the last stays finished.
  for (int step = 1; step <= 7; ++step) {
    const int presents = Recorder()->presents();
    screen->MoveBar();
    // Each step presents one frame at once, so the bar moves without waiting for the main loop.
    EXPECT_EQ(Recorder()->presents(), presents + 1) << "step " << step;
    const auto text = DrawsOf(screen->LoadingTextImage);
    if (step < 6) {
      EXPECT_EQ(screen->Finished, 0);
      ASSERT_EQ(DrawsOf(bar.EmptyImage).size(), 1u);
      const auto filled = DrawsOf(bar.Image);
      ASSERT_EQ(filled.size(), 1u);
      // Only the first step/6 of the bar's width is drawn: on a 300-pixel bar, step 2 draws 100
      // pixels.
      EXPECT_FLOAT_EQ(filled[0].srcW, float(bar.w) * float(step) / 6.0f) << "step " << step;
      ASSERT_EQ(text.size(), 1u);
      EXPECT_EQ(text[0].x, 400);
      EXPECT_EQ(text[0].y, 300);
    } else {
      // Finished, also after a step too many: the final bar, no text.
      EXPECT_EQ(screen->Finished, 1);
      EXPECT_EQ(DrawsOf(bar.FinalImage).size(), 1u);
      EXPECT_TRUE(DrawsOf(bar.Image).empty());
      EXPECT_TRUE(text.empty());
    }
  }
}

TEST_F(LoadingScreenTest, WithoutAButtonItLeavesForItsDestinationOnItsFirstTick) {
  auto next = std::make_shared<TScreen>();
  screen->Destination = next;
  // With no button to wait for, the first tick sets the destination and starts a fade out.
  screen->Logic();
  EXPECT_EQ(Game->DestinationTScreen, next);
  EXPECT_EQ(Game->GameFade->Active, 1);
  EXPECT_EQ(Game->GameFade->Out, 1);
}

}  // namespace
