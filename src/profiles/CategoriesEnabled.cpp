/*
 * Storage for the category switches, zero-filled until set.
 */
#include "profiles/CategoriesEnabled.h"

std::array<int, MAX_CATEGORIES> CategoriesEnabled{};
