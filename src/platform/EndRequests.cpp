// The system's requests to end the program: termination signals and the
// loss of the display. A signal handler only notes the signal; the game's
// hook runs later on the program's own thread, where saving is safe.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/Graphics.h"
#include "platform/System.h"
#include "platform/detail/Display.h"

namespace platform {

namespace {

volatile sig_atomic_t pendingSignal = 0;
std::function<void(EndRequest)> endHook;
bool ending = false;  // the hook runs: a signal changes nothing more
bool lost = false;

void onSignal(int signal) { pendingSignal = signal; }

void say(const std::string& why) {
  const std::string who = appTitle().empty() ? std::string("Quillmark") : appTitle();
  std::fprintf(stderr, "%s: %s\n", who.c_str(), why.c_str());
  std::fflush(stderr);
}

[[noreturn]] void runHookAndEnd(EndRequest request) {
  ending = true;
  if (endHook) endHook(request);
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace

void setEndRequestHook(std::function<void(EndRequest)> hook) {
  endHook = std::move(hook);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void checkEndRequest() {
  const int signal = pendingSignal;
  if (signal == 0 || ending) return;
  const char* name = signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP";
  say(std::string("asked to end (") + name + "); saving and ending");
  runHookAndEnd(EndRequest::Signal);
}

namespace detail {

bool displayWasLost() { return lost; }

void displayLost() {
  // Lost again while ending (something still asked the display): nothing
  // more can be done.
  if (lost) {
    std::fflush(nullptr);
    std::_Exit(1);
  }
  lost = true;
  abandonDisplay();
  say("the display went away; saving and ending");
  // Also when the hook already runs: the game's shutdown takes up the steps
  // it has not done yet, without the display.
  runHookAndEnd(EndRequest::DisplayLost);
}

}  // namespace detail

}  // namespace platform
