#include "startup/Shutdown.h"

#include <cstdio>
#include <exception>
#include <functional>

#include "core/TGame.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "publisher/qcWeb.h"
#include "startup/ConfigFile.h"
#include "startup/StartupHooks.h"
#include "util/ccErrors.h"

int ShutdownStepsDone = 0;

namespace {

enum ShutdownStep {
  kSaveProfile = 1,
  kGoodExit = 2,
  kKillGame = 4,
  kShowPointer = 8,
  kWelcomePage = 16,
  kConfigFile = 32,
};

// Runs the step unless it already ran; a step is marked before it runs, so
// a step that ends up in Shutdown again is not repeated. A failure is logged
// and the rest goes on. The error log keeps the first failure reported.
void RunStep(ShutdownStep step, const std::function<void()>& work) {
  if ((ShutdownStepsDone & step) != 0) return;
  ShutdownStepsDone |= step;
  try {
    work();
  } catch (...) {
    const std::string text = "Shutdown: " + GeneralErrorText(std::current_exception());
    try {
      if (ExitStatus == 0) {
        ExitStatus = 1;
        ccErrorLog(text);
      } else {
        std::fprintf(stderr, "%s\n", text.c_str());
      }
    } catch (...) {
      // Nothing more can be told.
    }
  }
}

}  // namespace

void ShutdownWork() {
  RunStep(kSaveProfile, [] {
    if (SaveCurrentPlayerHook) SaveCurrentPlayerHook();
  });
  RunStep(kGoodExit, [] { TGame::MakeGoodExit(); });
  RunStep(kKillGame, [] {
    if (Game) Game->Kill();
  });
  RunStep(kShowPointer, [] { platform::showPointer(); });
  RunStep(kWelcomePage, [] { qcOpenInstallationUrl(FirstRun); });
  RunStep(kConfigFile, [] {
    FirstRun = 0;
    // A config file start-up never read is never written: it has no name.
    if (ConfigIniLoaded != 0) ConfigIniUpdate();
  });
}

void Shutdown() {
  ShutdownWork();
  try {
    platform::shutdown();
  } catch (...) {
    // The program ends all the same.
  }
  ccEndProgram(ExitStatus);
}
