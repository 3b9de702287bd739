// One frame of the real game on the real window (run under xvfb-run): the
// logic ticks the frame is worth and its drawing, at the title screen while
// the pointer moves (its trail of particles is the screen's only motion),
// in a window and full screen, and on the play screen with a dealt board. The counters come from the renderer's frame
// counter: the game's draw calls, the batches sent to OpenGL and the
// texture binds of a frame. "CPU" is the whole process's, the driver's
// drawing threads included, and the real time includes the 3 ms the loop
// sleeps after every flip. Vertical sync is off, so frames are not paced.
//
// The game starts as the program does, on the built data, with its own
// settings (no splash, the sound driver silent) in a folder of its own.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "util/Globals.h"
#include "program/ProgramEntry.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "gui/TScreen.h"
#include "game/boards/TLetterBox.h"
#include "game/round/TGamePlay.h"
#include "game/screens/TGameScreen.h"
#include "game/screens/TPlayScreen.h"
#include "gui/TDialogTextInput.h"
#include "game/screens/TTitleScreen.h"
#include "gfx/raraz_particle_engine/TEmitter.h"
#include "platform/Draw.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "profiles/QVProfile.h"
#include "startup/GameInits.h"
#include "util/ccErrors.h"

namespace {

// The game, started once for the whole process.
class RunningGame {
 public:
  static RunningGame& Get() {
    static RunningGame game;
    return game;
  }
  bool ok() const { return why_.empty(); }
  const std::string& why() const { return why_; }

  // One frame of the main loop; false once the loop has ended.
  bool Frame() {
    if (Game->MainLogicLoop() == -1) return false;
    Game->ScreenDraw();
    return true;
  }
  // Frames until `done` holds; false when it did not within the time.
  bool RunUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    const int64_t end = platform::millisecs() + milliseconds;
    while (!done() && platform::millisecs() < end)
      if (!Frame()) return false;
    return done();
  }
  // A screen change as the game makes one: the destination, a fade-out.
  bool ChangeTo(const std::shared_ptr<TScreenBase>& screen) {
    if (Game->CurrentTScreen == screen) return true;
    Game->DestinationTScreen = screen;
    Game->GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
    return RunUntil([&] { return Game->CurrentTScreen == screen && Game->GameFade->Active == 0; });
  }
  // A fresh folder's title asks for the first player's name: typed and
  // confirmed as a player would.
  bool NameFirstPlayer(const std::string& name) {
    if (!RunUntil([] { return TitleScreen->EnterName && TitleScreen->EnterName->Active; })) return false;
    for (char c : name) platform::postEvent({platform::EventId::KeyChar, int(uint8_t(c))});
    platform::postEvent({platform::EventId::KeyDown, platform::KEY_ENTER});
    RunUntil([] { return false; }, 100);
    platform::postEvent({platform::EventId::KeyUp, platform::KEY_ENTER});
    return RunUntil([] { return !TitleScreen->EnterName && currentProfile; });
  }
  bool SetFullScreen(bool full) {
    if ((Game->FullScreen == 1) != full) Game->ToggleFullScreen();
    return (Game->FullScreen == 1) == full;
  }

 private:
  RunningGame() {
    if (std::getenv("DISPLAY") == nullptr) {
      why_ = "no display (run under xvfb-run)";
      return;
    }
    home_ = std::filesystem::temp_directory_path() / ("quill-frame-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(home_ / "xdg/Quorvane Games/Quillmark");
    // The settings, named after the running program as the game names them.
    const std::string ini = (home_ / "xdg/Quorvane Games/Quillmark").string() + "/" +
                            platform::stripExt(platform::stripDir(platform::executablePath())) +
                            ".ini";
    platform::writeFileAtomic(ini, std::string("FULL SCREEN=0\r\nFADE=0\r\nVSYNC=0\r\n"));
    // No tutorial pages over the round the play-screen frames measure.
    platform::writeFileAtomic((home_ / "xdg/Quorvane Games/Quillmark/config.ini").string(),
                              std::string("TUTORIAL0=0\r\nTUTORIAL1=0\r\nTUTORIAL2=0\r\n"
                                          "TUTORIAL3=0\r\nTUTORIAL4=0\r\nTUTORIAL5=0\r\n"));
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ALSOFT_CONF", "/dev/null", 1);
    platform::overrideExecutableDir(QUILL_BIN_DIR "/");
    platform::overrideUserDataDir((home_ / "xdg").string());
    platform::overrideSharedDataDir((home_ / "shared").string());
    try {
      platform::init(platform::Backend::Sdl);
      ProgramStartUp();
      ccGraphicalErrors = 0;  // a failure is reported here, not in a box
      GameInits();
      Game->FixedRateLogic->Init();
      Game->NoTimingTicks = 3;
      TRarazParticle::SetImage(Game->ImagePath + "particles.png");
      if (!RunUntil([] { return Game->CurrentTScreen == TitleScreen && Game->GameFade->Active == 0; }))
        why_ = "the title screen did not come";
      else if (!NameFirstPlayer("Bench"))
        why_ = "the first player could not be named";
    } catch (const std::exception& e) {
      why_ = std::string("the game did not start: ") + e.what();
    }
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Get().home_, ignored);
    });
  }

  std::filesystem::path home_;
  std::string why_;
};

// How a benchmark gets the game to the screen it measures.
using Reach = std::function<bool(RunningGame&)>;

bool ReachTitle(RunningGame& game) { return game.ChangeTo(TitleScreen); }

// The play screen as a round shows it: a new short game on the large board,
// started the way the play-mode screen starts one, measured once the board
// has been dealt and waits for the player.
bool ReachPlayScreen(RunningGame& game) {
  if (Game->CurrentTScreen != GameScreen) {
    ::StartNewGame = 1;
    NumRounds = 5;
    ChosenSize = "gametypelarge";
    if (!game.ChangeTo(GameScreen)) return false;
  }
  return game.RunUntil([] {
    return gameplay && gameplay->letterbox && gameplay->letterbox->state == TLetterBox::stateReady;
  });
}

// range(0): 0 in an 800 x 600 window, 1 full screen (the picture scaled
// into the desktop with bars).
void FrameAt(benchmark::State& state, const Reach& reach) {
  RunningGame& game = RunningGame::Get();
  if (!game.ok()) {
    state.SkipWithError(game.why().c_str());
    return;
  }
  if (!game.SetFullScreen(state.range(0) == 1) || !reach(game)) {
    state.SkipWithError("the screen could not be reached");
    return;
  }
  // The pointer circles the middle of the picture, leaving its trail.
  double angle = 0;
  int64_t drawCalls = 0, batches = 0, binds = 0;
  for (auto _ : state) {
    angle += 0.05;
    platform::postEvent({platform::EventId::MouseMove, 0, 400 + int(150 * std::cos(angle)),
                         300 + int(150 * std::sin(angle))});
    if (!game.Frame()) {
      state.SkipWithError("the main loop ended");
      return;
    }
    const platform::FrameStats stats = platform::lastFrameStats();
    drawCalls += stats.drawCalls;
    batches += stats.batches;
    binds += stats.textureBinds;
  }
  const double frames = double(std::max<int64_t>(state.iterations(), 1));
  state.counters["drawCalls"] = double(drawCalls) / frames;
  state.counters["batches"] = double(batches) / frames;
  state.counters["textureBinds"] = double(binds) / frames;
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

// Every screen alike: in a window and full screen, timed for two seconds.
void Frames(benchmark::internal::Benchmark* b) {
  b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2.0);
}

void BM_FrameAtTitle(benchmark::State& state) { FrameAt(state, ReachTitle); }
BENCHMARK(BM_FrameAtTitle)->Apply(Frames);

void BM_FrameAtPlayScreen(benchmark::State& state) { FrameAt(state, ReachPlayScreen); }
BENCHMARK(BM_FrameAtPlayScreen)->Apply(Frames);

}  // namespace
