// Pause, focus loss and return, closing, and the paused overlay.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameFixture.h"
#include "core/Input.h"
#include "core/TPointer.h"
#include "core/TProfile.h"
#include "gfx/TGameImage.h"
#include "gfx/TSprite.h"
#include "gui/TScreen.h"
#include "platform/ImageCodec.h"
#include "platform/Keys.h"

namespace {

using testsupport::FakeChannel;

// Both channels start playing and unpaused, with a track marked as running, in a window, so each
// test can see what suspend and pause do to them.
class PauseTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    music = testsupport::MakeFakeChannel(true);
    speech = testsupport::MakeFakeChannel(true);
    music->paused = false;
    speech->paused = false;
    Game->MusicChannel = music;
    Game->SpeechChannel = speech;
    Game->MusicRestart = 0;  // a track is playing
    Game->FullScreen = 0;
    screen = std::make_shared<TScreen>();
    Game->CurrentTScreen = screen;
  }
  // Suspend and Resume set the flag a platform event would set, then run the window check that
  // acts on it.
  void Suspend() {
    Game->SuspendedEvent = 1;
    Game->CheckWindow();
  }
  void Resume() {
    Game->SuspendedEvent = 0;
    Game->CheckWindow();
  }
  std::shared_ptr<FakeChannel> music, speech;
  std::shared_ptr<TScreen> screen;
};

TEST_F(PauseTest, FocusLostAndBackInAWindow) {
  Suspend();
  EXPECT_EQ(Game->Suspended, 1);
  EXPECT_EQ(Game->Paused, 0);
  EXPECT_TRUE(music->paused);
  EXPECT_EQ(Game->Music, 0);
  // A key pressed while away must not survive the return.
  InputKeyDown(65);
  // Zeroed so that the restart of timing on return shows up as a change.
  Game->FixedRateLogic->First = 0;
  Resume();
  EXPECT_EQ(Game->Suspended, 0);
  EXPECT_FALSE(music->paused);
  EXPECT_EQ(Game->Music, 1);
  EXPECT_EQ(KeyHit(65), 0);                    // dropped
  EXPECT_EQ(Game->FixedRateLogic->First, 5);  // timing restarted
}

TEST_F(PauseTest, FocusLostInFullScreenAlsoPauses) {
  Game->FullScreen = 1;
  // In full screen with this flag set, losing focus also pauses the game, and a return alone does
  // not end that pause.
  Game->PauseOnLossOfFullScreenFocus = 1;
  Suspend();
  EXPECT_EQ(Game->Paused, 1);
  Resume();
  EXPECT_EQ(Game->Paused, 1);
  EXPECT_TRUE(music->paused);  // back only when the pause ends
  Game->TogglePause();
  EXPECT_FALSE(music->paused);
}

TEST_F(PauseTest, WhatWasOffStaysOff) {
  struct Case {
    int music, speech;
  } cases[] = {{0, 1}, {1, 0}};
  // Music or speech switched off before losing focus is not turned back on by the return.
  for (const Case& c : cases) {
    Game->Music = c.music;
    Game->Speech = c.speech;
    Suspend();
    Suspend();  // a second suspend changes nothing
    Resume();
    Resume();
    EXPECT_EQ(Game->Music, c.music);
    EXPECT_EQ(Game->Speech, c.speech);
  }
}

TEST_F(PauseTest, ACloseRefusedByTheHookIsDropped) {
  Game->TerminatedUserFunction = [] { return 1; };
  Game->TerminatedEvent = 1;
  // A hook that returns 1 refuses the close: the request is cleared and CheckWindow reports 1
  // instead of ending the game.
  EXPECT_EQ(Game->CheckWindow(), 1);
  EXPECT_EQ(Game->TerminatedEvent, 0);
  EXPECT_EQ(Game->InstantExit, 0);
}

TEST_F(PauseTest, ACloseOnTheGameScreenSavesTheProfile) {
  // Counts Save calls instead of writing a file.
  class Counting : public TProfile {
   public:
    int Save() override { return ++saves; }
    int saves = 0;
  };
  auto profile = std::make_shared<Counting>();
  Game->CurrentProfile = profile;
  screen->name = "game";
  Game->TerminatedEvent = 1;
  // On the screen named "game", a close returns -1 and saves the current profile once.
  EXPECT_EQ(Game->CheckWindow(), -1);
  EXPECT_EQ(profile->saves, 1);
}

TEST_F(PauseTest, ACloseEndsTheGameAtOnceWhenNoExitFadeCouldRun) {
  // Paused or suspended the logic stands still, and a running fade-in
  // refuses the exit fade: then no exit fade holds the request, the loop
  // ends on the tick that takes it.
  using platform::EventId;
  enum class Hold { Paused, Suspended, FadingIn };
  struct Request {
    const char* name;
    std::vector<platform::Event> events;
  } requests[] = {
      {"the close box", {{EventId::AppTerminate}}},
      {"Ctrl+Q", {{EventId::KeyDown, platform::KEY_LCONTROL}, {EventId::KeyDown, platform::KEY_Q}}},
  };
  Game->FixedRateLogic->SetDelta(1.0f);
  for (const Hold hold : {Hold::Paused, Hold::Suspended, Hold::FadingIn}) {
    for (const Request& r : requests) {
      SCOPED_TRACE(r.name + std::string(hold == Hold::Paused      ? " while paused"
                                        : hold == Hold::Suspended ? " while suspended"
                                                                  : " during a fade-in"));
      Game->InstantExit = 0;
      FlushKeys();
      // Each hold is entered through the normal tick: the pause key, a suspend event, or a fade-in
      // started by hand. The tick returns 0 while paused or suspended and 1 while the fade runs.
      switch (hold) {
        case Hold::Paused:
          PressKey(platform::KEY_HOME);
          ASSERT_EQ(Game->LogicWrapper(), 0);
          ASSERT_EQ(Game->Paused, 1);
          break;
        case Hold::Suspended:
          Post(EventId::AppSuspend);
          ASSERT_EQ(Game->LogicWrapper(), 0);
          ASSERT_EQ(Game->Suspended, 1);
          break;
        case Hold::FadingIn:
          Game->Fade = 1;
          Game->GameFade->Init(500.0f, 0, nullptr, 0, 0, nullptr);
          ASSERT_EQ(Game->LogicWrapper(), 1);
          ASSERT_EQ(Game->GameFade->Active, 1);
          break;
      }
      for (const platform::Event& e : r.events) platform::postEvent(e);
      int answer = 0;
      int ticks = 0;
      // Ticks until -1 is returned or 300 ticks pass. The 300 bounds the exit fade that Ctrl+Q
      // gets after it ends a fade-in.
      for (; ticks < 300 && answer != -1; ++ticks) answer = Game->LogicWrapper();
      EXPECT_EQ(answer, -1);
      // A key finishes a fade-in: Ctrl+Q then has its exit fade.
      if (hold != Hold::FadingIn || r.events.size() == 1) {
        EXPECT_LE(ticks, 2);
      }
      // Back to running for the next case.
      if (Game->Paused == 1) Game->TogglePause();
      if (Game->Suspended == 1) Resume();
      Game->GameFade->Finish();
      Game->Fade = 0;
    }
  }
}

TEST_F(PauseTest, TheOverlay) {
  Game->Paused = 1;
  Game->ShowPaused();  // no picture: nothing at all, not even the dimming
  EXPECT_TRUE(Recorder()->gameCalls().empty());
  const std::string file = home.path() + "paused.png";
  // A 100 × 40 white picture serves as the pause image.
  ASSERT_TRUE(platform::savePng(platform::Pixmap(100, 40, 0xFFFFFFFFu), file));
  Game->SpritePausedCreate(TGameImage::Create(file, -1, 0));
  auto sprite = std::dynamic_pointer_cast<TSprite>(Game->SpritePaused);
  ASSERT_TRUE(sprite);
  // The sprite is placed at the middle of the screen, 400, 300.
  EXPECT_FLOAT_EQ(sprite->x, 400);
  EXPECT_FLOAT_EQ(sprite->y, 300);
  Game->ShowPaused();
  auto calls = Recorder()->gameCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, platform::DrawCall::Kind::Rect);
  // The dimming is a black rectangle at half alpha, drawn before the picture at full alpha.
  EXPECT_FLOAT_EQ(calls[0].alpha, 0.5f);
  EXPECT_EQ(calls[0].r, 0);
  EXPECT_EQ(calls[1].kind, platform::DrawCall::Kind::Image);
  EXPECT_FLOAT_EQ(calls[1].alpha, 1.0f);
  // While a fade runs the overlay lies above it.
  Recorder()->clearCalls();
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  Game->ScreenDraw();
  calls = Recorder()->gameCalls();
  size_t fade = calls.size(), dim = calls.size();
  // The first full-width rectangle not at half alpha is taken as the fade, and a full-width one at
  // half alpha as the dimming. Both indices start past the end, so a missing one fails the
  // asserts.
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == platform::DrawCall::Kind::Rect && calls[i].w == 800) {
      if (calls[i].alpha == 0.5f) dim = i;
      else if (fade == calls.size()) fade = i;
    }
  }
  ASSERT_LT(fade, calls.size());
  ASSERT_LT(dim, calls.size());
  // The fade must come first, so the overlay is drawn over it.
  EXPECT_LT(fade, dim);
  Game->Paused = 0;
  Recorder()->clearCalls();
  Game->ShowPaused();
  EXPECT_TRUE(Recorder()->gameCalls().empty());
}

TEST_F(PauseTest, ThePointerComesBackInsideTheFullScreen) {
  Game->FullScreen = 1;
  Game->Mouse->x = 900;
  Game->Mouse->y = -5;
  Game->RestoreMouseCoords();
  // In full screen the pointer is clamped to 0..799 across; in a window it is left as it is.
  EXPECT_EQ(Game->Mouse->x, 799);
  EXPECT_EQ(Game->Mouse->y, 0);
  Game->FullScreen = 0;
  Game->Mouse->x = 900;
  Game->RestoreMouseCoords();
  EXPECT_EQ(Game->Mouse->x, 900);
}

TEST_F(PauseTest, EachSuspendedTickSleeps) {
  Suspend();
  int64_t start = platform::millisecs();
  for (int i = 0; i < 20; ++i) Game->CheckWindow();
  // Twenty checks taking at least 20 ms means each suspended check waits on average a millisecond
  // or more.
  EXPECT_GE(platform::millisecs() - start, 20);
}

}  // namespace
