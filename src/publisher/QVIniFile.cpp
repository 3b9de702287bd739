#include "publisher/QVIniFile.h"

#include "platform/Stream.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "publisher/qcFiles.h"
#include "publisher/qcStreams.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccIni.h"
#include "util/ccStrings.h"

int QVIniFile::Add(const std::string& name, const std::string& value) {
  Lines.push_back(TIniLine{platform::toUpper(name), value});
  return 0;
}

int QVIniFile::Save() {
  const std::string path = FileName + ".ini";
  const std::string streamName = qcUseUtf8() + path;
  DebugInt = 5007;
  auto stream = platform::AtomicFileStream::open(path, platform::TextCodec::Utf8);
  if (!stream) {
    ccRunTimeError("Failed to save file " + streamName, 1);
    return 0;
  }
  for (const TIniLine& line : Lines) {
    DebugInt = 5008;
    stream->writeLine(line.Name + "=" + line.Value);
  }
  DebugInt = 5009;
  // Replaced whole or not at all: a failed write leaves the old file.
  if (!stream->good() || !stream->commit()) {
    ccRunTimeError("Failed to save file " + streamName, 1);
    return 0;
  }
  DebugInt = 5010;
  ccShareFileOSX(path);
  return 0;
}

int QVIniFile::Load(int saveAfter, int fromArchive) {
  const std::string name = FileName + ".ini";
  DebugInt = 5002;
  // The file is opened and decoded in one step (5003 and 5013 follow at once).
  // It is read as Save writes it, UTF-8, so values beyond ASCII come back as
  // they went in.
  const std::string text = qcLoadUtf8TextFile(name, fromArchive);
  DebugInt = 5003;
  DebugInt = 5013;
  for (const std::string& line : ccSplitStringIntoLines(text)) {
    DebugInt = 5004;
    const std::string key = platform::toUpper(ccIniFirstString(line));
    const std::string value = ccIniLastString(line);
    for (TIniLine& entry : Lines)
      if (entry.Name == key) entry.Value = value;
  }
  DebugInt = 5005;
  DebugInt = 5006;
  if (saveAfter != 0) Save();
  return 0;
}
