// Our packer: builds a pak archive from named files. Version 0x10001 is what
// the game ships; version 1 exists for testing the reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PakEntry {
  std::string Name;           // stored as given (one byte per character)
  std::vector<uint8_t> Data;  // uncompressed
  int VarType = -1;           // -1: by the extension rule
};

// The whole archive file; the same entries always give the same bytes.
// Raises platform::RuntimeError for a name that does not fit the version's
// name field, and for an unknown version.
std::vector<uint8_t> PakWrite(const std::vector<PakEntry>& entries,
                              int32_t version = 0x10001);

// One block as the archive stores it (zlib, best compression).
std::vector<uint8_t> PakCompress(const std::vector<uint8_t>& data);
