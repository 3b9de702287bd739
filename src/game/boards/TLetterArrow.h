// One path arrow of the large board: from the cell chosen at its place of the
// word toward the cell chosen after it.
#pragma once

#include <memory>
#include <string>

class TLetterArrow {
 public:
  int x = 0;  // column and row of the cell it starts from
  int y = 0;
  int xmod = 0;  // offset of the arrow from that cell's centre: +-26 or 0
  int ymod = 0;
  int visible = 0;
  std::string direction;  // picture name ("arrowupleft", ...); empty for none

  virtual ~TLetterArrow() = default;
};

using TLetterArrowPtr = std::shared_ptr<TLetterArrow>;
