#include "game/round/TGamePlay.h"

#include "core/Input.h"
#include "core/TGame.h"
#include "game/boards/TLetterBoxLarge.h"
#include "game/boards/TLetterBoxSmall.h"
#include "game/boxes/TEffectBox.h"
#include "game/boxes/TGuessBox.h"
#include "game/boxes/TScoreBox.h"
#include "game/boxes/TTutorial.h"
#include "game/boxes/TVictoryBox.h"
#include "game/round/RunningGameLink.h"
#include "game/round/TCurrentWord.h"
#include "game/round/TPhraseBox.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TGameMenu.h"
#include "game/screens/TState.h"
#include "gfx/TSineCounter.h"
#include "gui/TButton.h"
#include "platform/Keys.h"
#include "profiles/QVProfile.h"
#include "profiles/TSaveData.h"
#include "publisher/qcDialogs.h"
#include "startup/ConfigFile.h"
#include "util/Globals.h"

std::shared_ptr<TGamePlay> gameplay;
int StartNewGame = 1;
int NumRounds = 0;
int phraseWasWrong = 0;
float ScreenFadeCounter = 1.0f;
int DrawScreenFaded = 0;

TSaveData* PlayerSaveData() {
  return currentProfile && currentProfile->savedata ? currentProfile->savedata.get() : nullptr;
}

namespace {

// A house-style button with its top-left corner at (x, y), or centred on it.
std::shared_ptr<TButton> MakeButtonAt(const std::string& name, int x, int y, bool centred) {
  std::shared_ptr<TButton> button = qcMakeButton(name, name + "MO", 0, 0, 1);
  if (centred) {
    x -= button->w / 2;
    y -= button->h / 2;
  }
  button->MoveTo(float(x), float(y));
  return button;
}

}  // namespace

TGamePlay::TGamePlay()
    : currentword(std::make_shared<TCurrentWord>()),
      phrasebox(std::make_shared<TPhraseBox>()),
      guessbox(std::make_shared<TGuessBox>()),
      scorebox(std::make_shared<TScoreBox>()) {
  // The player files reach the running game through this link.
  InstallRunningGameLink();
}

int TGamePlay::Init() {
  bool newGame = StartNewGame != 0;
  if (!newGame) {
    // The saved game comes back through the player file's load; when it
    // could not be read there is no board, and a new game starts instead.
    if (currentProfile) currentProfile->Load();
    if (letterbox)
      letterbox->BuildLetterCountTable();
    else
      newGame = true;
  }
  if (newGame) {
    if (currentMode == modeSmall)
      letterbox = std::make_shared<TLetterBoxSmall>();
    else
      letterbox = std::make_shared<TLetterBoxLarge>();
    if (isModeMixed != 0) ++isModeMixed;
    if (currentProfile) {
      // Only the played phrases carry over from the last game.
      currentProfile->savedata = TSaveData::Create(currentProfile->savedata);
      currentProfile->savedata->totalRounds = NumRounds;
      currentProfile->savedata->currentRound = 1;
      currentProfile->savedata->triesLeft = GetNumberOfStartingTries();
    }
    letterbox->Shuffle();
    phrasebox->ReadNewPhrase(0);
  }

  if (!currentword->btnSubmit) {
    currentword->btnSubmit =
        MakeButtonAt("submit", currentword->buttonx, currentword->buttony, true);
    currentword->btnSubmit->SetGlow(3, 0.0f, 0.4f, 0.0f, 0.3f);
  }
  if (!phrasebox->btnGuess)
    phrasebox->btnGuess = MakeButtonAt("guess", phrasebox->buttonx, phrasebox->buttony, true);
  btnShuffle = MakeButtonAt("shuffle", 724, 63, false);
  btnGetHint = MakeButtonAt("gethint", 724, 35, false);

  if (states) states->disableButtons = 1;  // until the board's fly-in ends
  enableGameLogic = 1;
  playerClickedShuffleButton = 0;
  effectBox = std::make_shared<TEffectBox>();

  // The "triesleft" reminder is for a player still learning: it shows while
  // the tutorial runs, in the first three rounds of a game.
  ShowTriesLeftMessage = 0;
  for (int k = 0; k < 6; ++k)
    if (TutorialSwitch(k) != 0) ShowTriesLeftMessage = 1;
  TSaveData* data = PlayerSaveData();
  if (data && data->currentRound > 3) ShowTriesLeftMessage = 0;

  if (data && data->IsTutorialEnabled(4) != 0)
    for (int k = 0; k <= 4; ++k) TutorialSwitch(k) = 1;
  SetupTutorials();
  return 0;
}

int TGamePlay::GetNumberOfStartingTries() { return 20; }

bool TGamePlay::InPlay() const {
  return state == stateNormal || state == stateTutorial || state == stateGuessing;
}

int TGamePlay::Logic() {
  // Nothing of the round moves while the in-game menu or the quit question is up.
  if (gameGUI && ((gameGUI->gameMenu && gameGUI->gameMenu->Active != 0) || gameGUI->QuitInput))
    return 0;
  ProcessGUIFade();
  switch (state) {
    case stateNormal:
    case stateTutorial:
      if (state == stateNormal || enableGameLogic == 1) RunGameLogic();
      if (state == stateTutorial) LogicTutorial();
      break;
    case stateGuessing: {
      guessbox->Logic();
      TSaveData* data = PlayerSaveData();
      if (guessbox->Solved != 0)
        CorrectPhraseGuessed();
      else if (data && data->triesLeft < 1)
        GameOver();
      break;
    }
    case stateVictory:
      LogicVictory();
      break;
    case stateVictoryBox:
      if (victorybox) victorybox->Logic();
      break;
    case stateGameOver:
      LogicGameOver();
      break;
    case stateVictoryMessage:
      ShowVictoryMessage();
      break;
    default:
      break;
  }

  const bool buttonsOff = states && states->disableButtons != 0;
  if (!buttonsOff && state != stateGuessing && state != stateVictoryBox && state != stateGameOver) {
    if (btnShuffle) {
      btnShuffle->Manage();
      if (btnShuffle->Clicked != 0) ShuffleButtonClicked();
    }
    if (btnGetHint) {
      btnGetHint->Manage();
      if (btnGetHint->Clicked != 0) DoGetHint();
    }
  }
  if (KeyHit(platform::KEY_ESCAPE) == 1) EscapePressed();
  if (KeyHit(platform::KEY_ENTER) == 1) EnterPressed();
  if (checkIfCorrectPhrase != 0) {
    phrasebox->CheckIfPhraseIsCorrect();
    checkIfCorrectPhrase = 0;
  }
  return 0;
}

void TGamePlay::RunGameLogic() {
  if (letterbox) letterbox->Logic();
  currentword->Logic();
  phrasebox->Logic();
  scorebox->Logic();
  if (effectBox) effectBox->Logic();
  if (GreenArrowCounter) GreenArrowCounter->Manage();
  if (goodMatchCounter > 0.0f) LogicGoodMatchMessage();
  if (!lettersToFade.IsEmpty()) DoLetterFading();
  // The music climbs 1 a tick back to its volume before the victory.
  if (states && states->IncreaseMusicAgain != 0 && Game) {
    if (previousMusicVolume > Game->MusicVolume)
      Game->MusicSetVolume(Game->MusicVolume + 1, 0);
    else
      states->IncreaseMusicAgain = 0;
  }
}

int TGamePlay::EscapePressed() {
  if (state == stateNormal || state == stateTutorial) {
    if (gameGUI) gameGUI->ShowQuitInput = 1;
  } else if (state == stateGuessing) {
    state = stateNormal;
  }
  return 0;
}

int TGamePlay::EnterPressed() {
  if (state != stateGuessing) return 0;
  if (guessbox->Submit() != 0 && guessbox->Solved != 0) CorrectPhraseGuessed();
  return 0;
}

int TGamePlay::IsFinished() { return 0; }

int TGamePlay::StartGuessing() {
  state = stateGuessing;
  guessbox->Init();
  return 0;
}

int TGamePlay::AllowSave() {
  // The victory saved the game as it began, before the phrase's bonus; a
  // save during its message would store the bonus beside a phrase that a
  // continued game wins, and pays, again.
  return state == stateVictoryMessage || state == stateVictory || state == stateVictoryBox ||
                 state == stateGameOver
             ? 0
             : 1;
}

int TGamePlay::SettleForLeaving() {
  if (InPlay()) {
    if (effectBox) effectBox->LandAll();
    return 0;
  }
  if (state == stateVictoryMessage || state == stateVictory) OpenSolvedPanel();
  if (state == stateVictoryBox && victorybox) victorybox->Leave();
  if (state == stateGameOver && highScoreStepDone == 0) RecordGameEnd(false);
  return 0;
}
