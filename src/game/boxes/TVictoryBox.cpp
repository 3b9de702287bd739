#include "game/boxes/TVictoryBox.h"

#include "util/Globals.h"
#include "core/TGameChannel.h"
#include "gui/TButton.h"

TVictoryBox::TVictoryBox() : posx(ScreenWidth / 2) {}

int TVictoryBox::Init(int) {
  // STUB
  return 0;
}

int TVictoryBox::Logic() {
  // STUB
  return 0;
}

int TVictoryBox::Draw() {
  // STUB
  return 0;
}

int TVictoryBox::DrawStatistics(int, int) {
  // STUB
  return 0;
}

int TVictoryBox::DrawRoundEnd(int, int) {
  // STUB
  return 0;
}

int TVictoryBox::DrawGameOver(int, int) {
  // STUB
  return 0;
}

int TVictoryBox::DrawGameEnd(int, int) {
  // STUB
  return 0;
}
