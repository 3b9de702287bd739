// data.pak: the archive items, in manifest order, as version 0x10001.
#include "Tool.h"
#include "startup/pakfile/PakWriter.h"
#include "startup/pakfile/TPakFile.h"

namespace datatool {

void makePak(Output& out) {
  std::vector<PakEntry> entries;
  for (auto& [name, bytes] : out.pakItems()) entries.push_back({name, bytes, -1});
  auto pak = PakWrite(entries, PAK_VERSION_TABLE);
  out.writeBytes("data/resources/data.pak", pak);
}

}  // namespace datatool
