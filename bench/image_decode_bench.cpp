// Decoding the kinds of picture the game loads: a PNG with alpha and a JPEG
// (written as the data tool writes the backgrounds), both made here so the
// benchmark needs no data files.
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/ImageCodec.h"
#include "platform/JpegEncode.h"

using namespace platform;

namespace {

// A picture with gradients and some noise, so that compression has work to do.
Pixmap picture(int w, int h) {
  Pixmap p(w, h);
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int noise = int(seed >> 28);
      p.write(x, y, argb(255 - (x + y) % 256, (x + noise) & 255, (y * 2) & 255, (x ^ y) & 255));
    }
  }
  return p;
}

void decode(benchmark::State& state, const std::vector<uint8_t>& bytes, int pixels) {
  for (auto _ : state) {
    auto p = decodeImage(bytes);
    if (!p) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * pixels);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_DecodePng(benchmark::State& state) {
  const int side = int(state.range(0));
  static std::vector<uint8_t> bytes;
  bytes = encodePng(picture(side, side));
  decode(state, bytes, side * side);
}
BENCHMARK(BM_DecodePng)->Arg(128)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg(benchmark::State& state) {
  const int side = int(state.range(0));
  static std::vector<uint8_t> bytes;
  bytes = encodeJpeg(picture(side, side), 90);
  decode(state, bytes, side * side);
}
BENCHMARK(BM_DecodeJpeg)->Arg(128)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
  const Pixmap p = picture(800, 600);
  for (auto _ : state) benchmark::DoNotOptimize(encodePng(p, false));
  state.SetItemsProcessed(int64_t(state.iterations()) * 800 * 600);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
