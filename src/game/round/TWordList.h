// Stand-in until the round logic lands: the dictionary.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class TWordList {
 public:
  std::vector<std::string> words;
  std::array<std::array<int, 26>, 26> index{};
  std::array<int, 2> currentIndex{};
  int numWords = 0;

  virtual ~TWordList() = default;
};

extern std::shared_ptr<TWordList> wordlist;
