/*
 * The free-mode setup screen: radio menus for size and round count, play/back/setup buttons, and a
 * panel of checkboxes that turn phrase categories on and off. Load builds the menus and copies
 * CategoriesEnabled into StartingCategories. Each Logic pass handles the menus, and also the panel
 * while ShowSetupPhrases is 1; Draw follows the same split. Leaving by back or Escape puts the
 * copy back when too few categories are on, and the panel's OK saves the profile and takes a new
 * copy once enough are on.
 */
#include "game/screens/TFreeModeScreen.h"

#include <algorithm>
#include <string>

#include "core/TGame.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseCategory.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "gfx/GameArt.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "gui/TButton.h"
#include "gui/TMenu.h"
#include "gui/TMousePointer.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFiles.h"
#include "publisher/QVMouse.h"
#include "publisher/qcCheckButtons.h"
#include "publisher/qcDialogs.h"
#include "startup/GameInits.h"
#include "util/Globals.h"
#include "util/ccText.h"

std::shared_ptr<TFreeModeScreen> FreeModeScreen;

namespace {

// Each name is both the radio button's name and the value stored in ChosenSize when that button is
// picked.
const char* const kSizes[] = {"gametypemixed", "gametypelarge", "gametypesmall"};

struct RoundsChoice {
  const char* name;
  int rounds;
};

// Each button name is paired with its round count; Logic matches ChosenRounds against the names to
// set NumRounds.
const RoundsChoice kRounds[] = {
    {"gamelength0", 0}, {"gamelength5", 5}, {"gamelength10", 10}, {"gamelength20", 20}};

// A game needs more than this many categories on.
constexpr int kFewestCategories = 6;
// Logic passes the too-few-categories message stays up.
constexpr int kMessagePasses = 1600;

// The categories the panel shows: one row per category of the phrase file,
// as far as there are switches for them.
int ShownCategories() { return int(std::min<size_t>(phrases.size(), MAX_CATEGORIES)); }

// Only switches equal to 1 among the shown rows count, so switches past the last category never
// count.
int CountEnabled() {
  int count = 0;
  for (int i = 0; i < ShownCategories(); ++i)
    if (CategoriesEnabled[size_t(i)] == 1) ++count;
  return count;
}

}  // namespace

int TFreeModeScreen::Load() {
  Image = BankPicture("playscreen");
  HeaderLoad("freemodeheader", 400, 100, 1);
  MainMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  TButtonPtr play = MainMenu->AddQuick("playsmall", "playsmall");
  TButtonPtr back = MainMenu->AddQuick("goback", "back");
  TButtonPtr setup = MainMenu->AddQuick("setupphrases", "setupphrases");
  play->OKButton = 1;
  for (const TButtonPtr& button : {play, back, setup}) button->ScaleOnMOMax = 1.15f;
  // Play sits centred at y 500. Back ends 10 px left of the centre and setup starts 10 px right of
  // it, both one play-button height plus 15 below.
  const int centre = ScreenWidth / 2;
  play->x = float(centre - play->w / 2);
  play->y = 500;
  back->x = float(centre - back->w - 10);
  back->y = float(500 + play->h + 15);
  setup->x = float(centre + 10);
  setup->y = back->y;
  SizeMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  for (const char* size : kSizes) qcAddRadioButton(SizeMenu, size, ChosenSize, 0);
  SizeMenu->SetX(81);
  SizeMenu->SetY(240);
  RoundsMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  for (const RoundsChoice& choice : kRounds)
    qcAddRadioButton(RoundsMenu, choice.name, ChosenRounds, 0);
  RoundsMenu->SetX(493);
  RoundsMenu->SetY(240);
  GivePointerSparkles();
  Game->FadeMusic = 0;
  ClearPlayScreenInfo();
  Header->SetGlow(3, 0, 0.25f, 0, 0.5f);
  btnOK = qcMakeButton("guessok", "guessokMO", 0, 0, 1);
  btnOK->x = 336;
  btnOK->y = 515;
  // Seeds the random generator from the clock each time the screen loads.
  platform::seedRnd(uint32_t(platform::millisecs()));
  // What Escape or "back" puts back when the player leaves too few on.
  StartingCategories = CategoriesEnabled;
  return 0;
}

int TFreeModeScreen::Start() { return StartMenuScreen(*this); }

int TFreeModeScreen::Logic() {
  Header->ManageGlow();
  // The menus are left unmanaged while the panel covers them; LogicPanel then takes the clicks.
  if (ShowSetupPhrases == 0) {
    MainMenu->Manage(0, 0);
    SizeMenu->Manage(0, 0);
    RoundsMenu->Manage(0, 0);
  }
  if (MainMenu->Clicked("playsmall") != 0) {
    // The rounds shown selected are the rounds played, also after a continued
    // game, which sets the count without the button.
    for (const RoundsChoice& choice : kRounds)
      if (ChosenRounds == choice.name) NumRounds = choice.rounds;
    ::StartNewGame = 1;
    StartGame();
  }
  if (MainMenu->Clicked("back") != 0) {
    KeepEnoughCategories();
    FadeOutToScreen(PlayScreen);
  }
  if (MainMenu->Clicked("setupphrases") != 0) ShowSetupPhrases = 1 - ShowSetupPhrases;
  for (const char* size : kSizes) {
    if (SizeMenu->Clicked(size) == 0) continue;
    // The radio buttons are reloaded from the new value so the selection follows the click.
    ChosenSize = size;
    qcReloadRadioButtons(SizeMenu, ChosenSize, 0);
  }
  for (const RoundsChoice& choice : kRounds) {
    if (RoundsMenu->Clicked(choice.name) == 0) continue;
    ChosenRounds = choice.name;
    NumRounds = choice.rounds;
    qcReloadRadioButtons(RoundsMenu, ChosenRounds, 0);
  }
  if (ShowSetupPhrases == 1) LogicPanel();
  return 0;
}

int TFreeModeScreen::LogicPanel() {
  btnOK->Manage();
  if (btnOK->Clicked != 0) {
    // Six or more switches on are accepted; with fewer, the message shows and the panel stays
    // open.
    if (CountEnabled() >= kFewestCategories) {
      // The choice goes into the player's files even with no game running.
      OverrideSaveShit = 1;
      SaveProfile();
      OverrideSaveShit = 0;
      ShowSetupPhrases = 0;
      SetupMessageCounter = 0;
      StartingCategories = CategoriesEnabled;
    } else {
      SetupMessageCounter = kMessagePasses;
    }
  }
  // Counted down by the frame's Delta. DrawPanel draws the message at alpha counter / 500, so it
  // stays full until the counter falls below 500 and is half faded at 250.
  if (SetupMessageCounter > 0) SetupMessageCounter = int(float(SetupMessageCounter) - Delta);
  if (kmouse && kmouse->LeftClick() == 1) {
    const int mx = kmouse->x, my = kmouse->y;
    for (int i = 0; i < ShownCategories(); ++i) {
      // Row i's hit box spans x 289 to 314 and y 28i + 20 to 28i + 45, around the checkbox drawn
      // at (303, 28i + 34); row 2 covers y 76 to 101.
      if (mx > 288 && mx < 315 && my > 28 * i + 19 && my < 28 * i + 46)
        CategoriesEnabled[size_t(i)] = 1 - CategoriesEnabled[size_t(i)];
    }
  }
  return 0;
}

int TFreeModeScreen::KeepEnoughCategories() {
  // Puts back the load-time or last accepted choice when fewer than six switches are on; otherwise
  // the current choice stays.
  if (CountEnabled() < kFewestCategories) CategoriesEnabled = StartingCategories;
  return 0;
}

int TFreeModeScreen::StartGame() { return FadeOutToGame(); }

int TFreeModeScreen::ClearPlayScreenInfo() {
  states->ClearAll();
  return 0;
}

int TFreeModeScreen::Draw() {
  platform::setBlend(platform::Blend::Solid);
  DrawPictureCentred(Image, float(ScreenWidth / 2), float(ScreenHeight / 2));
  platform::setBlend(platform::Blend::Alpha);
  // Drawn 40 px higher on this screen, then moved back so the header's stored position is
  // unchanged.
  Header->y -= 40;
  Header->Draw();
  Header->y += 40;
  const auto picture = [](const char* name, float px, float py) {
    DrawPictureCentred(BankPicture(name), px, py);
  };
  picture("playscreenbox", 196, 286);
  picture("playscreenbox", 607, 286);
  picture("gamesizeheader", 198, 180);
  picture("roundsheader", 573, 180);
  MainMenu->Draw(0, 0);
  SizeMenu->Draw(0, 0);
  RoundsMenu->Draw(0, 0);
  if (ShowSetupPhrases == 1) DrawPanel();
  return 0;
}

int TFreeModeScreen::DrawPanel() {
  DrawPictureCentred(BankPicture("phraseselectbox"), float(ScreenWidth / 2),
                     float(ScreenHeight / 2 - 20));
  // The names in the play-mode screen's description style, whatever screen
  // set the font last.
  platform::setImageFont(FontCalibri20);
  platform::setColor(255, 255, 255);
  for (int i = 0; i < ShownCategories(); ++i) {
    // Rows step 28 px down: the name at y 28i + 25 sits beside its checkbox centred at (303, 28i +
    // 34).
    ccDrawText(phrases[size_t(i)]->name, 318, float(28 * i + 25), 0, 0);
    DrawPictureCentred(BankPicture("optcheckbox"), 303, float(28 * i + 34));
    if (CategoriesEnabled[size_t(i)] == 1)
      DrawPictureCentred(BankPicture("optcheck"), 303, float(28 * i + 34));
  }
  if (SetupMessageCounter > 0) {
    platform::setAlpha(float(SetupMessageCounter) / 500.0f);
    ccDrawTextCentred(GameText->FindString("Category Message 1"), float(ScreenWidth / 2),
                      float(ScreenHeight / 2 + 160), 0, 1);
    ccDrawTextCentred(GameText->FindString("Category Message 2"), float(ScreenWidth / 2),
                      float(ScreenHeight / 2 + 180), 0, 1);
    platform::setAlpha(1);
  }
  btnOK->Draw();
  return 0;
}

int TFreeModeScreen::SetEscDestination() {
  // As with back, too few categories are put back before the play screen becomes the destination.
  KeepEnoughCategories();
  Game->DestinationTScreen = PlayScreen;
  return 0;
}
