#include "startup/QVLoadingScreen.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "gui/TButton.h"
#include "gui/TLoadingBar.h"
#include "gui/TMousePointer.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"
#include "util/ccInput.h"

std::shared_ptr<QVLoadingScreen> LoadingScreen;

QVLoadingScreen::QVLoadingScreen() : LoadingBar(std::make_shared<TLoadingBar>()) {}

int QVLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                 const std::string& text) {
  name = "loading";
  if (!background.empty()) ImageLoad(background, 0, 1);
  if (!bar.empty()) {
    const std::string ext = platform::extractExt(bar);
    const std::string stem = platform::stripExt(bar);
    const std::string emptyPath = Game->ImagePath + stem + "empty." + ext;
    const std::string finalPath = Game->ImagePath + stem + "final." + ext;
    // The empty and final bars are optional.
    platform::ImagePtr empty, final;
    if (ccFileExists(ccDataPathLower(emptyPath)) != 0) empty = ccLoadBitmap(emptyPath, -1);
    if (ccFileExists(ccDataPathLower(finalPath)) != 0) final = ccLoadBitmap(finalPath, -1);
    LoadingBar->Init(ccLoadBitmap(Game->ImagePath + bar, -1), empty, final);
  }
  if (!text.empty()) {
    LoadingTextImage = ccLoadBitmap(Game->ImagePath + text, -1);
    ccMidhandle(LoadingTextImage, 1);
  }
  LoadingX = ScreenWidth / 2;
  LoadingY = ScreenHeight / 2;
  Finished = 0;
  Game->MusicNone();
  return 0;
}

int QVLoadingScreen::SetSteps(int steps) { return LoadingBar->SetSteps(steps); }

int QVLoadingScreen::SetClickHereButton(const std::string& image, const std::string& moImage,
                                        const std::string& moSound,
                                        const std::string& clickSound, int y) {
  ClickHereButton = std::make_shared<TButton>();
  ClickHereButton->Load(image, moImage, moSound, clickSound, 0, 0, 1);
  ClickHereButton->CentreX(y);
  ClickHereButton->OKButton = 1;
  return 0;
}

int QVLoadingScreen::Progress() {
  LoadingBar->Progress();
  Finished = LoadingBar->Finished;
  if (Finished != 0) {
    ccFlushAll();
    Game->Mouse->UpdateCoords();
  }
  return 0;
}

int QVLoadingScreen::MoveBar() {
  Progress();
  Draw();
  ccFlip();
  return 0;
}

int QVLoadingScreen::Draw() {
  TScreen::Draw();
  if (Finished == 0 || !ClickHereButton) {
    LoadingBar->Draw();
    platform::setBlend(platform::Blend::Alpha);
    if (Finished == 0) DrawLoading(0);
  } else {
    if (LoadingBar->FinalImage) LoadingBar->Draw();
    ClickHereButton->Draw();
  }
  if (CustomDrawFunction) CustomDrawFunction();
  return 0;
}

int QVLoadingScreen::DrawLoading(int flip) {
  if (flip != 0) platform::cls();
  if (flip == 0 || Game->Music == 1) {
    const platform::ImagePtr& picture =
        LoadingTextImage2 && DrawLoadingTextImage2 != 0 ? LoadingTextImage2 : LoadingTextImage;
    if (picture) platform::drawImage(*picture, float(LoadingX), float(LoadingY), 0);
  }
  if (flip != 0) {
    if (Game->FadeMouse == 0) Game->Mouse->Draw();
    platform::flip(1);
  }
  return 0;
}

int QVLoadingScreen::Logic() {
  if (ClickHereButton) {
    const int clicks = Game->Mouse->GetMh(0);
    ClickHereButton->Manage();
    if (ClickHereButton->Clicked == 0 && clicks == 0) return 0;
    if (ClickHereButton->Clicked == 0) ClickHereButton->PlayClick();
  }
  Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  Game->DestinationTScreen = Destination;
  return 0;
}

int QVLoadingScreen::Kill() {
  TScreen::Kill();
  LoadingBar = nullptr;
  LoadingTextImage2 = nullptr;
  if (ClickHereButton) {
    ClickHereButton->Kill();
    ClickHereButton = nullptr;
  }
  if (CustomKillFunction) CustomKillFunction();
  return 0;
}
