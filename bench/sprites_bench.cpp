// 1,000 sprites a frame through the OpenGL back end: frame time, and the
// draw calls, batches and texture binds of a frame. Needs a display (run it
// under xvfb-run); without one it reports that and measures nothing. The
// window is opened once for the process, so repetitions run alike.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "support/BenchWindow.h"

using namespace platform;

namespace {

constexpr int kSprites = 1000;
constexpr int kImages = 4;

// range(0): 0 draws the sprites grouped by image, 1 interleaves the images
// (every draw changes the texture: the worst case for batching).
void BM_Sprites(benchmark::State& state) {
  std::string why;
  if (!bench::OpenWindowOnce(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  std::vector<std::shared_ptr<Image>> images;
  for (int i = 0; i < kImages; ++i) {
    Pixmap pixels(32, 32, argb(255, 60 * i, 255 - 60 * i, 128));
    pixels.write(0, 0, 0);  // some transparency to blend
    images.push_back(Image::fromPixmap(pixels, kFilteredImage));
    images.back()->midHandle();
  }
  struct Sprite {
    float x, y, angle;
    int image;
  };
  std::vector<Sprite> sprites;
  uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  const bool interleaved = state.range(0) == 1;
  for (int i = 0; i < kSprites; ++i) {
    const int image = interleaved ? i % kImages : i * kImages / kSprites;
    sprites.push_back({float(next() % 800), float(next() % 600), float(next() % 360), image});
  }

  resetDrawState();
  setBlend(Blend::Alpha);
  for (auto _ : state) {
    cls();
    for (const Sprite& s : sprites) {
      setRotation(s.angle);
      drawImage(*images[size_t(s.image)], s.x, s.y);
    }
    flip(0);
  }
  const FrameStats stats = lastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["batches"] = stats.batches;
  state.counters["textureBinds"] = stats.textureBinds;
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  images.clear();
}
BENCHMARK(BM_Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
