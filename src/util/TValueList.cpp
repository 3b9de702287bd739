/*
 * Keeps named ints as shared TValue pointers in the order they were added. Create fills a new list
 * straight from a file through Read. Lookups go by position or by exact name.
 */
#include "util/TValueList.h"

#include "platform/System.h"
#include "util/ccErrors.h"
#include "util/ccIni.h"
#include "util/ccStrings.h"

std::shared_ptr<TValue> TValue::Create(const std::string& name, int value) {
  auto pair = std::make_shared<TValue>();
  pair->name = name;
  pair->value = value;
  return pair;
}

int TValue::PrintValue() {
  platform::writeStdout(name + "=" + std::to_string(value));
  return 0;
}

std::shared_ptr<TValueList> TValueList::Create(const std::string& path) {
  auto list = std::make_shared<TValueList>();
  list->Read(path);
  return list;
}

int TValueList::AddTValue(const std::shared_ptr<TValue>& value) {
  Items.push_back(value);
  return 0;
}

std::shared_ptr<TValue> TValueList::AddValue(const std::string& name, int value) {
  auto pair = TValue::Create(name, value);
  AddTValue(pair);
  return pair;
}

std::shared_ptr<TValue> TValueList::GetValueByIndex(int index) {
  // Positions count only non-null items: with Items [A, null, B], index 1 gives B, and an index
  // past the end gives nullptr.
  if (index < 0) return nullptr;
  int at = 0;
  for (const auto& item : Items) {
    if (!item) continue;
    if (at == index) return item;
    ++at;
  }
  return nullptr;
}

std::shared_ptr<TValue> TValueList::GetValueByName(const std::string& name) {
  // The match is exact and case-sensitive, and the first match wins when names repeat.
  for (const auto& item : Items)
    if (item && item->name == name) return item;
  return nullptr;
}

int TValueList::PrintList() {
  for (const auto& item : Items)
    if (item) item->PrintValue();
  return 0;
}

int TValueList::Read(const std::string& path) {
  platform::StreamPtr stream = ccLoadFile(path);
  while (!stream->eof()) {
    std::string line = stream->readLine();
    // Each line read adds one entry, even for a name already present, so GetValueByName then finds
    // only the first of them.
    AddValue(ccIniFirstString(line), ccStrToInt(ccIniLastString(line)));
  }
  stream->close();
  return 0;
}
