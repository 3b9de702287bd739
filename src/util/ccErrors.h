// Reporting failures, the error log, checked loading and small file and path
// helpers.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Stream.h"

// 1 from program start until start-up switches it off (before the window
// opens): a non-fatal report is alerted, logged and returned from. 0: every
// report is alerted first. A fatal report, and any report once it is 0, raises
// platform::RuntimeError(message) for the program's one top-level handler.
extern int ccGraphicalErrors;
// 1: a non-fatal early report writes the error log.
extern int ccWriteErrors;
// Kept for the callers; nothing in this system reads it.
extern int ccRunTimeErrorDebugStop;
// Folder of "ErrorLog.txt", with its slash once set; empty: the working folder.
extern std::string ccErrorPath;
// The exit status the program ends with: 0, or 1 once a failure was reported.
extern int ExitStatus;

// Reports a failure; see ccGraphicalErrors for when it returns.
int ccRunTimeError(const std::string& message, int fatal);
// The text a caught failure is reported with: a run-time error's message
// prefixed with "(" + DebugInt + ") " while DebugInt is not 0; a thrown text
// as it is; "Unknown error" for anything else.
std::string GeneralErrorText(std::exception_ptr error);
// Rewrites "ErrorLog.txt" with the date, the time and the message.
int ccErrorLog(const std::string& message);

// The install's data folder, below which file names are lower-cased. The game
// core installs it (the application object's DataPrefix); unset: none.
extern std::function<std::string()> ccDataFolder;
// The stream-name prefix under which ccLoadFile reads text as UTF-8.
inline constexpr const char* kUtf8StreamPrefix = "utf8::";

// Loaders: a failure is fatal ("Error loading bitmap " + path and so on, the
// path as given). The part of the path below the data folder is lower-cased.
platform::ImagePtr ccLoadBitmap(const std::string& path, int flags);
platform::ImagePtr ccLoadAnimBitmap(const std::string& path, int cellWidth,
                                    int cellHeight, int firstCell, int cellCount,
                                    int flags);
platform::StreamPtr ccLoadFile(const std::string& path,
                               platform::TextCodec codec = platform::TextCodec::Latin1);
platform::SoundPtr ccLoadSample(const std::string& path, int flags);
// The path a loader opens: the part below the data folder lower-cased (data
// files are stored with lower-case names); the install folder's own path is
// left as it is.
std::string ccDataPathLower(const std::string& path);

// 1 when a file or a folder exists at the path.
int ccFileExists(const std::string& path);
// Kept for the callers; files and folders keep the user's default
// permissions, so nothing is opened to every account.
int ccShareFileOSX(const std::string& path);
// The path with "/" appended unless it ends in "/" or "\"; "" gives "/".
std::string ccAddSlash(const std::string& path);
std::string ccAddQuotes(const std::string& text);
// The program's own file (without a trailing "debug"), which names the
// settings ini.
std::string ccAppFileNonDebug();
std::string ccGetEnvVar(const std::string& name);
int ccGiveDirectoryFullAccess(const std::string& folder);
int ccCreateMutex(const std::string& name);

// Ends the program at once with the exit status (streams flushed, no
// clean-up work).
[[noreturn]] void ccEndProgram(int status);
