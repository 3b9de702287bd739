/*
 * Drives the loading screen. SpecialLoad loads the background, the bar with its optional empty and
 * final companions, and the text picture. The loader then calls SetSteps, and MoveBar once per
 * finished step. Progress copies the bar's Finished flag. From then on Draw switches to the final
 * picture and the click-here button. Logic starts a fade to the game's destination on a click or
 * Escape, or at once when there is no button.
 */
#include "gui/TLoadingScreen.h"

#include "core/Input.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "gui/TButton.h"
#include "gui/TLoadingBar.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"

namespace {

// A companion picture ("loadingbar" + "empty." + "png"); none when absent.
platform::ImagePtr LoadCompanion(const std::string& bar, const std::string& kind) {
  // A name with no dot is used whole as the base and gets a trailing bare dot, so its companion is
  // looked for as "barempty.".
  const size_t dot = bar.find_last_of('.');
  const std::string base = dot == std::string::npos ? bar : bar.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : bar.substr(dot + 1);
  const std::string path = Game->ImagePath + base + kind + "." + ext;
  // The file is checked both as given and in ccDataPathLower form, but the load always uses the
  // path as given.
  if (ccFileExists(path) == 0 && ccFileExists(ccDataPathLower(path)) == 0) return nullptr;
  return ccLoadBitmap(path, platform::kDefaultImageFlags);
}

}  // namespace

TLoadingScreen::TLoadingScreen() : LoadingBar(std::make_shared<TLoadingBar>()) {}

TLoadingScreen::~TLoadingScreen() = default;

int TLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                const std::string& text) {
  name = "loading";
  ImageLoad(background, 0, 1);
  // With an empty bar name Init is skipped, and the bar keeps its current pictures and size.
  if (!bar.empty() && LoadingBar) {
    platform::ImagePtr empty = LoadCompanion(bar, "empty");
    platform::ImagePtr final = LoadCompanion(bar, "final");
    LoadingBar->Init(ccLoadBitmap(Game->ImagePath + bar, platform::kDefaultImageFlags), empty,
                     final);
  }
  LoadingTextImage = ccLoadBitmap(Game->ImagePath + text, platform::kDefaultImageFlags);
  if (LoadingTextImage) LoadingTextImage->midHandle();
  LoadingX = ScreenWidth / 2;
  LoadingY = ScreenHeight / 2;
  Finished = 0;
  Game->MusicNone();
  return 0;
}

int TLoadingScreen::SetSteps(int n) {
  if (LoadingBar) LoadingBar->SetSteps(n);
  return 0;
}

int TLoadingScreen::SetClickHereButton(const std::string& picture,
                                       const std::string& moPicture,
                                       const std::string& moSound,
                                       const std::string& clickSound, int py) {
  auto button = std::make_shared<TButton>();
  button->Load(picture, moPicture, moSound, clickSound, 0, 0, 1);
  button->CentreX(py);
  button->OKButton = 1;
  ClickHereButton = button;
  return 0;
}

int TLoadingScreen::Progress() {
  if (!LoadingBar) return 0;
  LoadingBar->Progress();
  Finished = LoadingBar->Finished;
  // This runs on every Progress call once the bar is complete, not only on the call that completes
  // it.
  if (Finished != 0) {
    ccFlushAll();
    Game->Mouse->UpdateCoords();
  }
  return 0;
}

int TLoadingScreen::MoveBar() {
  Progress();
  Draw();
  ccFlip();
  return 0;
}

int TLoadingScreen::Start() {
  TScreen::Start();
  if (EscapeCloses == 0) Game->IgnoreEscapeKey = 1;
  return 0;
}

int TLoadingScreen::DrawLoading(int flip) {
  if (flip != 0) platform::cls();
  // Without flip, the text picture is always drawn into the frame under way. With flip, the screen
  // is cleared and the text is drawn only when Game->Music is 1. The pointer is added unless
  // FadeMouse is set, and then the frame is shown.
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

int TLoadingScreen::Draw() {
  TScreen::Draw();
  // When there is a button, a finished bar is drawn only if it has a final picture; otherwise it
  // disappears. Without a button the bar stays, and only the loading text is dropped.
  if (Finished != 0 && ClickHereButton) {
    if (LoadingBar && LoadingBar->FinalImage) LoadingBar->Draw();
    ClickHereButton->Draw();
  } else {
    if (LoadingBar) LoadingBar->Draw();
    platform::setBlend(platform::Blend::Alpha);
    if (Finished == 0) DrawLoading(0);
  }
  if (CustomDrawFunction) CustomDrawFunction();
  return 0;
}

int TLoadingScreen::Logic() {
  // go stays true when there is no button, so the fade starts on the first Logic call.
  bool go = true;
  if (ClickHereButton) {
    const int clicks = Game->Mouse->GetMh(0);
    ClickHereButton->Manage();
    const bool clicked = ClickHereButton->Clicked != 0;
    go = clicked || clicks != 0 || (EscapeCloses == 0 && KeyHit(platform::KEY_ESCAPE) != 0);
    // A plain click or Escape is passed to the button as a simulated click.
    if (go && !clicked) ClickHereButton->SimulateClick();
  }
  if (go) {
    Game->GameFade->Init(float(FADE_SPEED), 1,
                         FadeMusic == 1 ? Game->MusicChannel : platform::ChannelPtr(), 0, 0,
                         nullptr);
    Destination = Game->DestinationTScreen;
  }
  return 0;
}

int TLoadingScreen::Kill() {
  TScreen::Kill();
  LoadingBar.reset();
  LoadingTextImage2.reset();
  if (ClickHereButton) ClickHereButton->Kill();
  ClickHereButton.reset();
  if (CustomKillFunction) CustomKillFunction();
  return 0;
}
