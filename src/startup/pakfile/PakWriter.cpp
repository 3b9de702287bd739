/*
 * Serialises entries into a little-endian pak archive. Every archive starts with magic, version
 * and count. Version 1 then has each item's header followed by its compressed bytes. The table
 * version has one compressed item table followed by all the compressed blocks in entry order. Each
 * block is compressed separately with zlib.
 */
#include "startup/pakfile/PakWriter.h"

#include <zlib.h>

#include "platform/System.h"
#include "platform/Text.h"
#include "startup/pakfile/TPakFile.h"

namespace {

void putInt(std::vector<uint8_t>& out, int32_t v) {
  uint32_t u = uint32_t(v);
  // The least significant byte comes first, which is the order the reader's readInt reassembles.
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}

void putName(std::vector<uint8_t>& out, const std::string& name, size_t width) {
  std::string bytes = platform::utf8ToLatin1(name);
  // The length is checked after conversion to one byte per character, so an empty or too-long name
  // throws rather than being truncated.
  if (bytes.empty() || bytes.size() > width) {
    throw platform::RuntimeError("Pak item name does not fit: '" + name + "'");
  }
  out.insert(out.end(), bytes.begin(), bytes.end());
  // The field is padded with zeros, and the reader trims bytes up to 32 from both ends.
  out.insert(out.end(), width - bytes.size(), 0);
}

void putBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

int kindOf(const PakEntry& e) {
  // An explicit VarType wins; -1 falls back to the extension rule, so "a.PNG" gives 2.
  return e.VarType >= 0 ? e.VarType : PakVarTypeOfName(e.Name);
}

}  // namespace

std::vector<uint8_t> PakCompress(const std::vector<uint8_t>& data) {
  // compressBound sizes the buffer for the worst case. compress2 then writes the real size into
  // length, and the resize below keeps only that much.
  uLongf length = compressBound(uLong(data.size()));
  std::vector<uint8_t> out(length);
  if (compress2(out.data(), &length, data.data(), uLong(data.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw platform::RuntimeError("Pak compression failed");
  }
  out.resize(length);
  return out;
}

std::vector<uint8_t> PakWrite(const std::vector<PakEntry>& entries, int32_t version) {
  std::vector<uint8_t> out;
  putInt(out, PAK_MAGIC);
  putInt(out, version);
  putInt(out, int32_t(entries.size()));

  if (version == PAK_VERSION_1) {
    for (const auto& e : entries) {
      auto packed = PakCompress(e.Data);
      putName(out, e.Name, PAK_V1_NAME_SIZE);
      putInt(out, kindOf(e));
      // The fields are name, kind, packed size, then real size, which is the order the reader
      // reads them in.
      putInt(out, int32_t(packed.size()));
      putInt(out, int32_t(e.Data.size()));
      putBytes(out, packed);
    }
    return out;
  }
  if (version != PAK_VERSION_TABLE) {
    throw platform::RuntimeError("Unknown pak version " + std::to_string(version));
  }

  std::vector<std::vector<uint8_t>> blocks;
  for (const auto& e : entries) blocks.push_back(PakCompress(e.Data));
  std::vector<uint8_t> table;
  int64_t offset = 0;  // from the first item's data; the reader ignores it
  for (size_t i = 0; i < entries.size(); ++i) {
    putInt(table, int32_t(blocks[i].size()));
    putInt(table, int32_t(offset));
    putInt(table, int32_t(entries[i].Data.size()));
    putInt(table, kindOf(entries[i]));
    // The fields follow the reader's TTableItem order: Size, Offset, RealSize, VarType, Name.
    putName(table, entries[i].Name, TTableItem::NAME_SIZE);
    offset += int64_t(blocks[i].size());
  }
  auto packedTable = PakCompress(table);
  // The table's packed and unpacked sizes precede it, and the blocks follow directly in entry
  // order.
  putInt(out, int32_t(packedTable.size()));
  putInt(out, int32_t(table.size()));
  putBytes(out, packedTable);
  for (const auto& block : blocks) putBytes(out, block);
  return out;
}
