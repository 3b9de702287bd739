// The music track: its states, switch, volume scale and fades.
#include <functional>

#include <gtest/gtest.h>

#include "core/GameFixture.h"

namespace {

using testsupport::FakeChannel;

// Each test gets a music folder holding one short WAV and a fake channel that records pause and
// volume calls. There is no fade-in, so volume changes land at once, and a logic delta of 1 makes
// each fade tick move its counter by one.
class MusicTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Game->MusicPath = home.path() + "music/";
    testsupport::WriteText(Game->MusicPath + "theme.wav", testsupport::WavBytes());
    channel = testsupport::MakeFakeChannel();
    Game->MusicChannel = channel;
    Game->MusicFadeIn = 0;
    Game->FixedRateLogic->SetDelta(1.0f);
  }
  std::shared_ptr<FakeChannel> channel;
};

TEST_F(MusicTest, StatesOfTheTrackInHand) {
  struct Step {
    const char* what;
    std::function<int()> op;
    int music, restart;
    bool paused;
  };
  // The steps run in order on one track, each checked against the state the previous one left:
  // Music, MusicRestart and the channel's pause flag.
  Step steps[] = {
      {"load", [] { return Game->MusicLoad("theme.wav", 1); }, 1, 1, true},
      {"off before play does nothing", [] { return Game->MusicOff(); }, 1, 1, true},
      {"play", [] { return Game->MusicPlay(1, 0, 0); }, 1, 0, false},
      {"off", [] { return Game->MusicOff(); }, 0, 0, true},
      {"on resumes", [] { return Game->MusicOn(); }, 1, 0, false},
      {"stop", [] { return Game->MusicStop(); }, 1, 1, false},
      {"none", [] { return Game->MusicNone(); }, 1, 1, false},
  };
  for (const Step& step : steps) {
    step.op();
    EXPECT_EQ(Game->Music, step.music) << step.what;
    EXPECT_EQ(Game->MusicRestart, step.restart) << step.what;
    EXPECT_EQ(channel->paused, step.paused) << step.what;
  }
  // After MusicNone the name reads "none" and MusicOff has nothing to turn off, so it returns 0.
  EXPECT_EQ(Game->MusicName, "none");
  EXPECT_EQ(Game->MusicOff(), 0);
}

TEST_F(MusicTest, LoadingWhileOffWaitsForMusicOn) {
  Game->Music = 0;
  Game->MusicLoad("theme.wav", 1);
  // With music off the load only notes the track. No sample exists until MusicOn loads and starts
  // it.
  EXPECT_EQ(Game->MusicSample, nullptr);
  Game->MusicPlay(1, 0, 0);  // only names the track
  EXPECT_EQ(Game->MusicName, "theme.wav");
  EXPECT_TRUE(channel->paused);
  EXPECT_EQ(Game->MusicOn(), 1);
  EXPECT_NE(Game->MusicSample, nullptr);
  EXPECT_FALSE(channel->paused);
  EXPECT_EQ(Game->MusicRestart, 0);
}

TEST_F(MusicTest, AFinishedTrackThatDoesNotLoopStaysSilent) {
  Game->MusicLoad("theme.wav", 0);
  Game->MusicPlay(0, 0, 0);
  // The fake channel was made not playing, so CheckWindow sees the track as finished. A
  // non-looping track then stays paused through off and on.
  Game->CheckWindow();  // the channel has stopped playing
  EXPECT_EQ(Game->MusicStopped, 1);
  Game->MusicOff();
  Game->MusicOn();
  EXPECT_TRUE(channel->paused);
}

TEST_F(MusicTest, VolumeAndItsScale) {
  Game->MusicVolume = 50;
  Game->CustomMusicVolume = 33;
  // 50 scaled by 33 percent is 16.5, read back as 16. A scale of 0 leaves the plain volume.
  EXPECT_EQ(Game->GetMusicVolume(), 16);
  Game->CustomMusicVolume = 0;
  EXPECT_EQ(Game->GetMusicVolume(), 50);
  Game->MusicLoad("theme.wav", 1);
  Game->MusicPlay(0, 0, 1);  // silent
  EXPECT_FLOAT_EQ(channel->volume, 0);
  // Values above 100 are clamped, and the channel gets the volume as a fraction: 100 becomes 1.0.
  Game->MusicSetVolume(130, 0);
  EXPECT_EQ(Game->MusicVolume, 100);
  EXPECT_FLOAT_EQ(channel->volume, 1.0f);
}

TEST_F(MusicTest, ToggleWhilePausedChangesNothing) {
  Game->SubPath = home.path();
  Game->Paused = 1;
  Game->ToggleMusic();
  EXPECT_EQ(Game->Music, 1);
  EXPECT_EQ(platform::fileType(home.path() + "inichanged.dat"), platform::FileType::None);
}

TEST_F(MusicTest, FadeInRunsOnTicks) {
  Game->MusicFadeIn = 50;
  Game->MusicLoad("theme.wav", 1);
  Game->MusicPlay(1, 0, 0);
  // The counter starts at 9.8 and the level is (10 − counter) / 10, here 0.02. Each call takes 1
  // off, so after nine more calls it is 0.8 (level 0.92), and the tenth reaches 1.0.
  EXPECT_FLOAT_EQ(Game->MusicFadeInCounter, 9.8f);
  EXPECT_NEAR(channel->volume, 0.02f, 1e-5);
  for (int i = 0; i < 9; ++i) Game->MusicFadeInManage();
  EXPECT_LT(channel->volume, 1.0f);
  Game->MusicFadeInManage();
  EXPECT_FLOAT_EQ(channel->volume, 1.0f);
  // Once run out it leaves the level alone.
  Game->MusicSetVolume(40, 0);
  Game->MusicFadeInManage();
  EXPECT_FLOAT_EQ(channel->volume, 0.4f);
}

TEST_F(MusicTest, FadeInDelayAndAVolumeChangeMidway) {
  Game->MusicFadeIn = 50;
  Game->MusicLoad("theme.wav", 1);
  Game->MusicPlay(1, 0, 0);
  Game->MusicFadeInDelay = 3;
  // The delay of 3 holds the counter for three calls; only the fourth call lowers it.
  for (int i = 0; i < 3; ++i) Game->MusicFadeInManage();
  EXPECT_FLOAT_EQ(Game->MusicFadeInCounter, 9.8f);
  Game->MusicFadeInManage();
  EXPECT_FLOAT_EQ(Game->MusicFadeInCounter, 8.8f);
  Game->MusicSetVolume(100, 0);
  EXPECT_FLOAT_EQ(channel->volume, 1.0f);
  // The direct set to 100 is overwritten by the next tick: a counter of 7.8 gives 0.22.
  Game->MusicFadeInManage();
  EXPECT_NEAR(channel->volume, (10 - 7.8f) / 10, 1e-5);
}

TEST_F(MusicTest, FadeOutAndPauseFade) {
  Game->MusicFadeOutSet(50);
  // Ten ticks of a fade-out set with 50 bring the channel to silence.
  for (int i = 0; i < 10; ++i) Game->MusicFadeOutManage();
  EXPECT_FLOAT_EQ(channel->volume, 0.0f);
  for (int direction : {0, 1}) {
    Game->PauseFadeDirection = direction;
    // Direction 0 starts at full and is silent within 20 ticks; direction 1 does the reverse.
    Game->PauseFadeCounter = Game->CalcAnimLength(int(Game->PauseFadeLength));
    Game->PauseFadeApply();
    EXPECT_FLOAT_EQ(channel->volume, direction == 0 ? 1.0f : 0.0f);
    for (int i = 0; i < 20; ++i) Game->PauseFadeManage();
    EXPECT_FLOAT_EQ(channel->volume, direction == 0 ? 0.0f : 1.0f);
  }
}

TEST_F(MusicTest, AMissingTrackIsFatal) {
  try {
    Game->MusicLoad("nothing.ogg", 1);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    // The error names the full path, MusicPath joined with the file name.
    EXPECT_EQ(std::string(e.what()), "Error loading sample " + Game->MusicPath + "nothing.ogg");
  }
}

}  // namespace
