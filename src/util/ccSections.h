// Sectioned text ("[NAME]" headers followed by body lines) and small string
// array and list helpers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Stream.h"

using TStringArray = std::vector<std::string>;

// 0 when the upper-cased line is "[" + name + "]"; else a fatal report
// "[" + name + "] header hot found".
int ccTestSectionHeader(const std::string& name, const std::string& line);
// Lines from index up to the next line starting with "[" (index left there).
TStringArray ccLoadSectionArrayFromArray(const TStringArray& lines, int& index);
std::string ccLoadSectionStringFromArray(const TStringArray& lines, int& index);
TStringArray ccLoadSectionArrayFromFile(platform::Stream& stream, std::string& lastLine);
std::string ccLoadSectionStringFromFile(platform::Stream& stream, std::string& nextLine);
// The [TEXT] sections of a text table (a key line, then the entry's lines)
// into `table` under the upper-cased key. A section without a key line holds
// nothing; a key given twice keeps its later entry. A line starting with "["
// that is not a [TEXT] header is reported as ccTestSectionHeader reports it.
void LoadTextSections(const TStringArray& lines, std::map<std::string, TStringArray>& table);

int ccCopyStringArray(const TStringArray& source, TStringArray& destination,
                      int first, int last);
TStringArray ccRemoveStringArraySlots(const TStringArray& array, int first, int last);
// 0-based index of the first element equal to text; -1 when absent.
int ccListStringIndex(const TStringArray& list, const std::string& text);
int ccSortIntArray(std::vector<int>& array, int ascending);

// Appends the non-null elements of source to destination (shared, not
// copied); 1 when something could be appended, else 0.
template <class T>
int ccAddLists(std::vector<std::shared_ptr<T>>* destination,
               const std::vector<std::shared_ptr<T>>* source) {
  if (destination == nullptr || source == nullptr || source->empty()) return 0;
  std::vector<std::shared_ptr<T>> items;
  for (const auto& item : *source)
    if (item) items.push_back(item);
  destination->insert(destination->end(), items.begin(), items.end());
  return 1;
}

// 0-based position of the very object, null elements not counted; -1.
template <class T>
int ccListIndex(const std::vector<std::shared_ptr<T>>& list, const T* item) {
  int index = 0;
  for (const auto& element : list) {
    if (!element) continue;
    if (element.get() == item) return index;
    ++index;
  }
  return -1;
}
