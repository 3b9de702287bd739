// The dictionary: loading the shipped word list, and the lookup the word
// being built makes one logic tick after every letter (it stays within one
// two-letter prefix in the common case and allocates nothing).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/round/TWordList.h"

namespace {

const std::string kWords = std::string(QUILL_SHARE_DIR) + "/data/graphics/words";

void BM_LoadDictionary(benchmark::State& state) {
  for (auto _ : state) {
    TWordList list;
    benchmark::DoNotOptimize(list.Init(kWords));
  }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

void Lookups(benchmark::State& state, const std::vector<std::string>& asked) {
  TWordList list;
  list.Init(kWords);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.IsValidWord(asked[i]));
    i = (i + 1) % asked.size();
  }
}

// Found, not found inside a prefix, a prefix without words.
void BM_IsValidWord(benchmark::State& state) {
  Lookups(state, {"house", "housz", "qz", "sting", "strengthen", "aardvark", "zymurgy"});
}
BENCHMARK(BM_IsValidWord);

// A prefix after the last word's: the table never reached it, so the scan
// starts at the first word and runs through the list.
void BM_IsValidWordAfterTheLastPrefix(benchmark::State& state) { Lookups(state, {"zzzz"}); }
BENCHMARK(BM_IsValidWordAfterTheLastPrefix);

}  // namespace
