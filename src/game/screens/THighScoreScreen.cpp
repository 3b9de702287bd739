#include "game/screens/THighScoreScreen.h"

#include "gfx/GameArt.h"

#include <string>
#include "util/Globals.h"
#include "core/TGame.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/TGameText.h"
#include "gfx/TSlideLine.h"
#include "gfx/TSprite.h"
#include "gui/TDialogYesNo.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "profiles/TWordHighScoreList.h"
#include "publisher/qcDialogs.h"
#include "startup/GameInits.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<THighScoreScreen> HighscoreScreen;

namespace {

constexpr int kLineGap = 28;
constexpr int kHoldPhase = 2;  // the third phase: the line holds and flashes

}  // namespace

int THighScoreScreen::Load() {
  // Shared with the other menu screens: drawn by its middle, its handle kept.
  Image = BankPicture("titlescreen");
  HeaderLoad("highscoresheader", float(ScreenWidth / 2), 50, 1);
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  TButtonPtr ok = Menu->AddNew("oksmall", "oksmallMO", "ok", 0, 0, 1);
  TButtonPtr clear = Menu->AddNew("clear", "clearMO", "clear", 0, 0, 1);
  ok->OKButton = 1;
  ok->ScaleOnMOMax = 1.15f;
  clear->ScaleOnMOMax = 1.15f;
  Menu->MakeRow(15);
  Menu->SetY(Menu->y + 260);
  GivePointerSparkles();
  Game->FadeMusic = 0;
  CurrentHighScoreList = HighscoreList;
  SetSlideLines();
  Header->SetGlow(3, 0, 0.25f, 0, 0.5f);
  ClearHighscore = nullptr;
  return 0;
}

int THighScoreScreen::SetSlideLines() {
  int lineY = StartY;
  w = col3 - col1;
  height = 0;
  platform::setImageFont(FontCalibri34);
  SlideLines = std::make_shared<TSlideLineList>();
  if (CurrentHighScoreList) {
    int i = 0;
    for (const TWordHighScorePtr& entry : CurrentHighScoreList->Entries) {
      // Lines come in turn from the left and the right, 30 ms apart.
      const int fromX = i % 2 == 0 ? -w : ScreenWidth;
      TSlideLinePtr line = SlideLines->Add("", -w, lineY, -w, lineY, 30 * i);
      line->AddPhaseSpecial(fromX, lineY, col1, lineY, 600);
      line->AddPhaseSpecial(col1, lineY, col1, lineY, 500);
      line->AttachObject(entry);
      lineY += kLineGap;
      height += kLineGap;
      ++i;
    }
  }
  SlideLines->Start();
  return 0;
}

int THighScoreScreen::Start() { return StartMenuScreen(*this); }

int THighScoreScreen::Logic() {
  Header->ManageGlow();
  if (ClearHighscore) {
    ShowingInput = 1;
    const int answer = ClearHighscore->Manage();
    if (answer == 1) {
      CurrentHighScoreList->Entries.clear();
      CurrentHighScoreList->CreateDefault();
      CurrentHighScoreList->Save();
      SlideLines = nullptr;
      SetSlideLines();
    }
    if (answer != 0) {
      ShowingInput = 0;
      ClearHighscore->Kill();
      ClearHighscore = nullptr;
      Game->IgnoreEscapeKey = 1;
    }
  }
  if (ShowingInput == 0) Menu->Manage(0, 0);
  if (Menu->Clicked("ok") != 0) FadeOutToScreen(TitleScreen);
  if (Menu->Clicked("clear") != 0)
    ClearHighscore = qcMakeDialogYesNo(GameText->FindString("Clear Highscore"));
  SlideLines->Manage();
  return 0;
}

int THighScoreScreen::Draw() {
  platform::cls();
  platform::setBlend(platform::Blend::Solid);
  DrawPictureCentred(Image, float(ScreenWidth / 2) + x, float(ScreenHeight / 2) + y);
  platform::setBlend(platform::Blend::Alpha);
  platform::setImageFont(FontCalibri34);
  DrawPictureCentred(BankPicture("blackback"), float(ScreenWidth / 2),
                     float(ScreenHeight / 2 - 16));
  Header->Draw();
  Menu->Draw(0, 0);
  platform::setColor(255, 255, 0);
  ccDrawText(GameText->FindString("Name"), float(col1), float(StartY - 38), 0, 0);
  ccDrawTextRight(GameText->FindString("Score"), float(col2), float(StartY - 38), 0, 0);
  SlideLines->ForEach([this](TSlideLine& line) {
    auto entry = std::static_pointer_cast<TWordHighScore>(line.AttachedObject);
    if (!entry) return;
    const float lx = line.GetX();
    const float ly = float(int(line.GetY()));
    if (line.Active != 0 && line.CurrentPhase == kHoldPhase) {
      // Just arrived: green, turning white.
      const float r = line.GetRatio();
      platform::setColor(int(255 - 155 * r), 255, int(255 - 255 * r));
    } else {
      platform::setColor(255, 255, 255);
    }
    ccDrawText(entry->name, lx, ly, 0, 0);
    ccDrawTextRight(std::to_string(entry->score), lx + float(col2 - col1), ly, 0, 0);
  });
  platform::setColor(255, 255, 255);
  if (ClearHighscore) ClearHighscore->Draw();
  return 0;
}

int THighScoreScreen::SetEscDestination() {
  Game->DestinationTScreen = TitleScreen;
  return 0;
}
