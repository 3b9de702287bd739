#include "game/screens/TPlayScreen.h"

#include "core/TGame.h"
#include "game/round/TGamePlay.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TFreeModeScreen.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "gui/TMenu.h"
#include "gui/TMousePointer.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "startup/GameInits.h"
#include "util/Globals.h"
#include "util/ccImage.h"
#include "util/ccText.h"

std::string ChosenSize = "gametypemixed";
std::string ChosenRounds = "gamelength0";
std::shared_ptr<TPlayScreen> PlayScreen;

namespace {

struct ModeText {
  const char* button;
  const char* line1;
  const char* line2;
};

const ModeText kModeTexts[] = {
    {"longmode", "Long Mode Message 1", "Long Mode Message 2"},
    {"shortmode", "Short Mode Message 1", "Short Mode Message 2"},
    {"freemode", "Free Mode Message 1", "Free Mode Message 2"},
};

// A long or short game: both alternate the boards and start afresh.
void ChooseGame(const char* rounds, int count) {
  ChosenSize = "gametypemixed";
  ChosenRounds = rounds;
  NumRounds = count;
  ::StartNewGame = 1;
}

}  // namespace

int TPlayScreen::Load() {
  Image = BankPicture("playscreen");
  HeaderLoad("playoptionsheader", float(ScreenWidth / 2), 100, 1);
  MainMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  GameMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  GameMenu->AddQuick("longmode", "longmode");
  GameMenu->AddQuick("shortmode", "shortmode");
  GameMenu->AddQuick("freemode", "freemode");
  GameMenu->FindButton("longmode")->OKButton = 1;
  MainMenu->AddQuick("backsmall", "back");
  for (const char* name : {"longmode", "shortmode", "freemode"})
    GameMenu->FindButton(name)->ScaleOnMOMax = 1.15f;
  MainMenu->FindButton("back")->ScaleOnMOMax = 1.15f;
  GameMenu->SetY(155);
  MainMenu->MakeRow(15);
  MainMenu->SetY(520);
  GivePointerSparkles();
  Game->FadeMusic = 0;
  Header->SetGlow(3, 0, 0.25f, 0, 0.5f);
  platform::seedRnd(uint32_t(platform::millisecs()));
  return 0;
}

int TPlayScreen::Start() { return StartMenuScreen(*this); }

int TPlayScreen::Logic() {
  Header->ManageGlow();
  MainMenu->Manage(0, 0);
  GameMenu->Manage(0, 0);
  if (GameMenu->Clicked("longmode") != 0) {
    ChooseGame("gamelength10", 10);
    StartGame();
  }
  if (GameMenu->Clicked("shortmode") != 0) {
    ChooseGame("gamelength5", 5);
    StartGame();
  }
  if (GameMenu->Clicked("freemode") != 0) FadeOutToScreen(FreeModeScreen);
  if (MainMenu->Clicked("back") != 0) FadeOutToScreen(TitleScreen);
  return 0;
}

int TPlayScreen::StartGame() { return FadeOutToGame(); }

int TPlayScreen::Draw() {
  platform::setBlend(platform::Blend::Solid);
  DrawPictureCentred(Image, float(ScreenWidth / 2) + x, float(ScreenHeight / 2) + y);
  platform::setBlend(platform::Blend::Alpha);
  Header->Draw();
  MainMenu->Draw(0, 0);
  GameMenu->Draw(0, 0);
  for (const ModeText& mode : kModeTexts) {
    if (GameMenu->MouseOver(mode.button) != 1) continue;
    DrawPictureCentred(BankPicture("textback"), 400, 465);
    platform::setImageFont(FontCalibri20);
    ccDrawTextCentre(GameText->FindString(mode.line1), 443, 1, 1);
    ccDrawTextCentre(GameText->FindString(mode.line2), 468, 1, 1);
  }
  return 0;
}

int TPlayScreen::SetEscDestination() {
  Game->DestinationTScreen = TitleScreen;
  return 0;
}
