/*
 * Clock, random numbers, local dates, alerts, browser launch and standard output for the platform
 * layer. Elapsed time is measured from programStart, and every random call draws from one PCG32
 * generator built on first use. seedRnd reseeds that generator and records the seed for rndSeed;
 * rand maps an inclusive range through below, and rnd scales two raw outputs into a double. alert
 * and openUrl both check headlessRun first. openUrl also checks the address, then starts xdg-open
 * through a double fork and learns through a close-on-exec pipe whether the exec failed.
 */
#include "platform/System.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include "platform/detail/Display.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

namespace platform {

namespace {

// Read once during static initialisation from the steady clock, so millisecs never jumps when the
// wall-clock time is changed.
const auto programStart = std::chrono::steady_clock::now();

// PCG32 (O'Neill): 64-bit state, 32-bit output, small and well distributed.
struct Pcg32 {
  uint64_t state = 0;
  uint64_t inc = 1;

  // The increment is forced odd by the | 1, and the state is stepped both before and after
  // initState is added, so the first output already comes from mixed state.
  void seed(uint64_t initState, uint64_t sequence) {
    state = 0;
    inc = (sequence << 1) | 1;
    next();
    state += initState;
    next();
  }
  uint32_t next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    // The output is a xorshift of the old state rotated by its top five bits; the & 31 keeps the
    // left shift in range when rot is 0, since shifting a 32-bit value by 32 is undefined.
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const uint32_t rot = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rot) | (xorShifted << ((32 - rot) & 31));
  }
};

constexpr uint32_t kDefaultSeed = 0x1234;
constexpr uint64_t kSequence = 0x5851F42D4C957F2DULL;

uint32_t currentSeed = kDefaultSeed;
// Built on first call with kDefaultSeed, so rnd or rand used before any seedRnd gives the same
// sequence as seedRnd(kDefaultSeed).
Pcg32& generator() {
  static Pcg32 g = [] {
    Pcg32 p;
    p.seed(kDefaultSeed, kSequence);
    return p;
  }();
  return g;
}

// Uniform in [0, bound) without modulo bias (Lemire's method); bound > 0.
uint64_t below(uint64_t bound) {
  if (bound > 0xFFFFFFFFULL) {
    return (static_cast<uint64_t>(generator().next()) << 32) | generator().next();
  }
  // The high 32 bits of next() * bound are the result. A low half below threshold (2^32 mod bound,
  // computed as -bound % bound in 32 bits) would bias it and is drawn again. For bound 3 the
  // threshold is 1, so only a low half of 0 is redrawn. The outer low < bound test skips the
  // modulo in most draws, because threshold is always below bound.
  uint64_t m = static_cast<uint64_t>(generator().next()) * bound;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < bound) {
    const uint32_t threshold = static_cast<uint32_t>(-static_cast<uint32_t>(bound) % bound);
    while (low < threshold) {
      m = static_cast<uint64_t>(generator().next()) * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return m >> 32;
}

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool validWebAddress(const std::string& url) {
  const auto startsWith = [&](const char* prefix) {
    const size_t n = std::char_traits<char>::length(prefix);
    if (url.size() <= n) return false;  // a scheme alone names no page
    for (size_t i = 0; i < n; ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

int64_t millisecs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               programStart)
      .count();
}

void delay(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void seedRnd(uint32_t seed) {
  currentSeed = seed;
  generator().seed(seed, kSequence);
}

uint32_t rndSeed() { return currentSeed; }

double rnd(double low, double high) {
  // Two outputs are combined and only the low 53 bits are kept, then scaled by 2^-53 into [0, 1).
  const uint64_t bits = (static_cast<uint64_t>(generator().next()) << 21) ^ generator().next();
  const double unit = static_cast<double>(bits & ((1ULL << 53) - 1)) * 0x1.0p-53;  // [0, 1)
  const double value = low + (high - low) * unit;
  // Rounding must not reach the open end.
  if (low < high && value >= high) return std::nextafter(high, low);
  // With a reversed range the result lies in (high, low], and rounding onto high is stepped back
  // toward low in the same way.
  if (high < low && value <= high) return std::nextafter(high, low);
  return value;
}

int rand(int low, int high) {
  // The span is computed in 64 bits with the ends included: rand(-2, 2) gives span 5, below
  // answers 0..4, and the result is -2..2.
  if (low > high) std::swap(low, high);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
  return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(below(span)));
}

LocalTime localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // localtime_r fills the caller's tm rather than shared static storage; tm_year counts from 1900
  // and tm_mon from 0, which the next lines adjust.
  localtime_r(&now, &tm);
  LocalTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.weekday = tm.tm_wday;
  return t;
}

std::string currentDate() {
  const LocalTime t = localTime();
  char text[32];
  std::snprintf(text, sizeof text, "%02d %s %04d", t.day, kMonths[(t.month - 1) % 12], t.year);
  return text;
}

std::string currentTime() {
  const LocalTime t = localTime();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

bool headlessRun() {
  const char* value = std::getenv("QUILLMARK_HEADLESS");
  return value != nullptr && std::string(value) == "1";
}

void alert(const std::string& text, bool serious) {
  // The box is shown only when the run is not headless, SDL video is initialised and the display
  // is not lost. A box that fails to show also falls through to standard error.
  if (!headlessRun() && SDL_WasInit(SDL_INIT_VIDEO) != 0 && !detail::displayWasLost()) {
    const Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, "Quillmark", text.c_str(), nullptr) == 0) return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

bool openUrl(const std::string& url) {
  if (headlessRun() || !validWebAddress(url)) return false;

  // Everything the children need is made before fork: after it only
  // async-signal-safe calls are allowed.
  char program[] = "xdg-open";
  // execvp takes non-const char*, which is why the program name is a writable array and the
  // address is a copy whose data() is mutable.
  std::string address = url;
  char* const argv[] = {program, address.data(), nullptr};
  int report[2];
  // The write end closes by itself when the exec succeeds, so the parent's read sees end-of-file
  // instead of an error number.
  if (pipe2(report, O_CLOEXEC) != 0) return false;

  // Double fork: the browser's launcher is adopted by init, so the game never
  // waits for it and leaves no zombie. The grandchild reports a failed exec
  // through the pipe; a successful exec closes it.
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      // setsid detaches the launcher from the game's session, and stdin and stdout are pointed at
      // /dev/null; stderr is left as it is.
      setsid();
      const int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
      }
      execvp(program, argv);
      const int error = errno;
      [[maybe_unused]] ssize_t n = write(report[1], &error, sizeof error);
      _exit(127);
    }
    // The middle child exits at once, with 0 only when the second fork worked, so waiting for it
    // never waits for the browser.
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  int error = 0;
  ssize_t got;
  do {
    // This blocks until the grandchild either execs, which closes its copy of the pipe so read
    // answers 0, or writes its errno, so read answers sizeof error. If the second fork failed,
    // read also answers 0, but forked is false.
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  return forked && got == 0;
}

void writeStdout(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// malloc_trim(0) gives free heap memory back to the system and keeps no extra padding at the top
// of the heap.
void releaseFreeMemory() { malloc_trim(0); }

}  // namespace platform
