#include "game/round/TWordList.h"

#include <algorithm>

#include "platform/Stream.h"
#include "platform/Text.h"
#include "util/ccErrors.h"

std::shared_ptr<TWordList> wordlist;

namespace {

// Characters of code 32 and below removed from both ends.
std::string_view TrimLine(std::string_view line) {
  size_t first = 0;
  size_t last = line.size();
  while (first < last && static_cast<unsigned char>(line[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(line[last - 1]) <= 32) --last;
  return line.substr(first, last - first);
}

// A line as the text reader gives it: carriage returns dropped, the 8-bit
// characters turned into UTF-8. Plain lines are taken as they are.
std::string_view AsRead(std::string_view raw, std::string& scratch) {
  const bool plain = std::none_of(raw.begin(), raw.end(), [](char c) {
    return c == '\r' || static_cast<unsigned char>(c) >= 0x80;
  });
  if (plain) return raw;
  std::string kept;
  kept.reserve(raw.size());
  for (char c : raw)
    if (c != '\r') kept += c;
  scratch = platform::latin1ToUtf8(kept);
  return scratch;
}

}  // namespace

int TWordList::Init(const std::string& path) {
  words.clear();
  numWords = 0;
  sorted_ = false;
  // Fatal when the file cannot be opened (the loader's own report).
  platform::StreamPtr stream = ccLoadFile(path);
  if (!stream) return 0;
  std::string raw(size_t(std::max<int64_t>(stream->size(), 0)), '\0');
  raw.resize(stream->read(raw.data(), raw.size()));
  stream->close();

  // A line ends at a line feed or a zero byte.
  const size_t lines = size_t(std::count_if(raw.begin(), raw.end(),
                                            [](char c) { return c == '\n' || c == '\0'; })) + 1;
  words.reserve(lines, raw.size());
  currentIndex = {'a', 'a'};
  int i = 0;
  std::string scratch;
  for (size_t pos = 0; pos < raw.size();) {
    const size_t end = std::min(raw.find_first_of(std::string_view("\n\0", 2), pos), raw.size());
    const std::string_view line = AsRead(std::string_view(raw).substr(pos, end - pos), scratch);
    pos = end + 1;
    if (!AddLine(line, i)) break;
    ++i;
    if (i == LOADING_STEP_LINE && ProgressFunction) ProgressFunction();
  }
  numWords = i;
  words.shrink_to_fit();
  if (numWords == 0) ccRunTimeError("Error loading file " + path, 1);
  FindBuckets();
  return 1;
}

bool TWordList::AddLine(std::string_view line, int i) {
  // A line the prefix table cannot take ends the dictionary here, as an
  // out-of-order line does: the words before it stay usable.
  if (line.size() < 2) return false;
  const int c0 = static_cast<unsigned char>(line[0]);
  const int c1 = static_cast<unsigned char>(line[1]);
  if (c0 > currentIndex[0] || c1 > currentIndex[1]) {
    bool reached = false;
    while (IncreaseIndex() == 1) {
      int& entry = index[currentIndex[0] - 'a'][currentIndex[1] - 'a'];
      entry = -1;
      if (currentIndex[0] == c0 && currentIndex[1] == c1) {
        entry = i;
        reached = true;
        break;
      }
    }
    if (!reached) return false;
  }
  words.push_back(TrimLine(line));
  return true;
}

void TWordList::FindBuckets() {
  buckets_ = {};
  sorted_ = true;
  for (int i = 1; i < numWords && sorted_; ++i) sorted_ = words[size_t(i - 1)] <= words[size_t(i)];
  if (!sorted_) return;
  for (int a = 0; a < 26; ++a) {
    for (int b = 0; b < 26; ++b) {
      const char prefix[2] = {char('a' + a), char('a' + b)};
      const char after[2] = {char('a' + a), char('a' + b + 1)};  // "a{" follows every "az..."
      buckets_[a][b] = {LowerBound(0, numWords, {prefix, 2}), LowerBound(0, numWords, {after, 2})};
    }
  }
}

int TWordList::IncreaseIndex() {
  if (currentIndex[1] < 'z') {
    ++currentIndex[1];
  } else if (currentIndex[0] < 'z') {
    ++currentIndex[0];
    currentIndex[1] = 'a';
  } else {
    return 0;
  }
  return 1;
}

int TWordList::LowerBound(int lo, int hi, std::string_view key) const {
  const uint64_t first8 = Words::Key(key);
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (words.Before(size_t(mid), key, first8)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

int TWordList::ScanFrom(int start, std::string_view word) const {
  int j = start;
  while (j < numWords && words[size_t(j)] < word) ++j;
  return j < numWords && words[size_t(j)] == word ? 1 : 0;
}

int TWordList::IsValidWord(const std::string& word) const {
  if (word.size() < 2) return 0;
  const int a = static_cast<unsigned char>(word[0]) - 'a';
  const int b = static_cast<unsigned char>(word[1]) - 'a';
  if (a < 0 || a > 25 || b < 0 || b > 25) return 0;
  const int start = index[a][b];
  if (start < 0) return 0;
  if (!sorted_) return ScanFrom(start, word);
  // In a sorted list the scan from `start` ends at the first word not
  // before this one; only the words of its own two letters can equal it, so
  // a binary search among them answers the same, and a prefix no word has
  // answers at once.
  const Bucket& bucket = buckets_[a][b];
  const int first = std::max(bucket.first, start);
  if (first >= bucket.end) return 0;
  const int j = LowerBound(first, bucket.end, word);
  return j < bucket.end && words[size_t(j)] == word ? 1 : 0;
}

std::string TWordList::GetLetterFromNumber(int n) const {
  if (n < 1 || n > 26) return std::string();
  return std::string(1, char('a' + n - 1));
}
