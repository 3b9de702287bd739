// A fixture for start-up: the game fixture's install tree filled with the
// generated data set (each file a link to the one the build made), with
// files left out or replaced as a test asks, and fades switched off in the
// settings so that no splash holds the test up.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "core/GameFixture.h"
#include "platform/Files.h"
#include "util/ccErrors.h"
#include "util/ccIni.h"

namespace startuptest {

class StartupFixture : public testsupport::GameFixture {
 protected:
  // Links every generated data file into the install tree except those in
  // `leaveOut` (paths below "data/", such as "resources/data.pak").
  void MakeInstall(const std::set<std::string>& leaveOut = {}) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(QUILL_SHARE_DIR) / "data";
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
      if (!entry.is_regular_file()) continue;
      const std::string rel = fs::relative(entry.path(), from).string();
      if (leaveOut.count(rel) != 0) continue;
      const fs::path to = fs::path(DataDir()) / rel;
      fs::create_directories(to.parent_path());
      fs::create_symlink(entry.path(), to);
    }
    // The settings a first start would copy, with fades (and the splash) off.
    std::string settings = testsupport::ReadText(DataDir() + "default.ini");
    const size_t fade = settings.find("FADE=1");
    if (fade != std::string::npos) settings.replace(fade, 6, "FADE=0");
    testsupport::WriteText(WritableDir() + SettingsName(), settings);
  }
  // Puts a file of its own in place of a generated one.
  void Replace(const std::string& rel, const std::string& bytes) {
    platform::deleteFile(DataDir() + rel);
    testsupport::WriteText(DataDir() + rel, bytes);
  }
  static std::string SettingsName() {
    return platform::stripExt(platform::stripDir(ccAppFileNonDebug())) + ".ini";
  }
  // The message start-up failed with, or "" when it reached its end.
  static std::string StartUpError();
};

}  // namespace startuptest
