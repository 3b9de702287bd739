// The whole game in a real window (under Xvfb), from a fresh writable folder,
// through the program's own input: the first player's name asked for, the
// welcome line and the version on the title, every menu screen and back, a
// short game with a word played, and after quitting to the title the game
// offered again and continued where it stood; the player's files and the
// high-score table are in the profile folder.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "game/boxes/TScoreBox.h"
#include "game/round/TCurrentWord.h"
#include "game/screens/TDialogYesNoModified.h"
#include "game/screens/TFreeModeScreen.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/THelpScreen.h"
#include "game/screens/THighScoreScreen.h"
#include "game/screens/TOptionsScreen.h"
#include "game/screens/TPlayScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TGameText.h"
#include "gui/TDialogYesNo.h"
#include "profiles/TSaveData.h"
#include "publisher/qcText.h"
#include "util/ccText.h"

namespace {

using namespace programtest;

// Pixels of the picture that are white, or nearly: text on the dark screens.
bool Bright(uint32_t argb, int above) {
  return std::min({platform::argbR(argb), platform::argbG(argb), platform::argbB(argb)}) > above;
}

class WholeGame : public PlayedGame {
 protected:
  // The current screen's picture as the player sees it.
  static platform::Pixmap Frame() {
    Game->CurrentTScreen->Draw();
    return platform::grabPixmap(0, 0, 800, 600);
  }
  // What a text drawing puts on a black picture.
  static platform::Pixmap Alone(const std::function<void()>& draw) {
    platform::resetDrawState();
    platform::setClsColor(0, 0, 0);
    platform::cls();
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    draw();
    return platform::grabPixmap(0, 0, 800, 600);
  }
  // Whether the frame shows the text as `draw` places it, and not the other
  // text: the first's strokes are there, the strokes only the other has are
  // not.
  static ::testing::AssertionResult Shows(const platform::Pixmap& frame,
                                          const std::function<void(const std::string&)>& draw,
                                          const std::string& text, const std::string& other) {
    const platform::Pixmap mine = Alone([&] { draw(text); });
    const platform::Pixmap theirs = Alone([&] { draw(other); });
    int strokes = 0, shown = 0, otherStrokes = 0, otherShown = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const bool inMine = Bright(mine.read(x, y), 200);
        const bool onFrame = Bright(frame.read(x, y), 170);
        if (inMine) {
          ++strokes;
          shown += onFrame ? 1 : 0;
        } else if (Bright(theirs.read(x, y), 200)) {
          ++otherStrokes;
          otherShown += onFrame ? 1 : 0;
        }
      }
    if (strokes > 40 && shown >= strokes * 9 / 10 && otherShown * 2 < otherStrokes)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << text << "\": " << shown << " of " << strokes << " strokes shown; \""
           << other << "\": " << otherShown << " of " << otherStrokes;
  }

  // The title's welcome line and version line, drawn as the title places them.
  static void WelcomeLine(const std::string& name) {
    qcDrawMultiLineText(GameText->FindString("Welcome Message") + name + "!", -1, 535,
                        FontCalibri20, 1, 1, 1, 0);
  }
  static void VersionLine(const std::string& version) {
    platform::setImageFont(FontCalibri18);
    ccDrawTextAligned(GameText->FindString("Version") + version, 790, 576, 0, 2, 1);
  }

  // Leaves the screen by its button and comes back by a key.
  void VisitAndReturn(const std::string& button, const std::shared_ptr<TScreen>& screen,
                      const std::string& back, int key) {
    ASSERT_TRUE(ClickButton(TitleScreen->Menu, button)) << button;
    ASSERT_TRUE(RunUntil([&] { return Game->CurrentTScreen == screen && Settled(); })) << button;
    if (!back.empty()) {
      ASSERT_TRUE(ClickButton(screen->Menu, back)) << button;
    } else {
      Press({key});
      ASSERT_TRUE(RunFor(50));
      Release({key});
    }
    ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && Settled(); }))
        << button;
  }

  bool InProfiles(const std::string& name) const { return install.Has("profiles/" + name); }
};

TEST_F(WholeGame, AFirstPlayerVisitsEveryScreenStartsAShortGameAndIsOfferedToContinueIt) {
  Start();
  ASSERT_TRUE(RunUntil(Settled));
  ASSERT_TRUE(RunFor(300));  // the window settles

  // A fresh folder: the name prompt over the title, no welcome line yet.
  ASSERT_TRUE(TitleScreen->EnterName);
  ASSERT_TRUE(PointAt(790, 10));  // the pointer and its sparkles out of the way
  EXPECT_FALSE(Shows(Frame(), WelcomeLine, "Anna", "Bob"));
  EXPECT_TRUE(Shows(Frame(), VersionLine, "1.27", "1.28"));
  ASSERT_NO_FATAL_FAILURE(NameFirstPlayer("Anna"));
  ASSERT_TRUE(RunFor(100));
  EXPECT_EQ(GameText->FindString("Welcome Message") + "Anna!", "Good to see you, Anna!");
  const platform::Pixmap title = Frame();
  EXPECT_TRUE(Shows(title, WelcomeLine, "Anna", "Anne"));
  EXPECT_TRUE(Shows(title, VersionLine, "1.27", "1.28"));
  EXPECT_TRUE(InProfiles("Anna.dat"));
  EXPECT_TRUE(InProfiles("Anna.phr"));
  EXPECT_TRUE(InProfiles("word.hsdat"));

  // The menu screens and back.
  ASSERT_NO_FATAL_FAILURE(VisitAndReturn("help", HelpScreen, "", platform::KEY_ESCAPE));
  ASSERT_NO_FATAL_FAILURE(VisitAndReturn("options", OptionsScreen, "ok", 0));
  ASSERT_NO_FATAL_FAILURE(VisitAndReturn("highscore", HighscoreScreen, "", platform::KEY_ENTER));
  ASSERT_TRUE(ClickButton(TitleScreen->Menu, "play"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen && Settled(); }));
  ASSERT_TRUE(ClickButton(PlayScreen->GameMenu, "freemode"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == FreeModeScreen && Settled(); }));
  ASSERT_TRUE(ClickButton(FreeModeScreen->MainMenu, "back"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen && Settled(); }));

  // A short game: a word played, so there is a score to keep.
  ASSERT_TRUE(ClickButton(PlayScreen->GameMenu, "shortmode"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && Settled(); }));
  ASSERT_TRUE(RunUntil(BoardReady, 20000)) << "the deal ends and the board takes input";
  EXPECT_EQ(currentProfile->savedata->totalRounds, 5);
  std::optional<Pick> pick = FindWordShuffling();
  ASSERT_TRUE(pick) << "no word for \"" << gameplay->phrasebox->phrase << "\"";
  ASSERT_TRUE(DragAcross(*pick));
  ASSERT_TRUE(RunUntil([] { return gameplay->currentword->isValidWord == 1; }, 3000));
  auto [xl, yl] = CellAt(pick->cells.back().first, pick->cells.back().second);
  ASSERT_TRUE(ClickAt(xl, yl));
  ASSERT_TRUE(RunUntil([] { return FlightsOver() && gameplay->scorebox->scoreadder == 0; }));
  const int score = gameplay->scorebox->score;
  ASSERT_GT(score, 0);
  const std::string phrase = gameplay->phrasebox->phrase;
  const int tries = currentProfile->savedata->triesLeft;

  // Escape, and yes to the quit question: the title, the game saved.
  Press({platform::KEY_ESCAPE});
  ASSERT_TRUE(RunUntil([] { return gameGUI->QuitInput != nullptr; }));
  Release({platform::KEY_ESCAPE});
  ASSERT_TRUE(ClickButton(gameGUI->QuitInput->Menu, "Yes"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && Settled(); }));
  EXPECT_EQ(gameplay, nullptr);
  EXPECT_TRUE(InProfiles("Anna.dat"));
  EXPECT_TRUE(InProfiles("Anna.phr"));
  EXPECT_TRUE(InProfiles("word.hsdat"));

  // "play" offers to continue it, and Continue takes up the same round.
  ASSERT_TRUE(ClickButton(TitleScreen->Menu, "play"));
  ASSERT_TRUE(RunUntil([] { return TitleScreen->ContinueInput != nullptr; }));
  ASSERT_TRUE(PointAt(790, 10));
  EXPECT_TRUE(Shows(
      Frame(),
      [](const std::string& text) {
        qcDrawMultiLineText(text, -1, 265, FontCalibri20, 1, 1, 1, 0);
      },
      GameText->FindString("Continue Game"), "Something else entirely."));
  ASSERT_TRUE(ClickButton(TitleScreen->ContinueInput->Menu, "Continue"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && Settled(); }));
  ASSERT_TRUE(RunUntil(BoardReady, 20000));
  EXPECT_EQ(gameplay->phrasebox->phrase, phrase);
  EXPECT_EQ(gameplay->scorebox->score, score);
  EXPECT_EQ(currentProfile->savedata->triesLeft, tries);
  EXPECT_EQ(currentProfile->savedata->totalRounds, 5);
}

}  // namespace
