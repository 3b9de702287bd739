#include "gui/TLoadingScreen.h"

#include "gui/TLoadingBar.h"
#include "util/ccInput.h"

TLoadingScreen::TLoadingScreen() : LoadingBar(std::make_shared<TLoadingBar>()) {}

int TLoadingScreen::Progress() {
  if (LoadingBar->Progress() == 1) {
    Finished = 1;
    ccFlushAll();
  }
  return 0;
}

int TLoadingScreen::Draw() {
  TScreen::Draw();
  LoadingBar->Draw();
  if (CustomDrawFunction) CustomDrawFunction();
  return 0;
}
