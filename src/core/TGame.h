// The framework's application object: every framework-wide setting, the
// current and destination screens, and the framework's own objects (settings
// ini, frame timer, fade, pointer, exit screen). Its operations are the main
// loop, screen changes, the settings ini, folders, graphics, pause, input and
// the audio facade. Exactly one exists, the global Game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/TFixedRateLogic.h"
#include "core/TGameFade.h"
#include "core/TTrackingVar.h"
#include "platform/Audio.h"

class TChannelArray;
class TGameImage;
class TGameSound;
class THighScoreList;
class TIniFile;
class TDrawable;
class TLoadingProgress;
class TPointer;
class TProfile;
class TScreenBase;

namespace platform {
class ImageFont;
}

// A hook: a function taking nothing and answering an int; empty by default.
using TGameHook = std::function<int()>;

class TGame {
 public:
  TGame();
  virtual ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // --- Fields, in declared order ---------------------------------------
  std::shared_ptr<TIniFile> Ini;
  std::string VersionNumber;  // VERSION_NO
  int FullScreen = 1;
  int ForceWindowedMode = 0;
  int Hertz = 60;
  int Depth = 0;
  int DesktopRefreshRate = 0;
  int GameRefreshRate = 0;
  int Fast = 0;
  int LastFlipSync = 0;
  int SlowMotion = 0;
  float SlowMotionSpeed = 0.25f;
  float CurrentSpeed = 1.0f;
  int WindowHandle = 0;
  int WindowX = 0, WindowY = 0;
  int ClientX = 0, ClientY = 0;
  float ScrollX = 0.0f, ScrollY = 0.0f;
  std::shared_ptr<TScreenBase> CurrentTScreen;
  std::shared_ptr<TScreenBase> DestinationTScreen;
  std::shared_ptr<TScreenBase> LastTScreen;
  int LagFix = 0;
  int VSync = 1;
  int FadeOnExit = 1;
  int NoTiming = 0;
  int NoTimingTicks = 1;
  int Driver = 0;
  std::string DirectXVersion;
  int FadeMouse = 0;
  int DesktopWidth = 0, DesktopHeight = 0;
  int FullScreenProcess = 0, FullScreenThread = 0;
  int WindowedProcess = 0, WindowedThread = 0;
  int DataInAppBundle = 0;
  int UseCorrectPath = 1;
  std::string SubPath = "VelbrookGames/My Game/";
  std::string DataPrefix;
  std::string ImagePath, SoundPath, MusicPath, SpeechPath, MenuPath, ProfilePath,
      TextPath, LevelsPath;
  int Sound = 1;
  int Music = 1;
  int Speech = 1;
  int SoundVolume = 100;
  int MusicVolume = 100;
  int CustomMusicVolume = 0;
  int SpeechVolume = 100;
  platform::SoundPtr MusicSample;
  platform::ChannelPtr MusicChannel;
  std::string MusicFileName = "none";
  std::string MusicName = "none";
  int MusicLooped = 1;
  int MusicRestart = 1;
  int MusicStopped = 0;
  float MusicFadeIn = 50.0f;
  float MusicFadeInCounter = 0.0f;
  float MusicFadeInDelay = 0.0f;
  float MusicFadeOut = 1000.0f;
  float MusicFadeOutCounter = 0.0f;
  float PauseFadeLength = 100.0f;
  float PauseFadeCounter = 0.0f;
  int PauseFadeDirection = 0;
  platform::ChannelPtr SpecialChannel;
  int FadeMusic = 1;
  std::shared_ptr<TGameSound> EscapeSound;
  platform::ChannelPtr EscapeChannel;
  std::string SoundDriver = "FreeAudio";
  std::shared_ptr<TChannelArray> Channels;
  platform::ChannelPtr SpeechChannel;
  int SpeechStopped = 0;
  std::shared_ptr<TDrawable> SpritePaused;  // the game's application object makes it
  int FirstTime = 1;
  int InstantExit = 0;
  int Fade = 1;
  int NoFade = 0;
  int NoDraw = 0;
  int Particles = 80;
  int PortalSplash = 0, PortalSplash2 = 0, IntroShow = 0;
  int Paused = 0;
  int DimWhenPaused = 1;
  int PauseOnLossOfFocus = 0;
  int PauseOnLossOfFullScreenFocus = 0;
  int PausedMusicState = 1;
  int PausedSpeechState = 1;
  int Suspended = 0;
  int BlockKeys = 0;
  int MaxLevels = 10;
  int TerminatedEvent = 0;
  TGameHook TerminatedUserFunction;
  int SuspendedEvent = 0;
  int IgnoreEscapeKey = 0;
  int IgnoreFrameworkKeys = 0;
  int IgnorePauseKey = 0;
  int IgnoreDebugKey = 0;
  std::string OSVersion = "Linux";
  TGameHook PausedUserFunction;
  TGameHook UserSuspendFunction;
  TGameHook UserResumeFunction;
  std::shared_ptr<TFixedRateLogic> FixedRateLogic;
  int Debug = 0;
  std::shared_ptr<platform::ImageFont> DebugImageFont;
  int DebugImageFontGap = 12;
  int DebugShadow = 1;
  int DebugShowFPSOnly = 0;
  float DebugPanel = 0.4f;
  int Debug1 = 0, Debug2 = 0;
  float Debug3 = 0.0f, Debug4 = 0.0f;
  int DebugDisplayX = 0, DebugDisplayY = 0;
  std::shared_ptr<TDebugVar> LogicTime, DrawTime, CodeTime;
  std::shared_ptr<TFPSCounter> FPS;
  int GraphicPlacement = 0;
  int gpX = 0, gpY = 0;
  std::shared_ptr<TLoadingProgress> LoadingScreen;  // none until installed
  std::shared_ptr<TScreenBase> ExitScreen;
  std::shared_ptr<TGameFade> GameFade;
  std::shared_ptr<TPointer> Mouse;  // a bare TPointer until the game installs its own
  std::shared_ptr<THighScoreList> HighScores;
  std::shared_ptr<TProfile> CurrentProfile;
  std::string ProfileName;
  int Region = 0, SubRegion = 0;

  // When the screen's Logic may run after a screen change; nothing sets it.
  static int LogicFix;

  // --- Application object ----------------------------------------------
  virtual int Init(int driver, int unused);
  virtual int Kill();

  // --- Settings ini and crash markers ----------------------------------
  virtual int IniFill();
  virtual int IniExtract();
  virtual int IniUpdate(int flag);
  // Reads Game; called without an object.
  static int MakeGoodExit();
  virtual int CheckGoodExit();
  // The files of the settings and the markers (our helpers). IniBaseName is
  // the settings ini's path without ".ini".
  std::string IniBaseName();
  std::string IniPath();
  std::string GoodExitPath();
  std::string IniChangedPath();

  // --- Graphics mode and window -----------------------------------------
  virtual int GraphicsCreate();
  virtual int GetActiveWindowSafe();
  virtual int SetPriority();
  virtual int ToggleFullScreen();
  virtual int ToggleVSync();
  virtual int SetDriver(int driver);
  virtual int TakeScreenshot();

  // --- Debug overlay ----------------------------------------------------
  virtual int DebugReset();
  virtual int DebugPrint();
  virtual int SetGP(int x, int y);

  // --- Pause, focus and closing ------------------------------------------
  virtual int CheckWindow();
  virtual int SetWindowCoords();
  virtual int SetClientCoords();
  virtual int GameTerminated();
  // The paused sign from the picture; the bare application object has no
  // sprites to make it from and keeps none.
  virtual int SpritePausedCreate(const std::shared_ptr<TGameImage>& image);
  virtual int ShowPaused();
  virtual int TogglePause();
  virtual int Pause();
  virtual int UnPause();
  virtual int RestoreMouseCoords();

  // --- Writable folder and data paths -------------------------------------
  virtual int SetDefaultPaths();
  virtual int SetSubPath(const std::string& path, int perUser);
  virtual int SetSubPathWrapper(const std::string& path, int perUser);
  virtual int ApplySubPath();
  virtual int SetImagePath(const std::string& path);
  virtual int SetSoundPath(const std::string& path);
  virtual int SetMusicPath(const std::string& path);
  virtual int SetSpeechPath(const std::string& path);
  virtual int SetMenuPath(const std::string& path);
  virtual int SetProfilePath(const std::string& path);
  virtual int SetTextPath(const std::string& path);
  virtual int SetLevelsPath(const std::string& path);
  virtual int DeleteAllProfiles();
  virtual int ProfileFolderInUse();

  // --- Keyboard ----------------------------------------------------------
  virtual int ReadKeys();

  // --- Frame timing and game speed ------------------------------------------
  virtual int FastOn();
  virtual int FastOff();
  virtual int SlowMotionOn();
  virtual int SlowMotionOff();
  virtual int SetFlipSync();
  virtual int ParticlesSet(int value, int save);
  virtual int ParticlesChange(int step);
  virtual float CalcAnimLength(int ms);
  virtual float CalcAnimLengthFromFloat(float ms);
  virtual int CalcMilliSecsFromFrames(int ticks);

  // --- Music --------------------------------------------------------------
  virtual int MusicLoad(const std::string& file, int looped);
  virtual int MusicSet(const platform::SoundPtr& sample, const std::string& file,
                       int looped);
  virtual int MusicStop();
  virtual int MusicPlay(int fadeIn, int customVolume, int silent);
  virtual int MusicNone();
  virtual int GetMusicVolume();
  virtual float MusicFadeInCalc();
  virtual float MusicFadeOutCalc();
  virtual int MusicFadeInApply();
  virtual int MusicFadeOutApply();
  virtual int MusicFadeInManage();
  virtual int MusicFadeOutManage();
  virtual int MusicFadeOutSet(int length);
  virtual int MusicSetVolume(int volume, int save);
  virtual int MusicChangeVolume(int step);
  virtual int ToggleMusic();
  virtual int MusicOff();
  virtual int MusicOn();
  virtual float PauseFadeCalc();
  virtual int PauseFadeApply();
  virtual int PauseFadeManage();

  // --- Sound effects, speech and channels -------------------------------------
  virtual int ChannelsCreate(int count);
  virtual int ChannelsKill();
  virtual int ChangeSoundDriver(const std::string& name, int save);
  virtual int SoundPlay(const platform::SoundPtr& sound);
  virtual int SoundPlaySameChannel(platform::ChannelPtr& channel,
                                   const platform::SoundPtr& sound);
  virtual int SoundPlayReturnChannel(platform::ChannelPtr& channel,
                                     const platform::SoundPtr& sound, float rate);
  virtual int GameSoundPlay(platform::ChannelPtr& channel, const TGameSound& sound,
                            float pan);
  virtual int SoundSetVolume(int volume, int save);
  virtual int SoundChangeVolume(int step);
  virtual int ToggleSound();
  virtual int SoundOff();
  virtual int SoundOn();
  virtual int SpeechStop();
  virtual int SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt);
  virtual int SpeechSetVolume(int volume, int save);
  virtual int SpeechChangeVolume(int step);
  virtual int SpeechOff();
  virtual int SpeechOn();
  virtual int StopChannels();
  virtual int SetEscapeSound(const std::string& name);
  virtual int EscapeSoundPlay();

  // --- Screen fade ----------------------------------------------------------
  virtual int MoveBar();
  virtual int Fading();
  virtual int FadeOff();

  // --- Main loop and screens --------------------------------------------------
  virtual int MainLogicLoop();
  // One logic tick: the pointer, the events, the keys, the fade, the screen
  // change and the screen's logic; -1 once the program is to end.
  virtual int LogicWrapper();
  // The tick's hooks, for the game's application object: its own shortcut
  // keys after the framework's; whether the logic stands still (paused or
  // suspended); what runs just before the screen's logic.
  virtual int ReadShortcutKeys();
  virtual int LogicStopped();
  virtual int PreScreenLogic();
  virtual int DoPeekEvent();
  // Empties the event queue when polled input ends (it read those events
  // already): the input is dropped, but a close request among it (the close
  // box, the game's quit keys) is kept in TerminatedEvent for the next tick.
  // Answers TerminatedEvent.
  virtual int TakeCloseRequests();
  virtual int ScreenDraw();
  virtual int PostDraw();
  virtual int ScreenChange();
};

extern std::shared_ptr<TGame> Game;

// Seconds in the game's animation units (CalcAnimLength); 0 without Game.
int ccSecondsToGameUnits(int seconds);
