// The settings ini (23 keys mapped to fields) and the two crash markers.
#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/TIniFile.h"
#include "util/ccErrors.h"
#include "util/ccIni.h"
#include "util/ccStrings.h"

namespace {

// The application's name: the program file without folder and extension.
std::string AppName() {
  std::string file = ccAppFileNonDebug();
  return platform::stripExt(platform::stripDir(file));
}

// Writes an empty marker file, then hands it to ccShareFileOSX; CheckGoodExit tests only whether
// the marker exists, never what it holds.
void MakeMarker(const std::string& path) {
  // An empty file; one that cannot be made is not reported.
  auto stream = platform::openFileStream(path, platform::OpenMode::Write);
  if (stream) stream->close();
  ccShareFileOSX(path);
}

}  // namespace

// When UseCorrectPath is 1, the ini lives under SubPath and is named after the application. Any
// other value keeps it beside the program file with its extension dropped. IniPath only adds
// ".ini" to this base.
std::string TGame::IniBaseName() {
  if (UseCorrectPath == 1) return SubPath + AppName();
  return platform::stripExt(ccAppFileNonDebug());
}

std::string TGame::IniPath() { return IniBaseName() + ".ini"; }

// Both markers follow the same switch as the ini: they go under SubPath when UseCorrectPath is 1,
// and otherwise into a fixed data folder relative to the working directory.
std::string TGame::GoodExitPath() {
  return UseCorrectPath == 1 ? SubPath + "goodexit.dat" : std::string("data/goodexit.dat");
}

std::string TGame::IniChangedPath() {
  return UseCorrectPath == 1 ? SubPath + "inichanged.dat" : std::string("data/inichanged.dat");
}

// Clears the in-memory ini first so no stale line survives. Integers are written as decimal text,
// and the version is the constant VERSION_NO, not the VersionNumber that IniExtract reads back.
int TGame::IniFill() {
  auto n = [](int v) { return std::to_string(v); };
  Ini->Clear();
  Ini->Add("Version No", VERSION_NO);
  Ini->Add("Full Screen", n(FullScreen));
  Ini->Add("Sound", n(Sound));
  Ini->Add("Music", n(Music));
  Ini->Add("Speech", n(Speech));
  Ini->Add("Sound Volume", n(SoundVolume));
  Ini->Add("Music Volume", n(MusicVolume));
  Ini->Add("Speech Volume", n(SpeechVolume));
  Ini->Add("Fade", n(Fade));
  Ini->Add("Particles", n(Particles));
  Ini->Add("Portal Splash", n(PortalSplash));
  Ini->Add("Portal Splash2", n(PortalSplash2));
  Ini->Add("Intro", n(IntroShow));
  Ini->Add("VSync", n(VSync));
  Ini->Add("Driver", n(Driver));
  Ini->Add("Sound Driver", SoundDriver);
  Ini->Add("Full Screen Process Priority", n(FullScreenProcess));
  Ini->Add("Full Screen Thread Priority", n(FullScreenThread));
  Ini->Add("Windowed Process Priority", n(WindowedProcess));
  Ini->Add("Windowed Thread Priority", n(WindowedThread));
  Ini->Add("Profile Name", ProfileName);
  Ini->Add("Region", n(Region));
  Ini->Add("Sub-Region", n(SubRegion));
  return 0;
}

// Matches each line's name exactly against the upper-case keys. Three keys keep their text, the
// twenty in the table go through ccStrToInt, and a line that names none of them is ignored. A key
// that appears twice ends with its later value.
int TGame::IniExtract() {
  struct IntKey {
    const char* key;
    // A member pointer, so one loop can store into any of the int settings.
    int TGame::*field;
  };
  static const IntKey ints[] = {
      {"FULL SCREEN", &TGame::FullScreen},
      {"SOUND", &TGame::Sound},
      {"MUSIC", &TGame::Music},
      {"SPEECH", &TGame::Speech},
      {"SOUND VOLUME", &TGame::SoundVolume},
      {"MUSIC VOLUME", &TGame::MusicVolume},
      {"SPEECH VOLUME", &TGame::SpeechVolume},
      {"FADE", &TGame::Fade},
      {"PARTICLES", &TGame::Particles},
      {"PORTAL SPLASH", &TGame::PortalSplash},
      {"PORTAL SPLASH2", &TGame::PortalSplash2},
      {"INTRO", &TGame::IntroShow},
      {"VSYNC", &TGame::VSync},
      {"DRIVER", &TGame::Driver},
      {"FULL SCREEN PROCESS PRIORITY", &TGame::FullScreenProcess},
      {"FULL SCREEN THREAD PRIORITY", &TGame::FullScreenThread},
      {"WINDOWED PROCESS PRIORITY", &TGame::WindowedProcess},
      {"WINDOWED THREAD PRIORITY", &TGame::WindowedThread},
      {"REGION", &TGame::Region},
      {"SUB-REGION", &TGame::SubRegion},
  };
  for (const TIniLine& line : *Ini) {
    if (line.Name == "VERSION NO") {
      VersionNumber = line.Value;
    } else if (line.Name == "SOUND DRIVER") {
      SoundDriver = line.Value;
    } else if (line.Name == "PROFILE NAME") {
      ProfileName = line.Value;
    } else {
      for (const IntKey& key : ints) {
        if (line.Name == key.key) {
          this->*(key.field) = ccStrToInt(line.Value);
          break;
        }
      }
    }
  }
  return 0;
}

// Fills and saves the ini every time. A nonzero flag also leaves the inichanged marker, so if the
// run then fails to end cleanly, CheckGoodExit resets the settings.
int TGame::IniUpdate(int flag) {
  IniFill();
  Ini->Save();
  if (flag != 0) MakeMarker(IniChangedPath());
  return 0;
}

int TGame::MakeGoodExit() {
  // Goes through the global Game rather than this object; with no Game, no marker is made.
  if (Game) MakeMarker(Game->GoodExitPath());
  return 0;
}

// A good-exit marker is consumed and nothing else happens. Otherwise a changed-settings marker
// triggers the restore below.
int TGame::CheckGoodExit() {
  const std::string goodExit = GoodExitPath();
  const std::string changed = IniChangedPath();
  if (platform::fileType(goodExit) == platform::FileType::File) {
    platform::deleteFile(goodExit);
  } else if (platform::fileType(changed) == platform::FileType::File) {
    // A run changed a setting and did not end cleanly: rebuild the settings
    // from the default ini, keeping only the player's name. The rebuilt file
    // replaces the old one only once it is written whole; without a default
    // ini, or on a full disk, the old settings (and the name) stay.
    const std::string ini = IniPath();
    // The name is read before the rebuild overwrites the ini, then written back under PROFILE
    // NAME.
    std::string name = ccReadIniLine(ini, "profile name");
    if (ccWriteIniLine(DataPrefix + "data/default.ini", ini, "PROFILE NAME", name) != 0)
      platform::alert("Default ini file restored!");
  }
  // Also removed when the good-exit marker was found, because that run ended cleanly and its
  // settings stand.
  platform::deleteFile(changed);
  return 0;
}
