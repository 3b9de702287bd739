// Mirrors of operating-system records of another platform. Nothing fills
// them here: they come back with their creation defaults.
#pragma once

#include <cstdint>

// Every field has an in-class default, so a fresh record already holds the values that callers
// read.
class TMemoryStatus {
 public:
  // The only field in these records that starts non-zero.
  int dwLength = 32;
  int dwMemoryLoad = 0;
  int dwTotalPhys = 0, dwAvailPhys = 0;
  int dwTotalPageFile = 0, dwAvailPageFile = 0;
  int dwTotalVirtual = 0, dwAvailVirtual = 0;
};

class TWindowInfo {
 public:
  int cbSize = 0;
  int wl = 0, wt = 0, wr = 0, wb = 0;
  int cl = 0, ct = 0, cr = 0, cb = 0;
  int dwStyle = 0, dwExStyle = 0, dwWindowStatus = 0;
  int cxWindowBorders = 0, cyWindowBorders = 0;
  uint16_t atomWindowType = 0, wCreatorVersion = 0;
};

class TOSVersionInfoEx {
 public:
  int dwOSVersionInfoSize = 0, dwVerMajor = 0, dwVerMinor = 0, dwBuildNumber = 0,
      dwPlatformId = 0;
  int szCSDVersion = 0;
  // Zero-filled padding.
  int64_t pad[15] = {};
  int pad15 = 0;
  uint16_t wServicePackMajor = 0, wServicePackMinor = 0, wSuiteMask = 0;
  uint8_t wProductType = 0, wReserved = 0;
};

class TPasswdEntry {
 public:
  // Borrowed text pointers, null by default; the record owns no string, so whoever sets them must
  // keep the text alive.
  const char* pw_name = nullptr;
  const char* pw_passwd = nullptr;
  int pw_uid = 0, pw_gid = 0;
  const char* pw_gecos = nullptr;
  const char* pw_dir = nullptr;
  const char* pw_shell = nullptr;
};
