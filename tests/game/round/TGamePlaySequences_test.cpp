// The round's sequences: from a solved phrase through the victory message,
// the fall and the statistics panel; the missed phrase; the game's end with
// its high-score step; the "goodmatch" message; the tutorial overlays; the
// play screen's fade and the music's return.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RoundFixture.h"
#include "core/TGame.h"
#include "game/boxes/TTutorial.h"
#include "game/boxes/TVictoryBox.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TState.h"
#include "gfx/TParticleList.h"
#include "gfx/TSineCounter.h"
#include "gui/TDialogOK.h"
#include "platform/Files.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "startup/ConfigFile.h"
#include "startup/Particles.h"
#include "util/TIniFile.h"

namespace {

// The tutorial switches as the player's record reports them.
class SwitchSaveData : public TSaveData {
 public:
  // Maps overlay k from 0 to 5 to the matching global tutorial switch, so the switches a test sets
  // are the ones the record reports; any k outside that range is reported as enabled.
  int IsTutorialEnabled(int k) override {
    const int switches[6] = {showtutorial0, showtutorial1, showtutorial2,
                             showtutorial3, showtutorial4, showtutorial5};
    return k >= 0 && k < 6 ? switches[k] : 1;
  }
};

class SequenceTest : public RoundTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RoundTest::SetUp());
    UseSpies();
    UseBuiltMenus();
    // Every sequence starts from the phrase "big cat" with its box in the normal state.
    gameplay->phrasebox->phrase = "big cat";
    gameplay->phrasebox->state = TPhraseBox::stateNormal;
  }
  void UseAllLetters() {
    // Marking each letter of "bigcat" as used makes the phrase count as solved; a letter's index
    // is its offset from 'a', so only lowercase letters fit.
    for (char c : std::string("bigcat")) gameplay->phrasebox->usedLetters[size_t(c - 'a')] = 1;
  }
};

TEST_F(SequenceTest, ASolvedPhraseRunsTheVictoryToTheStatisticsPanel) {
  UseAllLetters();
  Tries() = 9;
  phraseWasWrong = 1;
  gameplay->currentword->word = "cat";
  gameplay->goodMatchCounter = 100.0f;
  gameplay->phrasebox->lightCounter = 900.0f;
  // The following tick checks the phrase because this flag is set, and it is expected to clear the
  // flag so the check runs only once.
  gameplay->checkIfCorrectPhrase = 1;  // as the large board's fly-in asks
  Ticks(1);
  EXPECT_EQ(gameplay->checkIfCorrectPhrase, 0);
  // One profile save and one recorded phrase bonus of 1 happen in that single tick.
  EXPECT_EQ(profileSaves, 1) << "saved before the bonus";
  EXPECT_EQ(score->phrases, std::vector<int>{1});
  EXPECT_EQ(states->disableButtons, 1);
  // The music volume of 40 is kept in previousMusicVolume and then set to 0; IncreaseMusicAgain
  // asks the later ticks to bring it back.
  EXPECT_EQ(gameplay->previousMusicVolume, 40);
  EXPECT_EQ(Game->MusicVolume, 0);
  EXPECT_EQ(states->IncreaseMusicAgain, 1);
  // The phrase box's light counter jumps from 900 to 2800, and the victory particles are created
  // and shown.
  EXPECT_EQ(gameplay->phrasebox->lightCounter, 2800.0f);
  EXPECT_NE(VictoryParticles, nullptr);
  EXPECT_EQ(states->showVictoryParticles, 1);
  EXPECT_EQ(phraseWasWrong, 0);
  // The word under construction and any running good-match message are cleared, so neither shows
  // over the victory message.
  EXPECT_EQ(gameplay->currentword->word, "");
  EXPECT_EQ(gameplay->goodMatchCounter, 0.0f);
  EXPECT_EQ(gameplay->state, TGamePlay::stateVictoryMessage);
  EXPECT_EQ(gameplay->AllowSave(), 0) << "the victory saved the game itself";

  // 420 + 250 + 100 ticks of message.
  Ticks(419);
  EXPECT_EQ(gameplay->victoryMessageStage, 1);
  Ticks(1);
  EXPECT_EQ(gameplay->victoryMessageStage, 2);
  Ticks(250);
  EXPECT_EQ(gameplay->victoryMessageStage, 3);
  Ticks(99);
  EXPECT_EQ(gameplay->state, TGamePlay::stateVictoryMessage);
  Ticks(1);
  EXPECT_EQ(gameplay->state, TGamePlay::stateVictory);
  // Leaving the message starts the fall: the board is asked once to reverse its build.
  EXPECT_EQ(board->state, TLetterBox::stateReverseBuild);
  EXPECT_EQ(board->calls.reverseBuild, 1);
  EXPECT_EQ(gameplay->AllowSave(), 0);

  // The board falls until it reports ready.
  const int logicBefore = board->calls.logic;
  // While the board falls, its logic runs once per tick (5 ticks, 5 calls), and the state waits
  // until the board reports ready.
  Ticks(5);
  EXPECT_EQ(board->calls.logic, logicBefore + 5);
  EXPECT_EQ(gameplay->state, TGamePlay::stateVictory);
  // Forcing the board to ready ends the fall on the next tick, which opens the statistics panel.
  board->state = TLetterBox::stateReady;
  Ticks(1);
  EXPECT_EQ(gameplay->state, TGamePlay::stateVictoryBox);
  ASSERT_NE(gameplay->victorybox, nullptr);
  // On a solved phrase the panel is in its round-end state; the particles are removed and the
  // buttons are enabled again, and no second bonus is paid.
  EXPECT_EQ(gameplay->victorybox->state, TVictoryBox::stateRoundEnd) << "another round follows";
  EXPECT_EQ(VictoryParticles, nullptr);
  EXPECT_EQ(states->showVictoryParticles, 0);
  EXPECT_EQ(states->disableButtons, 0);
  EXPECT_EQ(score->phrases.size(), 1u) << "the bonus was paid once";

  // The play screen fades behind the panel in 50 ticks.
  Ticks(1);
  EXPECT_EQ(DrawScreenFaded, 1);
  EXPECT_NEAR(ScreenFadeCounter, 0.98f, 1e-5f);
  Ticks(60);
  EXPECT_EQ(ScreenFadeCounter, 0.0f);
}

TEST_F(SequenceTest, TheVictoryStartsOnceARound) {
  struct StateCase {
    int state;
    bool starts;
  };
  // Only normal play, the tutorial and guessing can start a victory; the other states are already
  // in or past a victory or the end.
  const StateCase cases[] = {
      {TGamePlay::stateNormal, true},          {TGamePlay::stateTutorial, true},
      {TGamePlay::stateGuessing, true},        {TGamePlay::stateVictory, false},
      {TGamePlay::stateVictoryBox, false},     {TGamePlay::stateGameOver, false},
      {TGamePlay::stateVictoryMessage, false},
  };
  UseAllLetters();
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.state);
    // Spies and music values are reset for each case so that every case starts from the same
    // volume and an unset music flag.
    UseSpies();
    profileSaves = 0;
    Game->MusicVolume = 40;
    gameplay->previousMusicVolume = 40;
    states->IncreaseMusicAgain = 0;
    gameplay->state = c.state;
    // Two reveal bursts landing in one tick each check the phrase.
    gameplay->phrasebox->CheckIfPhraseIsCorrect();
    gameplay->phrasebox->CheckIfPhraseIsCorrect();
    EXPECT_EQ(score->phrases.size(), c.starts ? 1u : 0u);
    EXPECT_EQ(profileSaves, c.starts ? 1 : 0);
    EXPECT_EQ(gameplay->previousMusicVolume, 40) << "the music can climb back";
    EXPECT_EQ(gameplay->state, c.starts ? TGamePlay::stateVictoryMessage : c.state);
  }
}

TEST_F(SequenceTest, ARightGuessByEnterOrByTheBoxLeadsToTheVictory) {
  // Both ways of submitting a right guess are covered: Enter in the guessing state, or the box's
  // OK handled during its Logic on the next tick.
  for (bool byEnter : {true, false}) {
    UseSpies();
    gameplay->state = TGamePlay::stateGuessing;
    guess->guessIsRight = 1;
    if (byEnter) {
      gameplay->EnterPressed();
    } else {
      guess->Submit();  // its OK button, inside its Logic
      Ticks(1);
    }
    EXPECT_EQ(gameplay->state, TGamePlay::stateVictoryMessage) << byEnter;
    // Either way the message starts with its counter at 420 and one bonus is recorded.
    EXPECT_EQ(gameplay->victoryMessageCounter, 420.0f);
    EXPECT_EQ(score->phrases, std::vector<int>{1});
  }
}

TEST_F(SequenceTest, AMissedPhraseOpensThePanelWithoutSaving) {
  // With NumRounds 0 the game is open and ends with this phrase, so the panel shows game over;
  // with 5 rounds it shows the end of a round.
  for (int rounds : {0, 5}) {
    UseSpies();
    NumRounds = rounds;
    profileSaves = 0;
    gameplay->state = TGamePlay::stateGuessing;
    // With one try left the guessing state holds; at zero tries the next tick opens the panel,
    // enables the buttons, saves nothing, leaves the music at 40 and records no bonus.
    Tries() = 1;
    Ticks(1);
    EXPECT_EQ(gameplay->state, TGamePlay::stateGuessing) << "a try is left";
    Tries() = 0;  // the last wrong guess, or the Skip button
    states->disableButtons = 1;
    Ticks(1);
    EXPECT_EQ(gameplay->state, TGamePlay::stateVictoryBox);
    ASSERT_NE(gameplay->victorybox, nullptr);
    // An open game ends with this phrase; a game with a round limit goes on.
    EXPECT_EQ(gameplay->victorybox->state,
              rounds == 0 ? TVictoryBox::stateGameOver : TVictoryBox::stateRoundEnd);
    EXPECT_EQ(states->disableButtons, 0);
    EXPECT_EQ(profileSaves, 0);
    EXPECT_EQ(Game->MusicVolume, 40);
    EXPECT_TRUE(score->phrases.empty());
  }
}

TEST_F(SequenceTest, TheGamesEndHasOneHighScoreStep) {
  for (int place : {0, 3}) {
    SCOPED_TRACE(place);
    // A fresh controller is made for each case because the high-score step runs only once per
    // controller.
    gameplay = std::make_shared<TGamePlay>();  // the step runs once a controller
    UseSpies();
    auto table = std::make_shared<SpyHighScores>();
    // The spy table places the score at this position; 0 means no place, so nothing is inserted
    // and no message box opens.
    table->place = place;
    HighscoreList = table;
    gameGUI->OKInput = nullptr;
    profileSaves = 0;
    overrideAtSave.clear();
    score->score = 1234;
    gameplay->state = TGamePlay::stateGameOver;
    gameplay->gameOverTimer = 600.0f;
    states->StartFinished();
    // 600 ticks bring the timer from 600 down to exactly 0 without saving; the save comes on the
    // following tick.
    Ticks(600);
    EXPECT_EQ(profileSaves, 0) << "the timer lands on 0 first";
    EXPECT_EQ(gameplay->gameOverTimer, 0.0f);
    Ticks(1);
    EXPECT_EQ(profileSaves, 1);
    EXPECT_EQ(overrideAtSave, std::vector<int>{1}) << "written although the score is 0";
    // OverrideSaveShit was 1 at the moment of the save and is back to 0 after it; the score is
    // reset to 0 once saved.
    EXPECT_EQ(OverrideSaveShit, 0);
    EXPECT_EQ(score->score, 0);
    if (place != 0) {
      ASSERT_EQ(table->inserted.size(), 1u);
      EXPECT_EQ(table->inserted[0], std::make_pair(std::string("Tester"), 1234));
      EXPECT_EQ(table->saves, 1);
      // A placed score opens a message box and keeps the end menu's buttons disabled until
      // PlayerPressedOKInput enables them again.
      EXPECT_NE(gameGUI->OKInput, nullptr);
      EXPECT_EQ(states->disableButtons, 1) << "the end menu waits for the message";
      gameplay->PlayerPressedOKInput();
    } else {
      EXPECT_TRUE(table->inserted.empty());
      EXPECT_EQ(gameGUI->OKInput, nullptr);
    }
    EXPECT_EQ(states->disableButtons, 0);
    // 100 more ticks show the step does not repeat: still one save, at most one insert, and a
    // timer resting at 0.
    Ticks(100);
    EXPECT_EQ(profileSaves, 1) << "once";
    EXPECT_EQ(gameplay->gameOverTimer, 0.0f);
    EXPECT_LE(table->inserted.size(), 1u);
  }
}

TEST_F(SequenceTest, TheGoodMatchMessageRunsItsThreeStages) {
  // The first tick starts stage 1 and leaves the counter at 420.
  gameplay->goodMatchCounter = 420.0f;  // as the score box sets it
  Ticks(1);
  EXPECT_EQ(gameplay->goodMatchMessageStage, 1);
  EXPECT_EQ(gameplay->goodMatchCounter, 420.0f);
  // After 210 more ticks the message is in stage 2, with its counter at 250.
  Ticks(210);
  EXPECT_EQ(gameplay->goodMatchMessageStage, 2);
  EXPECT_EQ(gameplay->goodMatchCounter, 250.0f);
  Ticks(100);
  // A new 420 arriving in stage 2 does not restart the spin: the counter counts down one a tick
  // from 420, reaching stage 3 after 419 more ticks and ending at stage 0 with a counter of 0
  // after 100 more.
  gameplay->goodMatchCounter = 420.0f;  // a strong word during the hold
  Ticks(1);
  EXPECT_EQ(gameplay->goodMatchMessageStage, 2) << "no spin-in again";
  EXPECT_EQ(gameplay->goodMatchCounter, 419.0f);
  Ticks(419);
  EXPECT_EQ(gameplay->goodMatchMessageStage, 3);
  Ticks(100);
  EXPECT_EQ(gameplay->goodMatchMessageStage, 0);
  EXPECT_EQ(gameplay->goodMatchCounter, 0.0f);
}

TEST_F(SequenceTest, TheScreenFadesForThePanelAndTheEndOnly) {
  struct FadeCase {
    int state;
    float before, after;
    int faded;
    bool arrowsKept;
  };
  // The panel and the game's end fade by 0.02 a tick, the end clamped at 0; normal play and
  // guessing climb back by 0.02, with guessing clamped at 1.0; the victory message leaves the fade
  // as it is.
  const FadeCase cases[] = {
      {TGamePlay::stateVictoryBox, 1.0f, 0.98f, 1, false},
      {TGamePlay::stateGameOver, 0.01f, 0.0f, 1, false},
      {TGamePlay::stateNormal, 0.5f, 0.52f, 0, true},
      {TGamePlay::stateGuessing, 0.995f, 1.0f, 0, true},
      {TGamePlay::stateVictoryMessage, 1.0f, 1.0f, 0, true},
  };
  for (const FadeCase& c : cases) {
    gameplay->state = c.state;
    // NoMoreTriesLeft starts the arrows in every case; the faded states are expected to drop them
    // again.
    gameplay->NoMoreTriesLeft();
    ScreenFadeCounter = c.before;
    gameplay->ProcessGUIFade();
    EXPECT_NEAR(ScreenFadeCounter, c.after, 1e-5f) << c.state;
    EXPECT_EQ(DrawScreenFaded, c.faded);
    EXPECT_EQ(gameplay->GreenArrowCounter != nullptr, c.arrowsKept) << c.state;
  }
}

TEST_F(SequenceTest, TheMusicClimbsBackOneATick) {
  // With the volume at 40 and the target at 43, the volume climbs one a tick and reaches 43 after
  // 3 ticks while the flag stays set; the fourth tick finds the target reached, clears the flag
  // and does not go above 43.
  Game->MusicVolume = 40;
  gameplay->previousMusicVolume = 43;
  states->IncreaseMusicAgain = 1;
  Ticks(3);
  EXPECT_EQ(Game->MusicVolume, 43);
  EXPECT_EQ(states->IncreaseMusicAgain, 1);
  Ticks(1);
  EXPECT_EQ(states->IncreaseMusicAgain, 0);
  EXPECT_EQ(Game->MusicVolume, 43);
}

// A tutorial case: the switches before the tick, which overlays are active, the switches expected
// after it, and the expected results.
struct TutorialCase {
  const char* what;
  std::array<int, 6> switches;
  std::array<int, 6> active;
  std::array<int, 6> switchesAfter;
  int state;            // the controller's state after the tick
  int enableGameLogic;  // after
  int justSelected;     // hasJustMadeSelection after
  int shownNext;        // the overlay marked to show next, -1 none
};

TEST_F(SequenceTest, TheTutorialOverlaysCloseInTurn) {
  // A case's overlay is closed when its switch is still 1 but the overlay is no longer active; a
  // closed overlay's switch becomes 0 and the next overlay is marked to show, while an overlay
  // that is still active keeps game logic off.
  const TutorialCase cases[] = {
      {"overlay 0 closed by its button",
       {1, 1, 1, 1, 1, 0},
       {0, 1, 1, 1, 1, 0},
       {0, 1, 1, 1, 1, 0},
       TGamePlay::stateTutorial,
       1,
       1,
       1},
      {"overlay 1 still open",
       {0, 1, 1, 1, 1, 0},
       {0, 1, 1, 1, 1, 0},
       {0, 1, 1, 1, 1, 0},
       TGamePlay::stateTutorial,
       0,
       0,
       1},
      {"overlay 1 closed by a word made in a drag lets the drag go on",
       {0, 1, 1, 1, 1, 0},
       {0, 0, 1, 1, 1, 0},
       {0, 0, 1, 1, 1, 0},
       TGamePlay::stateTutorial,
       1,
       0,
       2},
      {"overlay 3 closed selects nothing",
       {0, 0, 0, 1, 1, 0},
       {0, 0, 0, 0, 1, 0},
       {0, 0, 0, 0, 1, 0},
       TGamePlay::stateTutorial,
       1,
       0,
       4},
      {"overlay 4 closed ends the tutorial",
       {0, 0, 0, 0, 1, 0},
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       TGamePlay::stateNormal,
       1,
       1,
       -1},
      {"the small board's overlay closed",
       {0, 0, 0, 0, 0, 1},
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       TGamePlay::stateNormal,
       1,
       1,
       -1},
  };
  for (const TutorialCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh SwitchSaveData for each case so the record reports this case's switches; tries are
    // set to 20.
    currentProfile->savedata = std::make_shared<SwitchSaveData>();
    currentProfile->savedata->triesLeft = 20;
    gameplay->state = TGamePlay::stateTutorial;
    gameplay->enableGameLogic = 0;
    states->hasJustMadeSelection = 0;
    // The buttons start disabled so the cases that end the tutorial can show that they are enabled
    // again.
    states->disableButtons = 1;
    const std::array<std::shared_ptr<TTutorial>*, 6> overlays = {
        &gameplay->Tutorial0, &gameplay->Tutorial1, &gameplay->Tutorial2,
        &gameplay->Tutorial3, &gameplay->Tutorial4, &gameplay->Tutorial5};
    std::array<int*, 6> switches = {&showtutorial0, &showtutorial1, &showtutorial2,
                                    &showtutorial3, &showtutorial4, &showtutorial5};
    // Every overlay is rebuilt with no show mark, so only the tick under test can mark the next
    // one.
    for (size_t k = 0; k < 6; ++k) {
      *overlays[k] = std::make_shared<TTutorial>();
      (*overlays[k])->isActive = c.active[k];
      (*overlays[k])->showThisTutorial = 0;
      *switches[k] = c.switches[k];
    }
    gameplay->LogicTutorial();
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(*switches[k], c.switchesAfter[k]) << k;
    EXPECT_EQ(gameplay->state, c.state);
    EXPECT_EQ(gameplay->enableGameLogic, c.enableGameLogic);
    EXPECT_EQ(states->hasJustMadeSelection, c.justSelected);
    for (size_t k = 0; k < 6; ++k)
      EXPECT_EQ((*overlays[k])->showThisTutorial, int(k) == c.shownNext ? 1 : 0) << k;
    // Ending the tutorial enables the buttons and writes the switches to the config file, where
    // TUTORIAL4=0 must appear.
    if (c.state == TGamePlay::stateNormal) {
      EXPECT_EQ(states->disableButtons, 0);
      EXPECT_NE(testsupport::ReadText(ConfigIni->FileName + ".ini").find("TUTORIAL4=0"),
                std::string::npos)
          << "the switches are written";
    }
  }
}

TEST_F(SequenceTest, TheTwoPageOverlayFreezesThePlay) {
  // Overlay 4 is active and marked to show, so the first tick turns game logic off.
  showtutorial4 = 1;
  gameplay->Tutorial4 = std::make_shared<TTutorial>();
  gameplay->Tutorial4->isActive = 1;
  gameplay->Tutorial4->showThisTutorial = 1;
  gameplay->state = TGamePlay::stateTutorial;
  gameplay->enableGameLogic = 1;
  Ticks(1);
  EXPECT_EQ(gameplay->enableGameLogic, 0);
  const int logic = board->calls.logic;
  // While the overlay is up the board's logic does not run, but the shuffle button is still
  // handled and shuffles the board once.
  Ticks(3);
  EXPECT_EQ(board->calls.logic, logic) << "the board stands still";
  shuffleButton->clickNext = 1;
  Ticks(1);
  EXPECT_EQ(board->calls.shuffle, 1) << "the shuffle button still answers";
}

}  // namespace
