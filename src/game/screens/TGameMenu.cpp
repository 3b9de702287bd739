/*
 * Builds and runs the in-game menu. Load creates the five buttons, puts the saved background
 * choice and the music and sound states on them, and centres the menu. Show and Hide start the
 * fades; Logic advances them and clears Active once the fade-out ends. ProcessMenu records each
 * tick's click in Selected for the overlay to act on. It applies background, music and sound
 * changes itself and writes the settings. Draw darkens the screen under the menu and fades the
 * buttons, using the same two animations.
 */
#include "game/screens/TGameMenu.h"

#include <string>

#include "core/TGame.h"
#include "core/TGameSound.h"
#include "core/TSoundBank.h"
#include "core/ccInput.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TAnimation.h"
#include "gfx/TImageBank.h"
#include "gui/TMenu.h"
#include "gui/TMousePointer.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "startup/ConfigFile.h"
#include "util/Globals.h"
#include "util/ccText.h"

namespace {

// Shows other pictures on the button added as `name`; the button keeps its
// name, so the menu still answers to it whatever picture shows.
void ShowPictures(TMenu& menu, const std::string& name, const std::string& picture,
                  bool restoreSounds) {
  TButtonPtr button = menu.FindButton(name);
  if (!button) return;
  // The mouse-over picture is the picture's name followed by "MO".
  button->Load(picture, picture + "MO", "", "", 0, 0, 1);
  button->name = platform::toUpper(name);
  // Calls from a click pass true; calls from Load pass false.
  if (restoreSounds) {
    button->SoundMouseOver = menu.SoundMouseOver;
    button->SoundClick = menu.SoundClick;
  }
}

// The settings were written: the time it took is not replayed as ticks.
void RestartFrameTiming() { Game->FixedRateLogic->Init(); }

// The music or the sound switched the other way: the button shows the new
// state ("musicon" / "musicoff" ...) and both settings files are written.
void FlipSwitch(TMenu& menu, const std::string& button, const std::string& stem, bool wasOn,
                int (TGame::*switchOff)(), int (TGame::*switchOn)()) {
  ShowPictures(menu, button, stem + (wasOn ? "off" : "on"), true);
  (Game.get()->*(wasOn ? switchOff : switchOn))();
  // Both settings files are written before the frame timing restarts.
  Game->IniUpdate(1);
  ConfigIniUpdate();
  RestartFrameTiming();
}

}  // namespace

// The menu starts at the screen centre until PositionMenu runs.
TGameMenu::TGameMenu() : X(ScreenWidth / 2), Y(ScreenHeight / 2) {}

int TGameMenu::Load() {
  ActivateSound = sounds->Find("buttonclick");
  FadeIn = TAnimation::Create(200, 0, 0, 0, 0);
  FadeOut = TAnimation::Create(200, 0, 0, 0, 0);
  Active = 0;
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  for (const char* button : {"resume", "backgroundcycle", "musicon", "soundon", "backtomenu"})
    Menu->AddQuick(button, button);
  // An orgX of -1 makes PositionMenu centre the menu instead of fixing its position.
  orgX = -1;
  orgY = -1;
  PositionMenu();
  // The end-of-game menu draws it.
  images->Load("endlevelback", "", -1, 1);
  // A saved background from 1 to 5 puts that background's picture on the cycle button. A saved 0
  // keeps the cycle picture.
  if (ChosenBackground() > 0)
    ShowPictures(*Menu, "backgroundcycle", "background" + std::to_string(ChosenBackground()),
                 false);
  if (Game->Music == 0) ShowPictures(*Menu, "musicon", "musicoff", false);
  if (Game->Sound == 0) ShowPictures(*Menu, "soundon", "soundoff", false);
  Menu->Precache();
  return 0;
}

int TGameMenu::Kill() {
  // The base Kill runs first; then the sounds and fades are dropped.
  TScreen::Kill();
  ActivateSound = nullptr;
  DeactivateSound = nullptr;
  FadeIn = nullptr;
  FadeOut = nullptr;
  return 0;
}

int TGameMenu::PositionMenu() {
  if (orgX > -1) {
    X = orgX;
    Y = orgY;
    Menu->SetY(float(Y));
    Menu->SetX(float(X));
  } else {
    Menu->Centre();
  }
  return 0;
}

int TGameMenu::Show(int sound) {
  Active = 1;
  Menu->ManageNoSound(0, 0);
  // The pointer is forced on while the menu is open. MouseState keeps its earlier state so that
  // Hide can turn it off again.
  MouseState = Game->Mouse->Active;
  Game->Mouse->On();
  if (sound != 0) PlayPooledSound(ActivateSound);
  FadeIn->Reset();
  ccFlushAll();
  return 0;
}

int TGameMenu::Hide() {
  if (MouseState == 0) Game->Mouse->Off();
  PlayPooledSound(DeactivateSound);
  // The fade-out runs back from the level the fade-in reached.
  FadeOut->Reset();
  // The fade-out's Counter is set to the fade-in's Length minus its Counter. For example, with
  // Length 200 and the fade-in at 150, the fade-out starts at 50.
  FadeOut->Counter = FadeIn->Length[0] - FadeIn->Counter;
  // With the fade-in stopped, Draw takes the veil from the fade-out.
  FadeIn->Active = 0;
  ccFlushAll();
  return 0;
}

int TGameMenu::Logic() {
  FadeIn->Manage();
  // Both fades advance every tick, before any click is read.
  if (FadeOut->Manage() == 1) {
    Active = 0;
    return 0;
  }
  // Under the quit question the menu stays drawn but does not react.
  if (FadeOut->Active == 0 && !(gameGUI && gameGUI->QuitInput)) TScreen::Logic();
  // No clicks are read while the fade-out runs.
  if (FadeOut->Active != 0) return 0;
  ProcessMenu();
  return 1;
}

int TGameMenu::ProcessMenu() {
  // Selected is reset every tick, so it reports only this tick's click. Resume leaves it at 0.
  Selected = 0;
  if (Menu->Clicked("resume") != 0) Hide();
  if (Menu->Clicked("backgroundcycle") != 0) {
    Selected = 2;
    // The choice cycles through 0 to 5, so 5 wraps round: (5 + 1) % 6 = 0. A choice of 0 shows the
    // cycle picture and picks a random background from 1 to 5 now.
    CurrentBackground = (ChosenBackground() + 1) % 6;
    int shown = CurrentBackground;
    if (CurrentBackground > 0) {
      ShowPictures(*Menu, "backgroundcycle", "background" + std::to_string(shown), true);
    } else {
      ShowPictures(*Menu, "backgroundcycle", "backgroundcycle", true);
      shown = platform::rand(1, 5);
    }
    // The game screen's picture switches at once, with no cross-fade.
    if (GameScreen) {
      GameScreen->Image = BankPicture("gamescreen" + std::to_string(shown));
      GameScreen->LastImage = shown;
      GameScreen->CrossFade = nullptr;
    }
    // Only the config file is written for a background change.
    ConfigIniUpdate();
    RestartFrameTiming();
  }
  if (Menu->Clicked("musicon") != 0) {
    Selected = 3;
    FlipSwitch(*Menu, "musicon", "music", Game->Music != 0, &TGame::MusicOff, &TGame::MusicOn);
  }
  if (Menu->Clicked("soundon") != 0) {
    Selected = 4;
    FlipSwitch(*Menu, "soundon", "sound", Game->Sound != 0, &TGame::SoundOff, &TGame::SoundOn);
  }
  // Back-to-title is only reported here; the overlay opens the quit question.
  if (Menu->Clicked("backtomenu") != 0) Selected = 5;
  return 0;
}

int TGameMenu::Draw() {
  if (Active == 0) return 0;
  platform::setBlend(platform::Blend::Alpha);
  // The veil tests the fade-in first, the buttons' alpha the fade-out first.
  float veil = 0.7f;
  // The veil is at most 0.7 opaque. During a fade it is scaled by that fade's sine ratio.
  if (FadeIn->Active != 0) {
    veil = 0.7f * FadeIn->GetRatioInvSine();
  } else if (FadeOut->Active != 0) {
    veil = 0.7f * FadeOut->GetRatioSine();
  }
  platform::setColor(0, 0, 0);
  platform::setAlpha(veil);
  platform::drawRect(0, 0, float(ScreenWidth), float(ScreenHeight));
  platform::setAlpha(1);
  platform::setColor(255, 255, 255);
  float alpha = 1.0f;
  if (FadeOut->Active != 0) {
    alpha = FadeOut->GetRatio();
  } else if (FadeIn->Active != 0) {
    alpha = FadeIn->GetRatioInv();
  }
  // The alpha of the menu and the text is changed only while fading. It is put back to 1 after
  // drawing, so later drawing is not affected.
  const bool faded = alpha != 1.0f;
  if (faded) {
    platform::setAlpha(alpha);
    Menu->SetAlpha(alpha);
    ccTextAlpha = alpha;
  }
  platform::setBlend(platform::Blend::Alpha);
  // The button text gets a shadow offset 3, 3 at 0.4.
  ccShadowTextSet(3, 3, 0.4f);
  Menu->Draw(0, 0);
  if (faded) {
    platform::setAlpha(1);
    Menu->SetAlpha(1);
    ccTextAlpha = 1;
  }
  return 1;
}
