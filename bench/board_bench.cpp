// A full 7 x 7 board in play with a 12-letter path and its arrows: the cost
// of one logic tick of the ready board (the pointer held on the path's last
// tile), of a whole deal, and of one frame of drawing, with the draw
// calls, batches and texture binds of a frame from the headless renderer's
// counters (the batching rules of the OpenGL back end).
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/TFixedRateLogic.h"
#include "game/boards/TLetterBoxLarge.h"
#include "game/boxes/TGlow.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/screens/TState.h"
#include "gfx/TImageBank.h"
#include "platform/Draw.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "publisher/QVMouse.h"
#include "gfx/GameArt.h"

namespace {

// The word as the board sees it: letters appended at once.
class BenchWord : public TCurrentWord {
 public:
  int EnterLetter(int n) override {
    word += char('a' + n - 1);
    if (n == 17) word += 'u';
    return 0;
  }
};

// The 12-tile path: along row 3, up to row 1 and back along it.
constexpr int kPath[12][2] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3},
                              {6, 2}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 2}};

class BoardScene {
 public:
  BoardScene() {
    platform::init(platform::Backend::Headless);
    platform::resetDrawState();
    platform::seedRnd(7);
    Delta = 1.0f;
    states = std::make_shared<TState>();
    kmouse = std::make_shared<QVMouse>();
    imagesGameplay = std::make_shared<TImageBank>();
    for (const char* name :
         {"letterboxlarge", "selected", "highlighted", "showingletters", "starsilver",
          "stargold", "arrowleft", "arrowright", "arrowup", "arrowdown", "arrowdownleft",
          "arrowdownright", "arrowupleft", "arrowupright"}) {
      auto image = platform::Image::create(48, 48);
      image->midHandle();
      imagesGameplay->Insert(platform::toUpper(name), TGameImage::CreateFromImage(image, name, 1));
    }
    for (auto& tile : imgNormal) {
      tile = platform::Image::create(48, 48);
      tile->midHandle();
    }
    gameplay = std::make_shared<TGamePlay>();
    gameplay->currentword = std::make_shared<BenchWord>();
    board = std::make_shared<TLetterBoxLarge>();
    gameplay->letterbox = board;
    board->Shuffle();
    while (board->state == TLetterBox::stateBuild) board->Logic();
    // No q, so the path takes all twelve tiles.
    board->letters.ForEach([](int, int, TLetterPtr& cell) {
      if (cell->letter == 17) cell->letter = 5;
    });
    for (const auto& cell : kPath) board->SelectLetter(cell[0], cell[1]);
    kmouse->x = board->posx + 52 * kPath[11][0];
    kmouse->y = board->posy + 52 * kPath[11][1];
    kmouse->MBL = 2;  // held on the last tile: nothing changes the word
    board->Logic();   // every cell has its glow
  }
  ~BoardScene() {
    gameplay = nullptr;
    board = nullptr;
    states = nullptr;
    kmouse = nullptr;
    imagesGameplay = nullptr;
    imgNormal.fill(nullptr);
    platform::shutdown();
  }

  std::shared_ptr<TLetterBoxLarge> board;
};

void BM_BoardLogicTick(benchmark::State& state) {
  BoardScene scene;
  TLetterBoxLarge& board = *scene.board;
  for (auto _ : state) {
    board.lightCounter = 3100.0f;  // the glow wave running over the board
    board.Logic();
  }
  state.counters["numSelected"] = board.numSelected;
}
BENCHMARK(BM_BoardLogicTick);

// A whole deal, from the Shuffle to the last tile landed; the items are its
// ticks, so the rate is ticks per second.
void BM_BoardDeal(benchmark::State& state) {
  BoardScene scene;
  TLetterBoxLarge& board = *scene.board;
  int64_t ticks = 0;
  for (auto _ : state) {
    board.Shuffle();
    while (board.state == TLetterBox::stateBuild) {
      board.Logic();
      ++ticks;
    }
  }
  state.SetItemsProcessed(ticks);
  state.counters["ticksPerDeal"] = double(ticks) / double(state.iterations());
}
BENCHMARK(BM_BoardDeal);

// range(0): 0 the board at rest; 1 every cell in its glow-wave pulse.
void BM_BoardDrawFrame(benchmark::State& state) {
  BoardScene scene;
  TLetterBoxLarge& board = *scene.board;
  if (state.range(0) == 1) {
    board.lightCounter = 4000.0f;
    board.letterLights.ForEach([](int, int, std::shared_ptr<TGlow>& g) { g->numWraps = 1; });
  }
  for (auto _ : state) {
    platform::cls();
    board.Draw();
    platform::flip(0);
  }
  const platform::FrameStats stats = platform::lastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["batches"] = stats.batches;
  state.counters["textureBinds"] = stats.textureBinds;
  int arrows = 0;
  for (const auto& arrow : board.letterarrows) arrows += arrow->visible;
  state.counters["arrows"] = arrows;
}
BENCHMARK(BM_BoardDrawFrame)->Arg(0)->Arg(1);

}  // namespace
