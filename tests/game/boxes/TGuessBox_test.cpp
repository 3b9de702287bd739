// Typing a guess of the whole phrase: the cells, the cursor, Backspace, the
// check, a wrong guess's cost, Cancel and Skip.
#include "game/boxes/TGuessBox.h"

#include <gtest/gtest.h>

#include "BoxesFixture.h"
#include "core/Input.h"
#include "game/screens/TState.h"
#include "gui/TButton.h"
#include "gfx/GameArt.h"

namespace {

// Letters are 1 to 26, so 32, the character code of a space, can never be taken for a letter.
constexpr int S = 32;  // a blank's cell

// Maps a to 1 through z to 26, which leaves 0 free to mean an empty cell.
int L(char c) { return c - 'a' + 1; }

class GuessBoxTest : public BoxesTest {
 protected:
  // This is the game's own guess box, so Submit reaches the shared round, record and word.
  TGuessBox& box() { return *game->guessbox; }
  // Opens the box on the phrase with the given letters shown.
  void open(const std::string& text, const std::string& shown = "") {
    // The phrase and its shown letters are set before Init, because Init fills the cells from
    // them.
    phrase().phrase = text;
    phrase().usedLetters.fill(0);
    // usedLetters is indexed by letter - 'a', and 1 marks a letter as shown.
    for (char c : shown) phrase().usedLetters[size_t(c - 'a')] = 1;
    box().Init();
  }
  // Typed characters, one a tick as the keyboard entry takes them.
  void type(const std::string& keys) {
    for (char c : keys) {
      // The char goes through uint8_t, so a byte above 127 arrives as a positive code rather than
      // a negative one.
      typeChar(int(uint8_t(c)));
      box().Logic();
    }
  }
  void backspace(int times = 1) {
    for (int i = 0; i < times; ++i) {
      typeChar(8);
      box().Logic();
    }
  }
  void click(const std::shared_ptr<TButton>& button) {
    // Aims at the button's centre.
    moveMouse(int(button->x) + button->w / 2, int(button->y) + button->h / 2);
    press();
    // The box's Logic runs while the button is held; the release only comes after the tick ends.
    box().Logic();
    newTick();
    release();
  }
  std::vector<int> cells() const { return game->guessbox->currentGuessedPhrase; }
};

TEST_F(GuessBoxTest, OpensWithShownLettersAndBlanksFilledAndTheCursorOnTheFirstEmptyCell) {
  typeChar('x');  // typed before the box opened: dropped
  open("the cat", "t");
  EXPECT_EQ(box().phraselength, 7);
  // The shown t fills cells 0 and 6, the space at cell 3 is a blank, and the cursor lands on cell
  // 1, the first empty cell.
  EXPECT_EQ(cells(), (std::vector<int>{L('t'), 0, 0, S, 0, 0, L('t')}));
  EXPECT_EQ(box().currentChar, 1);
  EXPECT_EQ(box().Solved, 0);
  EXPECT_FLOAT_EQ(box().MarkerCounter, 15.0f);
  // GetChar returns 0, so the x typed earlier was not left waiting in the queue.
  EXPECT_EQ(GetChar(), 0);

  ASSERT_TRUE(box().btnOK && box().btnCancel && box().btnSkip);
  // OK is right-aligned 15 pixels left of the centre line at 400, Cancel starts 15 pixels right of
  // it, and Skip sits further right on the same row.
  EXPECT_FLOAT_EQ(box().btnOK->x, 400.0f - 15 - float(box().btnOK->w));
  EXPECT_FLOAT_EQ(box().btnOK->y, 326);
  EXPECT_FLOAT_EQ(box().btnCancel->x, 415);
  EXPECT_FLOAT_EQ(box().btnSkip->x, 614);
  EXPECT_FLOAT_EQ(box().btnSkip->y, 326);

  // The buttons are kept; the cells are made anew at every opening.
  auto ok = box().btnOK;
  type("he");
  open("the cat", "t");
  EXPECT_EQ(box().btnOK, ok);
  EXPECT_EQ(cells(), (std::vector<int>{L('t'), 0, 0, S, 0, 0, L('t')}));
}

TEST_F(GuessBoxTest, TypingJumpsOverBlanksAndShownLettersAndBackspaceErasesWhatWasTyped) {
  open("the cat", "t");
  type("he");
  EXPECT_EQ(cells(), (std::vector<int>{L('t'), L('h'), L('e'), S, 0, 0, L('t')}));
  // After h goes into cell 1 and e into cell 2, the cursor skips the blank at cell 3 and stops on
  // cell 4.
  EXPECT_EQ(box().currentChar, 4);
  backspace();  // passes over the blank and empties the e
  EXPECT_EQ(cells(), (std::vector<int>{L('t'), L('h'), 0, S, 0, 0, L('t')}));
  EXPECT_EQ(box().currentChar, 2);
  backspace();
  EXPECT_EQ(cells(), (std::vector<int>{L('t'), 0, 0, S, 0, 0, L('t')}));
  EXPECT_EQ(box().currentChar, 1);
  backspace();  // the shown t stays; the cursor comes back to cell 1
  EXPECT_EQ(cells(), (std::vector<int>{L('t'), 0, 0, S, 0, 0, L('t')}));
  EXPECT_EQ(box().currentChar, 1);
}

TEST_F(GuessBoxTest, BackspaceBeforeAnythingWasTypedChangesNoCell) {
  open("tea", "t");
  // Only the shown t lies behind the cursor, so both presses leave every cell as it was.
  backspace(2);
  EXPECT_EQ(cells(), (std::vector<int>{L('t'), 0, 0}));
  EXPECT_EQ(box().currentChar, 1);
  open("ok", "");
  backspace();
  EXPECT_EQ(cells(), (std::vector<int>{0, 0}));
  EXPECT_EQ(box().currentChar, 0);
}

TEST_F(GuessBoxTest, OnlyLettersAreTakenInEitherCase) {
  open("abcd");
  // Digits, the full stop, tab, return and minus are all refused.
  type("1.\t\r-");
  // A code above the ASCII range is refused too.
  typeChar(200);
  box().Logic();
  EXPECT_EQ(cells(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(box().currentChar, 0);
  type("AbC");
  EXPECT_EQ(cells(), (std::vector<int>{L('a'), L('b'), L('c'), 0}));
  // A banned letter is refused, so the cursor stays on cell 3. Any other letter is taken, even one
  // not in the phrase, such as z.
  box().BannedChars = "dD";
  type("D");
  EXPECT_EQ(box().currentChar, 3);
  type("z");
  EXPECT_EQ(box().currentChar, 4);
}

TEST_F(GuessBoxTest, WithEveryCellFilledLettersAreRefusedAndBackspaceEmptiesTheLastTyped) {
  open("go on", "o");
  type("gn");
  EXPECT_EQ(cells(), (std::vector<int>{L('g'), L('o'), S, L('o'), L('n')}));
  // The cursor at 5, equal to phraselength, means it has passed the last cell.
  EXPECT_EQ(box().currentChar, 5);
  type("x");
  EXPECT_EQ(cells(), (std::vector<int>{L('g'), L('o'), S, L('o'), L('n')}));
  backspace();
  EXPECT_EQ(cells(), (std::vector<int>{L('g'), L('o'), S, L('o'), 0}));
  EXPECT_EQ(box().currentChar, 4);
  backspace();  // over the shown o and the blank to the g
  EXPECT_EQ(cells(), (std::vector<int>{0, L('o'), S, L('o'), 0}));
  EXPECT_EQ(box().currentChar, 0);
}

TEST_F(GuessBoxTest, BackspaceNeverTurnsABlankIntoACellToTypeIn) {
  open("hi ");  // a blank at the end
  type("hi");
  // Typing h and i moves the cursor past the trailing blank to 3, the phrase length.
  EXPECT_EQ(box().currentChar, 3);
  backspace();
  EXPECT_EQ(cells(), (std::vector<int>{L('h'), 0, S}));
  open("a  b");  // two blanks in a row
  type("ab");
  // The two presses erase b and then a, crossing both blanks in between.
  backspace(2);
  EXPECT_EQ(cells(), (std::vector<int>{0, S, S, 0}));
  EXPECT_EQ(box().currentChar, 0);
}

TEST_F(GuessBoxTest, ARightGuessIsSolvedAndStartsTheVictory) {
  open("the cat", "t");
  type("heca");
  // Tries are set to 20 to show that a right guess costs no try.
  record().triesLeft = 20;
  EXPECT_EQ(box().Submit(), 1);
  EXPECT_EQ(box().Solved, 1);
  EXPECT_EQ(round().victories, 1);
  EXPECT_EQ(record().triesLeft, 20);
  EXPECT_EQ(plays("guesswrong"), 0);
  EXPECT_EQ(phraseWasWrong, 0);
}

TEST_F(GuessBoxTest, AWrongGuessCostsATryAndShowsTheNotice) {
  open("the cat", "t");
  type("hecu");
  record().triesLeft = 5;
  word().word = "tea";
  EXPECT_EQ(box().Submit(), 0);
  EXPECT_EQ(box().Solved, 0);
  EXPECT_EQ(record().triesLeft, 4);
  EXPECT_EQ(record().numPhrasesFailed, 0);
  EXPECT_EQ(word().word, "tea");
  EXPECT_EQ(phraseWasWrong, 1);
  EXPECT_EQ(plays("guesswrong"), 1);
  // The wrong-phrase notice runs for 500 ticks.
  EXPECT_FLOAT_EQ(box().invalidPhraseCounter, 500.0f);
  EXPECT_EQ(round().victories, 0);
  EXPECT_EQ(cells()[5], L('u'));  // kept for correcting

  backspace(1);
  type("a");
  // CheckIfCorrect marks the box solved without a Submit.
  box().CheckIfCorrect();
  EXPECT_EQ(box().Solved, 1);
}

TEST_F(GuessBoxTest, AWrongGuessWithTheLastTryFailsThePhrase) {
  // No letter is shown, so Submit sends three empty cells, which count as a wrong guess.
  open("cat");
  record().triesLeft = 1;
  word().word = "tea";
  box().Submit();
  EXPECT_EQ(record().triesLeft, 0);
  EXPECT_EQ(record().numPhrasesFailed, 1);
  EXPECT_EQ(word().word, "");
  EXPECT_EQ(phraseWasWrong, 1);
}

TEST_F(GuessBoxTest, APhraseWithAnotherCharacterCannotBeSolvedByAGuess) {
  open("it's", "");
  type("it'");
  EXPECT_EQ(cells(), (std::vector<int>{L('i'), L('t'), 0, 0}));  // no key fits the apostrophe
  EXPECT_EQ(box().currentChar, 2);
  type("ss");
  box().CheckIfCorrect();
  // Cell 2 can never hold the apostrophe, so the guess can never match.
  EXPECT_EQ(box().Solved, 0);
}

TEST_F(GuessBoxTest, TheNoticeCountsDownInLogicAndFadesOverItsLastHundredTicks) {
  open("cat");
  box().Submit();
  // 400 ticks at a Delta of 1 take the notice from 500 down to 100. Its alpha stays 1 down to 100,
  // then falls with it: 50 gives 0.5.
  for (int i = 0; i < 400; ++i) box().Logic();
  EXPECT_FLOAT_EQ(box().invalidPhraseCounter, 100.0f);
  box().Draw();
  EXPECT_FLOAT_EQ(textStartingWith("Invalid").alpha, 1.0f);
  for (int i = 0; i < 50; ++i) box().Logic();
  clearTexts();
  box().Draw();
  EXPECT_FLOAT_EQ(textStartingWith("Invalid").alpha, 0.5f);
  // Once the notice is drawn, the global alpha is put back to 1.
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1.0f);
  box().Submit();  // a second wrong guess starts it again
  EXPECT_FLOAT_EQ(box().invalidPhraseCounter, 500.0f);
  // 500 ticks run the second notice out. The heading is checked for its centred, shadowed place at
  // 400, 250.
  for (int i = 0; i < 500; ++i) box().Logic();
  clearTexts();
  box().Draw();
  const DrawnText heading = textStartingWith("Enter");
  EXPECT_EQ(heading.centre, 1);
  EXPECT_EQ(heading.shadow, 1);
  EXPECT_EQ(heading.x, 400);
  EXPECT_EQ(heading.y, 250);
}

TEST_F(GuessBoxTest, CancelGoesBackToPlay) {
  open("cat");
  // The state is set to guessing so the return to normal play can be seen.
  round().state = TGamePlay::stateGuessing;
  click(box().btnCancel);
  EXPECT_EQ(round().state, TGamePlay::stateNormal);
  EXPECT_EQ(states->hasJustMadeSelection, 1);
}

TEST_F(GuessBoxTest, OKSubmitsTheGuess) {
  open("cat", "ct");
  type("a");
  click(box().btnOK);
  EXPECT_EQ(box().Solved, 1);
  EXPECT_EQ(round().victories, 1);
}

TEST_F(GuessBoxTest, SkipGivesThePhraseUpOnlyInAGameOfFixedRounds) {
  open("cat");
  record().triesLeft = 12;
  // With NumRounds at 0, Skip does nothing: the tries are untouched, no selection is flagged and
  // the Skip button is not drawn.
  NumRounds = 0;
  click(box().btnSkip);
  EXPECT_EQ(record().triesLeft, 12);
  EXPECT_EQ(states->hasJustMadeSelection, 0);
  box().Draw();
  EXPECT_TRUE(drawsOf(box().btnSkip->image->image.get()).empty());

  NumRounds = 5;
  word().word = "tea";
  // With fixed rounds, Skip empties the tries, counts a failed phrase, flags a selection and
  // clears the word.
  click(box().btnSkip);
  EXPECT_EQ(box().Solved, 0);
  EXPECT_EQ(record().triesLeft, 0);
  EXPECT_EQ(record().numPhrasesFailed, 1);
  EXPECT_EQ(states->hasJustMadeSelection, 1);
  EXPECT_EQ(phraseWasWrong, 1);
  EXPECT_EQ(word().word, "");
  clearDraws();
  box().Draw();
  // The button is drawn once, with either its plain picture or its mouse-over picture.
  EXPECT_EQ(drawsOf(box().btnSkip->image->image.get()).size() +
                drawsOf(box().btnSkip->ImageMouseOver->image.get()).size(),
            1u);
}

TEST_F(GuessBoxTest, DrawsTheCellsAroundTheCentreAndBlinksTheCursor) {
  open("tea", "t");  // odd: the middle cell on 400
  box().Draw();
  auto t = drawsOf(imgGuess[size_t(L('t'))].get());
  ASSERT_EQ(t.size(), 1u);
  // Cells are 17 pixels apart. In tea, cell 1 is on 400, so the t in cell 0 is at 383.
  EXPECT_FLOAT_EQ(t[0].x, 400 - 17);
  EXPECT_FLOAT_EQ(t[0].y, 301);
  // The two empty cells draw the empty-cell picture, imgGuess[0].
  EXPECT_EQ(drawsOf(imgGuess[0].get()).size(), 2u);
  clearDraws();
  open("to be", "t");  // even... here 5 long; a blank draws nothing
  box().Draw();
  // With t shown, the empty cells o, b and e draw three times and the blank draws nothing.
  EXPECT_EQ(drawsOf(imgGuess[0].get()).size(), 3u);
  clearDraws();
  open("tree", "t");  // even: cell 2 on 400
  box().Draw();
  t = drawsOf(imgGuess[size_t(L('t'))].get());
  ASSERT_EQ(t.size(), 1u);
  // In tree, cell 2 is on 400, so the t in cell 0 is at 400 - 2 x 17 = 366.
  EXPECT_FLOAT_EQ(t[0].x, 400 - 34);

  // The mark under the cursor's cell (cell 1, x 383) shows while the
  // counter runs from 15 to 0 and hides down to -15, once per frame.
  auto marks = [this] {
    int n = 0;
    for (const auto& c : draws())
      if (c.kind == platform::DrawCall::Kind::Line) {
        // The mark is a line from 8 pixels left of the cell to 4 pixels right of it, at y 306.
        EXPECT_FLOAT_EQ(c.x, 383 - 8);
        EXPECT_FLOAT_EQ(c.x2, 383 + 4);
        EXPECT_FLOAT_EQ(c.y, 306);
        ++n;
      }
    return n;
  };
  box().MarkerCounter = 15;
  clearDraws();
  // Each DrawMarker call moves the counter down one, so 15 calls from 15 all show the mark.
  for (int i = 0; i < 15; ++i) box().DrawMarker();
  EXPECT_EQ(marks(), 15);
  clearDraws();
  // The next 16 calls, from 0 down past -15, show none.
  for (int i = 0; i < 16; ++i) box().DrawMarker();
  EXPECT_EQ(marks(), 0);
  clearDraws();
  box().DrawMarker();  // below -15: back to 15
  box().DrawMarker();
  EXPECT_EQ(marks(), 1);
  // With t shown, typing r, e and e fills the three empty cells of tree.
  type("ree");  // no empty cell: no mark, the counter stands
  const float standing = box().MarkerCounter;
  clearDraws();
  box().DrawMarker();
  EXPECT_EQ(marks(), 0);
  EXPECT_FLOAT_EQ(box().MarkerCounter, standing);
}

}  // namespace
