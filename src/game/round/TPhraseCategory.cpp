#include "game/round/TPhraseCategory.h"

#include "platform/Stream.h"
#include "startup/GameInits.h"
#include "util/ccErrors.h"

std::vector<TPhraseCategoryPtr> phrases;

namespace {

// The name between "[" and the first "]" (the rest of the line without one).
std::string HeaderName(const std::string& line) {
  const size_t close = line.find(']', 1);
  return close == std::string::npos ? line.substr(1) : line.substr(1, close - 1);
}

// Only letters and blanks can be shown, revealed and typed in a round.
bool IsPhraseText(const std::string& phrase) {
  if (phrase.empty() || phrase.size() > size_t(MAX_PHRASE_LENGTH)) return false;
  for (char c : phrase) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != ' ') return false;
  }
  return true;
}

}  // namespace

int ReadPhrases() {
  const std::string path = ResourcesPath + "phrases.txt";
  platform::StreamPtr stream = ccLoadFile(path);
  if (!stream) return 0;
  std::vector<TPhraseCategoryPtr> read;
  int phraseCount = 0;
  const std::string first = stream->eof() ? std::string() : stream->readLine();
  if (!first.empty() && first[0] == '[') {
    auto category = std::make_shared<TPhraseCategory>();
    category->name = HeaderName(first);
    while (!stream->eof()) {
      const std::string line = stream->readLine();
      if (!line.empty() && line[0] == '[') {
        read.push_back(category);
        category = std::make_shared<TPhraseCategory>();
        category->name = HeaderName(line);
        continue;
      }
      if (line.find('[') != std::string::npos) continue;
      const size_t semicolon = line.find(';');
      if (semicolon == std::string::npos) continue;
      const std::string phrase = line.substr(0, semicolon);
      if (!IsPhraseText(phrase)) continue;
      // The one character after the ";" (a blank) is dropped; every further
      // ";" breaks the quote's line.
      std::string quote = semicolon + 2 < line.size() ? line.substr(semicolon + 2) : "";
      int breaks = 0;
      std::string withBreaks;
      for (char c : quote) {
        if (c == ';') {
          withBreaks += "\r\n";
          ++breaks;
        } else {
          withBreaks += c;
        }
      }
      category->phrases.push_back(phrase);
      category->quotes.push_back(withBreaks);
      category->lines.push_back(std::to_string(breaks));
      ++phraseCount;
    }
    read.push_back(category);
  }
  stream->close();
  // One switch per category: the categories past the last switch are left
  // out, phrases and all.
  const size_t room = phrases.size() < size_t(MAX_CATEGORIES) ? MAX_CATEGORIES - phrases.size() : 0;
  if (read.size() > room) {
    for (size_t k = room; k < read.size(); ++k) phraseCount -= int(read[k]->phrases.size());
    read.resize(room);
  }
  if (phraseCount <= 0) {
    ccRunTimeError("Error loading file " + path, 1);
    return 0;
  }
  phrases.insert(phrases.end(), read.begin(), read.end());
  return 1;
}
