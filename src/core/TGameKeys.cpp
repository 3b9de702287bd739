// The framework's keys, read once per tick: the window state and close
// requests, pause, Escape, Alt+Enter, the hot keys and the screen's own keys.
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/TProfile.h"
#include "core/TScreenBase.h"
#include "core/ccInput.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "util/Globals.h"
#include "util/ccImage.h"
#include "util/ccSystem.h"

namespace {

// Enter with an Alt key held is the full-screen switch's, never a screen's,
// menu's or dialog's Enter. A chord sent at once may be up again, Alt too, by
// the time the keys are read: an Enter that went down with Alt held counts as
// well as the two keys held now. Taking it takes the pending chord.
bool TakeAltEnter() {
  const bool alt = KeyDown(platform::KEY_LALT) != 0 || KeyDown(platform::KEY_RALT) != 0;
  const bool chord = AltEnterPressed != 0 ||
                     (alt && (KeyDown(platform::KEY_ENTER) != 0 || Keys[platform::KEY_ENTER] != 0));
  AltEnterPressed = 0;
  return chord;
}

// Takes the Enter press away from its other readers: the key's hit and the
// Enter character a text entry would read.
void TakeEnterPress() {
  Keys[platform::KEY_ENTER] = 0;
  int kept = charGet;
  for (int i = charGet; i < charPut; ++i) {
    const int c = charQueue[size_t(i % 256)];
    if (c != platform::KEY_ENTER) charQueue[size_t(kept++ % 256)] = c;
  }
  charPut = kept;
}

}  // namespace

int TGame::ReadKeys() {
  if (CheckWindow() == -1) {
    // The exit fade must be able to run: paused or suspended the logic
    // stands still until the player or the focus comes back, and a running
    // fade-in refuses a new fade, which would drop the request. Then the
    // game ends at once instead.
    const bool noFade = LogicStopped() == 1 || (Fading() == 1 && GameFade->Out == 0);
    if (FadeOnExit == 0 || noFade) return -1;
    InstantExit = 0;
    GameFade->Init(float(FADE_SPEED), 1, MusicChannel, 1, 0, nullptr);
    DestinationTScreen = ExitScreen;
  }

  if (Paused == 1 && Mouse->GetMh(1) != 0) TogglePause();

  const bool altEnter = TakeAltEnter();
  if (altEnter) TakeEnterPress();

  if (BlockKeys == 1) return 0;

  if (IgnorePauseKey == 0 && KeyHit(FRAMEWORK_PAUSE_KEY) != 0) TogglePause();

  if (KeyHit(platform::KEY_ESCAPE) != 0) {
    if (Fading() == 1) {
      if (GameFade->Out == 0) GameFade->FadeInAborted = 1;
      GameFade->Finish();
    } else if (Paused == 1) {
      Paused = 0;
      UnPause();
      ccFlushAll();
    } else if (IgnoreEscapeKey == 0) {
      EscapeSoundPlay();
      int length = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
      if (length == 0) length = FADE_SPEED;
      if (FadeMusic == 1) {
        GameFade->Init(float(length), 1, MusicChannel, 1, 0, nullptr);
      } else {
        GameFade->Init(float(length), 1, nullptr, 1, 0, nullptr);
        FadeMusic = 1;
      }
    } else {
      Keys[platform::KEY_ESCAPE] = 1;
    }
  }

  if (altEnter) {
    ToggleFullScreen();
    FlushKeys();
  }

  if (IgnoreFrameworkKeys == 0) {
    if (KeyHit(FRAMEWORK_VOLUME_DOWN_KEY) != 0) {
      SoundChangeVolume(-10);
      MusicChangeVolume(-10);
      SpeechChangeVolume(-10);
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_VOLUME_UP_KEY) != 0) {
      SoundChangeVolume(10);
      MusicChangeVolume(10);
      SpeechChangeVolume(10);
      FlushKeys();
    }
    if (KeyDown(FRAMEWORK_EXIT_KEY) != 0 && ccControlDown() != 0) {
      InstantExit = 1;
      if (CurrentProfile && CurrentTScreen && CurrentTScreen->name == "game")
        CurrentProfile->Save();
    }
    if (KeyHit(FRAMEWORK_FULLSCREEN_KEY) != 0) {
      ToggleFullScreen();
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_BOSS_KEY) != 0) {
      ccMinimiseWindow(WindowHandle);
      platform::flip(1);
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_MUSIC_KEY) != 0) {
      ToggleMusic();
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_SOUND_KEY) != 0) {
      ToggleSound();
      FlushKeys();
    }
    if (Debug == 1 && KeyHit(FRAMEWORK_FAST_KEY) != 0) {
      if (Fast == 0) {
        FastOn();
        SlowMotionOff();
      } else {
        FastOff();
      }
      FlushKeys();
    }
    if (Debug == 1 && KeyHit(FRAMEWORK_SLOW_KEY) != 0) {
      if (SlowMotion == 0) {
        SlowMotionOn();
        FastOff();
      } else {
        SlowMotionOff();
      }
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_SCREENSHOT_KEY) != 0) TakeScreenshot();
    if (Debug == 1 && KeyHit(FRAMEWORK_FLIPSYNC_KEY) != 0) {
      ccFlipSync += 1;
      if (ccFlipSync == 2) ccFlipSync = -1;
      FlushKeys();
    }
    if (Debug == 1 && KeyHit(FRAMEWORK_NOTIMING_KEY) != 0) {
      NoTiming = 1 - NoTiming;
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_VSYNC_KEY) != 0) {
      ToggleVSync();
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_GRAPHICS_KEY) != 0) {
      SetDriver(Driver == 0 ? 1 : 0);
      FlushKeys();
    }
    if (KeyHit(FRAMEWORK_SOUNDDRIVER_KEY) != 0) {
      if (SoundDriver == "FreeAudio") {
        ChangeSoundDriver("DirectSound", 1);
      } else if (SoundDriver == "DirectSound") {
        ChangeSoundDriver("OpenAL Generic Software", 1);
      } else if (SoundDriver == "OpenAL Generic Software" || SoundDriver == "None") {
        ChangeSoundDriver("FreeAudio", 1);
      }
      FlushKeys();
    }
  }

  if (IgnoreDebugKey == 0 && KeyHit(FRAMEWORK_DEBUG_KEY) != 0) {
    Debug = 1 - Debug;
    if (Debug == 1) {
      DebugReset();
      LogicTime->Start();
      DebugShowFPSOnly = ccShiftDown() != 0 ? 1 : 0;
    }
    FlushKeys();
  }

  if (GraphicPlacement == 1) {
    if (KeyHit(platform::KEY_LEFT) != 0) gpX -= 1;
    if (KeyHit(platform::KEY_RIGHT) != 0) gpX += 1;
    if (KeyHit(platform::KEY_UP) != 0) gpY -= 1;
    if (KeyHit(platform::KEY_DOWN) != 0) gpY += 1;
  }

  if (Paused == 0 && Suspended == 0 && CurrentTScreen) CurrentTScreen->SpecificKeys();
  return 1;
}
