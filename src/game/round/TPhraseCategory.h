// Stand-in until the round logic lands: a phrase category, the list of them
// and the category switches.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class TPhraseCategory {
 public:
  std::string name;

  virtual ~TPhraseCategory() = default;
};

extern std::vector<std::shared_ptr<TPhraseCategory>> phrases;
extern std::array<int, 50> CategoriesEnabled;
