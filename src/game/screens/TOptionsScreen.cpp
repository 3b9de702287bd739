#include "game/screens/TOptionsScreen.h"

#include "core/TGame.h"
#include "core/TGameSound.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/TSprite.h"
#include "gui/TMenu.h"
#include "gui/TSlider.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "publisher/qcCheckButtons.h"
#include "startup/ConfigFile.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TOptionsScreen> OptionsScreen;

namespace {

// One switch stands for all six tutorial pages: on while any of them is.
int AnyTutorialOn() {
  for (int page : {showtutorial0, showtutorial1, showtutorial2, showtutorial3, showtutorial4,
                   showtutorial5})
    if (page != 0) return 1;
  return 0;
}

void SetAllTutorials(int on) {
  for (int* page : {&showtutorial0, &showtutorial1, &showtutorial2, &showtutorial3,
                    &showtutorial4, &showtutorial5})
    *page = on;
}

// Dragging the sound slider plays a click at most this often.
constexpr int kClickInterval = 250;

}  // namespace

int TOptionsScreen::Load() {
  // Shared with the other menu screens: drawn by its middle, its handle kept.
  Image = BankPicture("titlescreen");
  HeaderLoad("optionsheader", 400, 60, 1);
  Menu = MakeOkMenu();
  OptionsMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  qcAddCheckButton(OptionsMenu, Game->FullScreen != 0 ? 1 : 0, "fullscreen");
  qcAddCheckButton(OptionsMenu, AnyTutorialOn(), "showtutorial");
  OptionsMenu->CentreHoriz();
  OptionsMenu->SetY(265);
  MusicSlider = TSlider::CreateSpecial("slider", "marker", 346, 163, 22, "musicslider", 0);
  SoundSlider = TSlider::CreateSpecial("slider", "marker", 346, 219, 22, "soundslider", 0);
  MusicSlider->SetValue(Game->MusicVolume);
  SoundSlider->SetValue(Game->SoundVolume);
  GivePointerSparkles();
  Game->FadeMusic = 0;
  Header->SetGlow(3, 0, 0.25f, 0, 0.5f);
  return 0;
}

int TOptionsScreen::Start() { return StartMenuScreen(*this); }

int TOptionsScreen::Logic() {
  TScreen::Logic();
  Header->ManageGlow();
  OptionsMenu->Manage(0, 0);
  if (Menu->Clicked("ok") != 0) {
    ConfigIniUpdate();
    Game->IniUpdate(1);
    FadeOutToScreen(TitleScreen);
  }
  if (MusicSlider->Manage() == 1) {
    Game->MusicSetVolume(MusicSlider->Value, 0);
    // Music switched off in the game comes back with a volume above 0.
    if (Game->MusicVolume > 0) Game->MusicOn();
  }
  if (SoundSlider->Manage() == 1) {
    Game->SoundSetVolume(SoundSlider->Value, 0);
    if (Game->SoundVolume > 0) Game->SoundOn();
    const int now = int(platform::millisecs());
    if (now - LastClickTime >= kClickInterval) {
      LastClickTime = now;
      ClickSound();
    }
  }
  if (OptionsMenu->Clicked("showtutorial") != 0) {
    SetAllTutorials(AnyTutorialOn() != 0 ? 0 : 1);
    qcReloadCheckButton(OptionsMenu, OptionsMenu->FindButton("showtutorial"), AnyTutorialOn());
  }
  if (OptionsMenu->Clicked("fullscreen") != 0) {
    Game->ToggleFullScreen();
    // The box shows the mode in force: full screen may have been refused.
    qcReloadCheckButton(OptionsMenu, OptionsMenu->FindButton("fullscreen"),
                        Game->FullScreen != 0 ? 1 : 0);
  }
  return 0;
}

int TOptionsScreen::ClickSound() {
  TButtonPtr ok = Menu->FindButton("ok");
  if (ok && ok->SoundClick) ok->SoundClick->PlayInChannel(ok->ChannelClick, 0);
  return 0;
}

int TOptionsScreen::Draw() {
  platform::setBlend(platform::Blend::Solid);
  DrawPictureCentred(Image, float(ScreenWidth / 2) + x, float(ScreenHeight / 2) + y);
  platform::setBlend(platform::Blend::Alpha);
  DrawPictureCentred(BankPicture("blackback"), 400, 300);
  DrawPictureCentred(BankPicture("music"), 242, 176);
  DrawPictureCentred(BankPicture("sound"), 242, 232);
  MusicSlider->Draw();
  SoundSlider->Draw();
  Header->Draw();
  Menu->Draw(0, 0);
  OptionsMenu->Draw(0, 0);
  return 0;
}

int TOptionsScreen::SetEscDestination() {
  Game->DestinationTScreen = TitleScreen;
  return 0;
}
