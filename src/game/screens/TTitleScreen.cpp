/*
 * Runs the title screen. Load builds the logo and menu; when arriving from start-up it also loads
 * and plays the music and asks who is playing. Logic gives each tick in turn to any open layer: a
 * problem message, the name prompt, the player chooser, the continue question. Any layer still
 * active ends the tick there, so the menu runs only when none is active. Play asks whether to
 * continue when the current profile has a saved game in progress; otherwise it goes to the
 * play-mode screen. Draw hides the menu and welcome line under an active prompt or chooser, and
 * draws a problem message last.
 */
#include "game/screens/TTitleScreen.h"

#include <string>

#include "core/Input.h"
#include "core/TGame.h"
#include "game/round/TGamePlay.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/TDialogYesNoModified.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/THelpScreen.h"
#include "game/screens/THighScoreScreen.h"
#include "game/screens/TOptionsScreen.h"
#include "game/screens/TPlayScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "gfx/TSprite.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogTextInput.h"
#include "gui/TListBox.h"
#include "gui/TMenu.h"
#include "gui/TMousePointer.h"
#include "gui/TTextInput.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "profiles/NamePrompt.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVPlayerManager.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "publisher/qcDialogs.h"
#include "publisher/qcText.h"
#include "startup/GameInits.h"
#include "startup/Particles.h"
#include "startup/QVLoadingScreen.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccErrors.h"
#include "util/ccText.h"

std::shared_ptr<TTitleScreen> TitleScreen;

namespace {

constexpr const char* kVersion = "1.27";

std::shared_ptr<TColor> White() { return TColor::Create(255, 255, 255, 1.0f); }

// The stored player name, when it can name a player's files; a name that
// cannot counts as no name, so the chooser asks who is playing.
std::string StoredPlayerName() {
  // The game's stored name is cleared in place, so later reads of ProfileName also see it empty.
  if (IsValidPlayerName(Game->ProfileName) == 0) Game->ProfileName.clear();
  return Game->ProfileName;
}

}  // namespace

int TTitleScreen::Load() {
  // No current screen, or the loading screen, means the game is starting up. Arriving from any
  // other screen skips the music and the name prompt.
  const bool fromStartUp = !Game->CurrentTScreen || Game->CurrentTScreen == LoadingScreen;
  if (fromStartUp) {
    // The loading bar moves once before the music loads and once after.
    LoadingScreen->MoveBar();
    Game->MusicLoad("music.ogg", 1);
    LoadingScreen->MoveBar();
    Game->MusicPlay(1, 0, 0);
  }
  Game->FadeMusic = 1;
  // Shared with the other menu screens: drawn by its middle, its handle kept.
  Image = BankPicture("titlescreen");
  HeaderLoad("logo", float(ScreenWidth / 2), 100, 1);
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
  Menu->AddNew("play", "playMO", "", 0, 0, 1);
  Menu->AddNew("help", "helpMO", "", 0, 0, 1);
  Menu->AddNew("options", "optionsMO", "", 0, 0, 1);
  Menu->AddNew("highscore", "highscoreMO", "", 0, 0, 1);
  Menu->AddNew("Exit", "exitMO", "", 0, 0, 1);
  Menu->AddQuick("changeplayer", "");
  Menu->FindButton("play")->OKButton = 1;
  Menu->Centre();
  // The menu is centred, then moved 70 down.
  Menu->SetY(Menu->y + 70);
  for (const char* name : {"play", "help", "options", "highscore", "exit"})
    Menu->FindButton(name)->ScaleOnMOMax = 1.15f;
  TButtonPtr change = Menu->FindButton("changeplayer");
  // Centred across the screen at y 560. For example, a 200-wide button on an 800-wide screen sits
  // at x 300.
  change->x = float(ScreenWidth / 2 - change->w / 2);
  change->y = 560;
  GivePointerSparkles();
  Header->SetGlow(3, 0, 0.25f, 0, 0.5f);
  ContinueInput = nullptr;
  if (fromStartUp) PromptForName();
  return 0;
}

int TTitleScreen::PromptForName() {
  const std::string folder = Game->ProfilePath;
  // A missing profile folder is a run-time error, with the folder in the message.
  if (platform::fileType(folder) != platform::FileType::Dir)
    ccRunTimeError(GameText->FindString("Failed Read Directory") + folder + "'", 1);
  bool anyPlayer = false;
  for (const std::string& entry : platform::listDir(folder)) {
    // Any file with the dat extension counts as a player, except one named just ".dat". If there
    // is none, the name prompt opens instead.
    if (entry != ".dat" && platform::extractExt(entry) == "dat") {
      anyPlayer = true;
      break;
    }
  }
  if (!anyPlayer) {
    SetupPrompt();
    return 0;
  }
  // Loads the stored player. If the stored name was invalid or absent, the player loaded has an
  // empty name.
  currentProfile = QVProfile::Create(StoredPlayerName());
  currentProfile->SaveFunction = SaveProfile;
  currentProfile->LoadFunction = LoadProfile;
  currentProfile->Load();
  if (Game->ProfileName.empty()) {
    // Loading a player without a name wrote this file.
    platform::deleteFile(folder + ".dat");
    ShowPlayerManager();
  }
  return 0;
}

int TTitleScreen::SetupPrompt() {
  // When EnterNamePrompt gives no prompt, nothing opens.
  EnterName = EnterNamePrompt(0);
  if (EnterName) EnterName->Start();
  return 0;
}

int TTitleScreen::Start() {
  TScreen::Start();
  FadeInScreen();
  Game->Mouse->On();
  // A prompt opened during Load is started again here, after the base Start.
  if (EnterName) EnterName->Start();
  Game->FixedRateLogic->Init();
  // Also under the start-up prompt and chooser: Escape there ends the program.
  Game->IgnoreEscapeKey = 0;
  // No round is live on the title.
  gameplay = nullptr;
  return 0;
}

int TTitleScreen::Logic() {
  if (ProblemMessage) {
    // Any non-zero answer closes the message. The menu is then refreshed without sound.
    if (ProblemMessage->Manage() != 0) {
      ProblemMessage->Kill();
      ProblemMessage = nullptr;
      Menu->ManageNoSound(0, 0);
    }
    if (ProblemMessage) return 0;
  }
  if (EnterName) {
    const int answer = EnterName->Manage();
    // Answer 1 creates a profile from the typed text. Other non-zero answers leave the prompt in
    // place, and it blocks the menu only while Active.
    if (answer == 1) {
      CreateProfile(EnterName->TextInput->Text);
      EnterName->Kill();
      EnterName = nullptr;
    }
    if (answer != 0) Menu->ManageNoSound(0, 0);
    if (EnterName && EnterName->Active != 0) return ShowPlayerFileProblem();
  }
  if (PlayerManager) {
    // The chooser closed with OK, Cancel or Escape answers 0 and is inactive.
    if (PlayerManager->Manage() != 0 || PlayerManager->Active == 0) {
      PlayerManager->Kill();
      PlayerManager = nullptr;
      Menu->ManageNoSound(0, 0);
    }
    if (PlayerManager && PlayerManager->Active != 0) return ShowPlayerFileProblem();
  }
  if (ContinueInput) {
    if (KeyHit(platform::KEY_ESCAPE) != 0) {
      // Closed without an answer: the title stays.
      ContinueInput->Kill();
      ContinueInput = nullptr;
      Game->IgnoreEscapeKey = 0;
      return 0;
    }
    const int answer = ContinueInput->Manage();
    // Waits while the question is unanswered, unless C was hit this tick.
    if (answer == 0 && KeyHit(platform::KEY_C) != 1) return 0;
    ::StartNewGame = 1;
    // Answer 1, or C held down, continues the saved game with its round count. Any other answer
    // keeps StartNewGame at 1 and goes through the play-mode screen.
    if (answer == 1 || KeyDown(platform::KEY_C) != 0) {
      ::StartNewGame = 0;
      NumRounds = currentProfile->savedata->totalRounds;
    }
    if (::StartNewGame == 1) {
      FadeOutToScreen(PlayScreen);
    } else {
      StartGame();
    }
    ContinueInput->Kill();
    ContinueInput = nullptr;
    return 0;
  }
  TScreen::Logic();
  Header->ManageGlow();
  if (Menu->Clicked("play") != 0) {
    if (currentProfile && currentProfile->savedata &&
        currentProfile->savedata->DoesProgressSaveExist() != 0) {
      ShowContinueInput = 1;
    } else {
      FadeOutToScreen(PlayScreen);
    }
  }
  // E, O and H are keyboard shortcuts for help, options and high scores.
  if (Menu->Clicked("help") != 0 || KeyHit(platform::KEY_E) != 0) FadeOutToScreen(HelpScreen);
  if (Menu->Clicked("options") != 0 || KeyHit(platform::KEY_O) != 0) FadeOutToScreen(OptionsScreen);
  if (Menu->Clicked("highscore") != 0 || KeyHit(platform::KEY_H) != 0) FadeOutToScreen(HighscoreScreen);
  if (Menu->Clicked("exit") != 0) FadeOutToScreen(Game->ExitScreen);
  if (Menu->Clicked("changeplayer") != 0) ShowPlayerManager();
  if (ShowContinueInput == 1) {
    // Keys pressed before the question do not answer it.
    FlushKeys();
    // The box has no caption text; Draw writes the question over it at height 265.
    ContinueInput = TDialogYesNoModified::Create("", BankPicture("continuedialog"), 0, 0,
                                                 0, 1);
    ContinueInput->DrawHighlight = 0;
    ContinueInput->Shadow = TShadow::Create(3, 3, 0.4f);
    ContinueInput->SetupCaption(FontCalibri20, White(), TShadow::Create(1, 1, 0.6f), nullptr);
    ContinueInput->Start();
    // Restarting the fixed-rate timer keeps the time spent building the dialog from being run as
    // catch-up ticks.
    Game->FixedRateLogic->Init();
    ShowContinueInput = 0;
  }
  // Also runs at the end of each full pass, so a pending problem shows once the layers above it
  // have closed.
  return ShowPlayerFileProblem();
}

int TTitleScreen::ShowPlayerFileProblem() {
  // A damaged player file was moved aside while the player was loaded: say so
  // once, over whatever is open; while the title is leaving, on its return.
  if (PlayerFileProblem.empty() || ProblemMessage || Game->GameFade->Active != 0) return 0;
  ProblemMessage = qcErrorDialog(PlayerFileProblem);
  // The message is wider than the box's picture: it wraps inside it.
  ProblemMessage->SetWordWrap(0);
  ProblemMessage->MenuPosition();
  // Cleared so the message shows only once.
  PlayerFileProblem.clear();
  return 0;
}

int TTitleScreen::StartGame() { return FadeOutToGame(); }

int TTitleScreen::ShowPlayerManager() {
  // The chooser's background is loaded from the image folder each time the chooser opens.
  platform::ImagePtr background = ccLoadBitmap(Game->ImagePath + "manager.png", -1);
  PlayerManager = QVPlayerManager::Create(GameText->FindString("Choose Player"), background, 0,
                                          0, 0, 7, "");
  PlayerManager->MessageCannotCreate = GameText->FindString("Player No More");
  PlayerManager->MessageCannotDelete = GameText->FindString("Player One Player");
  PlayerManager->MessageConfirmDelete = GameText->FindString("Player Delete Player");
  PlayerManager->CustomDeleteFunction = CustomDeleteProfile;
  PlayerManager->Shadow = TShadow::Create(3, 3, 0.4f);
  PlayerManager->SetupCaption(FontCalibri25, White(), TShadow::Create(3, 3, 0.4f), nullptr);
  // The list styling is skipped when the chooser has no list box.
  if (TListBoxPtr list = PlayerManager->ListBox) {
    list->SetupFont(FontCalibri20, White(), TShadow::Create(3, 3, 0.4f), nullptr, nullptr);
    list->SetupBox(TColor::Create(100, 100, 100, 0.5f));
    list->Centred = 1;
    list->HighlightCol = TColor::Create(0, 0, 150, 0.2f);
    list->HighlightUnder = 0;
  }
  // The chooser uses the same dialogs, name prompt and profile creation as the title screen.
  PlayerManager->ErrorDialogFunc = qcErrorDialog;
  PlayerManager->DialogYesNoFunc = qcMakeDialogYesNo;
  PlayerManager->EnterNamePromptFunc = EnterNamePrompt;
  PlayerManager->CreateProfileFunc = CreateProfile;
  PlayerManager->DrawHighlight = 0;
  PlayerManager->Start();
  Game->FixedRateLogic->Init();
  return 0;
}

int TTitleScreen::Draw() {
  // The background is drawn solid; everything above it is alpha-blended.
  platform::setBlend(platform::Blend::Solid);
  DrawPictureCentred(Image, float(ScreenWidth / 2) + x, float(ScreenHeight / 2) + y);
  platform::setBlend(platform::Blend::Alpha);
  Header->Draw();
  if (EnterName) EnterName->Draw();
  if (PlayerManager) PlayerManager->Draw();
  // An inactive prompt or chooser that is still held is drawn, but it does not hide the menu.
  const bool menuHidden =
      (EnterName && EnterName->Active != 0) || (PlayerManager && PlayerManager->Active != 0);
  if (!menuHidden) {
    DrawWelcome();
    Menu->Draw(0, 0);
  }
  if (ContinueInput) {
    ContinueInput->Draw();
    qcDrawMultiLineText(GameText->FindString("Continue Game"), -1, 265, FontCalibri20, 1, 1, 1,
                        0);
  }
  // The version takes the colour left by what was drawn before it.
  ccShadowTextSet(2, 2, 0.6f);
  platform::setImageFont(FontCalibri18);
  ccDrawTextAligned(GameText->FindString("Version") + kVersion, 790, 576, 1, 2, 1);
  // Drawn last, so it covers everything else.
  if (ProblemMessage) ProblemMessage->Draw();
  return 0;
}

int TTitleScreen::DrawWelcome() {
  // No welcome line is drawn before a player is loaded.
  if (!currentProfile) return 0;
  qcDrawMultiLineText(GameText->FindString("Welcome Message") + currentProfile->Name + "!", -1,
                      535, FontCalibri20, 1, 1, 1, 0);
  return 0;
}

int TTitleScreen::SetEscDestination() {
  // Escape on the title leads to the exit screen.
  Game->DestinationTScreen = Game->ExitScreen;
  return 0;
}
