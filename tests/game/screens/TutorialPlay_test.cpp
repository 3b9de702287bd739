// A new player's first round under the tutorial pages, through the event
// queue as the player gives it: the pages close as the round goes on and
// take none of the player's drags and taps.
#include <gtest/gtest.h>

#include <utility>

#include "game/boards/TLetterBox.h"
#include "game/boxes/TTutorial.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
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

}  // namespace
