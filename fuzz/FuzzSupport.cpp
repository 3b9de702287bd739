/*
 * Sets up a headless game once per process for the fuzz targets, with one scratch folder that
 * every game path and the error path point at. The folder is made on first use and removed when
 * the process ends normally after Init. WriteFile puts input bytes there under a name and returns
 * the full path, and ForgetDraws drops the headless renderer's recorded calls.
 */
#include "FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "util/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/HeadlessRenderer.h"
#include "platform/Platform.h"
#include "util/ccErrors.h"

namespace fuzz {

namespace {

std::string MakeFolder() {
  // Below QUILL_FUZZ_TMP when scripts/fuzz gives one (it removes what a
  // crashed target leaves); else memory-backed where there is such a folder:
  // the readers write their files often.
  const char* given = std::getenv("QUILL_FUZZ_TMP");
  const char* base = given != nullptr && *given != '\0' ? given
                     : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                 : "/tmp";
  std::string pattern = std::string(base) + "/quillfuzz-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, hence the mutable buffer; without a folder nothing can
  // run, so the process aborts.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  // The trailing slash lets Folder() + name form a path directly.
  return pattern + "/";
}

}  // namespace

const std::string& Folder() {
  static const std::string folder = MakeFolder();
  return folder;
}

void Init() {
  // Calls after the first do nothing.
  static bool done = false;
  if (done) return;
  done = true;
  setenv("QUILLMARK_HEADLESS", "1", 1);  // alerts go to standard error
  platform::init(platform::Backend::Headless);
  ScreenWidth = 800;
  ScreenHeight = 600;
  ccGraphicalErrors = 0;
  Game = std::make_shared<TGame>();
  Game->FixedRateLogic->CalcMS();
  Game->ImagePath = Folder();
  Game->MenuPath = Folder();
  Game->TextPath = Folder();
  Game->SubPath = Folder();
  ccErrorPath = Folder();
  Delta = 1.0f;
  // The folder goes with the process.
  static const struct Cleanup {
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(Folder(), ec);
    }
  } cleanup;
}

void ForgetDraws() {
  if (platform::HeadlessRenderer* renderer = platform::headlessRenderer()) renderer->clearCalls();
}

std::string WriteFile(const std::string& name, const uint8_t* data, size_t size) {
  return WriteFile(name, std::string(reinterpret_cast<const char*>(data), size));
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = Folder() + name;
  // Makes any subfolders the name contains before writing.
  platform::createDir(platform::extractDir(path), true);
  if (!platform::writeFileAtomic(path, bytes)) std::abort();
  return path;
}

}  // namespace fuzz
