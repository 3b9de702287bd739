// Programs started by a test (the game, the tools it uses to look at the
// screen) and the virtual X displays they run in.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/System.h"

namespace testsupport {

// Starts a program; `env` entries are NAME=value pairs added to ours, and
// its output goes to `log` (none: ours).
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::string& log = "") {
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(strdup(e.c_str()));
    if (!log.empty()) {
      const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(strdup(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// The exit status, or -1 when the program is still running after `ms`.
inline int WaitFor(pid_t pid, int ms) {
  const int64_t until = platform::millisecs() + ms;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (platform::millisecs() > until) return -1;
    platform::delay(20);
  }
}

inline int RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  return WaitFor(Spawn(argv, env, "/dev/null"), 20000);
}

// A program started by a test, ended with the object when still running.
class Program {
 public:
  Program(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const std::string& log)
      : pid_(Spawn(argv, env, log)) {}
  ~Program() {
    if (status_ != -1) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }
  // The exit status, or -1 while it runs after `ms`.
  int Wait(int ms) {
    if (status_ == -1) status_ = WaitFor(pid_, ms);
    return status_;
  }

 private:
  pid_t pid_;
  int status_ = -1;
};

// A virtual display of its own, closed with the object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() { Close(); }
  // Ends the X server: every program on it loses its display.
  void Close() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  const std::string& name() const { return name_; }
  std::string env() const { return "DISPLAY=" + name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace testsupport
