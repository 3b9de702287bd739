/*
 * Tests the full-screen fade, which draws a picture with a rising or falling alpha, sets a sound
 * channel's volume to match, and ends either when its time runs out or on a key press. The fixture
 * gives each test a 200 by 100 picture and a recording channel that keeps the last volume it was
 * given, so a test can check that the sound follows the picture's alpha. PressingFade presses a
 * key from inside Draw, which shows how the fade loop reacts to input that arrives while it is
 * running.
 */
#include "gfx/TFade.h"

#include "GfxFixture.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "platform/Events.h"
#include "platform/Keys.h"

namespace {

// Only setVolume records anything. playing() always answers false.
class RecordingChannel : public platform::Channel {
 public:
  void stop() override {}
  void setPaused(bool) override {}
  void setVolume(float v) override { volume = v; }
  void setPan(float) override {}
  void setRate(float) override {}
  void setDepth(float) override {}
  bool playing() const override { return false; }
  // Starts at -1 so a test can tell that no volume was ever set.
  float volume = -1;
};

// A fade that presses a key after a given number of passes.
class PressingFade : public TFade {
 public:
  int passes = 0;
  int pressAfter = -1;
  // Calls the base Draw first so the picture is still drawn. Then, on the pressAfter-th pass, it
  // sends the key both to the input state and to the platform event queue. Because passes only
  // counts up from 0, the default of -1 is never matched.
  int Draw() override {
    TFade::Draw();
    if (++passes == pressAfter) {
      InputKeyDown(platform::KEY_A);
      platform::postEvent({platform::EventId::KeyDown, platform::KEY_A, 0, 0});
    }
    return 0;
  }
};

}  // namespace

class FadeTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    picture = memoryImage(200, 100);
    channel = std::make_shared<RecordingChannel>();
  }
  // If nothing was drawn, it records a failure and returns an empty DrawCall, so callers never
  // read past an empty vector.
  platform::DrawCall lastPictureDraw() {
    auto d = draws();
    EXPECT_FALSE(d.empty());
    return d.empty() ? platform::DrawCall{} : d.back();
  }
  platform::ImagePtr picture;
  std::shared_ptr<RecordingChannel> channel;
};

TEST_F(FadeTest, FadeInEndsFullyShownAndFadeOutGone) {
  TFade fade;
  fade.Init(30, picture, channel);
  fade.CentreImage();
  EXPECT_EQ(fade.X, 300);
  EXPECT_EQ(fade.Y, 250);
  // FadeDo(0) fades in and returns 1 when its 30 ms run out. At that point alpha and volume are
  // both exactly 1, and the blend mode is back to Solid.
  EXPECT_EQ(fade.FadeDo(0), 1);
  EXPECT_GE(fade.Elapsed, 30);
  auto d = lastPictureDraw();
  EXPECT_FLOAT_EQ(d.alpha, 1);
  EXPECT_FLOAT_EQ(d.x, 300);
  EXPECT_FLOAT_EQ(channel->volume, 1);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Solid);

  // Reset restarts the clock, so FadeDo(1) runs a full fade-out that ends at alpha 0 and volume 0.
  fade.Reset();
  EXPECT_EQ(fade.FadeDo(1), 1);
  EXPECT_FLOAT_EQ(lastPictureDraw().alpha, 0);
  EXPECT_FLOAT_EQ(channel->volume, 0);
  fade.Zero();
  EXPECT_FLOAT_EQ(channel->volume, 0);

  // Again without Reset: the time is already up, nothing is drawn.
  clearDraws();
  // Elapsed is already past the length, so FadeDo returns 1 at once and the presents count does
  // not change.
  int presents = platform::headlessRenderer()->presents();
  EXPECT_EQ(fade.FadeDo(0), 1);
  EXPECT_EQ(platform::headlessRenderer()->presents(), presents);
}

TEST_F(FadeTest, APressBeforeIsFlushedAndOneDuringEndsIt) {
  PressingFade fade;
  // The 5000 ms length means only the key can end this fade. The null channel leaves sound out of
  // it.
  fade.Init(5000, picture, nullptr);
  InputKeyDown(platform::KEY_A);  // before the fade: flushed
  fade.pressAfter = 3;
  // A return of -1 means a key ended the fade, here on the third pass. Keys are flushed once more
  // afterwards, so the press is not seen again.
  EXPECT_EQ(fade.FadeDo(0), -1);
  EXPECT_EQ(fade.passes, 3);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Solid);
  EXPECT_EQ(KeyHit(platform::KEY_A), 0);  // flushed again

  PressingFade hold;
  // A hold with WaitForTime ends on a key in the same way and also returns -1.
  hold.Init(0, picture, nullptr);
  hold.pressAfter = 2;
  EXPECT_EQ(hold.WaitForTime(5000), -1);
  EXPECT_EQ(hold.passes, 2);
}

TEST_F(FadeTest, HoldShowsThePictureAtTheSoundVolume) {
  TFade fade;
  // The channel volume is Ratio times SoundVolume / 100: 1 × 0.5 gives 0.5, and Ratio 0.5 gives
  // 0.25.
  Game->SoundVolume = 50;
  fade.Init(100, picture, channel);
  // Returns 0 when the time runs out without a key. It leaves Out at -1 and holds the picture at
  // full alpha.
  EXPECT_EQ(fade.WaitForTime(10), 0);
  EXPECT_EQ(fade.Out, -1);
  EXPECT_FLOAT_EQ(lastPictureDraw().alpha, 1);
  EXPECT_FLOAT_EQ(channel->volume, 0.5f);
  fade.Ratio = 0.5f;
  fade.Draw();
  EXPECT_FLOAT_EQ(channel->volume, 0.25f);
}

TEST_F(FadeTest, ZeroLengthFadeEndsInItsEndState) {
  TFade fade;
  // Even with a length of 0, the fade finishes in its end state: Ratio 1 when fading in and 0 when
  // fading out.
  fade.Init(0, picture, nullptr);
  EXPECT_EQ(fade.FadeDo(0), 1);
  EXPECT_FLOAT_EQ(fade.Ratio, 1);
  fade.Reset();
  EXPECT_EQ(fade.FadeDo(1), 1);
  EXPECT_FLOAT_EQ(fade.Ratio, 0);
}

TEST_F(FadeTest, BackgroundDriftsZoomsAndFades) {
  TFade fade;
  fade.Init(1250, picture, nullptr);
  fade.Background = memoryImage(800, 600);
  fade.BackgroundXSpeed = 20;
  fade.BackgroundYSpeed = 10;
  fade.BackgroundZoomSpeed = 0.02f;
  fade.BackgroundFadeTime = 250;
  fade.Out = 0;
  // Speeds are per second. Over 1250 ms, X moves 20 × 1.25 = 25, Y moves 10 × 1.25 = 12.5, and
  // zoom becomes 1 + 0.02 × 1.25 = 1.025. With Out 0 the alpha rises over the 250 ms fade time, so
  // it stops at 1 here and is 125 / 250 = 0.5 at 125 ms.
  fade.MoveBackground(fade.LastTime + 1250, 1250);
  EXPECT_NEAR(fade.BackgroundX, 25, 1e-3);
  EXPECT_NEAR(fade.BackgroundY, 12.5, 1e-3);
  EXPECT_NEAR(fade.BackgroundZoom, 1.025, 1e-5);
  EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 1);
  fade.MoveBackground(fade.LastTime, 125);
  EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 0.5f);

  // With Out 1 the alpha is (1250 - elapsed) / 250. At 500 ms this gives 3, which is not capped at
  // 1. At 1400 ms it would be -0.6, which is raised to 0.
  fade.Out = 1;
  struct Case {
    float elapsed, alpha;
  } cases[] = {{500, 3}, {1000, 1}, {1125, 0.5f}, {1250, 0}, {1400, 0}};
  for (const Case& c : cases) {
    fade.MoveBackground(fade.LastTime, c.elapsed);
    EXPECT_FLOAT_EQ(fade.BackgroundAlpha, c.alpha) << c.elapsed;
  }
  // Out -1 is the hold, which shows the background fully.
  fade.Out = -1;
  fade.MoveBackground(fade.LastTime, 0);
  EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 1);

  // Draw puts the background down first, at -BackgroundX × zoom, scaled by zoom, with
  // BackgroundAlpha. The picture follows at scale 1 with Ratio as its alpha.
  clearDraws();
  fade.BackgroundAlpha = 0.5f;
  fade.Ratio = 0.25f;
  fade.Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_NEAR(d[0].x, -25 * 1.025f, 1e-3);
  EXPECT_NEAR(d[0].scaleX, 1.025f, 1e-5);
  EXPECT_FLOAT_EQ(d[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(d[1].alpha, 0.25f);
  EXPECT_FLOAT_EQ(d[1].scaleX, 1);
}
