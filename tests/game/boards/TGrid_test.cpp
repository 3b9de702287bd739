// The boards' grids: indexed [column, row] and walked column by column, the
// order the deal, the letter count and the player file rely on.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/boards/TGrid.h"

namespace {

TEST(GridTest, WalksColumnByColumnEachColumnTopToBottom) {
  TGrid<int> grid(3, 2);
  std::vector<std::pair<int, int>> visited;
  grid.ForEach([&](int c, int r, int&) { visited.emplace_back(c, r); });
  const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 1}, {1, 0},
                                                  {1, 1}, {2, 0}, {2, 1}};
  EXPECT_EQ(visited, expected);
}

TEST(GridTest, AnEntryIsFoundByColumnThenRow) {
  TGrid<int> grid(7, 4);
  grid(5, 2) = 42;
  int seen = -1;
  grid.ForEach([&](int c, int r, int& v) {
    if (v == 42) seen = c * 10 + r;
  });
  EXPECT_EQ(seen, 52);
  EXPECT_TRUE(grid.Contains(6, 3));
  EXPECT_FALSE(grid.Contains(4, 6));
  EXPECT_FALSE(grid.Contains(-1, 0));
}

TEST(GridTest, AGridNotMadeIsEmptyAndWalksNothing) {
  TGrid<int> grid;
  int visits = 0;
  grid.ForEach([&](int, int, int&) { ++visits; });
  EXPECT_TRUE(grid.Empty());
  EXPECT_EQ(visits, 0);
}

}  // namespace
