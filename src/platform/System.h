// System services: clock, random numbers, dates, alerts, web addresses, and
// the run-time error the game raises and catches.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

// Milliseconds since the program started.
int64_t millisecs();
void delay(int milliseconds);

// The one random source of the platform.
void seedRnd(uint32_t seed);
uint32_t rndSeed();
double rnd(double low = 0.0, double high = 1.0);  // [low, high)
int rand(int low, int high);                       // low..high inclusive

struct LocalTime {
  int year = 0, month = 0, day = 0;      // month 1..12
  int hour = 0, minute = 0, second = 0;
  int weekday = 0;                        // 0 Sunday
};
LocalTime localTime();
std::string currentDate();  // "05 Mar 2026"
std::string currentTime();  // "14:03:09"

// True when QUILLMARK_HEADLESS is 1: alerts go to standard error and no web
// page is opened.
bool headlessRun();

// A message box; standard error when headless or when no box can be shown.
void alert(const std::string& text, bool serious = false);
// Opens an http or https address in the browser (xdg-open, no shell).
// Anything else, or a headless run, answers false and opens nothing.
bool openUrl(const std::string& url);
void writeStdout(const std::string& line);

// Hands memory the program has freed back to the system (after loading,
// when many decoded files and buffers have gone).
void releaseFreeMemory();

// The system asks the program to end: a termination signal (SIGTERM,
// SIGINT, SIGHUP), the loss of the display (the X server ended or the
// connection broke) or of the game's window (another program destroyed it).
// The hook is the game's own way to end: it saves what must be saved and
// does not return. It runs on the program's thread, for a signal or a lost
// window at the next event poll or flip (every loop of the game does one
// well within a second), for a lost display at once, after a line on
// standard error has said why; nothing of a lost display or window is
// touched again. Signals are caught from the moment a hook is set. Without a
// hook, or when it returns, the program ends with status 1.
enum class EndRequest { Signal, DisplayLost, WindowDestroyed };
void setEndRequestHook(std::function<void(EndRequest)> hook);
// Runs the hooks when a signal, the window's loss or a display error is
// waiting (the event poll and the flip call it).
void checkEndRequest();

// The display refused a request of ours (an X protocol error). One about our
// own window once it is gone is its loss (above). One about another window
// that no longer exists (a window manager replaced its frame) is harmless:
// the hook gets it with fatal false, to log it, and the program goes on. Any
// other reaches it with fatal true: the hook is the game's way to report a
// fatal error and end, and does not return. The hook runs on the
// program's thread at the next event poll or flip, never while the end
// request hook runs; without a hook the text goes to standard error, and
// after a fatal one the program ends with status 1.
void setDisplayErrorHook(std::function<void(const std::string& text, bool fatal)> hook);

// The game's run-time error.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
