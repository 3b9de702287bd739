// Word and phrase scoring, the player's word statistics, the score running
// up and the score box's lines.
#include "game/boxes/TScoreBox.h"

#include <gtest/gtest.h>

#include "BoxesFixture.h"
#include "game/boxes/TGlow.h"

namespace {

class ScoreBoxTest : public BoxesTest {
 protected:
  // Each test gets a new box, separate from the game's own.
  TScoreBox box;
};

struct WordCase {
  const char* word;
  int points;
};

TEST_F(ScoreBoxTest, WordScores) {
  // The totals fit 130 for three characters plus 120 for each further one, plus 120 or 240 for
  // each occurrence of certain letters. For example, box is 130 + 240 for the x, and fox adds
  // another 120 for the f.
  const WordCase cases[] = {
      {"", 0},         {"a", 0},        {"zq", 0},  // fewer than 3 characters, whatever the letters
      {"cat", 130},    {"cart", 250},   {"carts", 370}, {"carter", 490},
      {"box", 370},    {"fox", 490},   {"quiz", 730},   // q 2, z 2; the u after q counts in the length only
      {"yyy", 490},    // every occurrence counts
      {"jazz", 970},   {"hawk", 610},
  };
  // Streaming the word names the failing case.
  for (const WordCase& c : cases) EXPECT_EQ(box.GetWordScore(c.word), c.points) << c.word;
}

TEST_F(ScoreBoxTest, SubmittedWordsKeepTheStatistics) {
  box.SubmitWord("cat");
  EXPECT_EQ(record().bestWord, "cat");
  EXPECT_EQ(record().longestWord, "cat");
  EXPECT_EQ(record().numWords, 1);
  EXPECT_FLOAT_EQ(record().averageWordLength, 3.0f);
  EXPECT_EQ(box.scoreadder, 130);
  EXPECT_EQ(box.roundScore, 130);
  EXPECT_EQ(box.score, 0);  // shown only as Logic runs it up

  box.SubmitWord("dog");     // a tie keeps the older best and longest word
  box.SubmitWord("box");     // 370 beats 130
  box.SubmitWord("carts");   // 370 ties box; 5 letters is the new longest
  box.SubmitWord("tacos");   // ties on both
  EXPECT_EQ(record().bestWord, "box");
  EXPECT_EQ(record().longestWord, "carts");
  EXPECT_EQ(record().numWords, 5);
  // The average word length is kept over all five words: 19 / 5 = 3.8.
  EXPECT_FLOAT_EQ(record().averageWordLength, (3 + 3 + 3 + 5 + 5) / 5.0f);
  EXPECT_EQ(box.roundScore, 130 + 130 + 370 + 370 + 370);
}

TEST_F(ScoreBoxTest, AStrongWordOrThreeHitsStartTheGoodMatchMessage) {
  struct Case {
    const char* word;
    int hits;
    bool message;
  } cases[] = {
      {"carts", 0, false},   // 370 is not over 400
      {"carter", 0, true},   // 490
      {"forts", 0, true},    // 5 letters with one rare letter: 490
      {"cat", 2, false},
      {"cat", 3, true},
  };
  for (const Case& c : cases) {
    // The counter is cleared before each case so that no case carries over into the next.
    round().goodMatchCounter = 0;
    phrase().countHits = c.hits;
    box.SubmitWord(c.word);
    // A message that starts sets the counter to 420; otherwise it stays at 0.
    EXPECT_FLOAT_EQ(round().goodMatchCounter, c.message ? 420.0f : 0.0f) << c.word << " " << c.hits;
  }
}

TEST_F(ScoreBoxTest, ASolvedPhraseBringsItsBonusForEveryTryLeft) {
  record().triesLeft = 7;
  // A solved phrase with 7 tries left brings 800 + 350 x 7 = 3250.
  box.SubmitPhrase(1);
  EXPECT_EQ(record().numPhrasesSolved, 1);
  EXPECT_EQ(record().numPhrasesFailed, 0);
  EXPECT_EQ(box.scoreadder, 800 + 350 * 7);
  EXPECT_EQ(box.roundScore, 800 + 350 * 7);
  record().triesLeft = 0;
  // A failed phrase still brings the base 800, with no bonus for tries.
  box.SubmitPhrase(0);
  EXPECT_EQ(record().numPhrasesFailed, 1);
  EXPECT_EQ(box.scoreadder, 800 + 350 * 7 + 800);
  // Clear empties the shown score, the points still waiting and the round's total.
  box.Clear();
  EXPECT_EQ(box.score + box.scoreadder + box.roundScore, 0);
}

TEST_F(ScoreBoxTest, PointsRunIntoTheScoreFiveATick) {
  box.IncreaseScore(13);
  // At a Delta of 1, 13 points move as 5, 5 and then the last 3.
  box.Logic();
  EXPECT_EQ(box.score, 5);
  EXPECT_EQ(box.scoreadder, 8);
  box.Logic();
  box.Logic();  // the last 3 move at once
  EXPECT_EQ(box.score, 13);
  EXPECT_EQ(box.scoreadder, 0);
  box.Logic();
  EXPECT_EQ(box.score, 13);

  box.IncreaseScore(10);
  Delta = 0.1f;  // a partial tick of under 0.2 moves nothing
  // 5 x 0.1 = 0.5 points, which truncates to 0.
  box.Logic();
  EXPECT_EQ(box.score, 13);
  Delta = 0.5f;  // Int(2.5) = 2
  box.Logic();
  EXPECT_EQ(box.score, 15);
  Delta = 1.0f;
  // roundScore took all 23 points at once, however many have run into the score.
  EXPECT_EQ(box.roundScore, 23);
}

TEST_F(ScoreBoxTest, LogicPulsesTheTriesGlow) {
  box.Logic();
  // One Logic moves the tries glow off its dark start.
  EXPECT_GT(box.TriesGlow->Glow, 0.0f);
}

TEST_F(ScoreBoxTest, DrawsScoreRoundAndTries) {
  box.score = 1234;
  record().currentRound = 3;
  record().triesLeft = 15;
  NumRounds = 10;
  box.Draw();
  const DrawnText score = textStartingWith("Score ");
  // The score line is drawn at 9, 5 in BitMapFont25.
  EXPECT_EQ(score.text, "Score 1234");
  EXPECT_EQ(score.x, 9);
  EXPECT_EQ(score.y, 5);
  EXPECT_EQ(score.font, BitMapFont25.get());
  EXPECT_EQ(textStartingWith("Round ").text, "Round 3 / 10");
  EXPECT_EQ(textStartingWith("Round ").y, 60);
  const DrawnText tries = textStartingWith("Tries ");
  EXPECT_EQ(tries.text, "Tries 15");
  EXPECT_EQ(tries.x, 584);
  EXPECT_EQ(tries.y, 60);

  clearTexts();
  NumRounds = 0;
  box.Draw();
  // Without fixed rounds, the round line leaves out the total.
  EXPECT_EQ(textStartingWith("Round ").text, "Round 3");
}

TEST_F(ScoreBoxTest, TheTriesLineIsColouredByTheTriesLeft) {
  struct Case {
    int tries;
    int r, g, b;
    bool glowPass;
  } cases[] = {
      {20, 255, 255, 255, false}, {7, 255, 255, 255, false}, {0, 255, 255, 255, false},
      {6, 255, 255, 0, false},    {4, 255, 255, 0, false},   {3, 255, 0, 0, true},
      {1, 255, 0, 0, true},       {-1, 255, 0, 0, true},
  };
  for (const Case& c : cases) {
    record().triesLeft = c.tries;
    clearTexts();
    box.Draw();
    std::vector<DrawnText> lines;
    for (const DrawnText& t : texts)
      if (t.text.rfind("Tries ", 0) == 0) lines.push_back(t);
    ASSERT_EQ(lines.size(), c.glowPass ? 2u : 1u) << c.tries;
    EXPECT_EQ(lines[0].r, c.r) << c.tries;
    EXPECT_EQ(lines[0].g, c.g) << c.tries;
    EXPECT_EQ(lines[0].b, c.b) << c.tries;
    if (c.glowPass) {
      EXPECT_EQ(lines[1].blend, platform::Blend::Light);
      EXPECT_EQ(lines[1].r, 255);
      // The glowing pass's green is the glow strength times 255, truncated.
      EXPECT_EQ(lines[1].g, int(box.TriesGlow->Glow * 255));
    }
    int r, g, b;
    platform::getColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255) << "white again after the line";
    EXPECT_EQ(platform::getBlend(), platform::Blend::Alpha);
  }
}

TEST_F(ScoreBoxTest, DimmedPlayScreenDrawsAtItsAlphaWithoutShadows) {
  box.Draw();
  EXPECT_EQ(textStartingWith("Score ").shadow, 1);
  EXPECT_FLOAT_EQ(textStartingWith("Score ").alpha, 1.0f);
  clearTexts();
  // A screen fade of 0.4 draws every line at alpha 0.4 and with no shadow.
  ScreenFadeCounter = 0.4f;
  box.Draw();
  for (const DrawnText& t : texts) {
    EXPECT_EQ(t.shadow, 0) << t.text;
    EXPECT_FLOAT_EQ(t.alpha, 0.4f) << t.text;
  }
}

TEST_F(ScoreBoxTest, TheTriesLeftPictureShowsOnlyAtTenWithTheMessageOn) {
  struct Case {
    int tries;
    int message;
    size_t shown;
  } cases[] = {{10, 1, 1}, {10, 0, 0}, {9, 1, 0}, {11, 1, 0}};
  for (const Case& c : cases) {
    record().triesLeft = c.tries;
    round().ShowTriesLeftMessage = c.message;
    clearDraws();
    box.Draw();
    // The triesleft picture is drawn only when there are exactly 10 tries left and the message
    // flag is on, at 700, 146.
    const auto shown = drawsOfGameplay("triesleft");
    ASSERT_EQ(shown.size(), c.shown) << c.tries << " " << c.message;
    if (c.shown == 1) {
      EXPECT_FLOAT_EQ(shown[0].x, 700);
      EXPECT_FLOAT_EQ(shown[0].y, 146);
    }
  }
}

}  // namespace
