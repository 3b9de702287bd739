// The word being built: letters queued by the board, appended on the same
// tick ("q" as "qu"), checked against the dictionary on the next, and the
// submit that hands the first letter to the phrase and is refused at the
// last try.
#include "game/round/TCurrentWord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoundFixture.h"
#include "game/boxes/TTutorial.h"
#include "game/round/TPhraseBox.h"

namespace {

class CurrentWordTest : public RoundTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RoundTest::SetUp());
    UseSpies();
  }
  TCurrentWord& word() { return *gameplay->currentword; }
  // Picks the letters one tick each, then one more tick for the check.
  void Pick(const std::vector<int>& letters) {
    for (int n : letters) {
      word().EnterLetter(n);
      word().Logic();
    }
    word().Logic();
  }
};

struct Picked {
  std::vector<int> letters;  // 1..26
  const char* word;
  int valid;
};

TEST_F(CurrentWordTest, PickedLettersMakeTheWordAndItIsLookedUp) {
  const Picked cases[] = {
      {{3, 1, 20}, "cat", 1},
      {{17, 9, 20}, "quit", 1},       // q enters as "qu"
      {{17, 21, 9, 20}, "quuit", 0},  // a picked u after q doubles it
      {{17, 9, 20, 19}, "quits", 1},
      {{1, 20}, "at", 1},  // two letters can be a word
      {{3, 1}, "ca", 0},
      {{3, 0, 27, -1, 1, 20}, "cat", 1},  // numbers outside 1..26 add nothing
  };
  for (const Picked& c : cases) {
    word().ClearWord();
    Pick(c.letters);
    EXPECT_EQ(word().word, c.word);
    EXPECT_EQ(word().isValidWord, c.valid) << c.word;
    EXPECT_EQ(word().state, TCurrentWord::stateNormal);
  }
}

TEST_F(CurrentWordTest, TheCheckComesTheTickAfterTheLastLetter) {
  Pick({3, 1, 20});
  ASSERT_EQ(word().isValidWord, 1);
  word().EnterLetter(19);  // "cats" is not in the dictionary
  word().Logic();
  EXPECT_EQ(word().word, "cats");
  EXPECT_EQ(word().state, TCurrentWord::stateInsertLetter);
  EXPECT_EQ(word().isValidWord, 1) << "still the answer for the word without its newest letter";
  word().Logic();
  EXPECT_EQ(word().isValidWord, 0);
  EXPECT_EQ(word().state, TCurrentWord::stateNormal);
}

TEST_F(CurrentWordTest, AValidWordClosesTheFirstWordTutorial) {
  gameplay->Tutorial1 = std::make_shared<TTutorial>();
  for (int state : {TGamePlay::stateNormal, TGamePlay::stateTutorial}) {
    gameplay->state = state;
    gameplay->Tutorial1->isActive = 1;
    word().ClearWord();
    Pick({4, 15});  // "do": no word
    EXPECT_EQ(gameplay->Tutorial1->isActive, 1);
    Pick({7});  // "dog"
    EXPECT_EQ(gameplay->Tutorial1->isActive, state == TGamePlay::stateTutorial ? 0 : 1);
  }
}

struct SubmitCase {
  int tries;
  bool accepted;
};

TEST_F(CurrentWordTest, TheLastTryIsNeverSpentOnAWord) {
  gameplay->phrasebox->phrase = "big cat";
  const SubmitCase cases[] = {{20, true}, {3, true},  {2, true},
                              {1, false}, {0, false}, {-2, false}};
  for (const SubmitCase& c : cases) {
    UseSpies();
    gameplay->GreenArrowCounter = nullptr;
    Tries() = c.tries;
    word().ClearWord();
    Pick({3, 1, 20});
    word().Submit();
    if (c.accepted) {
      EXPECT_EQ(Tries(), c.tries - 1);
      EXPECT_EQ(board->calls.submit, 1);
      EXPECT_EQ(board->calls.shuffleSelected, 1);
      EXPECT_EQ(effects->letters.size(), 1u) << "one c in the phrase";
      EXPECT_EQ(effects->words, std::vector<std::string>{"cat"});
      EXPECT_EQ(word().word, "");
      EXPECT_EQ(word().isValidWord, 0);
      EXPECT_EQ(gameplay->GreenArrowCounter, nullptr);
    } else {
      EXPECT_EQ(Tries(), c.tries) << "no try spent";
      EXPECT_EQ(board->calls.submit, 0);
      EXPECT_EQ(board->calls.shuffleSelected, 0);
      EXPECT_TRUE(effects->words.empty());
      EXPECT_EQ(word().word, "cat") << "the word stays";
      EXPECT_NE(gameplay->GreenArrowCounter, nullptr) << "the arrows point at the guess";
    }
  }
}

TEST_F(CurrentWordTest, TheSubmitButtonWorksOnlyForACheckedValidWord) {
  auto button = std::make_shared<ClickButton>();
  word().btnSubmit = button;
  Pick({3, 1});  // "ca"
  button->clickNext = 1;
  word().Logic();
  EXPECT_EQ(button->manages, 0);
  EXPECT_EQ(word().word, "ca");
  Pick({20});
  EXPECT_EQ(button->manages, 1) << "managed from the check on";
  button->clickNext = 1;
  word().Logic();
  EXPECT_EQ(word().word, "") << "submitted";
  EXPECT_EQ(Tries(), 19);
}

}  // namespace
