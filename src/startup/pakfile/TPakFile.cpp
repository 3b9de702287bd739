#include "startup/pakfile/TPakFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace {

[[noreturn]] void pakError(const std::string& text) {
  throw platform::RuntimeError("TPakFile::" + text);
}

// A read that cannot be completed in full is an error: the archive is cut.
void readExactly(platform::Stream& stream, void* buffer, size_t count) {
  if (count > 0 && stream.read(buffer, count) != count) {
    pakError("Unexpected end of pak file");
  }
}

int32_t readInt(platform::Stream& stream) {
  uint8_t b[4];
  readExactly(stream, b, 4);
  return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) |
                 (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
}

int64_t bytesLeft(platform::Stream& stream) {
  int64_t left = stream.size() - stream.pos();
  return left < 0 ? 0 : left;
}

// Size and RealSize of one compressed block, checked before anything is
// allocated for it: no negative sizes, no data beyond the end of the file,
// no length that the data could never inflate to.
void checkSizes(int64_t size, int64_t realSize, int64_t left,
                const std::string& what) {
  if (size < 0 || realSize < 0) pakError("Negative size in " + what);
  if (size > left) pakError("Unexpected end of pak file in " + what);
  if (realSize > PakMaxInflatedSize(size) || realSize > PakMaxItemSize) {
    pakError("Impossible length of " + what);
  }
}

// The running total of an archive's stated item lengths, checked before
// each item is inflated.
void addToTotal(int64_t& total, int64_t realSize) {
  total += realSize;
  if (total > PakMaxArchiveSize) pakError("Items longer than the archive's limit in all");
}

enum class Inflated { Whole, Longer, Damaged };

// Inflates a chunk at a time, so that memory follows what the stream really
// yields; keeps the first `keep` bytes and stops once more than `room` came.
Inflated inflateChunks(const std::vector<uint8_t>& packed, int64_t room, int64_t keep,
                       std::vector<uint8_t>& out) {
  std::vector<uint8_t> chunk(size_t(std::min<int64_t>(int64_t(PakInflateChunk), room + 1)));
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return Inflated::Damaged;
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = uInt(packed.size());
  int64_t produced = 0;
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = chunk.data();
    z.avail_out = uInt(chunk.size());
    status = inflate(&z, Z_NO_FLUSH);
    const int64_t got = int64_t(chunk.size() - z.avail_out);
    const int64_t kept = std::clamp<int64_t>(keep - produced, 0, got);
    out.insert(out.end(), chunk.begin(), chunk.begin() + long(kept));
    produced += got;
    if (produced > room) {
      inflateEnd(&z);
      return Inflated::Longer;
    }
  }
  inflateEnd(&z);
  return status == Z_STREAM_END ? Inflated::Whole : Inflated::Damaged;
}

// Inflates into RealSize bytes; a stream that inflates short is padded with
// zeros, one that outgrows the room the format allows (RealSize + RealSize
// / 2 + 12) or is damaged is an error.
std::vector<uint8_t> inflateBlock(const std::vector<uint8_t>& packed,
                                  int32_t realSize, const std::string& what) {
  std::vector<uint8_t> out;
  switch (inflateChunks(packed, int64_t(realSize) + realSize / 2 + 12, realSize, out)) {
    case Inflated::Longer: pakError("Data of " + what + " longer than stated");
    case Inflated::Damaged: pakError("Damaged data in " + what);
    case Inflated::Whole: break;
  }
  out.resize(static_cast<size_t>(realSize), 0);
  return out;
}

// The item table, as long as zlib makes it, within its room.
std::vector<uint8_t> inflateTable(const std::vector<uint8_t>& packed, int64_t room) {
  std::vector<uint8_t> out;
  if (inflateChunks(packed, room, room, out) != Inflated::Whole) pakError("Damaged item table");
  return out;
}

std::string itemText(const std::string& name) { return "item '" + name + "'"; }

}  // namespace

int64_t PakMaxInflatedSize(int64_t size) {
  // Deflate's densest code turns 258 bytes into a little over 2 bits; with
  // the zlib header and blocks' overhead, 1032:1 plus a margin.
  return size * 1032 + 64;
}

std::string PakTrimName(const uint8_t* bytes, size_t count) {
  size_t begin = 0;
  size_t end = count;
  while (begin < end && bytes[begin] <= 32) ++begin;
  while (end > begin && bytes[end - 1] <= 32) --end;
  return platform::latin1ToUtf8(std::span<const uint8_t>(bytes + begin, end - begin));
}

int PakVarTypeOfName(const std::string& name) {
  static const std::array<std::vector<std::string>, 5> table = {{
      {"dat", "bin"},
      {"txt"},
      {"png", "jpg", "tga", "bmp"},
      {"ttf"},
      {"wav", "ogg"},
  }};
  std::string ext;
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) ext = platform::toLower(name.substr(dot + 1));
  for (size_t kind = 0; kind < table.size(); ++kind) {
    for (const auto& e : table[kind]) {
      if (e == ext) return int(kind);
    }
  }
  return pakBinary;
}

int TTableItem::ReadFromStream(platform::Stream& stream) {
  Size = readInt(stream);
  Offset = readInt(stream);
  RealSize = readInt(stream);
  VarType = readInt(stream);
  uint8_t name[NAME_SIZE];
  readExactly(stream, name, NAME_SIZE);
  Name = PakTrimName(name, NAME_SIZE);
  return 0;
}

std::unique_ptr<TPakFile> TPakFile::Create(const std::string& path) {
  if (platform::fileType(path) != platform::FileType::File) return nullptr;
  auto stream = platform::openFileStream(path, platform::OpenMode::Read);
  if (!stream) return nullptr;
  auto pak = std::make_unique<TPakFile>();
  pak->ReadFromStream(*stream);
  stream->close();
  return pak;
}

int TPakFile::ReadFromStream(platform::Stream& stream) {
  Items.clear();
  if (readInt(stream) != PAK_MAGIC) pakError("Invalid pak file");
  int32_t version = readInt(stream);

  if (version == PAK_VERSION_1) {
    int32_t count = readInt(stream);
    // Every record takes at least its 64 header bytes.
    if (count < 0) pakError("Negative item count");
    if (int64_t(count) * 64 > bytesLeft(stream)) {
      pakError("Unexpected end of pak file: " + std::to_string(count) + " items claimed");
    }
    std::vector<TPakItemPtr> items(static_cast<size_t>(count));
    int64_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
      uint8_t nameBytes[PAK_V1_NAME_SIZE];
      readExactly(stream, nameBytes, PAK_V1_NAME_SIZE);
      std::string name = PakTrimName(nameBytes, PAK_V1_NAME_SIZE);
      int32_t varType = readInt(stream);
      int32_t size = readInt(stream);
      int32_t realSize = readInt(stream);
      checkSizes(size, realSize, bytesLeft(stream), itemText(name));
      addToTotal(total, realSize);
      std::vector<uint8_t> packed(static_cast<size_t>(size));
      readExactly(stream, packed.data(), packed.size());
      items[size_t(i)] = std::make_shared<TPakItem>(
          name, varType, inflateBlock(packed, realSize, itemText(name)));
    }
    Items = std::move(items);
    return 0;
  }

  if (version != PAK_VERSION_TABLE) {
    uint32_t v = uint32_t(version);
    pakError("Unsupported pakfile version " + std::to_string(v & 0xFFFF) + "." +
             std::to_string(v >> 16));
  }

  int32_t count = readInt(stream);
  int32_t tableSize = readInt(stream);
  int32_t tableRealSize = readInt(stream);
  checkSizes(tableSize, tableRealSize, bytesLeft(stream), "the item table");
  int64_t tableRoom = int64_t(tableRealSize) + tableRealSize / 2 + 12;
  if (count < 0) pakError("Negative item count");
  if (int64_t(count) * TTableItem::ITEM_SIZE > tableRoom) {
    pakError("Item table too short for " + std::to_string(count) + " items");
  }
  std::vector<uint8_t> packedTable(static_cast<size_t>(tableSize));
  readExactly(stream, packedTable.data(), packedTable.size());
  // The table is kept as long as zlib made it, up to its room.
  std::vector<uint8_t> tableBytes = inflateTable(packedTable, tableRoom);

  auto table = platform::openMemoryStream(std::move(tableBytes));
  std::vector<TTableItem> entries(static_cast<size_t>(count));
  for (auto& entry : entries) entry.ReadFromStream(*table);

  // Every stated length is known before the first item is inflated.
  int64_t total = 0;
  for (const TTableItem& entry : entries) {
    if (entry.RealSize > PakMaxItemSize) pakError("Impossible length of " + itemText(entry.Name));
    if (entry.RealSize > 0) addToTotal(total, entry.RealSize);
  }
  std::vector<TPakItemPtr> items(static_cast<size_t>(count));
  for (size_t i = 0; i < entries.size(); ++i) {
    const TTableItem& entry = entries[i];
    checkSizes(entry.Size, entry.RealSize, bytesLeft(stream), itemText(entry.Name));
    std::vector<uint8_t> packed(static_cast<size_t>(entry.Size));
    readExactly(stream, packed.data(), packed.size());
    items[i] = std::make_shared<TPakItem>(
        entry.Name, entry.VarType,
        inflateBlock(packed, entry.RealSize, itemText(entry.Name)));
  }
  Items = std::move(items);
  return 0;
}
