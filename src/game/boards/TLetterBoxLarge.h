// The large board: 7 x 7 tiles, each chosen letter touching the one chosen
// before it, with arrows along the path.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/boards/TLetterArrow.h"
#include "game/boards/TLetterBox.h"

class TLetterBoxLarge : public TLetterBox {
 public:
  // The path arrows, by place in the word; every deal makes 12 new ones.
  std::array<TLetterArrowPtr, 12> letterarrows{};

  TLetterBoxLarge();

  // Points the arrow of the second-to-last chosen cell at the last one.
  virtual int UpdateArrowPath();
  // Whether the cell touches the last chosen one; the answer comes back in
  // column and row.
  virtual int CheckNeighborLetters(int& column, int& row);

  int Shuffle() override;
  int ShuffleSelected() override;
  int ShuffleNumber(int column, int row) override;
  int DeSelectAll() override;
  int EnforceShuffleRules() override;
  int LogicReverseBuild() override;
  // A path of touching tiles: a tile that does not touch the last one
  // restarts the word, an earlier tile of the word cuts it back.
  int SelectLetter(int column, int row) override;
  int DeSelectAllAfter(int n) override;
  int DrawNormal() override;

 protected:
  const std::array<platform::ImagePtr, 27>& TileImages() const override;
  const char* BackgroundName() const override { return "letterboxlarge"; }
  const std::vector<int>& LaunchOrder(int row) const override;
  void DealEnded() override;

 private:
  // Hides arrows from place `first` on.
  void HideArrowsFrom(int first);
};

using TLetterBoxLargePtr = std::shared_ptr<TLetterBoxLarge>;
