#include "startup/QVLoadingScreen.h"

#include "core/TGame.h"
#include "gui/TLoadingBar.h"

std::shared_ptr<QVLoadingScreen> LoadingScreen;

QVLoadingScreen::QVLoadingScreen() : LoadingBar(std::make_shared<TLoadingBar>()) {
  name = "loading";
}

int QVLoadingScreen::SpecialLoad() { return Game->MusicNone(); }
