// The dictionary: loading the shipped word list, and the lookup the word
// being built makes one logic tick after every letter (a binary search among
// the words of its first two letters; it allocates nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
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

// A prefix after the last word's: the table never reached it.
void BM_IsValidWordAfterTheLastPrefix(benchmark::State& state) { Lookups(state, {"zzzz"}); }
BENCHMARK(BM_IsValidWordAfterTheLastPrefix);

// Every word of the dictionary asked as a player builds it, letter by
// letter, then with one letter too many, and every prefix of two letters.
// Each lookup is timed on its own and its time is the least of three rounds
// (an interrupt must not count as the lookup's); the counters are the
// median and the worst lookup, less the clock's own cost.
void BM_IsValidWordWholeDictionaryLetterByLetter(benchmark::State& state) {
  TWordList list;
  list.Init(kWords);
  std::vector<std::string> asked;
  for (size_t i = 0; i < list.words.size(); ++i) {
    const std::string word(list.words[i]);
    for (size_t n = 2; n <= word.size(); ++n) asked.push_back(word.substr(0, n));
    asked.push_back(word + "s");
  }
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) asked.push_back({a, b});

  using Clock = std::chrono::steady_clock;
  auto ns = [](Clock::duration d) { return double(std::chrono::nanoseconds(d).count()); };
  std::vector<double> best(asked.size());
  double clockCost = 0;
  for (auto _ : state) {
    std::fill(best.begin(), best.end(), std::numeric_limits<double>::infinity());
    std::vector<double> empty(1000);
    for (double& e : empty) {
      const auto t0 = Clock::now();
      const auto t1 = Clock::now();
      e = ns(t1 - t0);
    }
    std::nth_element(empty.begin(), empty.begin() + 500, empty.end());
    clockCost = empty[500];
    for (int round = 0; round < 3; ++round) {
      for (size_t i = 0; i < asked.size(); ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(list.IsValidWord(asked[i]));
        const auto t1 = Clock::now();
        best[i] = std::min(best[i], ns(t1 - t0));
      }
    }
  }
  std::vector<double> sorted = best;
  std::sort(sorted.begin(), sorted.end());
  state.counters["lookups"] = double(asked.size());
  state.counters["median_ns"] = std::max(sorted[sorted.size() / 2] - clockCost, 0.0);
  state.counters["worst_ns"] = std::max(sorted.back() - clockCost, 0.0);
  const auto worst = std::max_element(best.begin(), best.end()) - best.begin();
  state.SetLabel("worst: \"" + asked[size_t(worst)] + "\"");
}
BENCHMARK(BM_IsValidWordWholeDictionaryLetterByLetter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
