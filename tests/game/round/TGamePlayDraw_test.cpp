// The round's frame: what is drawn in each state, the spinning messages and
// the green arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RoundFixture.h"
#include "game/round/TCurrentWord.h"
#include "gfx/TImageBank.h"
#include "gfx/TSineCounter.h"
#include "gfx/GameArt.h"

namespace {

// Stands in for the word under construction so a test can count how often the round's Draw reaches
// it; each call adds one to draws and returns 0.
class CountingWord : public TCurrentWord {
 public:
  int draws = 0;
  int Draw() override { return ++draws, 0; }
};

class RoundDrawTest : public RoundTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RoundTest::SetUp());
    UseSpies();
    // Swapping in the counting word makes every later Draw of the controller land on this object,
    // so word->draws counts exactly the word's draws.
    word = std::make_shared<CountingWord>();
    gameplay->currentword = word;
  }
  // The draws of a bank picture.
  std::vector<platform::DrawCall> DrawsOf(const std::shared_ptr<TImageBank>& bank,
                                          const char* name) const {
    // Matches the bank's picture by pointer against the recorded draw calls and keeps, in their
    // recorded order, only image calls of that picture, so draws of other pictures or other kinds
    // of call are left out.
    const platform::Image* image = bank->Find(name)->image.get();
    std::vector<platform::DrawCall> out;
    for (const platform::DrawCall& call : draws())
      if (call.kind == platform::DrawCall::Kind::Image && call.image == image) out.push_back(call);
    return out;
  }
  std::shared_ptr<CountingWord> word;
};

TEST_F(RoundDrawTest, WhatEachStateDraws) {
  struct DrawCase {
    int state;
    int faded;
    bool board, word, guessBox;
  };
  // Each case gives a state, whether the screen is faded, and whether the board, the word and the
  // guess box are each drawn once; the victory panel hides the board and the word, while the
  // game's end still draws the word.
  const DrawCase cases[] = {
      {TGamePlay::stateNormal, 0, true, true, false},
      {TGamePlay::stateGuessing, 0, true, true, true},
      {TGamePlay::stateVictoryBox, 1, false, false, false},
      {TGamePlay::stateGameOver, 1, false, true, false},
  };
  // The spies are shared by every case, so their counters and the recorded draws are reset before
  // each Draw.
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.state);
    board->calls.draw = 0;
    word->draws = 0;
    guess->draws = 0;
    gameplay->state = c.state;
    DrawScreenFaded = c.faded;
    // Faded states use 0.25 rather than 1.0, so a top box or a shuffle button that ignored the
    // fade would show up as a wrong alpha.
    ScreenFadeCounter = c.faded ? 0.25f : 1.0f;
    clearDraws();
    gameplay->Draw();
    EXPECT_EQ(board->calls.draw, c.board ? 1 : 0);
    EXPECT_EQ(word->draws, c.word ? 1 : 0);
    EXPECT_EQ(guess->draws, c.guessBox ? 1 : 0);
    const auto top = DrawsOf(imagesGameplay, "topbox");
    ASSERT_EQ(top.size(), 1u);
    EXPECT_FLOAT_EQ(top[0].alpha, ScreenFadeCounter);
    EXPECT_FLOAT_EQ(shuffleButton->Alpha, ScreenFadeCounter) << "the buttons fade too";
  }
}

TEST_F(RoundDrawTest, TheVictoryMessageGrowsWhileItTurns) {
  gameplay->state = TGamePlay::stateVictoryMessage;
  gameplay->victoryMessageStage = 1;
  // 210 is half of the 420-tick first stage; at that point the message is expected at half scale,
  // turned 180 degrees and centred at (400, 300).
  gameplay->victoryMessageCounter = 210.0f;
  gameplay->Draw();
  auto calls = DrawsOf(imagesGameplay, "victorymessage");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].scaleX, 0.5f);
  EXPECT_FLOAT_EQ(calls[0].rotation, 180.0f);
  EXPECT_FLOAT_EQ(calls[0].x, 400.0f);
  EXPECT_FLOAT_EQ(calls[0].y, 300.0f);
  clearDraws();
  gameplay->victoryMessageStage = 3;
  // In the third stage the counter sets the alpha: 40 is expected to give 0.4, with the message
  // already at full scale.
  gameplay->victoryMessageCounter = 40.0f;
  gameplay->Draw();
  calls = DrawsOf(imagesGameplay, "victorymessage");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].alpha, 0.4f);
  EXPECT_FLOAT_EQ(calls[0].scaleX, 1.0f);
}

TEST_F(RoundDrawTest, TheGreenArrowsPulseAndGo) {
  gameplay->state = TGamePlay::stateGuessing;
  // A refusal starts the arrow counter; with the counter at 150 each arrow is drawn once at alpha
  // 0.5, the right one at x 321 and the left one at x 477.
  gameplay->NoMoreTriesLeft();
  gameplay->GreenArrowCounter->SetCounter(150.0f);
  gameplay->Draw();
  auto right = DrawsOf(images, "arrowrightgreen");
  auto left = DrawsOf(images, "arrowleftgreen");
  ASSERT_EQ(right.size(), 1u);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NEAR(right[0].alpha, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(right[0].x, 321.0f);
  EXPECT_FLOAT_EQ(left[0].x, 477.0f);
  EXPECT_NE(gameplay->GreenArrowCounter, nullptr);
  // At 341 the arrows are still drawn on this frame, and the counter is released during that same
  // Draw, so it reads null afterward.
  gameplay->GreenArrowCounter->SetCounter(341.0f);
  clearDraws();
  gameplay->Draw();
  EXPECT_EQ(DrawsOf(images, "arrowrightgreen").size(), 1u) << "drawn once more";
  EXPECT_EQ(gameplay->GreenArrowCounter, nullptr);
}

TEST_F(RoundDrawTest, AGoodMatchShowsOverThePlay) {
  // The good-match message is drawn in the normal state as well: with a counter of 100 in stage 2
  // it appears at full scale and full alpha.
  gameplay->goodMatchCounter = 100.0f;
  gameplay->goodMatchMessageStage = 2;
  gameplay->Draw();
  const auto calls = DrawsOf(imagesGameplay, "goodmatch");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].scaleX, 1.0f);
  EXPECT_FLOAT_EQ(calls[0].alpha, 1.0f);
}

}  // namespace
