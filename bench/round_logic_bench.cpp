// The round controller's per-tick logic on a full 7 x 7 board with a
// 12-letter path chosen: one tick of play, and a change of the selection
// (the letter appended on one tick, the whole word looked up in the shipped
// dictionary on the next).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "util/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "game/boards/TLetterBoxLarge.h"
#include "game/boxes/TEffectBox.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/round/TPhraseCategory.h"
#include "game/round/TWordList.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TState.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "publisher/QVMouse.h"
#include "startup/ConfigFile.h"

namespace {

const std::string kWords = std::string(QUILL_SHARE_DIR) + "/data/graphics/words";
const std::string kPathWord = "abbreviation";  // 12 tiles

// A game in play: the board ready, the phrase box built, a 12-letter word
// chosen along a touching path that snakes down the columns.
class RoundInPlay {
 public:
  RoundInPlay() {
    platform::init(platform::Backend::Headless);
    platform::seedRnd(7);
    Game = std::make_shared<TGame>();
    Game->FixedRateLogic->CalcMS();
    Delta = 1.0f;
    showtutorial0 = showtutorial1 = showtutorial2 = showtutorial3 = showtutorial4 = showtutorial5 =
        0;
    states = std::make_shared<TState>();
    gameGUI = std::make_shared<TGameGUI>();
    kmouse = std::make_shared<QVMouse>();
    wordlist = std::make_shared<TWordList>();
    wordlist->Init(kWords);
    auto category = std::make_shared<TPhraseCategory>();
    category->name = "Bench";
    category->phrases = {"The quick brown fox"};
    category->quotes = {""};
    category->lines = {"0"};
    phrases = {category};
    CategoriesEnabled.fill(1);
    currentProfile = QVProfile::Create("Bench");
    currentProfile->savedata->triesLeft = 20;

    gameplay = std::make_shared<TGamePlay>();
    auto board = std::make_shared<TLetterBoxLarge>();
    gameplay->letterbox = board;
    gameplay->effectBox = std::make_shared<TEffectBox>();
    gameplay->phrasebox->ReadNewPhrase(0);
    gameplay->phrasebox->state = TPhraseBox::stateNormal;
    board->Shuffle();
    if (board->letters.Empty()) {
      board->letters.Create(board->width, board->height);
      board->letters.ForEach([](int, int, TLetterPtr& cell) {
        cell = std::make_shared<TLetter>();
        cell->letter = 1;
      });
    }
    board->state = TLetterBox::stateReady;
    for (int k = 0; k < int(kPathWord.size()); ++k) {
      const int column = k / board->height;
      const int row = column % 2 == 0 ? k % board->height : board->height - 1 - k % board->height;
      TLetter& cell = *board->letters(column, row);
      cell.letter = kPathWord[size_t(k)] - 'a' + 1;
      cell.Selected = 1;
      cell.selectionindex = k;
      board->lastselectedx = column;
      board->lastselectedy = row;
    }
    board->numSelected = int(kPathWord.size());
    gameplay->currentword->word = kPathWord;
    gameplay->currentword->isValidWord = 1;
  }
  ~RoundInPlay() {
    gameplay = nullptr;
    currentProfile = nullptr;
    phrases.clear();
    wordlist = nullptr;
    states = nullptr;
    gameGUI = nullptr;
    kmouse = nullptr;
    Game = nullptr;
    platform::shutdown();
  }
};

void BM_RoundTick(benchmark::State& state) {
  RoundInPlay round;
  for (auto _ : state) gameplay->Logic();
  benchmark::DoNotOptimize(gameplay->state);
}
BENCHMARK(BM_RoundTick);

// The word cut back by its last letter and the letter picked again: two
// ticks, the second of which looks the 12 letters up.
void BM_SelectionChange(benchmark::State& state) {
  RoundInPlay round;
  TCurrentWord& word = *gameplay->currentword;
  const int last = kPathWord.back() - 'a' + 1;
  for (auto _ : state) {
    word.word.pop_back();
    word.EnterLetter(last);
    gameplay->Logic();
    gameplay->Logic();
  }
  if (word.isValidWord != 1) state.SkipWithError("the path's word was not found");
}
BENCHMARK(BM_SelectionChange);

}  // namespace
