#include "game/round/TWordList.h"

#include "platform/Stream.h"
#include "util/ccErrors.h"

std::shared_ptr<TWordList> wordlist;

namespace {

// Characters of code 32 and below removed from both ends.
std::string TrimLine(const std::string& line) {
  size_t first = 0;
  size_t last = line.size();
  while (first < last && static_cast<unsigned char>(line[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(line[last - 1]) <= 32) --last;
  return line.substr(first, last - first);
}

}  // namespace

int TWordList::Init(const std::string& path) {
  words.assign(INITIAL_WORDS, std::string());
  numWords = 0;
  // Fatal when the file cannot be opened (the loader's own report).
  platform::StreamPtr stream = ccLoadFile(path);
  if (!stream) return 0;
  currentIndex = {'a', 'a'};
  int i = 0;
  while (!stream->eof()) {
    const std::string line = stream->readLine();
    // A line the prefix table cannot take ends the dictionary here, as an
    // out-of-order line does: the words before it stay usable.
    if (line.size() < 2) break;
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
      if (!reached) break;
    }
    if (i < int(words.size())) {
      words[i] = TrimLine(line);
    } else {
      words.push_back(TrimLine(line));
    }
    ++i;
    if (i == LOADING_STEP_LINE && ProgressFunction) ProgressFunction();
  }
  stream->close();
  numWords = i;
  if (numWords == 0) ccRunTimeError("Error loading file " + path, 1);
  return 1;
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

int TWordList::IsValidWord(const std::string& word) const {
  if (word.size() < 2) return 0;
  const int a = static_cast<unsigned char>(word[0]) - 'a';
  const int b = static_cast<unsigned char>(word[1]) - 'a';
  if (a < 0 || a > 25 || b < 0 || b > 25) return 0;
  int j = index[a][b];
  if (j < 0) return 0;
  while (j < numWords && words[j] < word) ++j;
  return j < numWords && words[j] == word ? 1 : 0;
}

std::string TWordList::GetLetterFromNumber(int n) const {
  if (n < 1 || n > 26) return std::string();
  return std::string(1, char('a' + n - 1));
}
