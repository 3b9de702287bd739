// The Bezier mover: one tick of every flying tile of a board build (49
// movers at a fixed parameter speed) and of letter flights with speed
// correction. Both run every logic tick, 200 times a second.
#include <benchmark/benchmark.h>

#include <array>

#include "core/TFixedRateLogic.h"
#include "publisher/TBezier.h"

namespace {

void BM_BoardBuildTick(benchmark::State& state) {
  Delta = 1;
  std::array<TBezier, 49> tiles;
  for (size_t i = 0; i < tiles.size(); ++i) {
    TBezier& b = tiles[i];
    b.Init(0, 0, 0, 0, 0, 0, 0, 0, 0.01f, 0, 0, 1);  // wrapping keeps them flying
    const float x = float(200 + 50 * (i % 7)), y = float(100 + 50 * (i / 7));
    b.ax = x - 450;
    b.ay = y + 90;
    b.bx = x - 150;
    b.by = y - 100;
    b.cx = x - 50;
    b.cy = y - 60;
    b.dx = x;
    b.dy = y;
  }
  float px = 0, py = 0;
  for (auto _ : state) {
    for (TBezier& b : tiles) b.MovePoint(px, py);
    benchmark::DoNotOptimize(px + py);
  }
}
BENCHMARK(BM_BoardBuildTick);

void BM_CorrectedFlightTick(benchmark::State& state) {
  Delta = 1;
  std::array<TBezier, 8> flights;
  for (TBezier& b : flights) b.Init(100, 400, 200, 100, 500, 50, 700, 300, 3, 1, 0, 1);
  float px = 0, py = 0;
  for (auto _ : state) {
    for (TBezier& b : flights) b.MovePoint(px, py);
    benchmark::DoNotOptimize(px + py);
  }
}
BENCHMARK(BM_CorrectedFlightTick);

}  // namespace
