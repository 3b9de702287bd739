// The play screen's overlay: the "menu" button and the in-game menu, the
// quit question, the end-of-game message and menu, and the flags they leave
// for the round.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "game/round/TGamePlay.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameMenu.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/TAnimation.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogYesNo.h"
#include "gui/TMousePointer.h"
#include "platform/Keys.h"
#include "profiles/QVProfile.h"
#include "publisher/QVEndLevelMenu.h"
#include "publisher/qcDialogs.h"

namespace {

class OverlayTest : public screenstest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    currentProfile = QVProfile::Create("Anna");
    currentProfile->SaveFunction = [this] {
      ++saves;
      return 1;
    };
    Enter(GameScreen);
    Tick();
  }
  TGameMenu& InGameMenu() { return *gameGUI->gameMenu; }
  // The quit question asked as Escape in play asks it; open on the next tick.
  void AskToQuit() {
    gameGUI->ShowQuitInput = 1;
    Tick();
    ASSERT_TRUE(gameGUI->QuitInput);
  }
  // The board's fly-in ends and turns the play screen's buttons on.
  void WaitForTheDeal() {
    for (int i = 0; i < 2000 && states->disableButtons != 0; ++i) Tick();
    ASSERT_EQ(states->disableButtons, 0);
  }
  // The round's end as the closed statistics panel leaves it, and its
  // high-score step (which saves the player) run: the end-of-game menu is up.
  void ReachTheEndOfGameMenu() {
    gameplay->state = TGamePlay::stateGameOver;
    states->StartFinished();
    gameplay->gameOverTimer = 1.0f;
    Tick(2);
    ASSERT_EQ(gameGUI->endLevelMenu->Show, 1);
    ASSERT_EQ(states->disableButtons, 0);
    saves = 0;
  }
  void ExpectDialogJustClosed() {
    EXPECT_EQ(states->disableButtons, 0);
    EXPECT_EQ(states->hasJustMadeSelection, 1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
  }

  int saves = 0;
};

TEST_F(OverlayTest, TheMenuButtonOpensAndClosesTheInGameMenu) {
  TGameMenu& menu = InGameMenu();
  EXPECT_EQ(menu.Active, 0);
  // Dead while the board deals.
  ASSERT_EQ(states->disableButtons, 1);
  Click(gameGUI->MainMenu, "menu");
  EXPECT_EQ(menu.Active, 0);
  ASSERT_NO_FATAL_FAILURE(WaitForTheDeal());
  Click(gameGUI->MainMenu, "menu");
  EXPECT_EQ(menu.Active, 1);
  EXPECT_EQ(menu.FadeIn->Active, 1);
  Tick(60);
  Click(gameGUI->MainMenu, "menu");
  EXPECT_EQ(menu.FadeOut->Active, 1);
  Tick(40);
  EXPECT_EQ(menu.Active, 0);
  // Not while the play screen's buttons are off.
  states->disableButtons = 1;
  Click(gameGUI->MainMenu, "menu");
  EXPECT_EQ(menu.Active, 0);
}

TEST_F(OverlayTest, EscapeClosesTheInGameMenuRatherThanAskingToQuit) {
  InGameMenu().Show(0);
  Tick(60);
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(InGameMenu().FadeOut->Active, 1);
  EXPECT_EQ(gameGUI->QuitInput, nullptr);
  EXPECT_EQ(gameGUI->ShowQuitInput, 0);
}

TEST_F(OverlayTest, TheQuitQuestionStopsTheButtonsAndNoGoesBackToTheRound) {
  AskToQuit();
  EXPECT_EQ(gameGUI->ShowQuitInput, 0);
  Tick();
  EXPECT_EQ(states->disableButtons, 1);
  ClearDraws();
  gameGUI->Draw();
  EXPECT_NE(TextsDrawn().find("Leave this game and go back to the main menu?"),
            std::string::npos);
  Key(platform::KEY_N);
  EXPECT_EQ(gameGUI->QuitInput, nullptr);
  ExpectDialogJustClosed();
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
  EXPECT_EQ(saves, 0);
  // The held press picks no letter; the flag goes with the button.
  Tick();
  EXPECT_EQ(states->hasJustMadeSelection, 0);
}

TEST_F(OverlayTest, EscapeAtTheQuitQuestionAnswersNo) {
  AskToQuit();
  Key(platform::KEY_ESCAPE);
  EXPECT_EQ(gameGUI->QuitInput, nullptr);
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
}

TEST_F(OverlayTest, YesSavesThePlayerWhenTheRoundAllowsAndGoesToTheTitle) {
  struct Case {
    int state;
    int saved;
  };
  // A solved round is first ended as its panel would end it, the next round
  // dealt and saved; a game whose end is waiting for its high-score step is
  // recorded with the end-of-game save.
  const Case cases[] = {
      {TGamePlay::stateNormal, 1},
      {TGamePlay::stateTutorial, 1},
      {TGamePlay::stateVictory, 1},
      {TGamePlay::stateGameOver, 1},
  };
  for (const Case& c : cases) {
    Enter(GameScreen);
    saves = 0;
    gameplay->state = c.state;
    // The game's end waits before its high-score step, as the panel leaves it.
    if (c.state == TGamePlay::stateGameOver) gameplay->gameOverTimer = 600.0f;
    gameplay->previousMusicVolume = 70;
    Game->MusicSetVolume(0, 0);
    AskToQuit();
    Key(platform::KEY_Y);
    EXPECT_EQ(saves, c.saved) << c.state;
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen) << c.state;
    // The music a solved phrase silenced is back at once.
    EXPECT_EQ(Game->MusicVolume, 70) << c.state;
  }
}

TEST_F(OverlayTest, BackToTheTitleFromTheInGameMenuAsksFirst) {
  TGameMenu& menu = InGameMenu();
  menu.Show(0);
  Tick();
  Click(menu.Menu, "backtomenu");
  ASSERT_TRUE(gameGUI->QuitInput);  // opened on the tick after the click
  EXPECT_EQ(menu.Active, 1);
  // The menu's buttons are dead under the question.
  Click(menu.Menu, "resume");
  EXPECT_EQ(menu.FadeOut->Active, 0);
  Key(platform::KEY_N);
  EXPECT_EQ(gameGUI->QuitInput, nullptr);
  EXPECT_EQ(menu.Active, 1);
  Click(menu.Menu, "resume");
  EXPECT_EQ(menu.FadeOut->Active, 1);
}

TEST_F(OverlayTest, ClosingTheHighScoreMessageShowsTheEndOfGameMenu) {
  gameGUI->OKInput = qcMakeLongDialogOK("Hooray!");
  Tick();
  EXPECT_EQ(states->disableButtons, 1);
  Key(platform::KEY_ESCAPE);
  EXPECT_EQ(gameGUI->OKInput, nullptr);
  ExpectDialogJustClosed();
}

TEST_F(OverlayTest, TheEndOfGameMenuStartsAnotherGameOnTheSameScreen) {
  states->StartFinished();
  states->disableButtons = 0;
  gameGUI->endLevelMenu->Init(-1, -1);
  gameplay->state = TGamePlay::stateGameOver;
  gameplay->previousMusicVolume = 60;
  Game->MusicSetVolume(10, 0);
  ChosenSize = "gametypesmall";
  ::StartNewGame = 0;
  auto finished = gameplay;
  ClearDraws();
  gameGUI->Draw();
  EXPECT_GT(DrawsOf(Picture("gameovertext")), 0);
  // The "menu" button is drawn but does not react.
  Click(gameGUI->MainMenu, "menu");
  EXPECT_EQ(InGameMenu().Active, 0);
  Click(gameGUI->endLevelMenu->Menu, "restartpuzzle");
  EXPECT_NE(gameplay, finished);
  EXPECT_EQ(gameplay->currentMode, TGamePlay::modeSmall);
  EXPECT_EQ(::StartNewGame, 1);
  EXPECT_EQ(states->stateFinished, 0);
  EXPECT_EQ(gameGUI->endLevelMenu->Show, 0);
  EXPECT_EQ(Game->MusicVolume, 60);
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
}

TEST_F(OverlayTest, TheEndOfGameMenuGoesBackToTheTitleWithoutSaving) {
  ASSERT_NO_FATAL_FAILURE(ReachTheEndOfGameMenu());
  // Not while its buttons are off.
  states->disableButtons = 1;
  Click(gameGUI->endLevelMenu->Menu, "backtomenu");
  EXPECT_EQ(Game->CurrentTScreen, GameScreen);
  states->disableButtons = 0;
  Click(gameGUI->endLevelMenu->Menu, "backtomenu");
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_EQ(saves, 0);
}

TEST_F(OverlayTest, ThePointerIsPutBackAsTheMenuFoundIt) {
  Game->Mouse->Off();
  InGameMenu().Show(0);
  EXPECT_EQ(Game->Mouse->Active, 1);
  InGameMenu().Hide();
  EXPECT_EQ(Game->Mouse->Active, 0);
  Game->Mouse->On();
  InGameMenu().Show(0);
  InGameMenu().Hide();
  EXPECT_EQ(Game->Mouse->Active, 1);
}

}  // namespace
