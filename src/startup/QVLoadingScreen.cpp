/*
 * Loads the loading screen's pictures and decides each tick when to leave it. SpecialLoad names
 * the screen, loads the bar and text pictures from Game->ImagePath and centres the text. Logic
 * starts the fade to Destination at once when there is no click-here button; otherwise it waits
 * for a click.
 */
#include "startup/QVLoadingScreen.h"

#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TPointer.h"
#include "core/ccInput.h"
#include "gui/TButton.h"
#include "gui/TLoadingBar.h"
#include "platform/Files.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"

std::shared_ptr<QVLoadingScreen> LoadingScreen;

int QVLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                 const std::string& text) {
  name = "loading";
  if (!background.empty()) ImageLoad(background, 0, 1);
  if (!bar.empty()) {
    // For "loadingbar.png" this looks for "loadingbarempty.png" and "loadingbarfinal.png".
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

int QVLoadingScreen::Logic() {
  if (ClickHereButton) {
    // Clicks are read before Manage, so a click anywhere continues, not only one on the button.
    // The button's sound is played for such clicks too.
    const int clicks = Game->Mouse->GetMh(0);
    ClickHereButton->Manage();
    if (ClickHereButton->Clicked == 0 && clicks == 0) return 0;
    if (ClickHereButton->Clicked == 0) ClickHereButton->PlayClick();
  }
  Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  Game->DestinationTScreen = Destination;
  return 0;
}

