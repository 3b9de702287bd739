/*
 * Starts the program headless on a fresh install, names the first player at the title, and feeds
 * input through the platform event queue one logic tick at a time. Most input helpers post events
 * and then tick, so input takes effect on the tick after its post. MoveMouse only posts, and Key
 * releases without a tick. TearDown resets the program-wide values the screens and start-up set.
 */
#include "game/screens/ScreensFixture.h"

#include "core/Input.h"
#include "core/TFixedRateLogic.h"
#include "game/round/TGamePlay.h"
#include "game/round/TPhraseCategory.h"
#include "game/screens/TGameGUI.h"
#include "game/screens/TPlayScreen.h"
#include "game/screens/TState.h"
#include "game/screens/TTitleScreen.h"
#include "gui/TDialogTextInput.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "platform/Draw.h"
#include "platform/Keys.h"
#include "profiles/CategoriesEnabled.h"
#include "profiles/PlayerFiles.h"
#include "profiles/QVProfile.h"
#include "profiles/TWordHighScoreList.h"
#include "publisher/qcTime.h"
#include "startup/ConfigFile.h"
#include "startup/GameInits.h"
#include "gfx/GameArt.h"
#include "startup/Particles.h"
#include "startup/pakfile/TPakFileManager.h"
#include "core/ccInput.h"

namespace screenstest {

void ScreensTest::SetUp() {
  StartupFixture::SetUp();
  MakeInstall();
  GameInits();
  // The delta is fixed at one whole tick before anything runs.
  Game->FixedRateLogic->SetDelta(1.0f);
  // With fades off, a screen change completes in the tick that asks for it, which the tests depend
  // on.
  ASSERT_EQ(Game->Fade, 0);
  // A fresh folder holds no player: the title asks for the first one.
  ASSERT_TRUE(TitleScreen->EnterName);
  TypeName(kPlayer);
  ASSERT_EQ(TitleScreen->EnterName, nullptr);
  ASSERT_TRUE(currentProfile);
  ClearDraws();
}

void ScreensTest::TearDown() {
  // The program-wide values the screens and start-up set.
  gameplay = nullptr;
  gameGUI = nullptr;
  currentProfile = nullptr;
  VictoryParticles = nullptr;
  phrases.clear();
  pakManager = nullptr;
  ResourcesPath.clear();
  CategoriesEnabled.fill(0);
  ChosenSize = "gametypemixed";
  ChosenRounds = "gamelength0";
  NumRounds = 0;
  ::StartNewGame = 1;
  CurrentBackground = 0;
  PlayerFileProblem.clear();
  OverrideSaveShit = 0;
  TimeClock = 0;
  TimeClockStopValue = 0;
  ccFlushAll();
  StartupFixture::TearDown();
}

void ScreensTest::Tick(int count) {
  for (int i = 0; i < count; ++i) {
    // Set before every call, so each call runs as one whole tick whatever the previous call left.
    Game->FixedRateLogic->SetDelta(1.0f);
    Game->LogicWrapper();
  }
}

void ScreensTest::TypeName(const std::string& name) {
  for (const char c : name) {
    // Cast through uint8_t so a character above 127 is posted as 128 to 255, not as a negative
    // int.
    Post(platform::EventId::KeyChar, int(uint8_t(c)));
    Tick();
  }
  // Enter is given both as a held key and as the character 13, and is released a tick later.
  PressKey(platform::KEY_ENTER);
  Post(platform::EventId::KeyChar, 13);
  Tick();
  ReleaseKey(platform::KEY_ENTER);
  Tick();
}

void ScreensTest::MoveMouse(int x, int y) { Post(platform::EventId::MouseMove, 0, x, y); }

void ScreensTest::Click(int x, int y) {
  MoveMouse(x, y);
  Post(platform::EventId::MouseDown, 1, x, y);
  Tick();
  // Press and release fall in separate ticks, unlike Tap.
  Post(platform::EventId::MouseUp, 1, x, y);
  Tick();
}

void ScreensTest::Click(const TMenuPtr& menu, const std::string& name) {
  ASSERT_TRUE(menu);
  TButtonPtr button = menu->FindButton(name);
  ASSERT_TRUE(button) << name;
  // Aims at the button's middle, x + w / 2 and y + h / 2.
  Click(int(button->x) + button->w / 2, int(button->y) + button->h / 2);
}

void ScreensTest::Tap(const TMenuPtr& menu, const std::string& name) {
  ASSERT_TRUE(menu);
  TButtonPtr button = menu->FindButton(name);
  ASSERT_TRUE(button) << name;
  const int x = int(button->x) + button->w / 2, y = int(button->y) + button->h / 2;
  MoveMouse(x, y);
  Post(platform::EventId::MouseDown, 1, x, y);
  // Both are posted before the ticks, so a single tick sees press and release.
  Post(platform::EventId::MouseUp, 1, x, y);
  Tick(2);
}

void ScreensTest::Key(int code) {
  PressKey(code);
  Tick();
  // Released without a tick; the next Tick sees the release.
  ReleaseKey(code);
}

void ScreensTest::Enter(const std::shared_ptr<TScreen>& screen) {
  // Load then Start, with no fade or screen change in between.
  screen->Load();
  screen->Start();
}

int ScreensTest::DrawsOf(const platform::ImagePtr& image) const {
  int count = 0;
  for (const platform::DrawCall& call : Recorder()->gameCalls())
    if (call.kind == platform::DrawCall::Kind::Image && call.image == image.get()) ++count;
  return count;
}

std::string ScreensTest::TextsDrawn() const {
  std::string texts;
  for (const platform::DrawCall& call : Recorder()->gameCalls())
    if (call.kind == platform::DrawCall::Kind::Text) texts += call.text + "|";
  return texts;
}

platform::ImagePtr ScreensTest::Picture(const std::string& name) {
  return images->FindTImage(name);
}

}  // namespace screenstest
