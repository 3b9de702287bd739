// Screens entered and left behind fades, tick by tick.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/Input.h"
#include "core/TPointer.h"
#include "gui/TScreen.h"
#include "publisher/QVMouse.h"

namespace {

// Recording logs each hook it overrides as "id.hook" into a log it shares with the other screen,
// so a test can compare the exact order of calls across the old and the new screen.
class Recording : public TScreen {
 public:
  // The log is borrowed, not owned: the fixture declares log before a and b, so it is destroyed
  // after them.
  Recording(std::vector<std::string>* log, std::string id) : log_(log), id_(std::move(id)) {}
  int Load() override { return Note("Load"); }
  int Start() override {
    Note("Start");
    TScreen::Start();
    // A second argument of 0 starts a fade-in (Out reads 0 after such an Init in the fade tests),
    // so every started screen opens behind a 100-tick fade-in.
    Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
    return 0;
  }
  int Kill() override {
    Note("Kill");
    return TScreen::Kill();
  }
  int Logic() override { return Note("Logic"); }
  int PostFadeIn() override { return Note("PostFadeIn"); }
  int PostFadeOut() override { return Note("PostFadeOut"); }
  // Leaves for `to` on the next tick.
  void Leave(std::shared_ptr<TScreenBase> to) {
    // The destination must be set before the fade-out starts, because ScreenChange reads it when
    // the fade ends and throws on a null one (see AChangeWithoutADestinationIsFatal).
    Game->DestinationTScreen = std::move(to);
    Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  }

 private:
  // Returns 0 so each logged hook can hand it back as its own result.
  int Note(const std::string& what) {
    log_->push_back(id_ + "." + what);
    return 0;
  }
  std::vector<std::string>* log_;
  std::string id_;
};

class ScreenChangeTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Both screens write into the same log, so one vector shows the interleaving of A's and B's
    // hooks.
    a = std::make_shared<Recording>(&log, "A");
    b = std::make_shared<Recording>(&log, "B");
    a->Load();
    a->Start();
    // The error message in AChangeWithoutADestinationIsFatal quotes this name.
    a->name = "first";
    // Finishing A's start fade and consuming its done flag with GetDone means every test begins
    // with no fade active and an empty log.
    Game->GameFade->Finish();
    Game->GameFade->GetDone();
    log.clear();
    // A delta of 1.0 makes each Tick worth exactly one fade step, so the counts of 99 and 100
    // below are counts of ticks.
    Game->FixedRateLogic->SetDelta(1.0f);
  }
  // Returns LogicWrapper's answer; the tests see 1 for a normal tick, 0 for a paused one and -1
  // once the game has ended.
  int Tick() { return Game->LogicWrapper(); }
  int Count(const std::string& entry) { return int(std::count(log.begin(), log.end(), entry)); }

  std::vector<std::string> log;
  std::shared_ptr<Recording> a, b;
};

TEST_F(ScreenChangeTest, TheOrderOfOneChange) {
  a->Leave(b);
  // The fade-out is 100 ticks long, so 99 ticks leave it running and A's Logic runs in every one
  // of them.
  for (int i = 0; i < 99; ++i) Tick();
  EXPECT_EQ(Count("A.Logic"), 99);  // the old screen animates under its fade-out
  EXPECT_TRUE(Game->GameFade->Active);
  log.clear();
  Tick();  // the fade-out ends: the change happens in this tick
  EXPECT_EQ(log, (std::vector<std::string>{"A.PostFadeOut", "A.Kill", "B.Load", "B.Start",
                                           "B.Logic"}));
  EXPECT_EQ(Game->CurrentTScreen, b);
  EXPECT_EQ(Game->LastTScreen, a);
  log.clear();
  // The fade-in is also 100 ticks long, and for its first 99 ticks neither Logic nor any hook
  // runs.
  for (int i = 0; i < 99; ++i) Tick();
  EXPECT_TRUE(log.empty());  // the fade-in holds the logic back
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"B.PostFadeIn", "B.Logic"}));
  // The finished fade-in changes nothing although the destination is still set.
  log.clear();
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, b);
  EXPECT_EQ(log, std::vector<std::string>{"B.Logic"});
}

// The key press makes the fade's Manage finish the fade-out at once, so the change comes on the
// second tick instead of the hundredth.
TEST_F(ScreenChangeTest, AKeyFinishesTheFadeOutAndTheChangeHappensAtOnce) {
  a->Leave(b);
  Tick();
  PressKey(32);
  Tick();
  EXPECT_EQ(Game->CurrentTScreen, b);
}

TEST_F(ScreenChangeTest, ReachingTheExitScreen) {
  a->Leave(Game->ExitScreen);
  int answer = 0;
  // The hundredth tick ends the fade-out and switches to ExitScreen; that tick answers 1 and sets
  // InstantExit, and every later tick answers -1.
  for (int i = 0; i < 100; ++i) answer = Tick();
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
  EXPECT_EQ(Game->LastTScreen, a);
  EXPECT_EQ(Game->InstantExit, 1);
  EXPECT_EQ(Count("A.Kill"), 1);
  EXPECT_EQ(Tick(), -1);
  // A frame drawn now shows a cleared picture.
  Recorder()->clearCalls();
  Game->ExitScreen->Draw();
  EXPECT_TRUE(Recorder()->gameCalls().empty());
}

TEST_F(ScreenChangeTest, WithFadesOffTheScreenChangesInTheSameTick) {
  // With fades off, every fade finishes in its own Init, so a Leave inside Logic runs the whole
  // change within that tick; B gets PostFadeIn but no Logic yet.
  Game->Fade = 0;
  class Leaver : public Recording {
   public:
    using Recording::Recording;
    int Logic() override {
      Recording::Logic();
      // Clearing target makes the Leaver leave only once, on its first Logic.
      if (target) Leave(target);
      target = nullptr;
      return 0;
    }
    std::shared_ptr<TScreen> target;
  };
  auto leaver = std::make_shared<Leaver>(&log, "L");
  leaver->target = b;
  // After Start the next Tick runs L.Logic, so Start is what puts the leaver in charge here.
  leaver->Start();
  log.clear();
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"L.Logic", "L.PostFadeOut", "L.Kill", "B.Load",
                                           "B.Start", "B.PostFadeIn"}));
  EXPECT_EQ(Game->CurrentTScreen, b);
  EXPECT_EQ(Game->GameFade->Active, 0);
}

TEST_F(ScreenChangeTest, AChangeWithoutADestinationIsFatal) {
  Game->DestinationTScreen = nullptr;
  // The fade-out is finished by hand and ScreenChange is called directly, so no tick runs before
  // the throw.
  Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
  Game->GameFade->Finish();
  try {
    Game->ScreenChange();
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Screen 'first' does not have a destination screen set!");
  }
  // The old screen is killed before the destination is checked, so the error comes after A.Kill.
  EXPECT_EQ(Count("A.Kill"), 1);  // already killed
}

TEST_F(ScreenChangeTest, StopInitAndStopKill) {
  // StopKill on the old screen skips its Kill and StopInit on the new one skips Load and Start,
  // yet the new screen still becomes current.
  a->StopKill = 1;
  b->StopInit = 1;
  Game->IgnoreEscapeKey = 1;
  a->Leave(b);
  for (int i = 0; i < 100; ++i) Tick();
  EXPECT_EQ(Count("A.Kill"), 0);
  EXPECT_EQ(Count("B.Load"), 0);
  EXPECT_EQ(Count("B.Start"), 0);
  EXPECT_EQ(Game->CurrentTScreen, b);
  EXPECT_EQ(Game->IgnoreEscapeKey, 1);  // CoreStart alone leaves it
}

TEST_F(ScreenChangeTest, BaseScreenStartsAndDraws) {
  auto plain = std::make_shared<TScreen>();
  Game->IgnoreEscapeKey = 1;
  Game->Mouse->Active = 0;
  InputKeyDown(65);
  // PreStart on a bare TScreen makes it current, clears IgnoreEscapeKey, turns the mouse on and
  // drops any key already down.
  plain->PreStart();
  EXPECT_EQ(Game->CurrentTScreen, plain);
  EXPECT_EQ(Game->IgnoreEscapeKey, 0);
  EXPECT_EQ(Game->Mouse->Active, 1);
  EXPECT_EQ(KeyHit(65), 0);  // input from before is gone
  int clears = Recorder()->clears();
  plain->Draw();
  EXPECT_EQ(Recorder()->clears(), clears + 1);  // no picture: a cleared screen
  // The base screen's Escape handling answers 0 and points the destination at ExitScreen.
  EXPECT_EQ(plain->SetEscDestination(), 0);
  EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

// GameTick reuses the same fixture to group the tests of what a single LogicWrapper tick does.
class GameTick : public ScreenChangeTest {};

TEST_F(GameTick, WhilePausedTheLogicStandsStillButKeysAreRead) {
  Game->Paused = 1;
  InputKeyDown(65);
  EXPECT_EQ(Tick(), 0);
  EXPECT_EQ(Count("A.Logic"), 0);
  PressKey(36);  // Home ends the pause
  EXPECT_EQ(Tick(), 1);
  EXPECT_EQ(Game->Paused, 0);
  EXPECT_EQ(Count("A.Logic"), 1);
}

TEST_F(GameTick, DuringTheStartUpGraceTheLogicRunsWhilePaused) {
  StartTime = platform::millisecs();
  Game->Paused = 1;
  // With StartTime set to now the game is inside its start-up grace, so a paused tick still
  // answers 1 and runs Logic.
  EXPECT_EQ(Tick(), 1);
  EXPECT_EQ(Count("A.Logic"), 1);
}

TEST_F(GameTick, AFadeInWithoutAnimationHoldsLogicAndClicks) {
  // Start begins a new fade-in over A; across both ticks below Logic runs once in total.
  a->Start();
  log.clear();
  Post(platform::EventId::MouseDown, 1);
  Tick();  // the click finishes the fade-in instead
  Game->GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
  Game->Mouse->b1 = 1;  // held, no new press
  Tick();
  EXPECT_EQ(kmouse->MBL, 0);
  EXPECT_EQ(Count("A.Logic"), 1);
}

TEST_F(GameTick, ControlQAsksToCloseAndTheNextTickFadesOut) {
  // The first tick only raises TerminatedEvent; the second clears it, sets ExitScreen as
  // destination and starts a fade-out, after which ticks run until one answers -1.
  PressKey(162);
  PressKey(81);
  Tick();
  EXPECT_EQ(Game->TerminatedEvent, 1);
  Tick();
  EXPECT_EQ(Game->TerminatedEvent, 0);
  EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
  EXPECT_EQ(Game->GameFade->Active, 1);
  EXPECT_EQ(Game->GameFade->Out, 1);
  int answer = 1;
  for (int i = 0; i < 200 && answer != -1; ++i) answer = Tick();
  EXPECT_EQ(answer, -1);
  // A Q typed alone stays for its reader.
  InputKeyDown(81);
  Game->InstantExit = 0;
  Game->LogicWrapper();
  EXPECT_EQ(Game->TerminatedEvent, 0);
}

TEST_F(GameTick, AControlQPressedAndReleasedWithinOneTickStillAsksToClose) {
  PressKey(162);
  PressKey(81);
  ReleaseKey(81);
  ReleaseKey(162);
  // Both keys are already up when the tick runs, yet the combination still counts.
  Tick();
  EXPECT_EQ(Game->TerminatedEvent, 1);
}

TEST_F(GameTick, AQCarryingControlAsksToCloseThoughTheControlPressWasFlushed) {
  // Control held: its press finishes a fade, whose end flushes the keys.
  PressKey(162);
  Tick();
  FlushKeys();
  // The posted KeyDown carries the Control modifier itself, so the Q counts as the shortcut
  // although FlushKeys removed the Control press.
  platform::postEvent({platform::EventId::KeyDown, 81, 0, 0, platform::kModControl});
  Tick();
  EXPECT_EQ(Game->TerminatedEvent, 1);
}

TEST_F(GameTick, AQTypedEarlierCountsForNoLaterControl) {
  struct Case {
    const char* name;
    bool releaseQ;
  } cases[] = {{"Q typed and let go", true}, {"Q still held", false}};
  Game->IgnoreFrameworkKeys = 1;  // as the game runs: V is no hot key
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game->TerminatedEvent = 0;
    FlushKeys();
    PressKey(81);
    if (c.releaseQ) ReleaseKey(81);
    Tick();
    // Twenty ticks keep the Q well apart from the Control that follows.
    for (int i = 0; i < 20; ++i) Tick();
    PressKey(162);  // Control alone, as for Ctrl+V
    PressKey(86);
    Tick();
    Tick();
    EXPECT_EQ(Game->TerminatedEvent, 0);
    EXPECT_EQ(KeyHit(81), 1);  // the Q is still its reader's
    ReleaseKey(86);
    ReleaseKey(162);
    if (!c.releaseQ) ReleaseKey(81);
    Tick();
  }
  // Control held, then Q: that is the shortcut.
  PressKey(162);
  Tick();
  PressKey(81);
  Tick();
  EXPECT_EQ(Game->TerminatedEvent, 1);
}

TEST_F(GameTick, AQTypedAfterControlWasLetGoIsNoQuit) {
  // Control is let go before Q comes, so no shortcut forms and the Q is left for KeyHit.
  PressKey(162);
  ReleaseKey(162);
  PressKey(81);
  Tick();
  EXPECT_EQ(Game->TerminatedEvent, 0);
  EXPECT_EQ(KeyHit(81), 1);
}

}  // namespace
