// The game screen: the round controller of the chosen board size, the
// background fixed or taking turns, the victory bursts and the game clock
// around pauses.
#include <gtest/gtest.h>

#include "game/round/TGamePlay.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "gfx/TAnimation.h"
#include "gfx/TCrossFade.h"
#include "gfx/TParticleList.h"
#include "gui/TMousePointer.h"
#include "platform/System.h"
#include "publisher/qcTime.h"
#include "startup/ConfigFile.h"
#include "startup/Particles.h"

namespace {

// The clock as an int, to compare with the screen's stored times.
int Now() { return int(platform::millisecs()); }

class GameScreenTest : public screenstest::ScreensTest {
 protected:
  void EnterWithBackground(int background) {
    CurrentBackground = background;
    Enter(GameScreen);
  }
  // Which of gamescreen1 to gamescreen5 the screen shows, or "none".
  static std::string ShownBackground() {
    for (int n = 1; n <= 5; ++n)
      if (GameScreen->Image == Picture("gamescreen" + std::to_string(n)))
        return "gamescreen" + std::to_string(n);
    return "none";
  }
};

TEST_F(GameScreenTest, TheBoardSizeComesFromTheChoice) {
  struct Case {
    const char* size;
    int mode, mixed;
  };
  // A mixed game is made at 1 and its Init starts it at 2: large board first.
  const Case cases[] = {
      {"gametypemixed", 0, 2}, {"gametypesmall", 1, 0}, {"gametypelarge", 0, 0},
      {"GameTypeSmall", 0, 0}, {"", 0, 0},
  };
  Enter(GameScreen);
  for (const Case& c : cases) {
    ChosenSize = c.size;
    auto before = gameplay;
    // Each call makes a new round controller, checked against the one before.
    GameScreen->StartNewGame();
    ASSERT_TRUE(gameplay);
    EXPECT_NE(gameplay, before) << c.size;
    EXPECT_EQ(gameplay->currentMode, c.mode) << c.size;
    EXPECT_EQ(gameplay->isModeMixed, c.mixed) << c.size;
  }
}

TEST_F(GameScreenTest, EnteringMakesTheOverlayAndTheRoundAndKeepsEscapeForThem) {
  ASSERT_TRUE(GameMousePointer());
  // Both set here so the checks below show that Enter clears them.
  GameMousePointer()->ParticleFunc = PointerParticles;
  VictoryParticles = std::make_shared<TParticleList>();
  Enter(GameScreen);
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
  ASSERT_TRUE(gameGUI);
  ASSERT_TRUE(gameGUI->MainMenu);
  EXPECT_TRUE(gameGUI->MainMenu->FindButton("menu"));
  EXPECT_TRUE(gameplay);
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  EXPECT_EQ(Game->FadeMusic, 0);
  EXPECT_FALSE(GameMousePointer()->ParticleFunc);
  EXPECT_EQ(VictoryParticles, nullptr);
  // -1 means no pause or suspension is being timed.
  EXPECT_EQ(GameScreen->DidPauseOrSuspend, -1);
  EXPECT_NEAR(GameScreen->LastFade, Now(), 1000);
}

TEST_F(GameScreenTest, AFixedBackgroundStays) {
  EnterWithBackground(3);
  EXPECT_EQ(ShownBackground(), "gamescreen3");
  EXPECT_EQ(GameScreen->LastImage, 3);
  // Three minutes past: a fixed background does not fade, but the timer starts again.
  GameScreen->LastFade = Now() - 180000;
  Tick();
  EXPECT_EQ(ShownBackground(), "gamescreen3");
  EXPECT_EQ(GameScreen->CrossFade, nullptr);
  EXPECT_NEAR(GameScreen->LastFade, Now(), 1000);
}

TEST_F(GameScreenTest, ABackgroundSettingOutOfRangeNamesOnlyTheFiveBackgrounds) {
  for (int setting : {0, 6, 9, -1, 1000}) {
    EnterWithBackground(setting);
    EXPECT_GE(GameScreen->LastImage, 1) << setting;
    EXPECT_LE(GameScreen->LastImage, 5) << setting;
    EXPECT_EQ(ShownBackground(), "gamescreen" + std::to_string(GameScreen->LastImage))
        << setting;
    // They take turns, as with 0.
    GameScreen->LastFade = Now() - 180000;
    const int before = GameScreen->LastImage;
    Tick();
    // They take turns from the current one, so 5 goes to 1 and 3 goes to 4.
    EXPECT_EQ(GameScreen->LastImage, before % 5 + 1) << setting;
  }
}

TEST_F(GameScreenTest, CyclingBackgroundsCrossFadeEveryThreeMinutesInTurn) {
  EnterWithBackground(0);
  // Starting on 5 shows the turn wrapping round to 1.
  GameScreen->LastImage = 5;
  GameScreen->Image = Picture("gamescreen5");
  Tick(10);
  EXPECT_EQ(GameScreen->CrossFade, nullptr);  // not before the period is over
  GameScreen->LastFade = Now() - 180000;
  Tick();
  EXPECT_EQ(GameScreen->LastImage, 1);
  EXPECT_EQ(ShownBackground(), "gamescreen1");
  ASSERT_TRUE(GameScreen->CrossFade);
  EXPECT_EQ(GameScreen->CrossFade->Image1, Picture("gamescreen5"));
  EXPECT_EQ(GameScreen->CrossFade->Image2, Picture("gamescreen1"));
  ClearDraws();
  GameScreen->Draw();
  EXPECT_EQ(DrawsOf(Picture("gamescreen5")), 1);
  EXPECT_EQ(DrawsOf(Picture("gamescreen1")), 1);
  // 2000 ms of 5 ms ticks, the first of them in the tick that started it.
  Tick(397);
  EXPECT_TRUE(GameScreen->CrossFade);
  Tick(3);
  EXPECT_EQ(GameScreen->CrossFade, nullptr);
  ClearDraws();
  GameScreen->Draw();
  EXPECT_EQ(DrawsOf(Picture("gamescreen5")), 0);
  EXPECT_EQ(DrawsOf(Picture("gamescreen1")), 1);
}

TEST_F(GameScreenTest, VictoryBurstsComeWhileWantedAndAListExists) {
  Enter(GameScreen);
  // One burst is 50 particles scaled by the Particles setting as a percentage, e.g. 50 at 100.
  const int stars = 50 * Game->Particles / 100;
  // No list: nothing.
  states->showVictoryParticles = 1;
  // A second ago, so a burst is due at once.
  LastVictoryParticle = Now() - 1000;
  Tick();
  EXPECT_EQ(VictoryParticles, nullptr);
  // A list: one burst, then none until at least 250 ms have passed.
  VictoryParticles = std::make_shared<TParticleList>();
  Tick();
  EXPECT_EQ(VictoryParticles->Count(), stars);
  EXPECT_NEAR(LastVictoryParticle, Now(), 100);
  Tick(5);
  // Within 250 ms there is no new burst, so the count can only drop as particles die.
  EXPECT_LE(VictoryParticles->Count(), stars);
  // Neither flag: the particles only move.
  states->showVictoryParticles = 0;
  LastVictoryParticle = Now() - 1000;
  Tick();
  EXPECT_LE(VictoryParticles->Count(), stars);
  // The game's end brings bursts too.
  states->stateFinished = 1;
  Tick();
  // The clock was set a second back and no burst followed, so the finished flag brings one.
  EXPECT_GT(VictoryParticles->Count(), stars);
}

TEST_F(GameScreenTest, ThePausedTimeIsCutFromTheGameClock) {
  Enter(GameScreen);
  TimeClock = Now() - 5000;
  TimeClockStopValue = 0;
  Game->Paused = 1;
  GameScreen->Draw();
  EXPECT_NE(TimeClockStopValue, 0);
  EXPECT_EQ(GameScreen->DidPauseOrSuspend, 0);
  // About 5000 ms had run when the pause began; the stop value keeps it.
  const int elapsed = TimeClockStopValue - TimeClock;
  platform::delay(60);
  GameScreen->Draw();  // still paused: nothing moves
  EXPECT_EQ(TimeClockStopValue - TimeClock, elapsed);
  Game->Paused = 0;
  GameScreen->Draw();
  EXPECT_EQ(TimeClockStopValue, 0);
  EXPECT_EQ(GameScreen->LastTime, 0);
  EXPECT_EQ(GameScreen->DidPauseOrSuspend, -1);
  // On resuming the clock is moved forward by the paused time, so the elapsed time is still about
  // the same.
  EXPECT_NEAR(Now() - TimeClock, elapsed, 20);

  // A suspension likewise; once the game has ended the clock is left alone.
  Game->Suspended = 1;
  GameScreen->Draw();
  EXPECT_EQ(GameScreen->DidPauseOrSuspend, 1);
  Game->Suspended = 0;
  GameScreen->Draw();
  EXPECT_EQ(TimeClockStopValue, 0);
  states->stateFinished = 1;
  // Once the game has ended a pause records no stop value and the clock is not moved.
  const int clock = TimeClock;
  Game->Paused = 1;
  GameScreen->Draw();
  EXPECT_EQ(TimeClockStopValue, 0);
  Game->Paused = 0;
  GameScreen->Draw();
  EXPECT_EQ(TimeClock, clock);
}

TEST_F(GameScreenTest, TheOverlayIsDrawnOverTheBackground) {
  EnterWithBackground(2);
  ClearDraws();
  GameScreen->Draw();
  int background = -1, menuButton = -1, index = 0;
  const platform::Image* button = gameGUI->MainMenu->FindButton("menu")->image->image.get();
  for (const platform::DrawCall& call : Recorder()->gameCalls()) {
    if (call.image == Picture("gamescreen2").get()) background = index;
    if (call.image == button) menuButton = index;
    ++index;
  }
  EXPECT_GE(background, 0);
  // The menu button must come after the background in the draw order, so it lies on top.
  EXPECT_GT(menuButton, background);
}

}  // namespace
