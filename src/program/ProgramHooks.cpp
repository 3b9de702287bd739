/*
 * Fills the hook variables that lower layers call with lambdas bound to the application's shared
 * objects. These cover high scores, the title screen, phrases, states, the dictionary, saving the
 * current player, the publisher's shutdown, and the dictionary's loading-progress step.
 */
#include "program/ProgramHooks.h"

#include "game/round/TGamePlay.h"
#include "game/round/TPhraseCategory.h"
#include "game/round/TWordList.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "profiles/QVProfile.h"
#include "profiles/TWordHighScoreList.h"
#include "publisher/qcWeb.h"
#include "startup/QVLoadingScreen.h"
#include "startup/Shutdown.h"
#include "startup/StartupHooks.h"

void InstallProgramHooks() {
  LoadHighScoresHook = [] {
    HighscoreList->Create("word", 10);
    HighscoreList->Load();
  };
  StartTitleScreenHook = []() -> std::shared_ptr<TScreenBase> {
    TitleScreen->Load();
    TitleScreen->Start();
    return TitleScreen;
  };
  ReadPhrasesHook = [] { ReadPhrases(); };
  CreateStatesHook = [] {
    states = std::make_shared<TState>();
    states->ClearAll();
  };
  LoadDictionaryHook = [](const std::string& path) { wordlist->Init(path); };
  SaveCurrentPlayerHook = [] {
    // Nothing is saved without a profile that holds save data. With a round under way, the round
    // is first settled for leaving, and an AllowSave result of 0 cancels the save.
    if (!currentProfile || !currentProfile->savedata) return;
    if (gameplay) {
      gameplay->SettleForLeaving();
      if (gameplay->AllowSave() == 0) return;
    }
    currentProfile->Save();
  };
  qcShutdownFunction = [] { Shutdown(); };
  // The progress step is set only if the word list already exists when this runs. The lambda looks
  // up LoadingScreen at each call and returns 0 when there is none.
  if (wordlist) {
    wordlist->ProgressFunction = [] { return LoadingScreen ? LoadingScreen->MoveBar() : 0; };
  }
}
