/*
 * Holds the settings in Lines and mirrors them in FileName + ".ini". Add registers each key with
 * its default. Load takes the registered keys' values from the file and then saves, so the file
 * ends up holding exactly the registered keys, in registration order.
 */
#include "util/TIniFile.h"

#include "platform/Stream.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccIni.h"

int TIniFile::Add(const std::string& name, const std::string& value) {
  // Adding a name twice keeps both entries, and Load then sets both of them.
  Lines.push_back(TIniLine{platform::toUpper(name), value});
  return 0;
}

int TIniFile::Save() {
  // Without a file name there is nothing to save to.
  if (FileName.empty()) return 0;
  const std::string path = FileName + ".ini";
  const std::string streamName = kUtf8StreamPrefix + path;
  try {
    // The DebugInt marker set before each step (5007 open, 5008 a line, 5009 commit, 5010 sharing)
    // names the step that failed in the thrown text.
    DebugInt = 5007;
    auto stream = platform::AtomicFileStream::open(path, platform::TextCodec::Utf8);
    if (!stream) ccRunTimeError("Failed to save file " + streamName, 1);
    for (const TIniLine& line : Lines) {
      DebugInt = 5008;
      stream->writeLine(line.Name + "=" + line.Value);
      if (!stream->good()) throw platform::RuntimeError("write failed");
    }
    DebugInt = 5009;
    // The file is replaced whole or not at all.
    if (!stream->commit()) throw platform::RuntimeError("write failed");
    DebugInt = 5010;
    ccShareFileOSX(path);
  } catch (...) {
    // Any failure above leaves as a thrown std::string, the fatal ccRunTimeError included.
    throw std::string("(" + std::to_string(DebugInt) + ") " + "Failed to save the file: " +
                      streamName);
  }
  return 0;
}

int TIniFile::Load() {
  if (FileName.empty()) return 0;
  auto stream = platform::openFileStream(FileName + ".ini", platform::OpenMode::Read,
                                         platform::TextCodec::Utf8);
  if (stream) {
    for (bool first = true; !stream->eof(); first = false) {
      std::string line = stream->readLine();
      if (first) line = ccIniSkipByteOrderMark(line);
      std::string key = platform::toUpper(ccIniFirstString(line));
      std::string value = ccIniLastString(line);
      // Keys that the file has but Lines lacks are dropped; a key repeated in the file keeps its
      // last value.
      for (TIniLine& entry : Lines)
        if (entry.Name == key) entry.Value = value;
    }
    stream->close();
  }
  return Save();
}
