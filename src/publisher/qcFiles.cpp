/*
 * Helpers for the publisher's text files: the UTF-8 stream prefix and a time-stamped log. Each log
 * entry is formatted by qcLogLine and appended by qcAppendTextToFile to "log.txt" in the writable
 * folder. Exceptions first go through qcLogMessage.
 */
#include "publisher/qcFiles.h"

#include <cstdio>

#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

std::string qcUseUtf8() { return kUtf8StreamPrefix; }

namespace {
// The local time's month counts from 1, so (month + 11) % 12 maps 1 to "Jan", 3 to "Mar" and 12 to
// "Dec".
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int logLine(const std::string& message) {
  // Without a game object, the log goes to "log.txt" in the working folder.
  const std::string folder = Game ? Game->SubPath : std::string();
  qcAppendTextToFile(folder + "log.txt", qcLogLine(message, platform::localTime()));
  return 1;
}
}  // namespace

std::string qcLogLine(const std::string& message, const platform::LocalTime& when) {
  char stamp[48];
  // The fields are zero-padded to fixed widths, so the stamp always fits the 48-byte buffer.
  std::snprintf(stamp, sizeof stamp, "[%02d %s %04d %02d:%02d:%02d] ", when.day,
                kMonths[(when.month + 11) % 12], when.year, when.hour, when.minute,
                when.second);
  return stamp + message;
}

std::string qcLogMessage(const std::exception& error) {
  // Any exception other than a RuntimeError is logged as its bare text, with no prefix and no
  // DebugInt.
  if (dynamic_cast<const platform::RuntimeError*>(&error) == nullptr) return error.what();
  std::string text = "Exception Caught: ";
  if (DebugInt != 0) text += "(" + std::to_string(DebugInt) + ") ";
  return text + error.what();
}

int qcLogToFile(const std::string& message) { return logLine(message); }

int qcLogToFile(const std::exception& error) { return logLine(qcLogMessage(error)); }

std::string qcAppendTextToFile(const std::string& path, const std::string& text) {
  // Appended: what the file holds is neither read nor rewritten, so a long
  // log costs nothing more and is never cut short. Failures are not told.
  platform::appendFile(path, platform::utf8ToLatin1(text) + "\r\n");
  return "";
}

int qPrint(const std::string& text) {
  platform::writeStdout(text);
  return 0;
}
