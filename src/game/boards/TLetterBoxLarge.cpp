#include "game/boards/TLetterBoxLarge.h"

#include <cstdlib>

#include "game/round/TGamePlay.h"
#include "startup/ConfigFile.h"
#include "gfx/GameArt.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TLetterBoxLarge::TLetterBoxLarge() : TLetterBox(7, 7, 245, 235) {}

const std::array<platform::ImagePtr, 27>& TLetterBoxLarge::TileImages() const {
  return imgNormal;
}

const std::vector<int>& TLetterBoxLarge::LaunchOrder(int row) const {
  static const std::vector<int> even{3, 4, 2, 5, 1, 6, 0};
  static const std::vector<int> odd{3, 2, 4, 1, 5, 0, 6};
  return row % 2 == 0 ? even : odd;
}

int TLetterBoxLarge::Shuffle() {
  for (TLetterArrowPtr& arrow : letterarrows) arrow = std::make_shared<TLetterArrow>();
  return TLetterBox::Shuffle();
}

int TLetterBoxLarge::ShuffleSelected() { return RerollChosenCells(3, 4); }

int TLetterBoxLarge::ShuffleNumber(int column, int row) {
  // Rare letters are drawn again: j q x z y 3 in 4, w k 2 in 3, h 1 in 3.
  static constexpr RerollChecks kRerolls{{
      {10, 4, 1}, {17, 4, 1}, {24, 4, 1}, {26, 4, 1}, {25, 4, 1},
      {23, 3, 1}, {11, 3, 1}, {8, 3, 2},
  }};
  return RerollCell(column, row, kRerolls);
}

int TLetterBoxLarge::EnforceShuffleRules() { return EnforceRules(3, 4); }

int TLetterBoxLarge::LogicReverseBuild() { return Fall(0.03f); }

void TLetterBoxLarge::DealEnded() {
  if (!gameplay) return;
  gameplay->checkIfCorrectPhrase = 1;
  if (showtutorial0 || showtutorial1 || showtutorial2 || showtutorial3 || showtutorial4) {
    gameplay->state = TGamePlay::stateTutorial;
    // A deal the player asked for keeps the play running under the page.
    if (gameplay->playerClickedShuffleButton == 0) gameplay->enableGameLogic = 0;
    gameplay->playerClickedShuffleButton = 0;
  }
}

void TLetterBoxLarge::HideArrowsFrom(int first) {
  for (size_t i = size_t(first); i < letterarrows.size(); ++i) {
    if (!letterarrows[i]) continue;
    letterarrows[i]->visible = 0;
    letterarrows[i]->direction.clear();
  }
}

int TLetterBoxLarge::DeSelectAll() {
  TLetterBox::DeSelectAll();
  HideArrowsFrom(0);
  return 0;
}

int TLetterBoxLarge::DeSelectAllAfter(int n) {
  TLetterBox::DeSelectAllAfter(n);
  HideArrowsFrom(n < 0 ? 0 : n);
  return 0;
}

int TLetterBoxLarge::SelectLetter(int column, int row) {
  TLetter& tile = *letters(column, row);
  if (tile.Selected != 0) {
    // The last tile stays; an earlier one cuts the word back to the tiles
    // before it (the next tick of the held press takes it again).
    if (tile.selectionindex >= numSelected - 1) return 0;
    DeSelectAllAfter(tile.selectionindex - 1);
    lastselectedx = column;
    lastselectedy = row;
    return 0;
  }

  const bool isLast = lastselectedx == column && lastselectedy == row;
  if (numSelected <= 0) {
    lastselectedx = column;
    lastselectedy = row;
  } else if (lastselectedx >= 0 && !isLast && std::abs(lastselectedx - column) <= 1 &&
             std::abs(lastselectedy - row) <= 1) {
    lastselectedx = column;
    lastselectedy = row;
  }
  if (lastselectedx != column || lastselectedy != row) {
    // Not touching: the word starts again with this tile.
    DeSelectAll();
    tile.Selected = 1;
    lastselectedx = column;
    lastselectedy = row;
  }
  if (RefusedByLength(tile)) return 0;

  TLetterArrow& arrow = *letterarrows[size_t(numSelected)];
  arrow.x = column;
  arrow.y = row;
  arrow.visible = 0;
  AppendToWord(column, row);
  if (numSelected >= 2) UpdateArrowPath();
  return 0;
}

int TLetterBoxLarge::UpdateArrowPath() {
  if (numSelected < 2) return 0;
  TLetterArrow& from = *letterarrows[size_t(numSelected - 2)];
  const TLetterArrow& to = *letterarrows[size_t(numSelected - 1)];
  const int dx = Sign(to.x - from.x), dy = Sign(to.y - from.y);
  static const char* const kNames[3][3] = {
      // dy: up, none, down
      {"arrowupleft", "arrowleft", "arrowdownleft"},    // dx left
      {"arrowup", "", "arrowdown"},                     // dx none
      {"arrowupright", "arrowright", "arrowdownright"}  // dx right
  };
  from.direction = kNames[dx + 1][dy + 1];
  from.xmod = 26 * dx;
  from.ymod = 26 * dy;
  // Two places on one cell never happen; such an arrow would name no picture.
  from.visible = from.direction.empty() ? 0 : 1;
  return 0;
}

int TLetterBoxLarge::CheckNeighborLetters(int& column, int& row) {
  const int x = column, y = row;
  int best = -1;
  column = -1;
  row = -1;
  for (int c = x - 1; c <= x + 1; ++c) {
    for (int r = y - 1; r <= y + 1; ++r) {
      if ((c == x && r == y) || !letters.Contains(c, r) || !letters(c, r)) continue;
      const TLetter& cell = *letters(c, r);
      if (cell.Selected == 1 && cell.selectionindex > best) {
        best = cell.selectionindex;
        column = c;
        row = r;
      }
    }
  }
  return 0;
}

int TLetterBoxLarge::DrawNormal() {
  TLetterBox::DrawNormal();
  // The path arrows over every tile.
  for (int i = 0; i < numSelected && i < int(letterarrows.size()); ++i) {
    const TLetterArrowPtr& arrow = letterarrows[size_t(i)];
    if (arrow && arrow->visible != 0)
      DrawPicture(arrow->direction, float(CellX(arrow->x) + arrow->xmod),
                  float(CellY(arrow->y) + arrow->ymod));
  }
  return 0;
}
