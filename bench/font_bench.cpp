// TrueType fonts as start-up makes them: loading a size (its metrics, and
// every glyph measured against the size's bounds) and, apart, rendering its
// glyphs onto the page, which happens when the font is first drawn.
#include <fstream>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/ImageFont.h"

using namespace platform;

namespace {

const char* const kFont = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

std::vector<uint8_t> fontBytes() {
  std::ifstream in(kFont, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// range(0): the pixel size.
void BM_LoadTrueType(benchmark::State& state) {
  const auto bytes = fontBytes();
  if (bytes.empty()) return state.SkipWithError("Carlito is not installed");
  for (auto _ : state) benchmark::DoNotOptimize(ImageFont::loadTrueType(bytes, int(state.range(0))));
}
BENCHMARK(BM_LoadTrueType)->Arg(14)->Arg(34)->Unit(benchmark::kMillisecond);

void BM_LoadAndRenderTrueType(benchmark::State& state) {
  const auto bytes = fontBytes();
  if (bytes.empty()) return state.SkipWithError("Carlito is not installed");
  for (auto _ : state) {
    auto font = ImageFont::loadTrueType(bytes, int(state.range(0)));
    benchmark::DoNotOptimize(font->textWidth("Quillmark"));
  }
}
BENCHMARK(BM_LoadAndRenderTrueType)->Arg(14)->Arg(34)->Unit(benchmark::kMillisecond);

}  // namespace
