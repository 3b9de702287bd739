// The phrase-category switches: one per category of the phrase file, in file
// order. They belong to the current player (the player file stores them), so
// they live here, below the round that reads them.
#pragma once

#include <array>

// One switch per category.
inline constexpr int MAX_CATEGORIES = 50;

// Entry c - 1: category c may be drawn. All 0 at start; a new player turns
// every one on.
extern std::array<int, MAX_CATEGORIES> CategoriesEnabled;
