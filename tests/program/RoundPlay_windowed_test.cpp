// A round played through the program's own input in a real window (under
// Xvfb): from the title to a short game, a dictionary word dragged across the
// large board's touching tiles and played by pressing its last tile again;
// the word's first letter then shows in the hidden phrase, on the screen.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TEffectBox.h"
#include "game/round/GameHelpers.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/round/TWordList.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TButton.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/Keys.h"
#include "platform/Pixmap.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"

namespace {

using namespace programtest;

using RoundPlay = PlayedGame;

TEST_F(RoundPlay, AWordPlayedOnTheBoardUncoversItsFirstLetterInThePhrase) {
  // The title's "play", then a short game: five rounds, the first on the
  // large board.
  ASSERT_NO_FATAL_FAILURE(StartShortGame());
  ASSERT_EQ(gameplay->currentMode, TGamePlay::modeLarge);
  ASSERT_EQ(gameplay->phrasebox->state, TPhraseBox::stateNormal);
  const int tries = currentProfile->savedata->triesLeft;
  ASSERT_EQ(tries, 20);

  // A board without such a word is shuffled, as a player would (a try each).
  std::optional<Pick> pick = FindWordShuffling();
  ASSERT_TRUE(pick) << "no word whose first letter is in \"" << gameplay->phrasebox->phrase
                    << "\" after five shuffles";
  const int spent = 20 - currentProfile->savedata->triesLeft;
  const std::string first = pick->word.substr(0, 1);
  const int n = first[0] - 'a';
  const std::string& phrase = gameplay->phrasebox->phrase;
  const int tile = int(phrase.find(first));
  ASSERT_EQ(gameplay->phrasebox->usedLetters[size_t(n)], 0);
  const platform::Pixmap hidden = PhraseTile(tile);
  // A tile of another letter, which stays hidden.
  const int other = int(phrase.find_first_not_of(first + " "));
  ASSERT_GE(other, 0);
  const platform::Pixmap otherHidden = PhraseTile(other);

  // Dragged across its tiles with the button held...
  ASSERT_TRUE(DragAcross(*pick));
  auto [xl, yl] = CellAt(pick->cells.back().first, pick->cells.back().second);
  ASSERT_TRUE(RunUntil([] { return gameplay->currentword->isValidWord == 1; }, 3000));
  EXPECT_EQ(gameplay->currentword->word, pick->word);

  // ...and played by pressing its last tile again: a try, the flights, and
  // the letter in every tile of the phrase that holds it.
  ASSERT_TRUE(ClickAt(xl, yl));
  EXPECT_EQ(currentProfile->savedata->triesLeft, 20 - spent - 1);
  EXPECT_EQ(gameplay->currentword->word, "");
  ASSERT_TRUE(RunUntil([n] { return gameplay->phrasebox->usedLetters[size_t(n)] == 1; }))
      << pick->word << " in \"" << phrase << "\"";
  ASSERT_TRUE(RunUntil(FlightsOver));
  // Of the 12 x 12 pixels at each tile's middle.
  EXPECT_GT(Differing(hidden, PhraseTile(tile)), 120) << "the tile of \"" << first << "\" shows it";
  EXPECT_LT(Differing(otherHidden, PhraseTile(other)), 30) << "another tile stays hidden";
  EXPECT_EQ(gameplay->state, TGamePlay::stateNormal);
}

}  // namespace
