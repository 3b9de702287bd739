/*
 * Central failure reporting and checked file access. ccRunTimeError either alerts and logs a
 * non-fatal early report, or throws platform::RuntimeError. GeneralErrorText turns whatever was
 * thrown into display text. Each loader maps its path through ccDataPathLower, opens it, and
 * reports a failed open as fatal.
 */
#include "util/ccErrors.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "util/Globals.h"

int ccGraphicalErrors = 1;
int ccWriteErrors = 1;
int ccRunTimeErrorDebugStop = 0;
std::string ccErrorPath;
int ExitStatus = 0;
std::function<std::string()> ccDataFolder;

void ccEndProgram(int status) {
  // Flushes every C output stream first, because _Exit skips atexit handlers, destructors and
  // stream flushing.
  std::fflush(nullptr);
  std::_Exit(status);
}

int ccRunTimeError(const std::string& message, int fatal) {
  if (ccGraphicalErrors != 0 && fatal == 0) {
    // Early in start-up there is no window to show a box in: the alert tells
    // the player and the caller goes on.
    platform::alert(message);
    if (ccWriteErrors != 0) ccErrorLog(message);
    return 0;
  }
  // With graphical errors off, the alert comes before the throw. With them on, a fatal report only
  // throws and the top-level handler shows it.
  if (ccGraphicalErrors == 0) platform::alert(message);
  throw platform::RuntimeError(message);
}

std::string GeneralErrorText(std::exception_ptr error) {
  // Only a std::exception's message gets the DebugInt prefix. A thrown std::string is returned
  // unchanged; TIniFile::Save builds its own prefix into one.
  std::string prefix = DebugInt != 0 ? "(" + std::to_string(DebugInt) + ") " : std::string();
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    // The game's run-time error and the run time's own faults.
    return prefix + e.what();
  } catch (const std::string& text) {
    return text;
  } catch (const char* text) {
    return text != nullptr ? std::string(text) : std::string();
  } catch (...) {
    return "Unknown error";
  }
  // A null exception_ptr rethrows nothing and gives an empty text.
  return std::string();
}

int ccErrorLog(const std::string& message) {
  std::string text = "Date: " + platform::currentDate() + "\r\n" + "Time: " +
                     platform::currentTime() + "\r\n" + message + "\r\n";
  // The whole log is replaced by this one entry. ccErrorPath must end in a slash, or be empty, for
  // the file name to join it.
  platform::writeFileAtomic(ccErrorPath + "ErrorLog.txt", text);
  return 0;
}

std::string ccDataPathLower(const std::string& path) {
  std::string prefix = ccDataFolder ? ccDataFolder() : std::string();
  // With the data folder "/game/data/", "/game/data/Gfx/Hero.PNG" becomes
  // "/game/data/gfx/hero.png"; the prefix keeps its own case.
  if (!prefix.empty() && path.compare(0, prefix.size(), prefix) == 0)
    return prefix + platform::toLower(path.substr(prefix.size()));
  // A relative path lies below the data in the working folder; any other
  // absolute path is left as it is.
  if (!path.empty() && path[0] == '/') return path;
  // A relative path is lower-cased whole: "Gfx/Hero.PNG" gives "gfx/hero.png".
  return platform::toLower(path);
}

platform::ImagePtr ccLoadBitmap(const std::string& path, int flags) {
  platform::ImagePtr image = platform::Image::load(ccDataPathLower(path), flags);
  // A fatal report always throws, so a null image is never returned; the message shows the path as
  // the caller gave it.
  if (!image) ccRunTimeError("Error loading bitmap " + path, 1);
  return image;
}

platform::ImagePtr ccLoadAnimBitmap(const std::string& path, int cellWidth, int cellHeight,
                                    int firstCell, int cellCount, int flags) {
  platform::ImagePtr image = platform::Image::loadAnim(
      ccDataPathLower(path), cellWidth, cellHeight, firstCell, cellCount, flags);
  if (!image) ccRunTimeError("Error loading anim bitmap " + path, 1);
  return image;
}

platform::StreamPtr ccLoadFile(const std::string& path, platform::TextCodec codec) {
  // A stream-name prefix puts a wrapper over the file: numbers are always
  // little-endian here, and "utf8::" reads text as UTF-8.
  std::string file = path;
  // rfind at position 0 tests for a prefix. 14 is the length of "littleendian::", and that prefix
  // keeps the caller's codec, while the utf8 prefix overrides it.
  if (file.rfind("littleendian::", 0) == 0) {
    file.erase(0, 14);
  } else if (file.rfind(kUtf8StreamPrefix, 0) == 0) {
    file.erase(0, std::string(kUtf8StreamPrefix).size());
    codec = platform::TextCodec::Utf8;
  }
  platform::StreamPtr stream =
      platform::openFileStream(ccDataPathLower(file), platform::OpenMode::Read, codec);
  if (!stream) ccRunTimeError("Error loading file " + path, 1);
  return stream;
}

platform::SoundPtr ccLoadSample(const std::string& path, int flags) {
  platform::SoundPtr sound = platform::loadSound(ccDataPathLower(path), flags);
  if (!sound) ccRunTimeError("Error loading sample " + path, 1);
  return sound;
}

int ccFileExists(const std::string& path) {
  return platform::fileType(path) != platform::FileType::None ? 1 : 0;
}

int ccShareFileOSX(const std::string& path) {
  (void)path;
  return 0;
}

std::string ccAddSlash(const std::string& path) {
  // Either slash counts as a trailing separator, so "a/" is kept and "a" gives "a/".
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
  return path + "/";
}

std::string ccAddQuotes(const std::string& text) { return "\"" + text + "\""; }

std::string ccAppFileNonDebug() {
  std::string file = platform::executablePath();
  // Drops the last six characters, "debug" and the one before it: "/app/game_debug" gives
  // "/app/game". A path shorter than six characters is kept.
  if (file.size() >= 6 && file.compare(file.size() - 5, 5, "debug") == 0)
    file = file.substr(0, file.size() - 6);
  return file;
}

std::string ccGetEnvVar(const std::string& name) {
  (void)name;
  return std::string();
}

int ccGiveDirectoryFullAccess(const std::string& folder) {
  (void)folder;
  return 0;
}

int ccCreateMutex(const std::string& name) {
  (void)name;
  return 0;
}
