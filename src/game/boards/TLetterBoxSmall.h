// The small board: 4 x 4 tiles, letters chosen in any order, the last one
// given back when pressed again.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/boards/TLetterBox.h"

class TLetterBoxSmall : public TLetterBox {
 public:
  TLetterBoxSmall();

  int ShuffleSelected() override;
  int ShuffleNumber(int column, int row) override;
  int EnforceShuffleRules() override;
  int LogicReverseBuild() override;
  // Any free tile joins the word; a tile already on it changes nothing.
  int SelectLetter(int column, int row) override;
  // Takes the tile off the end of the word.
  int DeSelectLetter(int column, int row) override;

 protected:
  const std::array<platform::ImagePtr, 27>& TileImages() const override;
  const char* BackgroundName() const override { return "letterboxsmall"; }
  const std::vector<int>& LaunchOrder(int row) const override;
  void DealEnded() override;
  // A press on the last chosen letter that does not submit takes it back.
  void PressCell(int n) override;
};

using TLetterBoxSmallPtr = std::shared_ptr<TLetterBoxSmall>;
