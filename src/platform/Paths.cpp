/*
 * Works out the game's folders: the executable's folder from /proc/self/exe, the per-user data
 * folder by the XDG rule with a home-folder fallback, and a fixed shared folder. Each answer can
 * be replaced by an override held in the file-level strings, and an empty override means the
 * computed default.
 */
#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/Files.h"

namespace platform {

namespace {

std::string exeDirOverride;
std::string userDataOverride;
std::string sharedDataOverride;

// Trims trailing slashes but keeps a lone "/", so the root stays a path; e.g. "/a//" becomes "/a".
std::string withoutSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string homeDir() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return withoutSlash(home);
  // No usable $HOME: the account's home from the password database.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return withoutSlash(found->pw_dir);
  }
  return {};
}

}  // namespace

std::string executablePath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    // readlink adds no terminator and returns only what fits, so a result that fills the buffer
    // may be cut short; the buffer doubles and the call is made again.
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

std::string executableDir() {
  if (!exeDirOverride.empty()) return exeDirOverride;
  const std::string dir = extractDir(executablePath());
  return dir.empty() ? std::string("./") : dir;
}

std::string userDataDir() {
  if (!userDataOverride.empty()) return userDataOverride;
  // XDG: a relative $XDG_DATA_HOME is invalid and ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return withoutSlash(xdg);
  const std::string home = homeDir();
  // No home at all: a relative path, taken from the working folder.
  if (home.empty()) return ".local/share";
  // A home of "/" would otherwise give "//.local/share".
  return (home == "/" ? std::string() : home) + "/.local/share";
}

std::string sharedDataDir() {
  return sharedDataOverride.empty() ? std::string("/var/games") : sharedDataOverride;
}

void overrideExecutableDir(const std::string& dir) {
  exeDirOverride = dir;
  // Adds a trailing slash, where the two data overrides strip them.
  if (!exeDirOverride.empty() && exeDirOverride.back() != '/') exeDirOverride += '/';
}

void overrideUserDataDir(const std::string& dir) { userDataOverride = withoutSlash(dir); }

void overrideSharedDataDir(const std::string& dir) { sharedDataOverride = withoutSlash(dir); }

}  // namespace platform
