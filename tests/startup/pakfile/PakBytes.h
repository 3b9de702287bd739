// Builders of raw pak bytes for the reader's tests, field by field, so that
// a test can write what our packer never would.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "startup/pakfile/PakWriter.h"

namespace paktest {

// A field left to the builder: the value a well-formed archive holds.
inline constexpr int32_t kAuto = INT32_MIN;

inline void putInt(std::vector<uint8_t>& out, int32_t v) {
  uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}

inline void putField(std::vector<uint8_t>& out, const std::string& bytes, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(i < bytes.size() ? uint8_t(bytes[i]) : 0);
}

inline std::vector<uint8_t> bytesOf(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// One stored item, every field free.
struct RawItem {
  std::string nameField;  // raw bytes of the name field (padded with NUL)
  int32_t varType = 0;
  std::vector<uint8_t> packed;  // what follows as data
  int32_t size = kAuto;          // packed.size()
  int32_t realSize = 0;
  int32_t offset = 0;           // table entries only
};

inline RawItem packedItem(const std::string& name, const std::string& text,
                          int32_t varType = 1) {
  RawItem r;
  r.nameField = name;
  r.varType = varType;
  r.packed = PakCompress(bytesOf(text));
  r.realSize = int32_t(text.size());
  return r;
}

inline std::vector<uint8_t> rawV1(const std::vector<RawItem>& items, int32_t count = kAuto) {
  std::vector<uint8_t> out;
  putInt(out, 0x4B415021);
  putInt(out, 1);
  putInt(out, count != kAuto ? count : int32_t(items.size()));
  for (const auto& r : items) {
    putField(out, r.nameField, 52);
    putInt(out, r.varType);
    putInt(out, r.size != kAuto ? r.size : int32_t(r.packed.size()));
    putInt(out, r.realSize);
    out.insert(out.end(), r.packed.begin(), r.packed.end());
  }
  return out;
}

struct RawTable {
  int32_t count = kAuto;          // items.size()
  int32_t tableSize = kAuto;      // the packed table's length
  int32_t tableRealSize = kAuto;  // count x 272
  bool damageTable = false;
};

inline std::vector<uint8_t> rawV2(const std::vector<RawItem>& items, RawTable t = {}) {
  std::vector<uint8_t> table;
  for (const auto& r : items) {
    putInt(table, r.size != kAuto ? r.size : int32_t(r.packed.size()));
    putInt(table, r.offset);
    putInt(table, r.realSize);
    putInt(table, r.varType);
    putField(table, r.nameField, 256);
  }
  auto packedTable = PakCompress(table);
  if (t.damageTable) {
    for (size_t i = 2; i < packedTable.size(); i += 3) packedTable[i] ^= 0x5A;
  }
  std::vector<uint8_t> out;
  putInt(out, 0x4B415021);
  putInt(out, 0x10001);
  putInt(out, t.count != kAuto ? t.count : int32_t(items.size()));
  putInt(out, t.tableSize != kAuto ? t.tableSize : int32_t(packedTable.size()));
  putInt(out, t.tableRealSize != kAuto ? t.tableRealSize : int32_t(table.size()));
  out.insert(out.end(), packedTable.begin(), packedTable.end());
  for (const auto& r : items) out.insert(out.end(), r.packed.begin(), r.packed.end());
  return out;
}

}  // namespace paktest
