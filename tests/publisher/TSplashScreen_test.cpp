#include <filesystem>

#include "PublisherFixture.h"
#include "core/TGame.h"
#include "core/ccInput.h"
#include "platform/Events.h"
#include "platform/ImageCodec.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "publisher/TQuorvaneGame.h"
#include "publisher/TSplashScreen.h"

namespace {

using platform::DrawCall;

class TSplashScreenTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    Game->DataPrefix = dir.path();
    std::filesystem::create_directories(dir.path() + "data/graphics");
    std::filesystem::create_directories(dir.path() + "data/sound");
    std::filesystem::copy_file(sounds + "buttonclick.wav", dir.path() + "data/sound/splash.wav");
    picture("data/graphics/quorvanelogo.png", 200, 100);
  }
  void TearDown() override {
    if (saved != nullptr) platform::setRenderer(saved);
    PublisherTest::TearDown();
  }
  // PNG bytes under any name: pictures are told apart by their signatures.
  void picture(const std::string& relative, int w, int h) {
    ASSERT_TRUE(platform::savePng(platform::Pixmap(w, h, 0xFF808080u), dir.path() + relative));
  }
  // A press posted at the n-th flipped frame of the blocking loop (or what
  // the renderer given posts).
  void pressAtFrame(int n) { postAtFrames(PressAtPresent(n)); }
  void postAtFrames(const PressAtPresent& posting) {
    pressing = posting;
    if (saved == nullptr) saved = platform::renderer();
    platform::setRenderer(&pressing);
  }
  std::vector<DrawCall> frameImages() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : draws())
      if (c.kind == DrawCall::Kind::Image) out.push_back(c);
    return out;
  }

  PressAtPresent pressing{0};
  platform::Renderer* saved = nullptr;
};

TEST_F(TSplashScreenTest, RunsItsThreePhasesAndEndsOnAnEmptyFrame) {
  TSplashScreen splash;
  splash.Init(dir.path() + "data/graphics/quorvanelogo.png", "", 0, 0);
  EXPECT_EQ(ccPolledInputState, 1);  // the skip test polls
  splash.InitTimes(30, 30, 30);
  EXPECT_EQ(splash.DoSplash(), 0);
  EXPECT_FALSE(splash.Channel);  // no sound: nothing cued
  EXPECT_FALSE(splash.fade->Channel);
  EXPECT_EQ(splash.fade->X, 300);  // centred by its top-left corner
  EXPECT_EQ(splash.fade->Y, 250);
  const auto last = frameImages();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_FLOAT_EQ(last[0].alpha, 0);  // the closing frame
  EXPECT_EQ(ccPolledInputState, 0);   // given back as it was
  EXPECT_EQ(platform::getBlend(), platform::Blend::Solid);
}

TEST_F(TSplashScreenTest, AClickSkipsItAndGivesInputBack) {
  TSplashScreen splash;
  splash.Init(dir.path() + "data/graphics/quorvanelogo.png",
              dir.path() + "data/sound/splash.wav", 1, 1);
  splash.SampleRate = 0.9f;
  splash.InitTimes(60000, 60000, 60000);
  pressAtFrame(3);
  EXPECT_EQ(splash.DoSplash(), -1);
  ASSERT_TRUE(splash.Channel);  // cued with the fade-sound settings
  EXPECT_EQ(splash.fade->Channel, splash.Channel);
  EXPECT_EQ(ccPolledInputState, 0);
  EXPECT_EQ(platform::mouseHit(1), 0);
  EXPECT_EQ(Game->TerminatedEvent, 0);
}

TEST_F(TSplashScreenTest, AQuitRequestEndsItAndIsKeptForTheGame) {
  using platform::EventId;
  struct Case {
    const char* name;
    PressAtPresent posting;
    int frames;  // drawn before it ends
  } cases[] = {
      {"the close box", PressAtPresent(3, {{EventId::AppTerminate}}), 3},
      // Control alone skips nothing: it may begin the quit shortcut, told
      // from the Q that follows.
      {"Ctrl+Q",
       PressAtPresent(3, {{EventId::KeyDown, platform::KEY_LCONTROL}})
           .At(6, {{EventId::KeyDown, platform::KEY_Q}}),
       6},
  };
  // The game's application object: Ctrl+Q is its quit shortcut.
  Game = std::make_shared<TQuorvaneGame>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game->TerminatedEvent = 0;
    TSplashScreen splash;
    splash.Init(dir.path() + "data/graphics/quorvanelogo.png", "", 0, 0);
    splash.InitTimes(2000, 2000, 2000);  // run out, it would answer 0
    postAtFrames(c.posting);
    EXPECT_EQ(splash.DoSplash(), -1);
    EXPECT_EQ(pressing.presents(), c.frames);
    EXPECT_EQ(Game->TerminatedEvent, 1);
    EXPECT_EQ(ccPolledInputState, 0);
  }
}

TEST_F(TSplashScreenTest, TheBackgroundIsDrawnBehindTheLogoAndGrows) {
  picture("data/graphics/bg.png", 800, 600);
  TSplashScreen splash;
  splash.Init(dir.path() + "data/graphics/quorvanelogo.png", "", 0, 0);
  splash.background = platform::Image::load(dir.path() + "data/graphics/bg.png");
  splash.BackgroundZoomSpeed = 0.02f;
  splash.BackgroundFadeTime = 10;
  splash.InitTimes(20, 20, 100);
  pressAtFrame(0);  // records, never presses
  EXPECT_EQ(splash.DoSplash(), 0);
  const auto images = frameImages();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].image, splash.background.get());
  EXPECT_GT(images[0].scaleX, 1.0f);
  EXPECT_EQ(images[1].image, splash.Image.get());
}

TEST_F(TSplashScreenTest, ThePublisherSplashAndThePortalLogoLoadTheirFiles) {
  // Skipped at its third frame (the first is the black one before the fade).
  pressAtFrame(3);
  QuorvaneSplash(1, 1);  // no splashbg.jpg: runs without a background
  auto images = frameImages();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_FLOAT_EQ(images[0].w, 200);

  picture("data/portallogo.png", 50, 40);
  picture("data/portallogo2.jpg", 60, 40);
  pressAtFrame(3);
  PortalSplash(0, 0, 0, 0);
  images = frameImages();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_FLOAT_EQ(images[0].w, 50);
  pressAtFrame(3);
  PortalSplash(0, 0, 0, 2);  // no "portallogo2.png": the ".jpg"
  images = frameImages();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_FLOAT_EQ(images[0].w, 60);
}

TEST_F(TSplashScreenTest, AMissingLogoOrJingleIsFatal) {
  std::filesystem::remove(dir.path() + "data/sound/splash.wav");
  try {
    QuorvaneSplash(0, 0);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading sample " + dir.path() + "data/sound/splash.wav");
  }
  ccDisablePolledInput();
  std::filesystem::remove(dir.path() + "data/graphics/quorvanelogo.png");
  EXPECT_THROW(QuorvaneSplash(1, 0), platform::RuntimeError);
}

}  // namespace
