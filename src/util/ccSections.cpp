/*
 * Splits text into sections headed by "[NAME]" lines, from an in-memory array or line by line from
 * a stream. Both array and stream readers stop at the next line starting with "[" without
 * consuming it as body; the index or the returned line tells the caller where to resume.
 * LoadTextSections chains header checks and section reads into a key-to-lines table. Small helpers
 * copy, filter, search and sort string and int arrays.
 */
#include "util/ccSections.h"

#include <algorithm>
#include <functional>

#include "platform/Text.h"
#include "util/ccErrors.h"

int ccTestSectionHeader(const std::string& name, const std::string& line) {
  // Only the line is upper-cased, so name must already be in upper case to match.
  if (platform::toUpper(line) == "[" + name + "]") return 0;
  ccRunTimeError("[" + name + "] header hot found", 1);
  return 0;
}

TStringArray ccLoadSectionArrayFromArray(const TStringArray& lines, int& index) {
  TStringArray body;
  // A negative index restarts at 0. The index is left on the header line that stopped the loop, or
  // at the end.
  if (index < 0) index = 0;
  while (index < int(lines.size())) {
    const std::string& line = lines[size_t(index)];
    if (!line.empty() && line[0] == '[') break;
    body.push_back(line);
    ++index;
  }
  return body;
}

std::string ccLoadSectionStringFromArray(const TStringArray& lines, int& index) {
  std::string line;
  // The index moves on by one even when it is out of range, in which case "" is returned.
  if (index >= 0 && index < int(lines.size())) line = lines[size_t(index)];
  ++index;
  return line;
}

TStringArray ccLoadSectionArrayFromFile(platform::Stream& stream, std::string& lastLine) {
  TStringArray body;
  if (stream.eof()) {
    lastLine.clear();
    return body;
  }
  std::string line = stream.readLine();
  // The header line that ends the section is handed back in lastLine and is not part of the body.
  while (!(!line.empty() && line[0] == '[') && !stream.eof()) {
    body.push_back(line);
    line = stream.readLine();
  }
  lastLine = line;
  // At the end of the file, the last line is kept only if it is non-empty and not a header.
  if (!line.empty() && line[0] != '[') body.push_back(line);
  return body;
}

std::string ccLoadSectionStringFromFile(platform::Stream& stream, std::string& nextLine) {
  // Reads two lines and returns the first; the second is handed back in nextLine.
  std::string first = stream.readLine();
  nextLine = stream.readLine();
  return first;
}

void LoadTextSections(const TStringArray& lines, std::map<std::string, TStringArray>& table) {
  int i = 0;
  while (i < int(lines.size())) {
    ccTestSectionHeader("TEXT", lines[size_t(i)]);
    ++i;
    TStringArray body = ccLoadSectionArrayFromArray(lines, i);
    // An empty section is skipped. i has already moved past its header.
    if (body.empty()) continue;
    std::string key = platform::toUpper(body.front());
    body.erase(body.begin());
    table[key] = std::move(body);
  }
}

int ccCopyStringArray(const TStringArray& source, TStringArray& destination, int first,
                      int last) {
  // A last of -1, or one out of range, means the final element.
  if (last == -1) last = int(source.size()) - 1;
  if (last < 0 || last >= int(source.size())) last = int(source.size()) - 1;
  if (first < 0) first = 0;
  // The destination is sized last+1 and slots before first stay empty. For example, a source of 5
  // with first=2 and last=-1 gives 5 slots, of which 0 and 1 are empty.
  destination.assign(size_t(last + 1), std::string());
  for (int i = first; i <= last; ++i) destination[size_t(i)] = source[size_t(i)];
  return 0;
}

// Keeps the elements outside first..last, inclusive at both ends. When first is greater than last,
// nothing is removed.
TStringArray ccRemoveStringArraySlots(const TStringArray& array, int first, int last) {
  TStringArray out;
  for (int i = 0; i < int(array.size()); ++i)
    if (i < first || i > last) out.push_back(array[size_t(i)]);
  return out;
}

int ccListStringIndex(const TStringArray& list, const std::string& text) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == text) return int(i);
  return -1;
}

int ccSortIntArray(std::vector<int>& array, int ascending) {
  if (ascending != 0) {
    std::sort(array.begin(), array.end());
  } else {
    std::sort(array.begin(), array.end(), std::greater<int>());
  }
  return 0;
}
