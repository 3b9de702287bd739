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

// Cells of a board, column first.
using Cells = std::vector<std::pair<int, int>>;

struct Pick {
  std::string word;
  Cells cells;
};

class RoundPlay : public InProcessGame {
 protected:
  void SetUp() override {
    InProcessGame::SetUp();
    if (IsSkipped()) return;
    // No tutorial pages: the round is played as by a player who has seen them.
    platform::createDir(install.Writable(), true);
    WriteText(install.Writable() + "config.ini",
              "TUTORIAL0=0\r\nTUTORIAL1=0\r\nTUTORIAL2=0\r\nTUTORIAL3=0\r\nTUTORIAL4=0\r\n"
              "TUTORIAL5=0\r\n");
  }

  // The system pointer moved to a point of the picture, as the player moves it.
  bool PointAt(int x, int y) {
    platform::movePointer(x, y);
    platform::postEvent({platform::EventId::MouseMove, 0, x, y});
    return RunFor(60);
  }
  bool PressAt(int x, int y) {
    if (!PointAt(x, y)) return false;
    platform::postEvent({platform::EventId::MouseDown, 1, x, y});
    return RunFor(80);
  }
  bool ReleaseAt(int x, int y) {
    platform::postEvent({platform::EventId::MouseUp, 1, x, y});
    return RunFor(80);
  }
  bool ClickAt(int x, int y) { return PressAt(x, y) && ReleaseAt(x, y); }
  bool ClickButton(const TMenuPtr& menu, const std::string& name) {
    TButtonPtr button = menu ? menu->FindButton(name) : nullptr;
    return button && ClickAt(int(button->x) + button->w / 2, int(button->y) + button->h / 2);
  }
  static bool Settled() { return Game->GameFade->Active == 0; }

  // The board dealt and open for input.
  static bool BoardReady() {
    return gameplay && gameplay->letterbox &&
           gameplay->letterbox->state == TLetterBox::stateReady &&
           gameplay->state == TGamePlay::stateNormal && states->disableButtons == 0;
  }

  // The centre of a board cell on the screen.
  static std::pair<int, int> CellAt(int column, int row) {
    const TLetterBox& board = *gameplay->letterbox;
    return {board.posx + 52 * column, board.posy + 52 * row};
  }

  // A dictionary word of touching tiles whose first letter is in the phrase,
  // found as the player would find it: by reading the board.
  static std::optional<Pick> FindWord() {
    TLetterBox& board = *gameplay->letterbox;
    const std::string& phrase = gameplay->phrasebox->phrase;
    std::optional<Pick> found;
    Pick pick;
    std::vector<std::vector<bool>> taken(size_t(board.width),
                                         std::vector<bool>(size_t(board.height)));
    auto search = [&](auto&& self, int c, int r) -> void {
      if (found || pick.cells.size() >= 5) return;
      const std::string before = pick.word;
      const std::string letter = wordlist->GetLetterFromNumber(board.letters(c, r)->letter);
      pick.word += letter == "q" ? "qu" : letter;  // the q tile is "qu"
      pick.cells.emplace_back(c, r);
      taken[size_t(c)][size_t(r)] = true;
      if (pick.cells.size() >= 3 && wordlist->IsValidWord(pick.word) == 1) found = pick;
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
          if (board.letters.Contains(c + dc, r + dr) && !taken[size_t(c + dc)][size_t(r + dr)])
            self(self, c + dc, r + dr);
      taken[size_t(c)][size_t(r)] = false;
      pick.cells.pop_back();
      pick.word = before;
    };
    for (int c = 0; c < board.width && !found; ++c)
      for (int r = 0; r < board.height && !found; ++r) {
        const std::string first = wordlist->GetLetterFromNumber(board.letters(c, r)->letter);
        if (phrase.find(first) != std::string::npos) search(search, c, r);
      }
    return found;
  }

  // The phrase tile of character i as drawn in the current frame.
  static platform::Pixmap PhraseTile(int i) {
    const TPhraseBox& box = *gameplay->phrasebox;
    const int x = PhraseTileCentreX(box.posx, int(box.phrase.size()), i);
    Game->CurrentTScreen->Draw();
    return platform::grabPixmap(x - 6, box.posy + 40 - 6, 12, 12);
  }
  static int Differing(const platform::Pixmap& a, const platform::Pixmap& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const uint32_t p = a.read(x, y), q = b.read(x, y);
        if (std::abs(platform::argbR(p) - platform::argbR(q)) +
                std::abs(platform::argbG(p) - platform::argbG(q)) +
                std::abs(platform::argbB(p) - platform::argbB(q)) >
            60)
          ++count;
      }
    return count;
  }
  // Every flight landed and every reveal burst gone (landed letter flights
  // stay, their particles run out).
  static bool FlightsOver() {
    bool over = true;
    if (gameplay->effectBox && gameplay->effectBox->effects)
      gameplay->effectBox->effects->ForEach([&](TEffect& effect) {
        if (effect.done == 0 || effect.effecttype == 2) over = false;
      });
    return over;
  }
};

TEST_F(RoundPlay, AWordPlayedOnTheBoardUncoversItsFirstLetterInThePhrase) {
  Start();
  ASSERT_TRUE(RunUntil(Settled));
  ASSERT_TRUE(RunFor(300));  // the window settles
  ASSERT_NO_FATAL_FAILURE(NameFirstPlayer("Anna"));

  // The title's "play", then a short game: five rounds, the first on the
  // large board.
  ASSERT_TRUE(ClickButton(TitleScreen->Menu, "play"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == PlayScreen && Settled(); }));
  ASSERT_TRUE(ClickButton(PlayScreen->GameMenu, "shortmode"));
  ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && Settled(); }));
  ASSERT_TRUE(RunUntil(BoardReady, 20000)) << "the deal ends and the board takes input";
  ASSERT_EQ(gameplay->currentMode, TGamePlay::modeLarge);
  ASSERT_EQ(gameplay->phrasebox->state, TPhraseBox::stateNormal);
  const int tries = currentProfile->savedata->triesLeft;
  ASSERT_EQ(tries, 20);

  // A board without such a word is shuffled, as a player would (a try each).
  std::optional<Pick> pick = FindWord();
  for (int shuffles = 0; !pick && shuffles < 5; ++shuffles) {
    ASSERT_TRUE(ClickAt(int(gameplay->btnShuffle->x) + gameplay->btnShuffle->w / 2,
                        int(gameplay->btnShuffle->y) + gameplay->btnShuffle->h / 2));
    ASSERT_TRUE(RunUntil(BoardReady, 20000));
    pick = FindWord();
  }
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
  auto [x0, y0] = CellAt(pick->cells.front().first, pick->cells.front().second);
  ASSERT_TRUE(PressAt(x0, y0));
  for (size_t k = 1; k < pick->cells.size(); ++k) {
    auto [x, y] = CellAt(pick->cells[k].first, pick->cells[k].second);
    ASSERT_TRUE(PointAt(x, y));
    ASSERT_TRUE(RunFor(60));
  }
  auto [xl, yl] = CellAt(pick->cells.back().first, pick->cells.back().second);
  ASSERT_TRUE(ReleaseAt(xl, yl));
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
