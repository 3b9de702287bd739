// The screen fade: its length in ticks, its end, its abort, its channels and
// its overlay.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/Input.h"
#include "core/TPointer.h"
#include "gui/TScreen.h"

namespace {

// Hooked counts its fade hooks; the fixture makes it current so the end of a fade calls them.
class Hooked : public TScreen {
 public:
  int PostFadeIn() override { return ++fadeIns; }
  int PostFadeOut() override { return ++fadeOuts; }
  int fadeIns = 0, fadeOuts = 0;
};

class FadeTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    screen = std::make_shared<Hooked>();
    Game->CurrentTScreen = screen;
    // A delta of 1 makes each Manage call one tick of the fade.
    Game->FixedRateLogic->SetDelta(1.0f);
  }
  TGameFade& Fade() { return *Game->GameFade; }
  std::shared_ptr<Hooked> screen;
};

TEST_F(FadeTest, FadeSpeedIsAHundredTicks) {
  EXPECT_EQ(Fade().Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr), 1);
  EXPECT_EQ(Fade().Length, 100);
  for (int i = 1; i < 100; ++i) ASSERT_EQ(Fade().Manage(), 0) << i;
  // After 99 of 100 ticks of a fade-out one hundredth of the ratio remains.
  EXPECT_NEAR(Fade().Ratio, 0.01f, 1e-6);
  EXPECT_EQ(Fade().Manage(), 1);
  EXPECT_EQ(Fade().Active, 0);
  EXPECT_EQ(screen->fadeOuts, 1);
  // GetDone reports the finished fade once, then goes back to 0.
  EXPECT_EQ(Fade().GetDone(), 1);
  EXPECT_EQ(Fade().GetDone(), 0);
}

TEST_F(FadeTest, ASecondInitWhileRunningIsRefused) {
  Fade().Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  // Init while a fade runs answers 0 and changes nothing, so the fade stays a fade-in.
  EXPECT_EQ(Fade().Init(100, 1, nullptr, 1, 0, nullptr), 0);
  EXPECT_EQ(Fade().Out, 0);
  EXPECT_EQ(Fade().Length, 100);
}

TEST_F(FadeTest, WithFadesOffAFadeFinishesAsItStarts) {
  Game->Fade = 0;
  int presents = Recorder()->presents();
  // With fades off, Init finishes the fade at once and runs its hook, and no frame is presented.
  EXPECT_EQ(Fade().Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(Fade().Done, 1);
  EXPECT_EQ(Fade().Active, 0);
  EXPECT_EQ(screen->fadeIns, 1);
  Fade().GetDone();
  Fade().Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  EXPECT_EQ(screen->fadeOuts, 1);
  EXPECT_EQ(Recorder()->presents(), presents);  // no black frame
}

TEST_F(FadeTest, FadeOffAppliesToOneFade) {
  // FadeOff skips only the next fade; the one after it runs normally.
  Game->FadeOff();
  Fade().Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  EXPECT_EQ(Fade().Active, 0);
  Fade().Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  EXPECT_EQ(Fade().Active, 1);
}

TEST_F(FadeTest, KeysAndClicksFinishAFade) {
  struct Case {
    int keyPresses;  // of key 65
    bool click;
    int answer;
    int abortKey;
  } cases[] = {{1, false, -1, 65}, {2, false, 0, -1}, {0, true, -1, -1}, {0, false, 0, -1}};
  for (const Case& c : cases) {
    // Finishing the previous case's fade first keeps this Init from being refused.
    Fade().Finish();
    Fade().Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
    for (int i = 0; i < c.keyPresses; ++i) InputKeyDown(65);
    if (c.click) {
      Game->Mouse->h1 = 1;
      Game->Mouse->CalcButtonTotals();
    }
    EXPECT_EQ(Fade().Manage(), c.answer) << c.keyPresses << c.click;
    if (c.answer == -1) {
      EXPECT_EQ(Fade().FadeInAborted, 1);
      EXPECT_EQ(Fade().AbortKey, c.abortKey);
      EXPECT_FLOAT_EQ(Fade().Ratio, 1.0f);
      EXPECT_EQ(KeyHit(65), 0);  // the key was consumed
    }
    FlushKeys();
  }
}

TEST_F(FadeTest, AFadeOutFinishedByAKeyStillShowsItsBlackFrame) {
  auto speech = testsupport::MakeFakeChannel(true);
  Game->SpeechChannel = speech;
  Fade().Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  int presents = Recorder()->presents();
  InputKeyDown(32);
  // A key ends the fade-out with -1, yet one frame is still presented with sync 1, speech is
  // stopped and replaced, and PostFadeOut runs once.
  EXPECT_EQ(Fade().Manage(), -1);
  EXPECT_EQ(Recorder()->presents(), presents + 1);
  EXPECT_EQ(Recorder()->lastSync(), 1);
  EXPECT_TRUE(speech->stopped);
  EXPECT_NE(Game->SpeechChannel, speech);
  EXPECT_EQ(screen->fadeOuts, 1);
}

TEST_F(FadeTest, ChannelsFollowTheRatio) {
  auto music = testsupport::MakeFakeChannel(true);
  Game->MusicVolume = 80;
  Fade().Init(float(FADE_SPEED), 1, music, 1, 0, nullptr);
  for (int i = 0; i < 50; ++i) Fade().Manage();
  // Volume is the ratio times MusicVolume over 100: at half way 0.5 times 0.8.
  EXPECT_FLOAT_EQ(music->volume, 0.5f * 0.8f);
  for (int i = 0; i < 50; ++i) Fade().Manage();
  EXPECT_FLOAT_EQ(music->volume, 0.0f);  // left silent after the fade-out
}

TEST_F(FadeTest, AVeryShortFadeEndsAtTheFirstTick) {
  // 3 ms is under one 5 ms tick, so the length is 0 and the first Manage ends the fade.
  Fade().Init(3, 0, nullptr, 0, 0, nullptr);
  EXPECT_EQ(Fade().Length, 0);
  EXPECT_EQ(Fade().Manage(), 1);
}

TEST_F(FadeTest, Overlay) {
  platform::setColor(10, 20, 30);
  Fade().Draw();  // idle: nothing, state untouched
  EXPECT_TRUE(Recorder()->gameCalls().empty());
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(r, 10);
  Fade().Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  for (int i = 0; i < 25; ++i) Fade().Manage();
  Fade().Draw();
  auto calls = Recorder()->gameCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, platform::DrawCall::Kind::Rect);
  EXPECT_EQ(calls[0].r, 0);
  // After 25 of 100 ticks of a fade-in three quarters remain, drawn as one black rectangle 800
  // wide with alpha 0.75 and alpha blending.
  EXPECT_FLOAT_EQ(calls[0].alpha, 0.75f);
  EXPECT_FLOAT_EQ(calls[0].w, 800);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Alpha);
}

}  // namespace
