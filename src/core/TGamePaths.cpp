// The writable folder and the data paths.
#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccSystem.h"

// Resets the defaults first, so SubPath is prefixed to the plain profile path and not one prefixed
// by an earlier call.
int TGame::SetSubPathWrapper(const std::string& path, int perUser) {
  SetDefaultPaths();
  return SetSubPath(path, perUser);
}

int TGame::SetDefaultPaths() {
  // The read-only data lie in the install tree's share folder.
  if (DataInAppBundle == 1) DataPrefix = platform::executableDir() + "../share/quillmark/";
  SetImagePath(DataPrefix + "data/graphics");
  SetSoundPath(DataPrefix + "data/sound");
  SetMusicPath(DataPrefix + "data/music");
  SetSpeechPath(DataPrefix + "data/speech");
  SetMenuPath(DataPrefix + "data/menus");
  // With UseCorrectPath the profile path is the relative "profiles", which ApplySubPath later
  // prefixes with SubPath.
  SetProfilePath(UseCorrectPath == 1 ? std::string("profiles") : DataPrefix + "data/profiles");
  SetTextPath(DataPrefix + "data/text");
  SetLevelsPath(DataPrefix + "data/levels");
  return 0;
}

int TGame::SetSubPath(const std::string& path, int perUser) {
  // An empty path stays empty; any other gains a trailing slash via ccAddSlash.
  SubPath = path.empty() ? std::string() : ccAddSlash(path);
  if (UseCorrectPath == 1) {
    if (perUser != 0) {
      SubPath = ccAddSlash(ccGetMacProfileUserDataFolder()) + SubPath;
    } else {
      // The shared folder only when the product's own folder is already there.
      std::string shared = ccAddSlash(ccGetSharedUserDataFolder()) + SubPath;
      if (platform::fileType(shared) == platform::FileType::Dir) {
        SubPath = shared;
      } else {
        SubPath = ccAddSlash(ccGetMacProfileUserDataFolder()) + ccAddSlash(path);
      }
    }
    ApplySubPath();
  }
  // Set even when UseCorrectPath is 0, in which case it is the bare relative sub path.
  ccErrorPath = SubPath;
  return 0;
}

// Prefixes whatever ProfilePath holds now, so calling it twice prefixes twice.
int TGame::ApplySubPath() { return SetProfilePath(SubPath + ProfilePath); }

// Each path is stored through ccAddSlash, so file names are appended directly, as MusicLoad does
// with MusicPath.
int TGame::SetImagePath(const std::string& path) {
  ImagePath = ccAddSlash(path);
  return 0;
}
int TGame::SetSoundPath(const std::string& path) {
  SoundPath = ccAddSlash(path);
  return 0;
}
int TGame::SetMusicPath(const std::string& path) {
  MusicPath = ccAddSlash(path);
  return 0;
}
int TGame::SetSpeechPath(const std::string& path) {
  SpeechPath = ccAddSlash(path);
  return 0;
}
int TGame::SetMenuPath(const std::string& path) {
  MenuPath = ccAddSlash(path);
  return 0;
}
int TGame::SetProfilePath(const std::string& path) {
  ProfilePath = ccAddSlash(path);
  return 0;
}
int TGame::SetTextPath(const std::string& path) {
  TextPath = ccAddSlash(path);
  return 0;
}
int TGame::SetLevelsPath(const std::string& path) {
  LevelsPath = ccAddSlash(path);
  return 0;
}

int TGame::DeleteAllProfiles() {
  // A missing folder deletes nothing; otherwise every entry with the "dat" extension is deleted.
  if (platform::fileType(ProfilePath) != platform::FileType::Dir) return 0;
  for (const std::string& entry : platform::listDir(ProfilePath))
    if (platform::extractExt(entry) == "dat") platform::deleteFile(ProfilePath + entry);
  return 0;
}

int TGame::ProfileFolderInUse() {
  // A missing folder raises a run-time error and reports 0; otherwise 1 when any entry with the
  // "dat" extension other than one named just ".dat" exists.
  if (platform::fileType(ProfilePath) != platform::FileType::Dir) {
    ccRunTimeError("Failed to read directory '" + ProfilePath + "'", 1);
    return 0;
  }
  for (const std::string& entry : platform::listDir(ProfilePath))
    if (entry != ".dat" && platform::extractExt(entry) == "dat") return 1;
  return 0;
}
