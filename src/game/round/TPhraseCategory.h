// The phrase categories of "phrases.txt", each with its phrases and their
// quotes. The switches that say which categories a round may draw from are
// the player's (profiles/CategoriesEnabled.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profiles/CategoriesEnabled.h"

class TPhraseCategory {
 public:
  std::string name;
  std::vector<std::string> phrases;  // as written
  std::vector<std::string> quotes;   // line breaks are CR LF
  std::vector<std::string> lines;    // each quote's line-break count, in decimal

  virtual ~TPhraseCategory() = default;
};

using TPhraseCategoryPtr = std::shared_ptr<TPhraseCategory>;

// The longest phrase a round can show.
inline constexpr int MAX_PHRASE_LENGTH = 50;

// Every category of the phrase file, in file order.
extern std::vector<TPhraseCategoryPtr> phrases;

// Appends the categories of ResourcesPath + "phrases.txt" to phrases. A
// missing file, or one that yields no phrase, is fatal ("Error loading file "
// + path). Categories past the fiftieth and phrases that are longer than 50
// characters or hold anything but letters and blanks are left out.
// Bounds: time and memory linear in the file.
int ReadPhrases();
