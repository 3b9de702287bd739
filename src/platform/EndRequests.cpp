// The system's requests to end the program: termination signals. A signal
// handler only notes the signal; the game's hook runs later on the
// program's own thread, where saving is safe.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/Graphics.h"
#include "platform/System.h"

namespace platform {

namespace {

volatile sig_atomic_t pendingSignal = 0;
std::function<void(EndRequest)> endHook;
bool ending = false;  // the hook runs: a signal changes nothing more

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

}  // namespace platform
