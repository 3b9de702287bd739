#include "game/round/TPhraseCategory.h"

std::vector<std::shared_ptr<TPhraseCategory>> phrases;
std::array<int, 50> CategoriesEnabled{};
