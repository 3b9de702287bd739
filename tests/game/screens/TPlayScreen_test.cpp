// The play-mode and help screens: the game chosen by button name, the
// descriptions under the pointer, and the ways back to the title.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Input.h"
#include "game/round/TGamePlay.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TFreeModeScreen.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/THelpScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TMousePointer.h"
#include "platform/Keys.h"

namespace {

// Sets the choice globals to a large game of 20 rounds, values that neither game mode sets, so
// each test can tell whether a button changed them.
class PlayModeTest : public screenstest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Enter(PlayScreen);
    Tick();
    ChosenSize = "gametypelarge";
    ChosenRounds = "gamelength20";
    NumRounds = 20;
    ::StartNewGame = 0;
  }
};

TEST_F(PlayModeTest, LongAndShortGamesSetTheChoiceAndStartANewGame) {
  struct Case {
    const char* button;
    int key;
    const char* rounds;
    int count;
  };
  // A key of 0 means the button is clicked; otherwise the key code is sent.
  const Case cases[] = {
      {"longmode", 0, "gamelength10", 10},
      {"shortmode", 0, "gamelength5", 5},
      {"", 13, "gamelength10", 10},  // Return presses "longmode"
      {"", 32, "gamelength10", 10},  // and so does Space
  };
  // With fades on, to see the screen as it leaves.
  Game->Fade = 1;
  // Each case enters the screen again and finishes its fade-in, so input reaches a settled screen.
  // StartNewGame is reset so each case shows only its own effect.
  for (const Case& c : cases) {
    Enter(PlayScreen);
    Game->GameFade->Finish();
    Tick();
    ::StartNewGame = 0;
    if (c.key != 0) {
      Key(c.key);
    } else {
      Click(PlayScreen->GameMenu, c.button);
    }
    // Both modes choose the mixed size; only the round count differs.
    EXPECT_EQ(ChosenSize, "gametypemixed") << c.button;
    EXPECT_EQ(ChosenRounds, c.rounds) << c.button;
    EXPECT_EQ(NumRounds, c.count) << c.button;
    EXPECT_EQ(::StartNewGame, 1) << c.button;
    // With fades on, the screen does not change at once: only the destination is set and the fade
    // runs out, so CurrentTScreen is not checked.
    EXPECT_EQ(Game->DestinationTScreen, GameScreen) << c.button;
    EXPECT_EQ(Game->GameFade->Out, 1) << c.button;
    EXPECT_EQ(Game->Mouse->Active, 0) << c.button;
    // Finishing the fade and taking its done state leaves a clean fade for the next Enter.
    Game->GameFade->Finish();
    Game->GameFade->GetDone();
  }
}

// Free mode opens its own screen and leaves the three choice globals and StartNewGame as the
// fixture set them, with the mouse still active.
TEST_F(PlayModeTest, FreeModeChangesNoChoice) {
  Click(PlayScreen->GameMenu, "freemode");
  EXPECT_EQ(Game->CurrentTScreen, FreeModeScreen);
  EXPECT_EQ(ChosenSize, "gametypelarge");
  EXPECT_EQ(ChosenRounds, "gamelength20");
  EXPECT_EQ(NumRounds, 20);
  EXPECT_EQ(::StartNewGame, 0);
  EXPECT_EQ(Game->Mouse->Active, 1);
}

TEST_F(PlayModeTest, BackAndEscapeReturnToTheTitleWithTheMusicPlaying) {
  // FadeMusic stays 0 on the way out, so the music keeps playing on the title.
  EXPECT_EQ(Game->FadeMusic, 0);
  EXPECT_EQ(Game->IgnoreEscapeKey, 0);
  Click(PlayScreen->MainMenu, "back");
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  Enter(PlayScreen);
  Tick();
  Key(platform::KEY_ESCAPE);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
  EXPECT_EQ(NumRounds, 20);
}

TEST_F(PlayModeTest, ADescriptionShowsUnderThePointerOnly) {
  struct Case {
    const char* button;
    const char* line;
  };
  const Case cases[] = {
      {"longmode", "A long game of 10 rounds"},
      {"shortmode", "A quick game of 5 rounds"},
      {"freemode", "Your game, your way"},
  };
  for (const Case& c : cases) {
    TButtonPtr button = PlayScreen->GameMenu->FindButton(c.button);
    // Ten pixels in from the button's corner puts the pointer on the button; one tick lets the
    // screen notice it. Each hovered button draws the text background once, and a pointer at 5, 5
    // draws none.
    MoveMouse(int(button->x) + 10, int(button->y) + 10);
    Tick();
    ClearDraws();
    PlayScreen->Draw();
    EXPECT_EQ(DrawsOf(Picture("textback")), 1) << c.button;
    EXPECT_NE(TextsDrawn().find(c.line), std::string::npos) << c.button;
  }
  MoveMouse(5, 5);
  Tick();
  ClearDraws();
  PlayScreen->Draw();
  EXPECT_EQ(DrawsOf(Picture("textback")), 0);
}

TEST_F(PlayModeTest, TheButtonsStandWhereThePlayerLooksForThem) {
  TButtonPtr longMode = PlayScreen->GameMenu->FindButton("longmode");
  TButtonPtr shortMode = PlayScreen->GameMenu->FindButton("shortmode");
  TButtonPtr back = PlayScreen->MainMenu->FindButton("back");
  // Short mode sits directly under long mode, one button height lower; long mode is centred on x
  // 400. Back is checked to within a pixel of the centre.
  EXPECT_FLOAT_EQ(longMode->y, 155);
  EXPECT_FLOAT_EQ(shortMode->y, 155 + float(longMode->h));
  EXPECT_FLOAT_EQ(longMode->x + float(longMode->w) / 2, 400);
  EXPECT_FLOAT_EQ(back->y, 520);
  EXPECT_NEAR(back->x + float(back->w) / 2, 400, 1);
}

// Adds nothing to the screens fixture; each test enters the help screen itself.
class HelpTest : public screenstest::ScreensTest {};

TEST_F(HelpTest, OkEnterSpaceAndEscapeReturnToTheTitle) {
  // 0 clicks "ok"; 13, 32 and 27 are the Enter, Space and Escape keys of the test's name.
  for (int way : {0, 13, 32, 27}) {
    Enter(HelpScreen);
    Tick();
    EXPECT_EQ(Game->FadeMusic, 0);
    if (way == 0) {
      Click(HelpScreen->Menu, "ok");
    } else {
      Key(way);
      // A tick follows the key, so keys that the game acts on at its next update also count.
      Tick();
    }
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen) << way;
  }
}

TEST_F(HelpTest, TheRulesPictureStandsInTheMiddle) {
  Enter(HelpScreen);
  ClearDraws();
  HelpScreen->Draw();
  const platform::ImagePtr help = Picture("helpscreen");
  bool drawn = false;
  for (const platform::DrawCall& call : Recorder()->gameCalls()) {
    if (call.image != help.get()) continue;
    drawn = true;
    // The smallest vertex coordinates give the picture's drawn top-left corner whatever its
    // handle; adding half the size must give the centre 400, 300.
    float left = call.vertices[0].x, top = call.vertices[0].y;
    for (const platform::Vertex& v : call.vertices) {
      left = std::min(left, v.x);
      top = std::min(top, v.y);
    }
    EXPECT_FLOAT_EQ(left + float(help->width()) / 2, 400);
    EXPECT_FLOAT_EQ(top + float(help->height()) / 2, 300);
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
