// The drawing front end on its own: what a text line and an image draw cost
// before any back end does its share. A renderer that only counts stands in
// for the real one, so the figures are those of building the draw calls.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Draw.h"
#include "platform/Image.h"

using namespace platform;

namespace {

class CountingRenderer : public Renderer {
 public:
  void submit(const DrawCall& call) override { vertices += call.vertices.size(); }
  void clear(int, int, int) override {}
  void setViewport(int, int, int, int) override {}
  void present(int) override {}
  Pixmap readBack(int, int, int w, int h) override { return Pixmap(w, h); }
  FrameStats lastFrameStats() const override { return {}; }
  size_t vertices = 0;
};

// One line of the size the game's texts have, in the built-in font.
void BM_DrawTextLine(benchmark::State& state) {
  CountingRenderer counting;
  setRenderer(&counting);
  resetDrawState();
  setImageFont(nullptr);
  const std::string line = "Score: 2460   Round: 3 / 10   Tries: 14";
  for (auto _ : state) drawText(line, 9, 5);
  benchmark::DoNotOptimize(counting.vertices);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(line.size()));
  setRenderer(nullptr);
}
BENCHMARK(BM_DrawTextLine);

void BM_DrawImage(benchmark::State& state) {
  CountingRenderer counting;
  setRenderer(&counting);
  resetDrawState();
  auto image = Image::create(32, 32);
  for (auto _ : state) drawImage(*image, 100, 100);
  benchmark::DoNotOptimize(counting.vertices);
  setRenderer(nullptr);
}
BENCHMARK(BM_DrawImage);

}  // namespace
