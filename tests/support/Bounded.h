// Runs a reader over hostile input in a child process and reports how it
// ended and the most memory it held. A test then checks that the reader gave
// a clear error without taking gigabytes: the bound is generous on purpose,
// it catches runaway allocations, not a few megabytes more.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <string>

namespace testsupport {

// Peak resident memory a reader may reach on hostile input, in KiB.
inline constexpr long kHostileRssLimitKiB = 1024L * 1024L;  // 1 GiB

struct BoundedRun {
  bool finished = false;  // the work returned (or threw) and the child exited
  std::string text;       // what the work answered, or "exception: " + what()
  long peakKiB = 0;       // the child's peak resident memory
};

#if defined(__SANITIZE_ADDRESS__)
#define QUILL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILL_TEST_ASAN 1
#endif
#endif

// `work` runs in a forked child. So that a runaway reader cannot take the
// machine with it, the child's address space is capped (except under
// AddressSanitizer, which reserves terabytes of it); a hang ends after a
// minute instead of at the test's own time-out.
inline BoundedRun RunBounded(const std::function<std::string()>& work) {
  BoundedRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
#ifndef QUILL_TEST_ASAN
    const rlim_t cap = rlim_t(4) << 30;
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
#endif
    alarm(60);
    std::string text;
    try {
      text = work();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
    } catch (const std::string& s) {
      text = "exception: " + s;
    } catch (...) {
      text = "exception: unknown";
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    _exit(0);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return run;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n > 0) {
      run.text.append(buffer, size_t(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(fds[0]);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (WIFSIGNALED(status)) run.text += " (killed by signal " + std::to_string(WTERMSIG(status)) + ")";
  run.peakKiB = usage.ru_maxrss;
  return run;
}

}  // namespace testsupport
