// Reporting failures, the error log, checked loading and small file and path
// helpers.
#pragma once

#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Stream.h"

// 1: a report shows the error box; 0: a system alert and a raised
// platform::RuntimeError. Start-up switches it off once the text table exists.
extern int ccGraphicalErrors;
// 1: a report in the error-box mode writes the error log.
extern int ccWriteErrors;
// 1: a report calls the debug-stop hook (nothing unless a debugger is attached).
extern int ccRunTimeErrorDebugStop;
// Folder of "ErrorLog.txt", with its slash once set; empty: the working folder.
extern std::string ccErrorPath;

// Reports a failure. With graphical errors off it never returns: it alerts
// and throws platform::RuntimeError(message). With them on, a fatal report
// ends the program (non-zero status) after the box and the log.
int ccRunTimeError(const std::string& message, int fatal);
// Rewrites "ErrorLog.txt" with the date, the time and the message.
int ccErrorLog(const std::string& message);
// A box of width x height centred in the picture until a key or a click.
int ccDialogOK(const std::string& message, int width, int height);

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
