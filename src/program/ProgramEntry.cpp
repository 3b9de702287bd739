#include "program/ProgramEntry.h"

#include "core/Input.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "game/round/TPhraseCategory.h"
#include "game/round/TWordList.h"
#include "game/screens/TFreeModeScreen.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/THelpScreen.h"
#include "game/screens/THighScoreScreen.h"
#include "game/screens/TOptionsScreen.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gfx/raraz_particle_engine/tsmashparticle.h"
#include "platform/Graphics.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "profiles/TWordHighScoreList.h"
#include "program/ProgramHooks.h"
#include "publisher/QVMouse.h"
#include "startup/GameInits.h"
#include "startup/LoadData.h"
#include "startup/QVLoadingScreen.h"
#include "startup/Shutdown.h"
#include "startup/pakfile/pakfile.h"
#include "util/Globals.h"
#include "util/TDateTime.h"
#include "util/TIniFile.h"
#include "util/ccErrors.h"

void ProgramStartUp() {
  // A termination signal, a lost display or a window destroyed by another
  // program ends the game as a close does: through Shutdown, which saves what
  // it saves. A lost display is a failure.
  platform::setEndRequestHook([](platform::EndRequest request) {
    if (request == platform::EndRequest::DisplayLost) ExitStatus = 1;
    Shutdown();
  });
  // A request the display refused: a harmless one is only logged; any other
  // is a fatal error, reported and ended as the guard's handler does it.
  platform::setDisplayErrorHook([](const std::string& text, bool fatal) {
    if (!fatal) {
      ccErrorLog(text);
      return;
    }
    HandleGeneralError(std::make_exception_ptr(platform::RuntimeError(text)));
    Shutdown();
  });
  // The game's units; the particle-FX unit switches automatic mid-handles on.
  pakfileInit();
  tsmashparticleInit();
  TDateTime::FillNameTables();

  Keys.fill(0);
  KeyStates.fill(0);
  charQueue.fill(0);
  charPut = 0;
  charGet = 0;
  ScreenWidth2 = ScreenWidth / 2;
  ScreenHeight2 = ScreenHeight / 2;
  FRAMEWORK_PAUSE_KEY = platform::KEY_HOME;
  platform::setAppTitle(GAMENAME);

  ConfigIni = std::make_shared<TIniFile>();
  kmouse = std::make_shared<QVMouse>();
  wordlist = std::make_shared<TWordList>();
  phrases.clear();
  HighscoreList = std::make_shared<TWordHighScoreList>();
  LoadingScreen = std::make_shared<QVLoadingScreen>();
  CategoriesEnabled.fill(0);
  for (auto* set : {&imgNormal, &imgUsed, &imgUsedDark, &imgPhrase, &imgGuess, &imgSmall})
    set->fill(nullptr);
  for (auto* bank : {&images, &imagesNumbersNormal, &imagesNumbersSmall, &imagesGameplay,
                     &imagesUsedLettersLight, &imagesUsedLettersDark, &imagesPhraseLetters,
                     &imagesGuessLetters})
    *bank = std::make_shared<TImageBank>();
  sounds = std::make_shared<TSoundBank>();
  TitleScreen = std::make_shared<TTitleScreen>();
  GameScreen = std::make_shared<TGameScreen>();
  PlayScreen = std::make_shared<TPlayScreen>();
  OptionsScreen = std::make_shared<TOptionsScreen>();
  HelpScreen = std::make_shared<THelpScreen>();
  FreeModeScreen = std::make_shared<TFreeModeScreen>();
  HighscoreScreen = std::make_shared<THighScoreScreen>();
  InstallProgramHooks();

  ScreenWidth = 800;
  ScreenHeight = 600;
  ccCreateMutex(GAMENAME);
  platform::seedRnd(uint32_t(platform::millisecs()));
}

void ProgramRun() {
  bool startedUp = false;
  try {
    ProgramStartUp();
    startedUp = true;
    GameInits();
    // A close asked for while the game was starting (the splash, the
    // loading screen) waits in the queue or in TerminatedEvent: the first
    // tick ends the game, at once during the title's fade-in.
    Game->FixedRateLogic->Init();
    Game->NoTimingTicks = 3;
    TRarazParticle::SetImage(Game->ImagePath + "particles.png");
    // The main loop: the logic ticks the frame is worth (screen changes
    // happen inside them, behind the fade), then the frame's drawing.
    for (;;) {
      if (Game->MainLogicLoop() == -1) Shutdown();
      Game->ScreenDraw();
    }
  } catch (...) {
    HandleGeneralError(std::current_exception());
  }
  // The shutdown after a report is guarded too: the program ends whatever
  // happens in it.
  if (startedUp) {
    try {
      Shutdown();
    } catch (...) {
      ccErrorLog(GeneralErrorText(std::current_exception()));
    }
  }
  ccEndProgram(ExitStatus);
}

int HandleGeneralError(std::exception_ptr error) {
  ExitStatus = 1;
  platform::closeGraphics();
  platform::showPointer();
  std::string text = GeneralErrorText(error);
  platform::alert(text);
  ccErrorLog(text);
  return 0;
}
