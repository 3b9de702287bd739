// The round's timed sequences: the "goodmatch" praise, the victory (message,
// falling board, statistics panel), the missed phrase, the game's end with
// its high-score step, the tutorial overlays and the play screen's fade.
#include <algorithm>
#include <array>
#include <string>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "game/boards/TLetterBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/boxes/TVictoryBox.h"
#include "game/round/GameHelpers.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TState.h"
#include "gfx/TGameText.h"
#include "gfx/TParticleList.h"
#include "gfx/TSineCounter.h"
#include "gui/TButton.h"
#include "gui/TDialogOK.h"
#include "gui/TMenu.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "profiles/TWordHighScoreList.h"
#include "publisher/QVEndLevelMenu.h"
#include "publisher/qcDialogs.h"
#include "startup/ConfigFile.h"
#include "startup/Particles.h"
#include "util/Globals.h"

// A four-stage loop on goodMatchCounter. Stage 0 only moves to stage 1. Stage 1 runs the counter
// down and plays "goodmatch" when it empties. Stage 2 holds for 250 and stage 3 for 100, counted
// in Delta. Then the loop returns to stage 0, which the next call moves to stage 1 again. With
// Delta at 1, stages 2 and 3 last 250 and 100 calls.
int TGamePlay::LogicGoodMatchMessage() {
  switch (goodMatchMessageStage) {
    case 0:
      goodMatchMessageStage = 1;
      break;
    case 1:
      // Twice the speed of the later stages; a counter already at 0, as the Guess button and
      // CorrectPhraseGuessed leave it, passes this stage on its first call.
      goodMatchCounter -= 2.0f * Delta;
      if (goodMatchCounter <= 0.0f) {
        goodMatchCounter = 250.0f;
        goodMatchMessageStage = 2;
        PlayPooledSound("goodmatch");
      }
      break;
    case 2:
      goodMatchCounter -= Delta;
      if (goodMatchCounter <= 0.0f) {
        goodMatchCounter = 100.0f;
        goodMatchMessageStage = 3;
      }
      break;
    // Stage 3 and any other stage value: the last 100, then back to an empty counter and stage 0.
    default:
      goodMatchCounter -= Delta;
      if (goodMatchCounter <= 0.0f) {
        goodMatchCounter = 0.0f;
        goodMatchMessageStage = 0;
      }
      break;
  }
  return 0;
}

int TGamePlay::InitVictoryMode() {
  // The victory starts once a round: a second completion in the same tick,
  // or a late check, must not pay the bonus again or keep the music down.
  if (!InPlay()) return 0;
  // The game is stored before the phrase's bonus is counted.
  if (currentProfile) currentProfile->Save();
  // Buttons stay off from here until the statistics panel or the game-over panel opens.
  scorebox->SubmitPhrase(1);
  if (states) states->disableButtons = 1;
  if (Game) {
    // The volume is kept, and IncreaseMusicAgain is raised only when there was music to silence;
    // at volume 0 nothing is changed.
    previousMusicVolume = Game->MusicVolume;
    if (previousMusicVolume > 0) {
      Game->MusicSetVolume(0, 0);
      if (states) states->IncreaseMusicAgain = 1;
    }
  }
  PlayPooledSound("guessright");
  // The glow wave passes over the solved phrase a second later.
  if (phrasebox->lightCounter < 2800.0f) phrasebox->lightCounter = 2800.0f;
  // A fresh list for each victory; OpenSolvedPanel drops it when the panel opens.
  VictoryParticles = std::make_shared<TParticleList>();
  if (states) states->showVictoryParticles = 1;
  phraseWasWrong = 0;
  currentword->word.clear();
  return 0;
}

int TGamePlay::CorrectPhraseGuessed() {
  if (!InPlay()) return 0;
  // With the counter at 0, a running goodmatch stage ends on its next call.
  goodMatchCounter = 0.0f;
  state = stateVictoryMessage;
  // ShowVictoryMessage then steps through stages 1, 2 and 3 before the falling board.
  victoryMessageCounter = VictoryMessageStage1Time;
  victoryMessageStage = 1;
  return 0;
}

// Each time the counter empties, the next stage starts: stage 1 lasts VictoryMessageStage1Time,
// stage 2 lasts 250 and stage 3 lasts 100. After stage 3 the stage goes back to 0 and
// StartVictoryBox runs.
int TGamePlay::ShowVictoryMessage() {
  victoryMessageCounter -= Delta;
  if (victoryMessageCounter > 0.0f) return 0;
  switch (victoryMessageStage) {
    case 1:
      victoryMessageCounter = 250.0f;
      victoryMessageStage = 2;
      break;
    case 2:
      victoryMessageCounter = 100.0f;
      victoryMessageStage = 3;
      break;
    default:
      victoryMessageCounter = 0.0f;
      victoryMessageStage = 0;
      StartVictoryBox();
      break;
  }
  return 0;
}

// Without a letter box, LogicVictory finds no board falling and opens the panel on its first call.
int TGamePlay::StartVictoryBox() {
  if (letterbox) {
    letterbox->state = TLetterBox::stateReverseBuild;
    letterbox->SetupReverseBuild();
  }
  state = stateVictory;
  return 0;
}

int TGamePlay::LogicVictory() {
  if (letterbox) letterbox->Logic();
  // The board's fall has ended: the statistics panel.
  if (!letterbox || letterbox->state == TLetterBox::stateReady) OpenSolvedPanel();
  return 0;
}

void TGamePlay::OpenSolvedPanel() {
  VictoryParticles = nullptr;
  if (states) states->showVictoryParticles = 0;
  state = stateVictoryBox;
  victorybox = std::make_shared<TVictoryBox>();
  // Init(0) is the solved-phrase panel; GameOver passes 1 when the game has no round limit.
  victorybox->Init(0);
  if (states) states->disableButtons = 0;
}

int TGamePlay::GameOver() {
  // A missed phrase opens the same panel state as a victory, so ProcessGUIFade fades the play
  // screen for both.
  state = stateVictoryBox;
  victorybox = std::make_shared<TVictoryBox>();
  // A missed phrase ends a game without a round limit.
  victorybox->Init(NumRounds == 0 ? 1 : 0);
  if (states) states->disableButtons = 0;
  return 0;
}

// gameOverTimer is spent first. highScoreStepDone then lets RecordGameEnd run once per game.
int TGamePlay::LogicGameOver() {
  if (gameOverTimer > 0.0f) {
    gameOverTimer -= Delta;
    return 0;
  }
  if (highScoreStepDone == 0) RecordGameEnd(true);
  return 0;
}

void TGamePlay::RecordGameEnd(bool dialogs) {
  highScoreStepDone = 1;
  gameOverTimer = 0.0f;
  const int score = scorebox->score;
  // No list, or a score that earns no place, gives 0. HighscoreList is only used further when it
  // is not null.
  const int place = HighscoreList ? HighscoreList->GetPosition(score) : 0;
  if (place != 0) {
    HighscoreList->Insert(currentProfile ? currentProfile->Name : std::string(), score);
    HighscoreList->Save();
    if (dialogs && gameGUI) {
      // For place 3 the text ends in "3!". The end-level menu then waits for the dialog.
      const std::string text = GameTextString("Highscore Place") + std::to_string(place) + "!";
      gameGUI->OKInput = qcMakeLongDialogOK(text);
    }
  } else if (dialogs) {
    // Without a place there is no dialog, so the end-level menu opens at once.
    PlayerPressedOKInput();
  }
  // Written although the score is now 0: the stored game then counts as no
  // game in progress.
  scorebox->score = 0;
  // OverrideSaveShit is 1 only for the length of this Save.
  OverrideSaveShit = 1;
  if (currentProfile) currentProfile->Save();
  OverrideSaveShit = 0;
}

int TGamePlay::PlayerPressedOKInput() {
  if (gameGUI && gameGUI->endLevelMenu) gameGUI->endLevelMenu->Init(-1, -1);
  if (states) states->disableButtons = 0;
  return 0;
}

// k must be 0..5; std::array's [] does no range check.
std::shared_ptr<TTutorial>& TGamePlay::TutorialAt(int k) {
  std::array<std::shared_ptr<TTutorial>*, 6> overlays = {&Tutorial0, &Tutorial1, &Tutorial2,
                                                         &Tutorial3, &Tutorial4, &Tutorial5};
  return *overlays[size_t(k)];
}

int& TGamePlay::TutorialSwitch(int k) {
  std::array<int*, 6> switches = {&showtutorial0, &showtutorial1, &showtutorial2,
                                  &showtutorial3, &showtutorial4, &showtutorial5};
  return *switches[size_t(k)];
}

void TGamePlay::SetupTutorials() {
  // Pages per overlay; overlay 4 is the only one with two.
  static constexpr int kPages[6] = {1, 1, 1, 1, 2, 1};
  for (int k = 0; k < 6; ++k) {
    std::shared_ptr<TTutorial>& overlay = TutorialAt(k);
    // Every overlay is replaced, even those switched off, so the pointers are never null after
    // this call. Only switched-on overlays are initialised.
    overlay = std::make_shared<TTutorial>();
    overlay->isActive = 0;
    if (TutorialSwitch(k) == 0) continue;
    overlay->Init(0, kPages[k], "tutorial" + std::to_string(k), "");
    overlay->posx = 0;
    overlay->posy = 0;
    if (k >= 1 && k <= 3) overlay->menu = nullptr;  // closed by the play itself
    if (!overlay->menu) continue;
    TButtonPtr close = overlay->menu->FindButton("tutclose");
    const int closeWidth = close ? close->w : 0;
    // Centred on the screen: with ScreenWidth 800 and a 100-wide button, x is 350.
    if (k == 0 && close) close->MoveTo(float(ScreenWidth / 2 - closeWidth / 2), 238.0f);
    if (k == 4) {
      if (close) close->MoveTo(float(ScreenWidth / 2 - closeWidth / 2), 255.0f);
      if (TButtonPtr next = overlay->menu->FindButton("tutnext"))
        next->MoveTo(float(ScreenWidth / 2 - closeWidth / 2), 255.0f);
      if (TButtonPtr prev = overlay->menu->FindButton("tutprev"))
        prev->MoveTo(prev->x, float(ScreenHeight + 50));
    }
    if (k == 5 && close) close->MoveTo(float(645 - closeWidth / 2), 350.0f);
  }
}

int TGamePlay::LogicTutorial() {
  for (int k = 0; k < 6; ++k) {
    const std::shared_ptr<TTutorial>& overlay = TutorialAt(k);
    // Checked once per call, in the loop's last pass: while overlay 4 shows, game logic is off.
    if (k == 5 && showtutorial4 != 0 && Tutorial4 && Tutorial4->showThisTutorial != 0)
      enableGameLogic = 0;  // the two-page overlay freezes the play
    if (TutorialSwitch(k) != 0 && overlay && overlay->showThisTutorial != 0) overlay->Logic();
  }
  bool over = false;
  for (int k = 0; k <= 4; ++k) {
    const std::shared_ptr<TTutorial>& overlay = TutorialAt(k);
    // Skipped when switched off or still active; a null overlay with its switch on counts as
    // closed. The break closes at most one of 0..4 per call.
    if (TutorialSwitch(k) == 0 || (overlay && overlay->isActive != 0)) continue;
    TutorialSwitch(k) = 0;
    if (overlay) overlay->showThisTutorial = 0;
    enableGameLogic = 1;
    // The click that closed it selects no letter. The word page is closed by
    // the word turning valid, often in the middle of a drag, which goes on.
    if ((k == 0 || k == 2) && states) states->hasJustMadeSelection = 1;
    // Closing overlay 4 ends the tutorial state, as closing overlay 5 does below.
    if (k == 4) over = true;
    break;
  }
  if (showtutorial5 != 0 && !(Tutorial5 && Tutorial5->isActive != 0)) {
    showtutorial5 = 0;
    if (Tutorial5) Tutorial5->showThisTutorial = 0;
    if (states) states->hasJustMadeSelection = 1;
    enableGameLogic = 1;
    over = true;
  }
  if (over) {
    state = stateNormal;
    if (states) {
      states->disableButtons = 0;
      states->hasJustMadeSelection = 1;
    }
    if (ConfigIni) ConfigIniUpdate();
  }
  TSaveData* data = PlayerSaveData();
  // Only the first enabled tutorial is marked to show: the save data decides when there is a
  // player, else the switches.
  for (int k = 0; k < 6; ++k) {
    const bool on = data ? data->IsTutorialEnabled(k) != 0 : TutorialSwitch(k) != 0;
    if (!on) continue;
    if (TutorialAt(k)) TutorialAt(k)->showThisTutorial = 1;
    break;
  }
  return 0;
}

int TGamePlay::ProcessGUIFade() {
  if (state == stateVictoryBox || state == stateGameOver) {
    DrawScreenFaded = 1;
    GreenArrowCounter = nullptr;
    // At 0.02 per Delta unit, a full fade from 1 to 0 takes 50 units, and the way back up takes as
    // long.
    if (ScreenFadeCounter > 0.0f)
      ScreenFadeCounter = std::max(0.0f, ScreenFadeCounter - 0.02f * Delta);
  } else {
    DrawScreenFaded = 0;
    if (ScreenFadeCounter < 1.0f) ScreenFadeCounter += 0.02f * Delta;
    if (ScreenFadeCounter > 1.0f) ScreenFadeCounter = 1.0f;
  }
  return 0;
}
