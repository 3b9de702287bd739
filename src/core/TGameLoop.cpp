// The main loop: the logic ticks a frame is worth, one tick, the event queue,
// the frame's drawing and the screen change.
#include <cmath>

#include "core/Input.h"
#include "core/TGame.h"
#include "core/TLoadingProgress.h"
#include "core/TPointer.h"
#include "core/TScreenBase.h"
#include "core/ccInput.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"

// Runs one LogicWrapper per whole tick owed with Delta 1, then one more with the leftover fraction
// as Delta: 2.4 ticks give Deltas 1, 1 and about 0.4. NoTiming replaces the measured count with
// NoTimingTicks. Returns -1 as soon as a tick asks to exit, skipping LogicTime->Calc.
int TGame::MainLogicLoop() {
  FixedRateLogic->Calc();
  if (NoTiming == 1) FixedRateLogic->NumTicks = NoTimingTicks;
  LogicTime->Start();
  double ticks = FixedRateLogic->NumTicks;
  int whole = int(std::floor(ticks));
  for (int i = 1; i <= whole; ++i) {
    FixedRateLogic->SetDelta(1.0f);
    if (LogicWrapper() == -1) return -1;
  }
  double fraction = ticks - std::floor(ticks);
  if (fraction > 0) {
    FixedRateLogic->SetDelta(float(fraction));
    if (LogicWrapper() == -1) return -1;
  }
  LogicTime->Calc();
  return 1;
}

// Input is read on every tick, paused or suspended too, since ReadKeys is what unpauses; returns
// -1 to exit, 0 while logic stands still, 1 otherwise.
int TGame::LogicWrapper() {
  Mouse->ClearMouseHit();
  Mouse->Manage();
  DoPeekEvent();
  ReadKeys();
  ReadShortcutKeys();
  if (InstantExit == 1) return -1;
  if (LogicStopped() == 1) return 0;
  GameFade->Manage();
  // During a fade without AllowAnim the screen's logic and screen changes wait.
  if (Fading() == 1 && GameFade->AllowAnim == 0) return 1;
  ScreenChange();
  PreScreenLogic();
  // With LogicFix at 0 the screen logic runs during every fade; with it set, only during fades
  // that allow animation.
  if (CurrentTScreen && (LogicFix == 0 || Fading() == 0 || GameFade->AllowAnim == 1))
    CurrentTScreen->Logic();
  // With fades off, Finish runs inside Init and sets Done at once, so this second call switches
  // screens in the same tick a fade-out was started.
  if (Fade == 0) ScreenChange();
  return 1;
}

int TGame::ReadShortcutKeys() { return 0; }

int TGame::LogicStopped() { return Paused == 1 || Suspended == 1 ? 1 : 0; }

int TGame::PreScreenLogic() { return 0; }

// Drains every queued event into input state and flags; suspend and resume only set
// SuspendedEvent, and wheel steps add up in Mouse->z.
int TGame::DoPeekEvent() {
  platform::pollSystem();
  Mouse->StartDrain();
  platform::Event event;
  while (platform::pollEvent(event)) {
    switch (event.id) {
      case platform::EventId::AppSuspend:
        SuspendedEvent = 1;
        break;
      case platform::EventId::AppResume:
        SuspendedEvent = 0;
        break;
      case platform::EventId::AppTerminate:
        TerminatedEvent = 1;
        break;
      case platform::EventId::KeyDown:
        InputKeyDown(event.data, event.mods);
        break;
      case platform::EventId::KeyUp:
        InputKeyUp(event.data);
        break;
      case platform::EventId::KeyChar:
        InputChar(event.data);
        break;
      case platform::EventId::MouseDown:
        Mouse->PressButton(event.data);
        break;
      case platform::EventId::MouseUp:
        Mouse->ReleaseButton(event.data);
        break;
      case platform::EventId::MouseMove:
        Mouse->x = event.x;
        Mouse->y = event.y;
        break;
      case platform::EventId::MouseWheel:
        Mouse->z += event.data;
        break;
      default:
        break;
    }
  }
  return 0;
}

// Drains the queue noting only terminate requests and Control+Q; other events are discarded, so
// key presses here never reach InputKeyDown. Control counts if held before the drain, pressed
// during it, or flagged in the event's mods. Returns TerminatedEvent.
int TGame::TakeCloseRequests() {
  platform::pollSystem();
  bool leftControl = KeyDown(platform::KEY_LCONTROL) != 0;
  bool rightControl = KeyDown(platform::KEY_RCONTROL) != 0;
  bool quitKeys = false;
  platform::Event event;
  while (platform::pollEvent(event)) {
    if (event.id == platform::EventId::AppTerminate) {
      TerminatedEvent = 1;
    } else if (event.id == platform::EventId::KeyDown || event.id == platform::EventId::KeyUp) {
      const bool down = event.id == platform::EventId::KeyDown;
      if (event.data == platform::KEY_LCONTROL) leftControl = down;
      if (event.data == platform::KEY_RCONTROL) rightControl = down;
      if (down && event.data == platform::KEY_Q &&
          ((event.mods & platform::kModControl) != 0 || leftControl || rightControl))
        quitKeys = true;
    }
  }
  // The chord as InputKeyDown notes it, handed to the game's own quit keys.
  if (quitKeys) {
    ControlQPressed = 1;
    ReadShortcutKeys();
  }
  return TerminatedEvent;
}

// Layers: the screen, the paused notice under the overlay when no fade runs, the pointer under the
// overlay when FadeMouse is 1, the black overlay, the paused notice above it while fading, the
// pointer on top otherwise, then the debug panel and the flip.
int TGame::ScreenDraw() {
  DrawTime->Start();
  // NoDraw skips one whole frame, flip included, and clears itself.
  if (NoDraw == 1) {
    NoDraw = 0;
    return 0;
  }
  if (CurrentTScreen) CurrentTScreen->Draw();
  if (GameFade->Active == 0) ShowPaused();
  if (FadeMouse == 1) Mouse->Draw();
  GameFade->Draw();
  if (GameFade->Active == 1) ShowPaused();
  if (FadeMouse == 0) Mouse->Draw();
  DrawTime->Calc();
  DebugPrint();
  PostDraw();
  return 0;
}

int TGame::PostDraw() {
  ccFlip();
  platform::delay(3);
  return 0;
}

int TGame::ScreenChange() {
  // GetDone is called first, so a finished fade-in's Done is consumed here too; only a finished
  // fade-out goes on.
  if (!(GameFade->GetDone() == 1 && GameFade->Out == 1)) return 0;
  // The current screen is killed unless StopKill is set, even when no destination follows.
  if (CurrentTScreen && CurrentTScreen->StopKill == 0) CurrentTScreen->Kill();
  if (!DestinationTScreen) {
    ccRunTimeError("Screen '" + (CurrentTScreen ? CurrentTScreen->name : std::string()) +
                       "' does not have a destination screen set!",
                   1);
    return 0;
  }
  LastTScreen = CurrentTScreen;
  // Going to ExitScreen sets InstantExit, so the next LogicWrapper returns -1; any other
  // destination gets its PreStart.
  if (DestinationTScreen == ExitScreen) {
    InstantExit = 1;
    CurrentTScreen = ExitScreen;
  } else {
    DestinationTScreen->PreStart();
  }
  ccFlushAll();
  return 0;
}

int TGame::MoveBar() {
  if (LoadingScreen) LoadingScreen->MoveBar();
  return 0;
}

// Nonzero exactly while a fade runs.
int TGame::Fading() { return GameFade->Active; }

// Affects the next fade only, as Finish clears NoFade.
int TGame::FadeOff() {
  NoFade = 1;
  return 0;
}
