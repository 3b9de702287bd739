// A board's per-cell grid, indexed [column, row] with the column first, and
// walked column by column (column 0 rows 0.., then column 1, ...), the order
// every whole-board pass and the player file use. An empty grid (0 x 0) is a
// grid not made yet.
#pragma once

#include <cassert>
#include <vector>

template <class T>
class TGrid {
 public:
  TGrid() = default;
  TGrid(int width, int height) { Create(width, height); }

  // width x height default entries (empty slots for pointers).
  void Create(int width, int height) {
    w_ = width;
    h_ = height;
    cells_.assign(size_t(width) * size_t(height), T{});
  }
  bool Empty() const { return cells_.empty(); }
  int Width() const { return w_; }
  int Height() const { return h_; }
  bool Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < w_ && row < h_;
  }

  T& operator()(int column, int row) {
    assert(Contains(column, row));
    return cells_[size_t(column) * size_t(h_) + size_t(row)];
  }
  const T& operator()(int column, int row) const {
    assert(Contains(column, row));
    return cells_[size_t(column) * size_t(h_) + size_t(row)];
  }

  // Calls f(column, row, entry) column by column.
  template <class F>
  void ForEach(F&& f) {
    for (int c = 0; c < w_; ++c)
      for (int r = 0; r < h_; ++r) f(c, r, (*this)(c, r));
  }

 private:
  int w_ = 0;
  int h_ = 0;
  std::vector<T> cells_;  // column-major: the walking order
};
