// The round controller: a new or continued game, the tick's guards and
// keys, the tries spent and refused by the shuffle and hint buttons, and the
// cross-fades of re-dealt cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoundFixture.h"
#include "core/Input.h"
#include "game/boxes/TTutorial.h"
#include "game/round/RunningGameLink.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameMenu.h"
#include "game/screens/TState.h"
#include "gfx/TSineCounter.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"

namespace {

// The fixture adds nothing to RoundTest.
class GamePlayTest : public RoundTest {};

// mixedAfter is the isModeMixed that Init is expected to leave.
struct NewGameCase {
  int mode;
  int mixed;
  bool small;
  int mixedAfter;
};

TEST_F(GamePlayTest, ANewGameDealsABoardOfItsModeAndFreshStatistics) {
  WriteButtons();
  // A large board, a small board, and a mixed game whose isModeMixed of 1 is expected to become 2
  // after Init.
  const NewGameCase cases[] = {{TGamePlay::modeLarge, 0, false, 0},
                               {TGamePlay::modeSmall, 0, true, 0},
                               {TGamePlay::modeLarge, 1, false, 2}};
  for (const NewGameCase& c : cases) {
    gameplay = std::make_shared<TGamePlay>();
    gameplay->currentMode = c.mode;
    gameplay->isModeMixed = c.mixed;
    NumRounds = 5;
    // The old record is kept to show that Init replaces it with a new one that copies only
    // previousPhrases: no words, NumRounds as total rounds, round 1 and 20 tries.
    const std::shared_ptr<TSaveData> old = currentProfile->savedata;
    old->numWords = 12;
    old->triesLeft = 3;
    Played() = {"old one"};
    gameplay->Init();
    ASSERT_NE(gameplay->letterbox, nullptr);
    EXPECT_EQ(dynamic_cast<TLetterBoxSmall*>(gameplay->letterbox.get()) != nullptr, c.small);
    EXPECT_EQ(dynamic_cast<TLetterBoxLarge*>(gameplay->letterbox.get()) != nullptr, !c.small);
    EXPECT_EQ(gameplay->isModeMixed, c.mixedAfter);
    const TSaveData& data = *currentProfile->savedata;
    EXPECT_NE(&data, old.get());
    EXPECT_EQ(data.previousPhrases, old->previousPhrases) << "the played list carries over";
    EXPECT_EQ(data.numWords, 0);
    EXPECT_EQ(data.totalRounds, 5);
    EXPECT_EQ(data.currentRound, 1);
    EXPECT_EQ(data.triesLeft, 20);
    EXPECT_FALSE(gameplay->phrasebox->phrase.empty());
    // The phrase drawn for the new game is added to the end of the played list.
    EXPECT_EQ(Played().back(), gameplay->phrasebox->phrase);
    EXPECT_EQ(states->disableButtons, 1) << "until the board's fly-in ends";
    EXPECT_NE(gameplay->effectBox, nullptr);
    EXPECT_EQ(gameplay->enableGameLogic, 1);
    for (const auto& t : {gameplay->Tutorial0, gameplay->Tutorial4, gameplay->Tutorial5}) {
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->isActive, 0);
    }
  }
  // The buttons, 40 x 20 pictures: submit and guess centred on their points.
  EXPECT_EQ(gameplay->btnShuffle->x, 724);
  EXPECT_EQ(gameplay->btnShuffle->y, 63);
  EXPECT_EQ(gameplay->btnGetHint->x, 724);
  EXPECT_EQ(gameplay->btnGetHint->y, 35);
  EXPECT_EQ(gameplay->currentword->btnSubmit->x, 514 - 20);
  EXPECT_EQ(gameplay->currentword->btnSubmit->y, 136 - 10);
  EXPECT_EQ(gameplay->phrasebox->btnGuess->x, 400 - 20);
  EXPECT_EQ(gameplay->phrasebox->btnGuess->y, 75 - 10);
}

TEST_F(GamePlayTest, AContinuedGameTakesTheSavedBoardAndPhrase) {
  WriteButtons();
  // StartNewGame 0 makes Init load a saved game; the load restores mode 1, a mixed count of 3, the
  // phrase, 7 tries and round 4, and returns 1 for success.
  StartNewGame = 0;
  currentProfile->LoadFunction = [] {
    TSavedGame saved;
    saved.currentMode = 1;
    saved.isModeMixed = 3;
    saved.phrase = "old town";
    saved.phrasecategory = "Places";
    saved.score = 900;
    RestoreRunningGame(saved);
    currentProfile->savedata->triesLeft = 7;
    currentProfile->savedata->currentRound = 4;
    return 1;
  };
  gameplay->isModeMixed = 1;
  gameplay->Init();
  EXPECT_NE(dynamic_cast<TLetterBoxSmall*>(gameplay->letterbox.get()), nullptr);
  EXPECT_EQ(gameplay->currentMode, TGamePlay::modeSmall);
  EXPECT_EQ(gameplay->isModeMixed, 3) << "a continued mixed game keeps its count";
  EXPECT_EQ(gameplay->phrasebox->phrase, "old town");
  EXPECT_EQ(Tries(), 7);
  EXPECT_EQ(currentProfile->savedata->currentRound, 4);
  // An empty played list shows that no new phrase was drawn.
  EXPECT_TRUE(Played().empty()) << "no new phrase was drawn";
}

TEST_F(GamePlayTest, AContinuedGameThatCannotBeReadStartsANewOne) {
  WriteButtons();
  StartNewGame = 0;
  // A load returning 0 makes Init start a new game instead: a board, 20 tries and a freshly drawn
  // phrase.
  currentProfile->LoadFunction = [] { return 0; };  // the file was gone or damaged
  Tries() = 3;
  gameplay->Init();
  ASSERT_NE(gameplay->letterbox, nullptr);
  EXPECT_EQ(Tries(), 20);
  EXPECT_FALSE(gameplay->phrasebox->phrase.empty());
}

TEST_F(GamePlayTest, NothingMovesWhileTheMenuOrTheQuitQuestionIsUp) {
  UseSpies();
  // While the menu is active, 5 ticks leave the message counter at 300 and the fade at 0.5, and
  // the Escape press stays unread; the first tick after it closes counts the message down to 299.
  gameGUI->gameMenu = std::make_shared<TGameMenu>();
  gameplay->state = TGamePlay::stateVictoryMessage;
  gameplay->victoryMessageCounter = 300.0f;
  gameplay->victoryMessageStage = 1;
  ScreenFadeCounter = 0.5f;
  gameGUI->gameMenu->Active = 1;
  InputKeyDown(platform::KEY_ESCAPE);
  Ticks(5);
  EXPECT_EQ(gameplay->victoryMessageCounter, 300.0f);
  EXPECT_EQ(ScreenFadeCounter, 0.5f);
  EXPECT_EQ(KeyHit(platform::KEY_ESCAPE), 1) << "Escape was left for the menu";
  gameGUI->gameMenu->Active = 0;
  Ticks(1);
  EXPECT_EQ(gameplay->victoryMessageCounter, 299.0f);
  // Clears the Escape press left for the menu so it cannot reach a later test.
  FlushKeys();
}

TEST_F(GamePlayTest, EscapeAndEnterByState) {
  struct KeyCase {
    int state;
    int quitAsked;  // after Escape
    int stateAfterEsc;
  };
  // Escape asks to quit only in normal play and the tutorial; in guessing it goes back to normal
  // play without asking, and the other states ignore it.
  const KeyCase cases[] = {
      {TGamePlay::stateNormal, 1, TGamePlay::stateNormal},
      {TGamePlay::stateTutorial, 1, TGamePlay::stateTutorial},
      {TGamePlay::stateGuessing, 0, TGamePlay::stateNormal},
      {TGamePlay::stateVictory, 0, TGamePlay::stateVictory},
      {TGamePlay::stateVictoryBox, 0, TGamePlay::stateVictoryBox},
      {TGamePlay::stateGameOver, 0, TGamePlay::stateGameOver},
      {TGamePlay::stateVictoryMessage, 0, TGamePlay::stateVictoryMessage},
  };
  UseSpies();
  for (const KeyCase& c : cases) {
    gameGUI->ShowQuitInput = 0;
    gameplay->state = c.state;
    gameplay->EscapePressed();
    EXPECT_EQ(gameGUI->ShowQuitInput, c.quitAsked) << c.state;
    EXPECT_EQ(gameplay->state, c.stateAfterEsc) << c.state;
    gameplay->state = c.state;
    // Enter is pressed in every state, yet only the guessing state submits, so there is one submit
    // in all.
    gameplay->EnterPressed();
  }
  EXPECT_EQ(guess->submits, 1) << "Enter submits only a guess";
}

TEST_F(GamePlayTest, SavingIsLeftToTheVictoryFromItsMessageOn) {
  // Saving is allowed by state number 0 to 6, and IsFinished is expected to stay 0 in each.
  const int allowed[] = {1, 1, 0, 1, 0, 0, 0};  // by state 0..6
  for (int state = 0; state <= 6; ++state) {
    gameplay->state = state;
    EXPECT_EQ(gameplay->AllowSave(), allowed[state]) << state;
    EXPECT_EQ(gameplay->IsFinished(), 0);
  }
}

struct ShuffleCase {
  int tries;
  bool accepted;
};

TEST_F(GamePlayTest, AShuffleCostsATryAndIsRefusedAtTheLast) {
  // A shuffle is accepted only while more than one try is left: 20 becomes 19 and 2 becomes 1,
  // while 1, 0 and -1 are refused.
  const ShuffleCase cases[] = {{20, true}, {2, true}, {1, false}, {0, false}, {-1, false}};
  for (const ShuffleCase& c : cases) {
    SCOPED_TRACE(c.tries);
    UseSpies();
    gameplay->GreenArrowCounter = nullptr;
    gameplay->playerClickedShuffleButton = 0;
    gameplay->currentword->word = "ca";
    Tries() = c.tries;
    shuffleButton->clickNext = 1;
    Ticks(1);
    // An accepted shuffle shuffles the board once, deselects all, clears the word and sets the
    // click flag; a refusal changes none of these and starts the arrows.
    EXPECT_EQ(board->calls.shuffle, c.accepted ? 1 : 0);
    EXPECT_EQ(Tries(), c.accepted ? c.tries - 1 : c.tries);
    EXPECT_EQ(board->calls.deselectAll, c.accepted ? 1 : 0);
    EXPECT_EQ(gameplay->currentword->word, c.accepted ? "" : "ca");
    EXPECT_EQ(gameplay->playerClickedShuffleButton, c.accepted ? 1 : 0);
    EXPECT_EQ(gameplay->GreenArrowCounter != nullptr, !c.accepted);
  }
}

TEST_F(GamePlayTest, TheButtonsAnswerOnlyInPlay) {
  struct ButtonCase {
    int state;
    int disabled;
    int enableGameLogic;
    bool managed;
  };
  const ButtonCase cases[] = {
      {TGamePlay::stateNormal, 0, 1, true},         {TGamePlay::stateNormal, 1, 1, false},
      {TGamePlay::stateTutorial, 0, 0, true},       {TGamePlay::stateGuessing, 0, 1, false},
      {TGamePlay::stateVictoryBox, 0, 1, false},    {TGamePlay::stateGameOver, 0, 1, false},
      {TGamePlay::stateVictoryMessage, 0, 1, true},
  };
  for (const ButtonCase& c : cases) {
    UseSpies();
    gameplay->state = c.state;
    gameplay->enableGameLogic = c.enableGameLogic;
    gameplay->gameOverTimer = 1000.0f;
    states->disableButtons = c.disabled;
    Ticks(1);
    EXPECT_EQ(shuffleButton->manages, c.managed ? 1 : 0) << c.state;
    EXPECT_EQ(hintButton->manages, c.managed ? 1 : 0) << c.state;
  }
}

struct HintCase {
  const char* what;
  std::string phrase;
  std::string unused;  // letters not used yet; "*" for all
  int tries;
  int triesAfter;
  std::vector<int> tiles;  // hint flights' phrase positions
};

TEST_F(GamePlayTest, AHintCostsTwoPlusEachTileAndIsRefusedWhenNoneIsAffordable) {
  // A hint costs 2 plus one try per tile of its letter and must leave at least one try: "oqo" with
  // 4 tries gives one tile for 3 and leaves 1; five q tiles cost 7, refused at 7 tries and leaving
  // 1 at 8; with 3 tries even a single tile, costing 3, is refused.
  const HintCase cases[] = {
      {"three tries are too few", "big cat", "*", 3, 3, {}},
      {"a letter once leaves one try", "oqo", "q", 4, 1, {1}},
      {"five times needs eight tries", "qqaqqaq", "q", 7, 7, {}},
      {"five times with eight tries", "qqaqqaq", "q", 8, 1, {0, 1, 3, 4, 6}},
      {"every letter used ends at once", "big cat", "", 20, 20, {}},
      {"no unused letter in the phrase", "big cat", "xyz", 20, 20, {}},
  };
  for (const HintCase& c : cases) {
    // Five seeds vary the random pick, and each case has a single outcome whichever letter is
    // drawn.
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      platform::seedRnd(seed);
      UseSpies();
      gameplay->GreenArrowCounter = nullptr;
      gameplay->phrasebox->phrase = c.phrase;
      // "*" leaves every letter unused; otherwise every letter is marked used and then the listed
      // ones are cleared.
      gameplay->phrasebox->usedLetters.fill(c.unused == "*" ? 0 : 1);
      for (char l : c.unused)
        if (l != '*') gameplay->phrasebox->usedLetters[size_t(l - 'a')] = 0;
      Tries() = c.tries;
      gameplay->DoGetHint();
      EXPECT_EQ(Tries(), c.triesAfter);
      ASSERT_EQ(effects->hints.size(), c.tiles.size());
      const int length = int(c.phrase.size());
      for (size_t k = 0; k < c.tiles.size(); ++k) {
        // A tile's flight starts over its phrase position: for "oqo" with the tile at 1, 400 -
        // 51/2 (that is, 25) + 17 + 8 = 400, at y 50 and with n the letter's offset from 'a'.
        EXPECT_EQ(effects->hints[k].x, 400 - (length * 17) / 2 + 17 * c.tiles[k] + 8);
        EXPECT_EQ(effects->hints[k].y, 50);
        EXPECT_EQ(effects->hints[k].n, 'q' - 'a');
      }
      // The arrows start only when the hint is refused and no tile is sent.
      EXPECT_EQ(gameplay->GreenArrowCounter == nullptr, !c.tiles.empty());
    }
  }
}

TEST_F(GamePlayTest, AHintFindsAnAffordableLetterAmongTheUnused) {
  // Only the letters of the phrase that are not used yet can be given; the
  // hint never hands out a used one.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    platform::seedRnd(seed);
    UseSpies();
    gameplay->phrasebox->phrase = "big cat";
    // With b and i used, each of g, c, a and t appears once in "big cat", so over 30 seeds every
    // hint sends one of those letters and costs 3 tries, bringing 20 down to 17.
    gameplay->phrasebox->usedLetters.fill(0);
    gameplay->phrasebox->usedLetters[size_t('b' - 'a')] = 1;
    gameplay->phrasebox->usedLetters[size_t('i' - 'a')] = 1;
    Tries() = 20;
    gameplay->DoGetHint();
    ASSERT_EQ(effects->hints.size(), 1u) << seed;
    const char given = char('a' + effects->hints[0].n);
    EXPECT_NE(std::string("gcat").find(given), std::string::npos) << given;
    EXPECT_EQ(Tries(), 17);
  }
}

TEST_F(GamePlayTest, AHintWaitsForTheRunningHintOrReveal) {
  struct FlightCase {
    int type, done;
    bool blocks;
  };
  // An unfinished effect of type 4 or 2 holds the hint back, while a finished one or one of type 1
  // or 3 does not; holding back does not count as a refusal, so no arrows start.
  for (const FlightCase& c :
       {FlightCase{4, 0, true}, FlightCase{2, 0, true}, FlightCase{4, 1, false},
        FlightCase{1, 0, false}, FlightCase{3, 0, false}}) {
    UseSpies();
    gameplay->GreenArrowCounter = nullptr;
    gameplay->phrasebox->phrase = "big cat";
    Tries() = 20;
    effects->effects = std::make_shared<TObjectList<TEffect>>();
    auto flight = std::make_shared<TEffect>();
    flight->effecttype = c.type;
    flight->done = c.done;
    effects->effects->AddLast(flight);
    gameplay->DoGetHint();
    EXPECT_EQ(effects->hints.empty(), c.blocks) << c.type << "/" << c.done;
    EXPECT_EQ(gameplay->GreenArrowCounter, nullptr) << "a wait shows no arrows";
  }
}

TEST_F(GamePlayTest, RefusalsRestartTheArrowsWhichPulseTwiceAndGo) {
  UseSpies();
  // A refusal starts the arrow counter at 0, and after 100 ticks it reads about 80.
  gameplay->NoMoreTriesLeft();
  Ticks(100);
  EXPECT_NEAR(gameplay->GreenArrowCounter->Counter, 80.0f, 1e-3f);
  // A second refusal puts the counter back to 0, and in the guessing state it does not advance.
  gameplay->NoMoreTriesLeft();
  EXPECT_FLOAT_EQ(gameplay->GreenArrowCounter->Counter, 0.0f);
  gameplay->state = TGamePlay::stateGuessing;
  Ticks(10);
  EXPECT_FLOAT_EQ(gameplay->GreenArrowCounter->Counter, 0.0f) << "stands still while guessing";
}

TEST_F(GamePlayTest, CrossFadesCountDownAndRecordsOffTheBoardAreDropped) {
  UseSpies();
  // The dealt board's cells run from 0 to 6, so (7, 0), (0, 7) and (-1, 3) lie outside it and
  // their records are dropped.
  board->Deal();
  struct Fade {
    int x, y;
    float counter;
  };
  // Each tick takes 1 from every counter: (1, 1) goes from 2 to 1 and (2, 3) from 50 to 49, while
  // (6, 6) at 0.5 ends, clears its cell's isFading and is removed, so two records remain.
  for (const Fade& f : {Fade{1, 1, 2.0f}, Fade{6, 6, 0.5f}, Fade{7, 0, 50.0f}, Fade{0, 7, 50.0f},
                        Fade{-1, 3, 50.0f}, Fade{2, 3, 50.0f}}) {
    auto fade = std::make_shared<TFadeLetter>();
    fade->x = f.x;
    fade->y = f.y;
    fade->fadecounter = f.counter;
    gameplay->lettersToFade.AddLast(fade);
  }
  board->letters(6, 6)->isFading = 1;
  gameplay->DoLetterFading();
  EXPECT_EQ(gameplay->lettersToFade.Count(), 2);
  EXPECT_FLOAT_EQ(board->letters(1, 1)->fadeCounter, 1.0f);
  EXPECT_FLOAT_EQ(board->letters(2, 3)->fadeCounter, 49.0f);
  EXPECT_EQ(board->letters(6, 6)->isFading, 0) << "ended";
  // The next round's small board has no cell (2, 5) or (6, 6).
  auto small = std::make_shared<TLetterBoxSmall>();
  small->letters.Create(4, 4);
  small->letters.ForEach([](int, int, TLetterPtr& cell) { cell = std::make_shared<TLetter>(); });
  gameplay->letterbox = small;
  auto stale = std::make_shared<TFadeLetter>();
  stale->x = 2;
  stale->y = 5;
  stale->fadecounter = 100.0f;
  gameplay->lettersToFade.AddLast(stale);
  gameplay->DoLetterFading();
  EXPECT_EQ(gameplay->lettersToFade.Count(), 2) << "(1, 1) and (2, 3) remain";
  // With no board at all, every record is dropped.
  gameplay->letterbox = nullptr;
  gameplay->DoLetterFading();
  EXPECT_TRUE(gameplay->lettersToFade.IsEmpty()) << "no board, no cells";
}

}  // namespace
