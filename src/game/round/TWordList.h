// The dictionary every word built on a board is checked against: the words
// of the file "words" in file order (the file is sorted), beside a 26 x 26
// table giving, for every two-letter prefix, the position of its first word.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TWordList {
 public:
  // The loader's step of the loading bar comes after this many lines.
  static constexpr int LOADING_STEP_LINE = 100000;

  // The words, packed one after another into one buffer: as many as were
  // read, and a few bytes of bookkeeping each. Beside each word its first
  // eight bytes as one number, which order as the words do: a search
  // compares those, close together in memory, and reads a word itself only
  // when they tie.
  class Words {
   public:
    size_t size() const { return ends_.size(); }
    std::string_view operator[](size_t i) const {
      const uint32_t first = i == 0 ? 0 : ends_[i - 1];
      return std::string_view(text_).substr(first, ends_[i] - first);
    }
    void clear() {
      text_.clear();
      ends_.clear();
      keys_.clear();
    }
    void reserve(size_t words, size_t bytes) {
      ends_.reserve(words);
      keys_.reserve(words);
      text_.reserve(bytes);
    }
    void push_back(std::string_view word) {
      text_.append(word);
      ends_.push_back(uint32_t(text_.size()));
      keys_.push_back(Key(word));
    }
    void shrink_to_fit() {
      text_.shrink_to_fit();
      ends_.shrink_to_fit();
      keys_.shrink_to_fit();
    }
    // Whether word i sorts before `word`, whose Key is `key`.
    bool Before(size_t i, std::string_view word, uint64_t key) const {
      if (keys_[i] != key) return keys_[i] < key;
      return (*this)[i] < word;
    }
    // The first eight bytes, the first the highest, zero past the end.
    static uint64_t Key(std::string_view word) {
      uint64_t key = 0;
      for (size_t k = 0; k < 8; ++k)
        key = key << 8 | (k < word.size() ? static_cast<unsigned char>(word[k]) : 0u);
      return key;
    }

   private:
    std::string text_;
    std::vector<uint32_t> ends_;
    std::vector<uint64_t> keys_;
  };

  Words words;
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

  // Loads the dictionary file at `path`, read whole at once. A missing
  // file, or one that yields no word, is fatal ("Error loading file " +
  // path): no round could be played without it. 1 when loaded. Bounds:
  // memory and time linear in the file (the words are kept packed).
  virtual int Init(const std::string& path);
  // Moves currentIndex to the next prefix ("az" -> "ba"); 0 at "zz".
  virtual int IncreaseIndex();
  virtual int IsValidWord(const std::string& word) const;
  // "a" for 1 ... "z" for 26; "" for anything else.
  virtual std::string GetLetterFromNumber(int n) const;

 private:
  // Takes one line as read; false when it ends the dictionary.
  bool AddLine(std::string_view line, int i);
  void FindBuckets();
  int ScanFrom(int start, std::string_view word) const;
  // The first position in [lo, hi) whose word is not before `key` (sorted).
  int LowerBound(int lo, int hi, std::string_view key) const;

  // Whether the words are in order; a list out of order is searched the
  // slow way, word by word, so that it answers as it always did.
  bool sorted_ = false;
  // [a][b]: where the words beginning with those letters lie, [first, end).
  struct Bucket {
    int first = 0, end = 0;
  };
  std::array<std::array<Bucket, 26>, 26> buckets_{};
};

extern std::shared_ptr<TWordList> wordlist;
