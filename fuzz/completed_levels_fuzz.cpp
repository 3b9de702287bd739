// The completed-levels file: read whole and written back, then one level
// recorded in it.
#include "FuzzSupport.h"
#include "publisher/qcLevels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::WriteFile("levels.ini", data, size);
  fuzz::Refusing([&] {
    qcCreateCompletedIniFileObject(fuzz::Folder() + "levels");
    qcAddLevelAsCompleted(fuzz::Folder() + "levels", fuzz::Folder() + "007.lvl", "1");
  });
  return 0;
}
