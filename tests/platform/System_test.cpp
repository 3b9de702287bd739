// System services: the random source, clock and dates, headless runs, web
// addresses, and the game's folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::TempDir;

namespace {

// Sets (or with null, unsets) an environment variable for one scope.
class EnvVar {
 public:
  // The old value is copied into a string before setenv runs, because setenv may invalidate the
  // pointer getenv returned. had_ records whether the variable existed, so the destructor can
  // unset it again rather than set it to empty.
  EnvVar(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Destructors run in reverse order, so nested EnvVar objects for one name unwind back to the
  // outermost value.
  ~EnvVar() {
    if (had_) {
      setenv(name_.c_str(), old_.c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

TEST(System, RandIsInclusiveAndReachesBothEnds) {
  seedRnd(99);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = platform::rand(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen.insert(v);
  }
  // In 2000 draws from 1 to 6, every value at both ends must appear.
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 100; ++i) {
    const int v = platform::rand(5, -5);  // bounds in either order
    ASSERT_GE(v, -5);
    ASSERT_LE(v, 5);
  }
  EXPECT_EQ(platform::rand(7, 7), 7);
  for (int i = 0; i < 100; ++i) platform::rand(INT32_MIN, INT32_MAX);  // the whole range is drawable
  // Roughly uniform: each of 26 letters within 30% of its share of 26,000 draws.
  int counts[27] = {};
  // 26000 draws over 26 values expect 1000 each, and the bounds 700 and 1300 allow 30% either way.
  // counts[0] is never used.
  for (int i = 0; i < 26000; ++i) ++counts[platform::rand(1, 26)];
  for (int n = 1; n <= 26; ++n) {
    EXPECT_GT(counts[n], 700) << n;
    EXPECT_LT(counts[n], 1300) << n;
  }
}

// rnd() stays in [0, 1) and rnd(a, b) in [a, b). Equal bounds return that bound even though the
// half-open range is empty.
TEST(System, RndStaysInTheHalfOpenRange) {
  seedRnd(5);
  double low = 1, high = 0;
  for (int i = 0; i < 10000; ++i) {
    const double v = rnd();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.01);
  EXPECT_GT(high, 0.99);
  for (int i = 0; i < 1000; ++i) {
    const double v = rnd(-2.5, 2.5);
    ASSERT_GE(v, -2.5);
    ASSERT_LT(v, 2.5);
  }
  EXPECT_EQ(rnd(3, 3), 3.0);
}

TEST(System, TheSameSeedGivesTheSameDraws) {
  // The draws mix rand and rnd, so one seed must reproduce the combined sequence. rndSeed reports
  // the last seed given.
  const auto draws = [](uint32_t seed) {
    seedRnd(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) out.push_back(platform::rand(0, 1000) + rnd());
    return out;
  };
  const auto a = draws(1234567);
  EXPECT_EQ(rndSeed(), 1234567u);
  EXPECT_EQ(draws(1234567), a);
  EXPECT_NE(draws(1234568), a);
}

TEST(System, ClockDatesAndTimes) {
  const int64_t t0 = millisecs();
  EXPECT_GE(t0, 0);
  delay(20);
  EXPECT_GE(millisecs() - t0, 20);
  // Zero and negative delays must just return.
  delay(0);
  delay(-5);

  EXPECT_TRUE(std::regex_match(currentDate(), std::regex(R"(\d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4})")))
      << currentDate();
  EXPECT_TRUE(std::regex_match(currentTime(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << currentTime();
  const LocalTime t = localTime();
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  // Months run from 1 to 12 and weekdays from 0 to 6.
  EXPECT_LE(t.weekday, 6);
}

TEST(System, HeadlessComesFromTheEnvironment) {
  {
    EnvVar e("QUILLMARK_HEADLESS", "1");
    // "1" makes the run headless, while "0" and an unset variable do not.
    EXPECT_TRUE(headlessRun());
  }
  {
    EnvVar e("QUILLMARK_HEADLESS", "0");
    EXPECT_FALSE(headlessRun());
  }
  {
    EnvVar e("QUILLMARK_HEADLESS", nullptr);
    EXPECT_FALSE(headlessRun());
  }
}

TEST(System, AlertWhenHeadlessGoesToStandardError) {
  EnvVar e("QUILLMARK_HEADLESS", "1");
  testing::internal::CaptureStderr();
  alert("Something went wrong", true);
  // When headless, the message goes to standard error followed by one newline.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Something went wrong\n");
}

// A stand-in browser launcher on the PATH that records its arguments.
class FakeLauncher : public ::testing::Test {
 protected:
  // The script appends argc and then each argument in brackets to the file named by
  // QUILL_TEST_URL_LOG. PATH puts the temp folder first so this script is found. Headless is
  // forced off because openUrl refuses to launch when headless.
  void SetUp() override {
    log_ = dir_.file("calls.log");
    const std::string script = dir_.file("xdg-open");
    std::ofstream(script) << "#!/bin/sh\n"
                             "{ printf 'argc=%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; }"
                             " >> \"$QUILL_TEST_URL_LOG\"\n";
    ::chmod(script.c_str(), 0755);
    path_ = std::make_unique<EnvVar>("PATH", (dir_.path() + ":/usr/bin:/bin").c_str());
    logVar_ = std::make_unique<EnvVar>("QUILL_TEST_URL_LOG", log_.c_str());
    headless_ = std::make_unique<EnvVar>("QUILLMARK_HEADLESS", "0");
  }

  // The log once `calls` launches have written to it (the launcher runs
  // detached, so it may finish after openUrl returns).
  std::string waitForCalls(int calls) {
    // Polls every 10 ms for up to 10 s, counting "argc=" records. It requires a trailing newline
    // so a record still being written is not returned. On timeout it returns what it has, so the
    // test fails instead of hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string text;
    while (std::chrono::steady_clock::now() < until) {
      std::ifstream in(log_);
      std::stringstream ss;
      ss << in.rdbuf();
      text = ss.str();
      int n = 0;
      for (size_t at = text.find("argc="); at != std::string::npos; at = text.find("argc=", at + 1)) ++n;
      if (n >= calls && !text.empty() && text.back() == '\n') return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }

  // Members are destroyed in reverse order, so the environment is restored before the temp folder
  // goes away.
  TempDir dir_;
  std::string log_;
  std::unique_ptr<EnvVar> path_, logVar_, headless_;
};

TEST_F(FakeLauncher, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
  // The address holds a space, quotes, ';', '&', '|', backticks and $( ). The expected log shows
  // it arrived as exactly one argument with every character unchanged.
  const std::string url = "https://example.com/a b?q=1;echo $(id)&x='y'|z`w`";
  EXPECT_TRUE(openUrl(url));
  EXPECT_EQ(waitForCalls(1), "argc=1\n[" + url + "]\n");
}

TEST_F(FakeLauncher, OpenUrlRefusesAnythingButWebAddresses) {
  // Refused inputs include: empty, a scheme with no host, other schemes, a leading '-' or space,
  // no "//", and control characters such as newline, tab and 0x7F.
  const char* const refused[] = {
      "", "http://", "https://", "file:///etc/passwd", "ftp://example.com/", "javascript:alert(1)",
      "-http://example.com", " https://example.com", "mailto:someone@example.com",
      "/usr/bin/xterm", "http:example.com", "https://example.com/\nsecond", "http://a\tb",
      "https://example.com/\x7f",
  };
  for (const char* url : refused) EXPECT_FALSE(openUrl(url)) << url;
  {
    EnvVar e("QUILLMARK_HEADLESS", "1");
    EXPECT_FALSE(openUrl("https://example.com/headless"));
  }
  // Launches run in order: only this last one may have reached the launcher.
  EXPECT_TRUE(openUrl("HTTP://example.com/last"));
  EXPECT_EQ(waitForCalls(1), "argc=1\n[HTTP://example.com/last]\n");
}

TEST_F(FakeLauncher, OpenUrlAnswersFalseWithoutALauncher) {
  // This PATH names a folder that does not exist, and it overrides the fixture's PATH only for
  // this test.
  EnvVar noLauncher("PATH", dir_.file("empty").c_str());
  EXPECT_FALSE(openUrl("https://example.com/"));
}

TEST(Paths, UserDataFollowsXdgThenHome) {
  // Clearing any override first makes userDataDir read the environment.
  overrideUserDataDir("");
  {
    EnvVar xdg("XDG_DATA_HOME", "/somewhere/data/");
    // An absolute XDG_DATA_HOME is used with its trailing slash removed.
    EXPECT_EQ(userDataDir(), "/somewhere/data");
  }
  {
    EnvVar xdg("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
    EnvVar home("HOME", "/home/player");
    // A relative or empty XDG_DATA_HOME is ignored in favour of HOME plus "/.local/share", with no
    // doubled slash.
    EXPECT_EQ(userDataDir(), "/home/player/.local/share");
  }
  {
    EnvVar xdg("XDG_DATA_HOME", "");
    EnvVar home("HOME", "/home/player/");
    EXPECT_EQ(userDataDir(), "/home/player/.local/share");
  }
  {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", nullptr);  // from the account database instead
    EXPECT_EQ(userDataDir().front(), '/');
  }
}

TEST(Paths, FoldersAndOverrides) {
  const std::string exe = executablePath();
  EXPECT_EQ(exe.front(), '/');
  // executableDir keeps the trailing slash, so adding stripDir's file name rebuilds the full path.
  EXPECT_EQ(executableDir(), exe.substr(0, exe.rfind('/') + 1));
  EXPECT_EQ(fileType(executableDir() + stripDir(exe)), FileType::File);
  EXPECT_EQ(sharedDataDir(), "/var/games");

  overrideExecutableDir("/opt/q");
  overrideUserDataDir("/tmp/u/");
  overrideSharedDataDir("/tmp/s");
  // An executable-folder override gains a trailing slash, while the data-folder overrides lose
  // theirs.
  EXPECT_EQ(executableDir(), "/opt/q/");
  EXPECT_EQ(userDataDir(), "/tmp/u");
  EXPECT_EQ(sharedDataDir(), "/tmp/s");
  // Empty overrides bring back the defaults, so later tests see the usual folders.
  overrideExecutableDir("");
  overrideUserDataDir("");
  overrideSharedDataDir("");
  EXPECT_EQ(executableDir(), exe.substr(0, exe.rfind('/') + 1));
  EXPECT_EQ(sharedDataDir(), "/var/games");
}

}  // namespace
