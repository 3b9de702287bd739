// Pause, focus and closing; the window's and drawing area's positions.
#include "core/TDrawable.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "core/TProfile.h"
#include "core/TScreenBase.h"
#include "core/ccInput.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/ccSystem.h"

// Handles focus, pause and audio for one pass of the loop and answers -1 once termination is
// accepted, else 1. Each focus block acts only where SuspendedEvent differs from Suspended, so
// each change is handled once.
int TGame::CheckWindow() {
  if (GameTerminated() == -1) return -1;

  if (SuspendedEvent == 1 && Suspended == 0) {
    // Losing focus silences the game as a pause does; the settings say
    // whether it stays paused when the focus comes back.
    if (Paused == 0) {
      // Pause() runs either way, but Paused is set only when a setting asks. A game left unpaused
      // gets its music and speech back through UnPause on return.
      if (PauseOnLossOfFocus == 1 || (PauseOnLossOfFullScreenFocus == 1 && FullScreen == 1))
        Paused = 1;
      Pause();
    }
    Suspended = 1;
    platform::showPointer();
    if (UserSuspendFunction) UserSuspendFunction();
  }

  if (SuspendedEvent == 0 && Suspended == 1) {
    // Coming back restarts the logic clock, paused or not.
    if (Paused == 0) {
      UnPause();
    } else {
      FixedRateLogic->Init();
    }
    Suspended = 0;
    platform::hidePointer();
    if (UserResumeFunction) UserResumeFunction();
    ccFlushAll();
  }

  // Only while running: a non-looping track whose channel has stopped, or speech that has
  // finished, is marked stopped.
  if (Suspended == 0 && Paused == 0) {
    if (Music == 1 && MusicLooped == 0 && !(MusicChannel && MusicChannel->playing()))
      MusicStopped = 1;
    if (Speech == 1 && !(SpeechChannel && SpeechChannel->playing())) SpeechStopped = 1;
    MusicFadeInManage();
    MusicFadeOutManage();
  }

  // Yields briefly on each pass while suspended rather than looping at full rate.
  if (Suspended == 1) platform::delay(1);
  return 1;
}

// Answers 1 to carry on. The request is cleared before the user function is asked, so a veto (a
// nonzero answer) is not repeated. An accepted request saves the profile only from the screen
// named game.
int TGame::GameTerminated() {
  if (TerminatedEvent == 0) return 1;
  TerminatedEvent = 0;
  if (TerminatedUserFunction && TerminatedUserFunction() != 0) return 1;
  InstantExit = 1;
  if (CurrentProfile && CurrentTScreen && CurrentTScreen->name == "game")
    CurrentProfile->Save();
  return -1;
}

int TGame::TogglePause() {
  // Flips between 0 and 1.
  Paused = 1 - Paused;
  if (Paused == 1) {
    Pause();
  } else {
    UnPause();
  }
  ccFlushAll();
  return 0;
}

int TGame::Pause() {
  // Recorded before anything is switched off, so UnPause turns back on only what was playing.
  PausedMusicState = Music;
  PausedSpeechState = Speech;
  if (Music == 1) MusicOff();
  if (Speech == 1) SpeechOff();
  if (PausedUserFunction) PausedUserFunction();
  ccSetPriority(0, 0);
  return 0;
}

int TGame::UnPause() {
  if (PausedMusicState == 1) MusicOn();
  if (PausedSpeechState == 1) SpeechOn();
  SetPriority();
  FixedRateLogic->Init();
  return 0;
}

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
  (void)image;
  return 0;
}

int TGame::ShowPaused() {
  // Nothing is drawn unless the game is paused or suspended and a paused sprite is set.
  if (!((Paused == 1 || Suspended == 1) && SpritePaused)) return 0;
  platform::setBlend(platform::Blend::Alpha);
  if (DimWhenPaused == 1) {
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f);
    platform::drawRect(0, 0, float(ScreenWidth), float(ScreenHeight));
  }
  // Reset to white at full alpha after the half-transparent dim.
  platform::setColor(255, 255, 255);
  platform::setAlpha(1.0f);
  SpritePaused->Draw();
  return 0;
}

int TGame::SetWindowCoords() {
  auto origin = ccGetWindowOriginOSX(WindowHandle);
  WindowX = origin->X;
  // The Y flip uses the desktop height only when windowed; in full screen the origin's Y is kept.
  WindowY = FullScreen == 0 ? ccFixMacWindowY(origin->Y, DesktopHeight) : origin->Y;
  return 0;
}

int TGame::SetClientCoords() {
  auto origin = ccGetWindowOriginOSX(WindowHandle);
  ClientX = origin->X;
  // In full screen the flip uses the screen height; in a window it uses the desktop height.
  ClientY = ccFixMacWindowY(origin->Y, FullScreen == 1 ? ScreenHeight : DesktopHeight);
  return 0;
}

int TGame::RestoreMouseCoords() {
  // Clamps into 0..width-1 and 0..height-1 before the pointer is moved; for example, x 900 on an
  // 800-wide screen becomes 799.
  if (FullScreen == 1) {
    if (Mouse->x < 0) Mouse->x = 0;
    if (Mouse->x > ScreenWidth - 1) Mouse->x = ScreenWidth - 1;
    if (Mouse->y < 0) Mouse->y = 0;
    if (Mouse->y > ScreenHeight - 1) Mouse->y = ScreenHeight - 1;
  }
  platform::movePointer(Mouse->x, Mouse->y);
  return 0;
}
