// The pak archive: many resource files in one, each compressed on its own
// with zlib. Versions 1 (records with their data) and 0x10001 (a compressed
// table, then the data) are read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Stream.h"
#include "startup/pakfile/TPakItem.h"

inline constexpr int32_t PAK_MAGIC = 0x4B415021;  // "!PAK"
inline constexpr int32_t PAK_VERSION_1 = 1;
inline constexpr int32_t PAK_VERSION_TABLE = 0x10001;
inline constexpr int PAK_V1_NAME_SIZE = 52;

// One entry of the compressed table of a version-0x10001 archive.
class TTableItem {
 public:
  static constexpr int NAME_SIZE = 256;
  static constexpr int ITEM_SIZE = 272;

  int32_t Size = 0;
  int32_t Offset = 0;  // kept, never used: the data follows the table in order
  int32_t RealSize = 0;
  int32_t VarType = 0;
  std::string Name;

  // Reads one 272-byte entry; the name is trimmed.
  int ReadFromStream(platform::Stream& stream);
};

class TPakFile {
 public:
  std::vector<TPakItemPtr> Items;

  // Null when the path is no file that can be opened; a damaged archive
  // raises platform::RuntimeError with a "TPakFile::" message.
  static std::unique_ptr<TPakFile> Create(const std::string& path);
  // Reads one whole archive from the stream's position, replacing Items.
  int ReadFromStream(platform::Stream& stream);
};

// The item kind of a file name, from its extension (0 when not listed).
int PakVarTypeOfName(const std::string& name);

// A fixed-width name field: every leading and trailing character with a
// code of 0 to 32 removed; one byte per character.
std::string PakTrimName(const uint8_t* bytes, size_t count);

// The largest length zlib can inflate from `size` compressed bytes.
int64_t PakMaxInflatedSize(int64_t size);

// The reader's bounds. Memory: one item is at most PakMaxItemSize bytes and
// the items of one archive PakMaxArchiveSize bytes together; a stated size
// beyond either (or beyond what its compressed bytes could inflate to) is an
// archive error before anything is allocated for it, and a stream is
// inflated in chunks of PakInflateChunk bytes, so a damaged one costs only
// what it really yields. Time: linear in the archive's bytes.
inline constexpr int64_t PakMaxItemSize = int64_t(64) << 20;
inline constexpr int64_t PakMaxArchiveSize = int64_t(512) << 20;
inline constexpr size_t PakInflateChunk = size_t(256) << 10;
