// The publisher's file helpers: the UTF-8 stream prefix of the ini files and
// the appending text log "log.txt" in the writable folder.
#pragma once

#include <exception>
#include <string>

#include "platform/System.h"

// The stream-name prefix of UTF-8 text files, "utf8::".
std::string qcUseUtf8();

// Appends "[" + date + " " + time + "] " + message to SubPath + "log.txt".
// A run-time error is logged as "Exception Caught: " + "(" + DebugInt + ") "
// (while DebugInt is not 0) + its text. Answers 1.
int qcLogToFile(const std::string& message);
int qcLogToFile(const std::exception& error);
// The message part of a logged exception, with DebugInt read now.
std::string qcLogMessage(const std::exception& error);
// One log entry, "[05 Mar 2026 14:03:09] message", for the given moment.
std::string qcLogLine(const std::string& message, const platform::LocalTime& when);

// Appends the text and CR LF to the file, creating it when nothing of that
// name exists. The file is replaced whole or not at all; a file that cannot
// be read or written (a folder of that name, a missing folder) is left
// alone, and nothing is reported. One byte per character: code points above
// 255 are written as '?'. Answers "".
std::string qcAppendTextToFile(const std::string& path, const std::string& text);

// The text and a line end on the standard output, flushed. Answers 0.
int qPrint(const std::string& text);
