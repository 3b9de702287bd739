/*
 * Defines the global Game, the constructor that builds the framework's own objects, the startup
 * sequence and shutdown. Init seeds the random generator and labels the debug counters. It then
 * makes the writable folder, seeds a missing settings ini from the default one, loads and reads
 * the settings, and makes the profile folder. Finally it sets flip sync, starts audio, sizes the
 * timing history and allocates the music, speech and escape channels. DebugInt records the last
 * step Init reached.
 */
#include "core/TGame.h"

#include "core/TChannelArray.h"
#include "core/TExitScreen.h"
#include "core/THighScoreList.h"
#include "core/TPointer.h"
#include "core/TProfile.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/TIniFile.h"
#include "util/ccErrors.h"

std::shared_ptr<TGame> Game;
int TGame::LogicFix = 0;

TGame::TGame()
    : Ini(std::make_shared<TIniFile>()),
      VersionNumber(VERSION_NO),
      FixedRateLogic(std::make_shared<TFixedRateLogic>()),
      LogicTime(std::make_shared<TDebugVar>()),
      DrawTime(std::make_shared<TDebugVar>()),
      CodeTime(std::make_shared<TDebugVar>()),
      FPS(std::make_shared<TFPSCounter>()),
      ExitScreen(std::make_shared<TExitScreen>()),
      GameFade(std::make_shared<TGameFade>()),
      Mouse(std::make_shared<TPointer>()),
      HighScores(std::make_shared<THighScoreList>()) {
  // The paused states start as copies of the current switches, which are on by default.
  PausedMusicState = Music;
  PausedSpeechState = Speech;
  // The loaders lower-case file names below the install's data folder.
  ccDataFolder = [] { return Game ? Game->DataPrefix : std::string(); };
}

TGame::~TGame() = default;

int TGame::Init(int driver, int unused) {
  (void)unused;
  DebugInt = 1;
  platform::seedRnd(uint32_t(platform::millisecs()));
  FixedRateLogic->Label = "Ticks   ";
  LogicTime->Label = "Logic   ";
  DrawTime->Label = "Draw    ";
  CodeTime->Label = "Code    ";
  FPS->Label = "FPS     ";

  if (UseCorrectPath == 1) {
    DebugInt = 1001;
    if (platform::fileType(SubPath) != platform::FileType::Dir) {
      DebugInt = 1002;
      // Made with the user's default permissions; the folders above it are
      // left as they are.
      if (!platform::createDir(SubPath, true))
        ccRunTimeError("Cannot create shared data folder " + SubPath, 1);
    }
  }

  DebugInt = 3;
  Ini->FileName = IniBaseName();
  DebugInt = 4;
  IniFill();
  DebugInt = 5;
  const std::string defaultIni = DataPrefix + "data/default.ini";
  // The default is copied only when no settings file exists, so an existing one is never replaced;
  // if the read fails, nothing is written and Load still runs.
  if (platform::fileType(IniPath()) == platform::FileType::None &&
      platform::fileType(defaultIni) == platform::FileType::File) {
    DebugInt = 5001;
    if (auto bytes = platform::readFile(defaultIni))
      platform::writeFileAtomic(IniPath(), std::span<const uint8_t>(*bytes));
  }
  DebugInt = 5002;
  Ini->Load();
  DebugInt = 6;
  IniExtract();

  DebugInt = 6001;
  if (platform::fileType(ProfilePath) != platform::FileType::Dir) {
    DebugInt = 6002;
    if (!platform::createDir(ProfilePath, false))
      ccRunTimeError("Cannot create shared profiles folder " + ProfilePath, 1);
  }

  DebugInt = 7;
  SetFlipSync();

  DebugInt = 8;
  DebugInt = 8001;
  // Codes 1 to 3 name a driver, and 0 or less reuses the saved one (FreeAudio if the saved one is
  // None); codes above 3 skip this step.
  if (driver == 1) {
    ChangeSoundDriver("FreeAudio", 0);
  } else if (driver == 2) {
    ChangeSoundDriver("DirectSound", 0);
  } else if (driver == 3) {
    ChangeSoundDriver("OpenAL Generic Software", 0);
  } else if (driver <= 0) {
    ChangeSoundDriver(SoundDriver == "None" ? "FreeAudio" : SoundDriver, 0);
  }
  DebugInt = 8002;
  SoundDriver = "OpenAL";
  // OpenAL is then chosen in every case; each ChangeSoundDriver call also updates the ini without
  // saving and restarts the frame timer.
  ChangeSoundDriver("OpenAL", 0);

  DebugInt = 8004;
  // Sizes the timing history; until this runs, CalcAt does no averaging.
  FixedRateLogic->Create();

  DebugInt = 2;
  MusicChannel = platform::allocChannel();
  SpeechChannel = platform::allocChannel();
  EscapeChannel = platform::allocChannel();

  DebugInt = 9;
  return 0;
}

int TGame::Kill() {
  // Each of the three fixed channels is stopped and released before the pool is killed.
  for (platform::ChannelPtr* channel : {&MusicChannel, &SpeechChannel, &EscapeChannel}) {
    if (*channel) (*channel)->stop();
    *channel = nullptr;
  }
  ChannelsKill();
  return 0;
}
