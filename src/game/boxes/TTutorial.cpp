#include "game/boxes/TTutorial.h"

#include "util/Globals.h"
#include "gui/TMenu.h"

TTutorial::TTutorial() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}

int TTutorial::Init(int, int, const std::string&, const std::string&) {
  // STUB
  return 0;
}

int TTutorial::AddPage(const std::string&) {
  // STUB
  return 0;
}

int TTutorial::Logic() {
  // STUB
  return 0;
}

int TTutorial::Draw() {
  // STUB
  return 0;
}

int TTutorial::PrevPage() {
  // STUB
  return 0;
}

int TTutorial::NextPage() {
  // STUB
  return 0;
}

int TTutorial::Close() {
  // STUB
  return 0;
}

int TTutorial::selectPage(int) {
  // STUB
  return 0;
}
