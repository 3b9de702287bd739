// A new player's first round under the tutorial pages, through the event
// queue as the player gives it: the pages close as the round goes on and
// take none of the player's drags and taps.
#include <gtest/gtest.h>

#include <utility>

#include "game/boards/TLetterBox.h"
#include "game/boxes/TTutorial.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "startup/ConfigFile.h"

namespace {

class TutorialPlayTest : public screenstest::ScreensTest {
 protected:
  // A short game on the large board with every large-board page on, its
  // deal run, the welcome page closed by its button: the word page shows.
  void StartUnderTheWordPage() {
    showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 = 1;
    showtutorial5 = 0;
    ChosenSize = "gametypelarge";
    NumRounds = 5;
    Enter(GameScreen);
    ASSERT_TRUE(gameplay);
    for (int tick = 0; tick < 3000 && gameplay->state != TGamePlay::stateTutorial; ++tick)
      Tick();
    ASSERT_EQ(gameplay->state, TGamePlay::stateTutorial);
    Tick();
    ASSERT_TRUE(gameplay->Tutorial0 && gameplay->Tutorial0->showThisTutorial);
    Click(gameplay->Tutorial0->menu, "tutclose");
    Tick(3);
    ASSERT_EQ(showtutorial0, 0);
    ASSERT_TRUE(gameplay->Tutorial1 && gameplay->Tutorial1->showThisTutorial);
  }
  std::pair<int, int> Centre(int column, int row) const {
    const TLetterBox& board = *gameplay->letterbox;
    return {board.posx + 52 * column, board.posy + 52 * row};
  }
  void SetRow(const std::string& letters) {
    for (size_t i = 0; i < letters.size(); ++i)
      gameplay->letterbox->letters(int(i), 0)->letter = letters[i] - 'a' + 1;
  }
  static int Tries() { return currentProfile->savedata->triesLeft; }
  // Clicks the row's first tiles one after the other, waits for the word's
  // check, and clicks its last tile again, which plays a valid word.
  void PlayRow(const std::string& letters) {
    SetRow(letters);
    for (size_t i = 0; i < letters.size(); ++i) {
      const auto [x, y] = Centre(int(i), 0);
      Click(x, y);
    }
    Tick(2);
    ASSERT_EQ(gameplay->currentword->word, letters);
    ASSERT_EQ(gameplay->currentword->isValidWord, 1) << letters;
    const auto [x, y] = Centre(int(letters.size()) - 1, 0);
    Click(x, y);
    ASSERT_EQ(gameplay->currentword->word, "") << letters << " was played";
  }
  static bool Used(char letter) { return gameplay->phrasebox->usedLetters[size_t(letter - 'a')]; }
  static bool PageShows(const std::shared_ptr<TTutorial>& page) {
    return gameplay->state == TGamePlay::stateTutorial && page && page->showThisTutorial != 0;
  }
};

// "be" is a word on the way to "bed": it closes the word page in the middle
// of the drag, which goes on to the end.
TEST_F(TutorialPlayTest, ADragWhoseFirstLettersMakeAWordBuildsTheWholeWordAndATapPlaysIt) {
  StartUnderTheWordPage();
  SetRow("bed");
  const auto [x0, y0] = Centre(0, 0);
  MoveMouse(x0, y0);
  Post(platform::EventId::MouseDown, 1, x0, y0);
  Tick();
  for (int step = 1; step <= 8; ++step) {  // across two tiles, a few pixels a tick
    MoveMouse(x0 + 13 * step, y0);
    Tick(2);
  }
  const auto [x2, y2] = Centre(2, 0);
  Post(platform::EventId::MouseUp, 1, x2, y2);
  Tick(3);
  EXPECT_EQ(showtutorial1, 0) << "the word page closed when \"be\" was a word";
  EXPECT_EQ(gameplay->currentword->word, "bed");
  EXPECT_EQ(gameplay->letterbox->numSelected, 3);
  ASSERT_EQ(gameplay->currentword->isValidWord, 1);

  const int tries = Tries();
  Post(platform::EventId::MouseDown, 1, x2, y2);
  Post(platform::EventId::MouseUp, 1, x2, y2);
  Tick(3);
  EXPECT_EQ(Tries(), tries - 1) << "the tap on the last letter played the word";
  EXPECT_EQ(gameplay->letterbox->numSelected, 0);
  EXPECT_EQ(showtutorial2, 0) << "and closed the page that asks for it";
}

// What the letters page tells, as the round does it: it comes after a word
// whose first letter the phrase lacks, which lights that letter in the row
// above the board and uncovers nothing; it stays until a word's first letter
// goes to the phrase, where it shows and lights in the row as well.
TEST_F(TutorialPlayTest, TheLettersPageComesAfterAWordThatUncoversNothingAndWaitsForOneThatDoes) {
  StartUnderTheWordPage();
  gameplay->phrasebox->phrase = "red cat";
  const std::string phraseLetters = "redcat";

  PlayRow("bed");
  Tick(2);
  EXPECT_EQ(showtutorial2, 0);
  EXPECT_TRUE(PageShows(gameplay->Tutorial3)) << "a \"b\" is not in the phrase";
  EXPECT_TRUE(Used('b')) << "the row lights the letter played, found or not";
  Tick(1000);  // any flight has landed
  for (char c : phraseLetters) EXPECT_FALSE(Used(c)) << c << ": nothing is uncovered";
  EXPECT_TRUE(PageShows(gameplay->Tutorial3)) << "the page waits for a letter that is found";

  PlayRow("cat");
  Tick(2);
  EXPECT_EQ(showtutorial3, 0);
  ASSERT_TRUE(PageShows(gameplay->Tutorial4)) << "the two-page tutorial follows";
  EXPECT_FALSE(Used('c')) << "the flight is held while that page shows";
  Click(gameplay->Tutorial4->menu, "tutnext");
  Click(gameplay->Tutorial4->menu, "tutclose");
  Tick(1000);
  EXPECT_EQ(gameplay->state, TGamePlay::stateNormal);
  EXPECT_TRUE(Used('c')) << "the found letter shows in the phrase and lights in the row";
  for (char c : std::string("redat")) EXPECT_FALSE(Used(c)) << c;
}

}  // namespace
