/*
 * Runs the play screen's overlay each tick and each frame. Logic does its steps in a fixed order.
 * It clears the just-made-selection flag once the mouse button is up, then enters the finished
 * state when the round reports it finished, then drives the "menu" button. After that come the
 * open dialogs, the button click, the end-of-game menu, the pending quit question and the in-game
 * menu. The round controller reads the shared states flags: disableButtons is set while a dialog
 * is open, and hasJustMadeSelection marks the click that closed one. Load must run before Start
 * and Logic, because it makes both menus and clears the flags.
 */
#include "game/screens/TGameGUI.h"

#include "core/Input.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "game/round/TGamePlay.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TGameMenu.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gfx/TParticleList.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TDialogYesNo.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "profiles/QVProfile.h"
#include "publisher/QVEndLevelMenu.h"
#include "publisher/QVMouse.h"
#include "publisher/qcDialogs.h"
#include "publisher/qcText.h"
#include "publisher/qcTime.h"
#include "startup/Particles.h"
#include "util/Globals.h"

std::shared_ptr<TGameGUI> gameGUI;

namespace {

// Leaving the round or starting another one brings back the music that a
// solved phrase silenced, at once.
void RestoreMusicVolume() {
  // Only ever raises the volume. When gameplay is null, or the saved volume is no louder than the
  // current one, nothing changes.
  if (gameplay && gameplay->previousMusicVolume > Game->MusicVolume)
    Game->MusicSetVolume(gameplay->previousMusicVolume, 0);
}

}  // namespace

int TGameGUI::Load() {
  RestartInput = nullptr;
  QuitInput = nullptr;
  NameInput = nullptr;
  OKInput = nullptr;
  // A fresh load starts with buttons enabled and the round not finished.
  states->ClearAll();
  ShowQuitInput = 0;
  gameMenu = std::make_shared<TGameMenu>();
  gameMenu->Load();
  // TGameMenu::Load has already centred the menu, so only its height is moved, to 246.
  gameMenu->Menu->SetY(246);
  endLevelMenu = std::make_shared<QVEndLevelMenu>();
  return 0;
}

int TGameGUI::Start() {
  MainMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 15);
  MainMenu->AddQuick("menu", "menu");
  MainMenu->SetY(7);
  // The single "menu" button sits at x 724, y 7.
  MainMenu->SetX(724);
  return 0;
}

int TGameGUI::Logic() {
  // The press that closed something is over once the button is up.
  if (kmouse && kmouse->LeftClick() == 0) states->hasJustMadeSelection = 0;
  // InitFinishState runs only while stateFinished is still 0.
  if (states->stateFinished == 0 && gameplay->IsFinished() != 0) InitFinishState();
  // The button is inert while a dialog disables buttons, and in the victory-box and game-over
  // states.
  if (states->disableButtons == 0 && gameplay->state != TGamePlay::stateVictoryBox &&
      gameplay->state != TGamePlay::stateGameOver)
    MainMenu->Manage(0, 0);
  CheckInputDialogs();
  CheckButtonClicks();
  CheckEndGameMenu();
  // LogicMenu sets this flag on the tick before. The keys are flushed first, so earlier presses do
  // not answer the question.
  if (ShowQuitInput == 1) {
    FlushKeys();
    QuitInput = qcMakeDialogYesNo(GameText->FindString("Exit Message 1"));
    ShowQuitInput = 0;
  }
  LogicMenu();
  return 0;
}

int TGameGUI::LogicMenu() {
  if (gameMenu->Active == 0) return 0;
  // Escape only hides the menu; its own logic waits for the next tick.
  if (KeyHit(platform::KEY_ESCAPE) != 0) {
    gameMenu->Hide();
    return 0;
  }
  gameMenu->Logic();
  // Back to the title: the question opens on the next tick, over the menu.
  if (gameMenu->Selected == 5) ShowQuitInput = 1;
  return 0;
}

int TGameGUI::CheckEndGameMenu() {
  // The end menu runs only after the round has finished and while no dialog is open.
  if (states->stateFinished != 1 || states->disableButtons != 0) return 0;
  endLevelMenu->Logic(0, 1, 1);
  // Restart clears the flags before the game screen starts the new game, so the new round begins
  // unfinished. Setting Show to 0 hides the end menu.
  if (endLevelMenu->Selected == QVEndLevelMenu::selectRestart) {
    RestoreMusicVolume();
    states->ClearAll();
    ::StartNewGame = 1;
    // Another game of the same kind on this screen, without a fade.
    GameScreen->StartNewGame();
    endLevelMenu->Show = 0;
  } else if (endLevelMenu->Selected == QVEndLevelMenu::selectBack) {
    BackToMenu();
    endLevelMenu->Show = 0;
  }
  return 0;
}

// Starts the victory with a fresh particle list, plays the win sound and stops the clock.
int TGameGUI::InitFinishState() {
  states->StartFinished();
  VictoryParticles = std::make_shared<TParticleList>();
  PlayPooledSound("win");
  qcTimeStopClock();
  return 0;
}

int TGameGUI::CheckInputDialogs() {
  // While the question is open, the overlay's buttons stay disabled. Answer 1 leaves for the
  // title; any other non-zero answer only closes the question.
  if (QuitInput) {
    states->disableButtons = 1;
    const int answer = QuitInput->Manage();
    if (answer != 0) {
      if (answer == 1) BackToMenu();
      QuitInput->Kill();
      QuitInput = nullptr;
      DoJustMadeSelectionCode();
    }
  }
  if (OKInput) {
    states->disableButtons = 1;
    // The message closes only on answer 1. After that the round controller is told, so it can go
    // on.
    if (OKInput->Manage() == 1) {
      OKInput->Kill();
      OKInput = nullptr;
      DoJustMadeSelectionCode();
      gameplay->PlayerPressedOKInput();
    }
  }
  return 0;
}

int TGameGUI::BackToMenu() {
  // The fade starts first. The round is settled before AllowSave is asked, and a save happens only
  // when there is a profile with save data.
  RestoreMusicVolume();
  FadeOutToScreen(TitleScreen);
  if (currentProfile && currentProfile->savedata) {
    gameplay->SettleForLeaving();
    if (gameplay->AllowSave() == 1) currentProfile->Save();
  }
  return 0;
}

int TGameGUI::DoJustMadeSelectionCode() {
  states->disableButtons = 0;
  Game->IgnoreEscapeKey = 1;
  states->hasJustMadeSelection = 1;
  return 0;
}

int TGameGUI::CheckButtonClicks() {
  // Does nothing while a dialog disables buttons. Otherwise the button toggles the in-game menu
  // and opens it with its sound.
  if (states->disableButtons != 0 || MainMenu->Clicked("menu") == 0) return 0;
  if (gameMenu->Active == 1) {
    gameMenu->Hide();
  } else {
    gameMenu->Show(1);
  }
  return 0;
}

int TGameGUI::Draw() {
  // Stops the menu button from showing its hover picture under an open dialog.
  if (states->disableButtons == 1) MainMenu->ClearMouseOver();
  if (states->stateFinished == 1) {
    // The game-over picture shows only while the end menu is shown. The end menu itself is drawn
    // whenever the round is finished.
    if (endLevelMenu->Show == 1)
      DrawPictureCentred(BankPicture("gameovertext"), float(ScreenWidth / 2), 112);
    endLevelMenu->Draw(0, 1, 1);
  }
  MainMenu->Draw(0, 0);
  if (gameMenu->Active == 1) gameMenu->Draw();
  // Dialogs are drawn last so they cover both menus.
  DrawDialogs();
  return 0;
}

int TGameGUI::DrawDialogs() {
  if (RestartInput) RestartInput->Draw();
  if (QuitInput) {
    QuitInput->Draw();
    // The second exit line is drawn over the dialog, centred at height 270.
    qcDrawBitmapText(GameText->FindString("Exit Message 2"), float(ScreenWidth / 2), 270,
                     BitMapFont20, 1, 0, 1, 0);
  }
  if (NameInput) NameInput->Draw();
  if (OKInput) OKInput->Draw();
  return 0;
}
