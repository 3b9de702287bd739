// The system's requests to end the program: termination signals, the loss
// of the display and of our window; and the display's refusals of our
// requests. A signal handler, or Xlib's error handler, only notes what
// happened; the game's hooks run later on the program's own thread, where
// saving is safe.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/System.h"
#include "platform/detail/Display.h"

namespace platform {

namespace {

volatile sig_atomic_t pendingSignal = 0;
std::function<void(EndRequest)> endHook;
bool ending = false;  // a hook that ends the program runs: nothing more is acted on
bool lost = false;
std::atomic<bool> windowGone{false};  // noted by Xlib's handler or the event poll
bool windowAbandoned = false;

struct DisplayError {
  std::string text;
  bool fatal;
};
std::function<void(const std::string&, bool)> errorHook;
std::mutex errorsMutex;  // Xlib may report on a thread of its own
std::vector<DisplayError> pendingErrors;
std::atomic<bool> errorsWaiting{false};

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

void setDisplayErrorHook(std::function<void(const std::string&, bool)> hook) {
  errorHook = std::move(hook);
}

namespace {

void reportDisplayErrors() {
  std::vector<DisplayError> errors;
  {
    std::lock_guard<std::mutex> lock(errorsMutex);
    errors.swap(pendingErrors);
    errorsWaiting = false;
  }
  for (const DisplayError& error : errors) {
    // While the program already ends, it is only told.
    if (ending) {
      say(error.text);
      continue;
    }
    if (!error.fatal) {
      if (errorHook) errorHook(error.text, false);
      else say(error.text);
      continue;
    }
    ending = true;
    if (errorHook) errorHook(error.text, true);
    else say(error.text);
    std::fflush(nullptr);
    std::_Exit(1);
  }
}

}  // namespace

void checkEndRequest() {
  const int signal = pendingSignal;
  if (signal != 0 && !ending) {
    const char* name = signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP";
    say(std::string("asked to end (") + name + "); saving and ending");
    runHookAndEnd(EndRequest::Signal);
  }
  // Before the errors waiting, which are only told once the program ends.
  if (windowGone && !ending) {
    windowAbandoned = true;
    detail::abandonDisplay();
    say("the window was destroyed; saving and ending");
    runHookAndEnd(EndRequest::WindowDestroyed);
  }
  if (errorsWaiting) reportDisplayErrors();
}

namespace detail {

void displayError(const std::string& text, bool fatal) {
  std::lock_guard<std::mutex> lock(errorsMutex);
  pendingErrors.push_back({text, fatal});
  errorsWaiting = true;
}

bool displayWasLost() { return lost; }

void windowDestroyed() { windowGone = true; }

bool windowWasDestroyed() { return windowAbandoned; }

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
