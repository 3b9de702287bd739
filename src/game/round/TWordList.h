// The dictionary every word built on a board is checked against: the words
// of the file "words" in file order (the file is sorted), beside a 26 x 26
// table giving, for every two-letter prefix, the position of its first word.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TWordList {
 public:
  // Entries a new list makes room for; a longer file grows the list.
  static constexpr int INITIAL_WORDS = 175000;
  // The loader's step of the loading bar comes after this many lines.
  static constexpr int LOADING_STEP_LINE = 100000;

  std::vector<std::string> words;
  // [a][b]: position of the first word starting with those two letters; -1
  // for a prefix the file passed over, 0 for one it never reached.
  std::array<std::array<int, 26>, 26> index{};
  // The character codes of the prefix the loader has reached.
  std::array<int, 2> currentIndex{};
  int numWords = 0;
  // Called once at the loading-bar step (the loading screen's MoveBar at
  // start-up); unset: no progress is shown.
  std::function<int()> ProgressFunction;

  virtual ~TWordList() = default;

  // Loads the dictionary file at `path`. A missing file, or one that yields
  // no word, is fatal ("Error loading file " + path): no round could be
  // played without it. 1 when loaded. Bounds: INITIAL_WORDS entries and
  // then memory and time linear in the file.
  virtual int Init(const std::string& path);
  // Moves currentIndex to the next prefix ("az" -> "ba"); 0 at "zz".
  virtual int IncreaseIndex();
  virtual int IsValidWord(const std::string& word) const;
  // "a" for 1 ... "z" for 26; "" for anything else.
  virtual std::string GetLetterFromNumber(int n) const;
};

extern std::shared_ptr<TWordList> wordlist;
