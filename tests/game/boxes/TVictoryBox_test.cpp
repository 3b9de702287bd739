// The panel that ends a round: its kind, the tally of the round's points,
// the statistics, and its button to the next round or the game's end.
#include "game/boxes/TVictoryBox.h"

#include <gtest/gtest.h>

#include "BoxesFixture.h"
#include "core/Input.h"
#include "core/TChannelArray.h"
#include "game/boards/TLetterBoxLarge.h"
#include "game/boards/TLetterBoxSmall.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/screens/TState.h"
#include "gfx/TParticleList.h"
#include "gui/TButton.h"
#include "profiles/QVProfile.h"
#include "startup/Particles.h"

namespace {

// Each test gets a fresh panel, installed as the round's victory box with the round already in its
// victory state, so the panel's Logic and Draw act on the fixture's round, score box and record.
class VictoryBoxTest : public BoxesTest {
 protected:
  void SetUp() override {
    BoxesTest::SetUp();
    box = std::make_shared<TVictoryBox>();
    round().victorybox = box;
    round().state = TGamePlay::stateVictoryBox;
  }
  TScoreBox& scores() { return *game->scorebox; }
  // The value drawn in a row of the statistics (by its label's start).
  std::string row(const std::string& label) const {
    // The label fixes the row's y, and the value is the text drawn at x 505 on that y; a value
    // drawn anywhere else fails the test and yields an empty string.
    const DrawnText name = textStartingWith(label);
    for (const DrawnText& t : texts)
      if (t.y == name.y && t.x == 505) return t.text;
    ADD_FAILURE() << "no value in the row of " << label;
    return "";
  }
  // Texts are cleared first so they hold only this Draw's output. The counting rows advance once
  // per Draw, so each call is one step of the count.
  void frame() {
    clearTexts();
    box->Draw();
  }
  void pressButton() {
    // The pointer goes 5 pixels inside the button's top-left corner. Logic runs while the button
    // is held, then the tick and the release complete the click.
    moveMouse(int(box->btnButton->x) + 5, int(box->btnButton->y) + 5);
    press();
    box->Logic();
    newTick();
    release();
  }
  std::shared_ptr<TVictoryBox> box;
};

TEST_F(VictoryBoxTest, TheKindDecidesTheButton) {
  struct Case {
    int round, total, gameOver;
    int state;
    const char* button;
    float y;
  } cases[] = {
      {3, 10, 0, TVictoryBox::stateRoundEnd, "NEXTPHRASE", 541},
      {5, 5, 0, TVictoryBox::stateGameEnd, "GUESSOK", 550},
      {1, 0, 1, TVictoryBox::stateGameOver, "GUESSOK", 550},
      {5, 5, 1, TVictoryBox::stateGameOver, "GUESSOK", 550},
  };
  // A round below the total gives the next-phrase button at y 541. Reaching the total, or the
  // game-over flag at any round, gives the OK button at y 550. The button is centred on x 400, and
  // each Init plays the stats sound, hence 4 plays.
  for (const Case& c : cases) {
    record().currentRound = c.round;
    record().totalRounds = c.total;
    TVictoryBox panel;
    panel.Init(c.gameOver);
    EXPECT_EQ(panel.state, c.state) << c.round << "/" << c.total;
    ASSERT_TRUE(panel.btnButton);
    EXPECT_EQ(panel.btnButton->name, c.button);
    EXPECT_FLOAT_EQ(panel.btnButton->x, float(400 - panel.btnButton->w / 2));
    EXPECT_FLOAT_EQ(panel.btnButton->y, c.y);
    EXPECT_EQ(panel.SumCounter, 0);
    EXPECT_TRUE(panel.printSoundChannel);
  }
  EXPECT_EQ(plays("statsscreen"), 4);
}

TEST_F(VictoryBoxTest, ASolvedPhraseCountsItsRowsOneAfterAnotherThenRunsTheScore) {
  record().triesLeft = 5;
  scores().score = 1000;
  scores().scoreadder = 800 + 1750 + 250;
  scores().roundScore = 800 + 1750 + 500;
  box->Init(0);
  const auto channel = box->printSoundChannel;
  ASSERT_TRUE(channel);

  // Row 1's target is 350 x 5 = 1750 and it rises by 1750 / 30 = 58 a frame, so 30 frames show
  // 1740 and the 31st clamps it to 1750.
  frame();
  EXPECT_EQ(row("5 tries at 350"), "58");  // (350 x 5) div 30 a step
  EXPECT_EQ(row("Solved bonus"), "0");
  EXPECT_EQ(row("Round points"), "0");
  for (int i = 2; i <= 30; ++i) frame();
  EXPECT_EQ(row("5 tries"), std::to_string(58 * 30));
  EXPECT_EQ(box->SumCounter, 0);
  frame();  // row 1 reaches 1750; row 2 starts in the same frame
  EXPECT_EQ(row("5 tries"), "1750");
  // Row 2 counts its 800 in thirtieths too: 800 / 30 = 26 in its first frame, and 30 frames in all
  // reach 800.
  EXPECT_EQ(row("Solved bonus"), "26");
  EXPECT_EQ(box->SumCounter, 1);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(row("Solved bonus"), "800");
  EXPECT_EQ(box->SumCounter, 2);
  // Row 3 counts the round points, 3050, in tenths, 305 a frame. It starts in the frame in which
  // row 2 finished, so 9 more frames reach 3050.
  EXPECT_EQ(row("Round points"), "305");
  for (int i = 0; i < 9; ++i) frame();
  EXPECT_EQ(row("Round points"), "3050");
  EXPECT_EQ(box->SumCounter, 3);
  frame();
  EXPECT_EQ(row("5 tries"), "1750");
  EXPECT_EQ(row("Solved bonus"), "800");
  EXPECT_EQ(row("Round points"), "3050");
  // Total shows the score without the round's points until Logic moves them.
  EXPECT_EQ(row("Total"), "1000");
  EXPECT_TRUE(drawsOfBank("triesgreat").empty());

  // Logic now runs the pending points into the score, then stops the sound.
  box->Logic();
  // Each Logic moves 5 points from scoreadder into the score, so the 2800 pending take 560 calls:
  // 1005 after the first call, 3800 after the last.
  EXPECT_EQ(scores().score, 1005);
  EXPECT_EQ(box->SumCounter, 3);
  for (int i = 0; i < 559; ++i) box->Logic();
  EXPECT_EQ(scores().score, 1000 + 2800);
  EXPECT_EQ(box->SumCounter, 5);
  // Once the points are in, the panel's sound channel is stopped and taken out of the pool, and
  // the pool stays at 16 channels.
  EXPECT_EQ(Game->Channels->Items.size(), 16u);
  EXPECT_TRUE(std::find(Game->Channels->Items.begin(), Game->Channels->Items.end(), channel) ==
              Game->Channels->Items.end())
      << "the stopped channel left the pool";
  // The phrase's victoryTicks counts the same 560 Logic calls.
  EXPECT_EQ(phrase().victoryTicks, 560);
  EXPECT_EQ(round().state, TGamePlay::stateVictoryBox);  // waits for its button
}

TEST_F(VictoryBoxTest, TriesGreatShowsAboveTwelveTries) {
  for (int tries : {12, 13}) {
    record().triesLeft = tries;
    clearDraws();
    box->Init(0);
    box->Draw();
    const auto shown = drawsOfBank("triesgreat");
    // The badge appears only above 12 tries left: 12 draws nothing, and 13 draws it once at (590,
    // 268).
    ASSERT_EQ(shown.size(), tries > 12 ? 1u : 0u) << tries;
    if (!shown.empty()) {
      EXPECT_FLOAT_EQ(shown[0].x, 590);
      EXPECT_FLOAT_EQ(shown[0].y, 268);
    }
  }
}

TEST_F(VictoryBoxTest, AMissedPhraseInAFixedGameGoesOnToTheNextRound) {
  NumRounds = 10;
  record().currentRound = 3;
  record().totalRounds = 10;
  record().triesLeft = 0;
  phraseWasWrong = 1;
  scores().score = 900;
  scores().roundScore = 600;
  round().ShowTriesLeftMessage = 1;
  box->Init(0);
  // A wrong phrase in round 3 of 10 still ends only the round, not the game.
  EXPECT_EQ(box->state, TVictoryBox::stateRoundEnd);
  frame();
  EXPECT_EQ(textStartingWith("Wrong Phrase").x, 400);
  EXPECT_EQ(textStartingWith("Wrong Phrase").y, 210);
  EXPECT_EQ(textStartingWith("Wrong Phrase").centre, 1);
  // With no tries and no bonus, rows 1 and 2 finish in the first frame, and row 3 already shows
  // 600 / 10 = 60.
  EXPECT_EQ(row("0 tries"), "0");
  EXPECT_EQ(row("Solved bonus"), "0");
  EXPECT_EQ(row("Round points"), "60");  // nothing to count above: straight to row 3
  EXPECT_EQ(box->SumCounter, 2);

  word().word = "tea";
  word().isValidWord = 1;
  auto oldEffects = round().effectBox;
  // The button starts round 4. Tries go back to 20, the board is shuffled, the word and phrase are
  // cleared, and a fresh effect box replaces the old one. The round's points are dropped while the
  // score stays 900.
  pressButton();
  EXPECT_EQ(record().currentRound, 4);
  EXPECT_EQ(record().triesLeft, 20);
  EXPECT_EQ(round().state, TGamePlay::stateNormal);
  EXPECT_EQ(round().ShowTriesLeftMessage, 1);  // off only after round 4
  EXPECT_EQ(board().shuffles, 1);
  EXPECT_EQ(word().clears, 1);
  EXPECT_EQ(word().isValidWord, 0);
  EXPECT_EQ(phrase().readFlags, std::vector<int>{0});
  EXPECT_EQ(phrase().clears, 1);
  EXPECT_EQ(phrase().state, TPhraseBox::stateBuild);
  ASSERT_TRUE(round().effectBox);
  EXPECT_NE(round().effectBox, oldEffects);
  EXPECT_EQ(round().effectBox->effects, nullptr);
  EXPECT_EQ(states->IncreaseMusicAgain, 1);
  EXPECT_EQ(scores().score, 900);
  EXPECT_EQ(scores().roundScore, 0);
  EXPECT_EQ(box->SumCounter, 0);
}

TEST_F(VictoryBoxTest, TheTriesLeftMessageIsSwitchedOffAfterTheFourthRound) {
  for (int finished : {3, 4, 5}) {
    record().currentRound = finished;
    record().totalRounds = 10;
    round().ShowTriesLeftMessage = 1;
    box->Init(0);
    // Enter (key 13) acts as the button. The message turns off once the finished round is above 3.
    keyDown(13);
    box->Logic();
    EXPECT_EQ(round().ShowTriesLeftMessage, finished > 3 ? 0 : 1) << finished;
  }
}

TEST_F(VictoryBoxTest, AMissedPhraseInAnOpenGameEndsTheGame) {
  NumRounds = 0;
  record().totalRounds = 0;
  record().triesLeft = 0;
  // With the flag set, the panel is the game-over kind, and its button ends the game instead of
  // starting round 2.
  box->Init(1);
  EXPECT_EQ(box->state, TVictoryBox::stateGameOver);
  frame();
  textStartingWith("Game Over");
  pressButton();
  // The game's end gives the round its game-over state, marks the screen state finished, makes an
  // empty victory particle list, plays applause once and sets a 600 game-over timer.
  EXPECT_EQ(round().state, TGamePlay::stateGameOver);
  EXPECT_EQ(states->stateFinished, 1);
  ASSERT_TRUE(VictoryParticles);
  EXPECT_TRUE(VictoryParticles->IsEmpty());
  EXPECT_EQ(plays("applause"), 1);
  EXPECT_FLOAT_EQ(round().gameOverTimer, 600.0f);
  EXPECT_EQ(record().currentRound, 1);  // no next round
  EXPECT_EQ(board().shuffles, 0);
}

TEST_F(VictoryBoxTest, TheLastRoundOfAFixedGameCompletesIt) {
  record().currentRound = 5;
  record().totalRounds = 5;
  box->Init(0);
  frame();
  // Round 5 of 5 ends the game by the same path as a lost game, applause included.
  textStartingWith("All Rounds Completed");
  keyDown(13);
  box->Logic();
  EXPECT_EQ(round().state, TGamePlay::stateGameOver);
  EXPECT_EQ(plays("applause"), 1);
}

TEST_F(VictoryBoxTest, EnterWhileRowOneCountsBanksEverythingAtOnce) {
  record().currentRound = 2;
  record().totalRounds = 10;
  record().triesLeft = 5;
  scores().score = 100;
  scores().scoreadder = 2550;
  scores().roundScore = 2550;
  box->Init(0);
  const auto channel = box->printSoundChannel;
  frame();
  keyDown(13);
  box->Logic();
  // Enter before the rows finish banks all pending points at once, 100 + 2550 = 2650, zeroes
  // scoreadder and roundScore, stops the sound and still starts the next round.
  EXPECT_EQ(scores().score, 2650);
  EXPECT_EQ(scores().scoreadder, 0);
  EXPECT_EQ(scores().roundScore, 0);
  EXPECT_EQ(record().currentRound, 3);
  EXPECT_TRUE(std::find(Game->Channels->Items.begin(), Game->Channels->Items.end(), channel) ==
              Game->Channels->Items.end())
      << "the sound was stopped";
}

TEST_F(VictoryBoxTest, AlternatingBoardsGoSmallThenLarge) {
  round().isModeMixed = 2;  // a new mixed game's first round is on the large board
  record().totalRounds = 0;
  box->Init(0);
  keyDown(13);
  box->Logic();
  // Mixed mode alternates the boards. Value 2 gives a small board next and becomes 3; value 3
  // gives a large board and becomes 4.
  EXPECT_TRUE(std::dynamic_pointer_cast<TLetterBoxSmall>(round().letterbox));
  EXPECT_EQ(round().currentMode, TGamePlay::modeSmall);
  EXPECT_EQ(round().isModeMixed, 3);
  auto next = std::make_shared<TVictoryBox>();
  next->Init(0);
  keyDown(13);
  next->Logic();
  EXPECT_TRUE(std::dynamic_pointer_cast<TLetterBoxLarge>(round().letterbox));
  EXPECT_EQ(round().currentMode, TGamePlay::modeLarge);
  EXPECT_EQ(round().isModeMixed, 4);

  round().isModeMixed = 0;  // one board size: the board stays and is dealt anew
  round().letterbox = std::make_shared<StubBoard>();
  auto same = std::make_shared<TVictoryBox>();
  same->Init(0);
  keyDown(13);
  same->Logic();
  // The stub board is kept, so only its shuffle count shows the new deal.
  EXPECT_EQ(board().shuffles, 1);
}

TEST_F(VictoryBoxTest, TheStatisticsRows) {
  record().triesLeft = 3;
  record().numPhrasesSolved = 2;
  record().numPhrasesFailed = 1;
  record().numWords = 17;
  record().longestWord = "quartz";
  record().bestWord = "jazz";
  record().averageWordLength = 4.256f;
  box->Init(0);
  frame();
  struct Row {
    const char* label;
    const char* value;
    double y;
  } rows[] = {
      {"3 tries at 350", nullptr, 260}, {"Solved bonus", nullptr, 285},
      {"Round points", nullptr, 310},   {"Total", "0", 335},
      {"Phrases solved", "2", 372},     {"Words made", "17", 397},
      {"Percent", "66 %", 422},         {"Longest", "quartz", 447},
      {"Best", "jazz", 472},            {"Average", "4.26", 497},
  };
  // Labels sit at x 230 in the 20-point font with a shadow, 25 apart. The score rows run from 260
  // to 335 and the statistics from 372. Percent is solved / (solved + failed), truncated, so 2 of
  // 3 gives 66; Average shows two decimals, so 4.256 shows as 4.26.
  for (const Row& r : rows) {
    const DrawnText label = textStartingWith(r.label);
    EXPECT_EQ(label.x, 230) << r.label;
    EXPECT_EQ(label.y, r.y) << r.label;
    EXPECT_EQ(label.shadow, 1) << r.label;
    EXPECT_EQ(label.font, BitMapFont20.get()) << r.label;
    if (r.value) {
      EXPECT_EQ(row(r.label), r.value) << r.label;
    }
  }
  textStartingWith("Level Clear");

  record().numPhrasesSolved = 57;  // truncated exactly: 57, not 56.99...
  record().numPhrasesFailed = 43;
  frame();
  EXPECT_EQ(row("Percent"), "57 %");
  // With no phrases played at all, the percent shows 0 and the average 0.00.
  record().numPhrasesSolved = record().numPhrasesFailed = 0;
  record().averageWordLength = 0;
  frame();
  EXPECT_EQ(row("Percent"), "0 %");
  EXPECT_EQ(row("Average"), "0.00");
}

TEST_F(VictoryBoxTest, ARoundOfFewerThanTenPointsStillFinishesItsCount) {
  record().triesLeft = 0;
  scores().roundScore = 5;
  box->Init(0);
  // A tenth of 5 is 0 in integers, so the row still moves a point a frame. It finishes in 5 frames
  // with SumCounter at 3.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(row("Round points"), "4");  // a point a frame
  frame();
  EXPECT_EQ(row("Round points"), "5");
  EXPECT_EQ(box->SumCounter, 3);
}

TEST_F(VictoryBoxTest, DrawsThePanelThePhraseAndTheQuote) {
  box->Init(0);
  box->Draw();
  // The panel picture is drawn once at (400, 392), along with the phrase and its quote.
  const auto panel = drawsOfGameplay("victorybox");
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_FLOAT_EQ(panel[0].x, 400);
  EXPECT_FLOAT_EQ(panel[0].y, 392);
  EXPECT_EQ(phrase().quotesDrawn, 1);
  EXPECT_EQ(phrase().phrasesDrawn, 1);

  currentProfile->savedata = nullptr;  // no record: no title, no statistics
  clearTexts();
  box->Draw();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(phrase().phrasesDrawn, 2);
}

TEST_F(VictoryBoxTest, WithoutAFreeChannelThePanelPlaysNoSound) {
  // With every fake channel busy, Init gets no channel and plays nothing, and the stop in Logic
  // has nothing to release.
  for (const auto& fake : fakes) fake->isPlaying = true;
  box->Init(0);
  EXPECT_EQ(box->printSoundChannel, nullptr);
  EXPECT_EQ(plays("statsscreen"), 0);
  keyDown(13);
  box->Logic();  // stopping no channel does nothing
  EXPECT_EQ(Game->Channels->Items.size(), 16u);
}

}  // namespace
