#include "publisher/qcLevels.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Text.h"
#include "util/TIniFile.h"
#include "util/ccErrors.h"
#include "util/ccIni.h"
#include "util/ccStrings.h"

namespace {
std::string levelName(const std::string& path) {
  return platform::stripExt(platform::stripDir(path));
}
}  // namespace

std::string qcGetNextLevelFileName(const std::string& currentPath, const std::string& prefix,
                                   const std::string& extension, int lastLevel,
                                   const std::string& firstLevelName) {
  const std::string first = prefix + firstLevelName + "." + extension;
  const int n = ccStrToInt(levelName(currentPath));
  if (n <= 0 || n >= lastLevel) return first;
  std::string next = std::to_string(n + 1);
  if (n + 1 <= 9) {
    next = "00" + next;
  } else if (n + 1 < 100) {
    next = "0" + next;
  }
  const std::string path = prefix + next + "." + extension;
  return ccFileExists(path) != 0 ? path : first;
}

std::string qcTrimLeadingZeros(const std::string& text) {
  const size_t first = text.find_first_not_of('0');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::shared_ptr<TIniFile> qcCreateCompletedIniFileObject(const std::string& name) {
  auto ini = std::make_shared<TIniFile>();
  ini->FileName = name;
  if (auto bytes = platform::readFile(name + ".ini")) {
    // Read back as the UTF-8 it is saved in (a byte that is not UTF-8 stands
    // for itself), so reopening never re-encodes a value.
    const std::string text =
        platform::utf8Encode(platform::utf8Decode(std::string(bytes->begin(), bytes->end())));
    for (const std::string& line : ccSplitStringIntoLines(text))
      ini->Add(ccIniFirstString(line), ccIniLastString(line));
  }
  ini->Save();
  return ini;
}

int qcAddLevelAsCompleted(const std::string& name, const std::string& levelPath,
                          const std::string& value) {
  const std::string key = platform::toUpper(levelName(levelPath));
  std::shared_ptr<TIniFile> ini = qcCreateCompletedIniFileObject(name);
  auto& lines = ini->Lines;
  if (std::any_of(lines.begin(), lines.end(),
                  [&](const TIniLine& l) { return l.Name == key && l.Value == value; }))
    return 0;
  // In one pass: a file of many entries of the level must not take one
  // pass for each of them.
  std::erase_if(lines, [&](const TIniLine& l) { return l.Name == key; });
  ini->Add(key, value);
  ini->Save();
  return 0;
}
