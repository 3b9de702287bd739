// The settings ini across starts, and the crash markers.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "support/Bounded.h"
#include "util/TIniFile.h"
#include "util/ccIni.h"

namespace {

using testsupport::ReadText;
using testsupport::WriteText;

// The 23 keys in the order a rebuilt ini must have; FirstStartCopiesTheDefaultAndRewritesIt
// compares entry by entry, and DefaultIni pairs each with its value by index.
const char* const kKeys[23] = {
    "VERSION NO", "FULL SCREEN", "SOUND", "MUSIC", "SPEECH", "SOUND VOLUME", "MUSIC VOLUME",
    "SPEECH VOLUME", "FADE", "PARTICLES", "PORTAL SPLASH", "PORTAL SPLASH2", "INTRO", "VSYNC",
    "DRIVER", "SOUND DRIVER", "FULL SCREEN PROCESS PRIORITY", "FULL SCREEN THREAD PRIORITY",
    "WINDOWED PROCESS PRIORITY", "WINDOWED THREAD PRIORITY", "PROFILE NAME", "REGION",
    "SUB-REGION"};

// The shipped default: every key, the values a new file gets, no player.
std::string DefaultIni(bool withProfileName = true) {
  std::string text;
  // Each value sits at the index of its key in kKeys; index 20 is PROFILE NAME, whose value is
  // empty.
  const char* values[23] = {"0.1", "1", "1", "1", "1", "50", "50", "100", "1", "80", "0", "0",
                            "0",   "1", "0", "FreeAudio", "0", "0", "0", "0", "", "0", "0"};
  for (int i = 0; i < 23; ++i) {
    // Skipping index 20 leaves out the PROFILE NAME line, for the case of a default without a name
    // line.
    if (!withProfileName && i == 20) continue;
    // Lines end in CRLF, matching the "\r\n" the first-start test expects in the file the game
    // writes.
    text += std::string(kKeys[i]) + "=" + values[i] + "\r\n";
  }
  return text;
}

class SettingsTest : public testsupport::GameFixture {
 protected:
  // The ini is named after the app file without its directory, inside the writable dir; every
  // value read goes through this path.
  std::string IniNamed() { return WritableDir() + platform::stripDir(ccAppFileNonDebug()) + ".ini"; }
  std::string Value(const std::string& key) { return ccReadIniLine(IniNamed(), key); }
  bool Exists(const std::string& name) {
    return platform::fileType(WritableDir() + name) == platform::FileType::File;
  }
  // What a run left behind: its settings and markers.
  void PreviousRun(const std::string& ini, bool changed, bool goodExit) {
    WriteText(IniNamed(), ini);
    // Markers are empty files: only whether they exist matters.
    if (changed) WriteText(WritableDir() + "inichanged.dat", "");
    if (goodExit) WriteText(WritableDir() + "goodexit.dat", "");
  }
  // Stderr is captured across the start because the "Default ini file restored!" alert is looked
  // for in that output.
  std::string StartCapturingAlerts() {
    ::testing::internal::CaptureStderr();
    StartFramework();
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(SettingsTest, FirstStartCopiesTheDefaultAndRewritesIt) {
  // The lower-case "sound volume" must still set SOUND VOLUME, so names match regardless of case,
  // while the unknown Extra key is dropped from the rewrite.
  WriteText(DataDir() + "default.ini", "sound volume=20\r\nVERSION NO=0.1\r\nExtra=1\r\n");
  StartFramework();
  std::vector<std::string> lines;
  for (const TIniLine& line : *Game->Ini) lines.push_back(line.Name);
  ASSERT_EQ(lines.size(), 23u);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(lines[size_t(i)], kKeys[i]);
  std::string text = ReadText(IniNamed());
  // 31 characters are exactly the first two lines: "VERSION NO=0.1\r\n" is 16 and "FULL
  // SCREEN=1\r\n" is 15.
  EXPECT_EQ(text.substr(0, 31), "VERSION NO=0.1\r\nFULL SCREEN=1\r\n");
  EXPECT_EQ(text.find("EXTRA"), std::string::npos);
  EXPECT_EQ(Value("SOUND VOLUME"), "20");
  EXPECT_EQ(Game->SoundVolume, 20);
  EXPECT_EQ(DebugInt, 9);
  // Files keep the user's default permissions.
  struct stat info {};
  ASSERT_EQ(stat(IniNamed().c_str(), &info), 0);
  // 0111 masks the execute bits of user, group and others; none may be set on the ini.
  EXPECT_EQ(info.st_mode & 0111, 0u);
  ASSERT_EQ(stat(WritableDir().c_str(), &info), 0);
  // The writable directory must not be open to everyone, so not all nine permission bits may be
  // on.
  EXPECT_NE(info.st_mode & 0777, 0777u);
}

TEST_F(SettingsTest, FirstStartWithoutADefaultTakesTheStartUpValues) {
  // Without default.ini, the file gets the game's start-up values: both volumes 50, an empty
  // profile name and the driver in force.
  StartFramework();
  EXPECT_EQ(Value("SOUND VOLUME"), "50");
  EXPECT_EQ(Value("MUSIC VOLUME"), "50");
  EXPECT_EQ(Value("PROFILE NAME"), "");
  EXPECT_EQ(Value("SOUND DRIVER"), Game->SoundDriver);
}

// A restore happens only when a change was marked, the exit was not clean and default.ini exists;
// then SOUND VOLUME goes back to 50 and the alert appears, and every case ends with both markers
// gone.
TEST_F(SettingsTest, CrashMarkerCases) {
  struct Case {
    const char* what;
    bool changed, goodExit, defaultThere, defaultHasName;
    const char* soundVolume;  // after the start
    const char* profile;
    bool alert;
  } cases[] = {
      {"crash after a marked change", true, false, true, true, "50", "J\xC3\xB6rg", true},
      {"default without a name line", true, false, true, false, "50", "", true},
      {"default missing: the old settings stay", true, false, false, false, "10",
       "J\xC3\xB6rg", false},
      {"crash without a marked change", false, false, true, true, "10", "J\xC3\xB6rg", false},
      {"clean exit", true, true, true, true, "10", "J\xC3\xB6rg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Wiping both home folders makes each case start with no files left by the one before.
    platform::deleteDir(home.path() + "user", true);
    platform::deleteDir(home.path() + "share", true);
    if (c.defaultThere) WriteText(DataDir() + "default.ini", DefaultIni(c.defaultHasName));
    PreviousRun("SOUND VOLUME=10\r\nPROFILE NAME=J\xC3\xB6rg\r\n", c.changed, c.goodExit);
    // A fresh game object per case keeps no settings read in an earlier case.
    Game = std::make_shared<TQuorvaneGame>();
    std::string alerts = StartCapturingAlerts();
    EXPECT_EQ(alerts.find("Default ini file restored!") != std::string::npos, c.alert);
    EXPECT_EQ(Value("SOUND VOLUME"), c.soundVolume);
    EXPECT_EQ(Value("PROFILE NAME"), c.profile);
    EXPECT_EQ(Game->ProfileName, c.profile);
    EXPECT_FALSE(Exists("inichanged.dat"));
    EXPECT_FALSE(Exists("goodexit.dat"));
  }
}

// A rebuild that cannot be written (the disk is full) keeps the old
// settings whole, says nothing is restored and leaves no temporary file.
TEST_F(SettingsTest, ARebuildThatCannotBeWrittenKeepsTheOldSettings) {
  WriteText(DataDir() + "default.ini", DefaultIni());
  const std::string old = "SOUND VOLUME=10\r\nPROFILE NAME=J\xC3\xB6rg\r\n";
  PreviousRun(old, true, false);
  Game = std::make_shared<TQuorvaneGame>();
  // The paths are set by hand because CheckGoodExit is run on its own, without StartFramework.
  Game->DataInAppBundle = 1;
  Game->SetSubPathWrapper("Quorvane Games/" + GAMENAME, 0);
  auto run = testsupport::RunBounded([&] {
    // No file may grow past a few bytes: every write of the rebuild fails.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{16, 16};
    setrlimit(RLIMIT_FSIZE, &tiny);
    ::testing::internal::CaptureStderr();
    Game->CheckGoodExit();
    return ::testing::internal::GetCapturedStderr();
  });
  // finished must be true: the check has to return rather than hang or die when its writes fail.
  ASSERT_TRUE(run.finished) << run.text;
  EXPECT_EQ(run.text.find("Default ini file restored!"), std::string::npos) << run.text;
  EXPECT_EQ(ReadText(IniNamed()), old);
  EXPECT_FALSE(Exists("inichanged.dat"));
  // The directory may hold only the ini itself: the change marker is gone and no temporary file
  // remains.
  EXPECT_EQ(platform::listDir(WritableDir()), std::vector<std::string>{platform::stripDir(IniNamed())});
}

TEST_F(SettingsTest, MarkedChangesAndTheCleanExit) {
  StartFramework();
  // IniUpdate(0) saves without marking a change, so no inichanged.dat appears.
  Game->IniUpdate(0);
  EXPECT_FALSE(Exists("inichanged.dat"));
  // SoundSetVolume with 1 both saves the value and marks a change.
  Game->SoundSetVolume(30, 1);
  EXPECT_TRUE(Exists("inichanged.dat"));
  EXPECT_EQ(Value("SOUND VOLUME"), "30");
  TGame::MakeGoodExit();
  EXPECT_TRUE(Exists("goodexit.dat"));
  // The next start deletes both and restores nothing.
  Game = std::make_shared<TQuorvaneGame>();
  // The clean-exit marker means the marked change is kept, so the volume stays 30.
  StartFramework();
  EXPECT_FALSE(Exists("inichanged.dat"));
  EXPECT_FALSE(Exists("goodexit.dat"));
  EXPECT_EQ(Game->SoundVolume, 30);
}

TEST_F(SettingsTest, ValuesReadAtStart) {
  PreviousRun("VERSION NO=0.05\r\nFULL SCREEN=0\r\nMUSIC VOLUME=abc\r\n", false, false);
  StartFramework();
  // The stored version is read as it is, but start-up saves again and writes the current version
  // into the file.
  EXPECT_EQ(Game->VersionNumber, "0.05");
  // Start-up's own save (the sound driver's) writes the current version.
  EXPECT_EQ(Value("VERSION NO"), "0.1");
  EXPECT_EQ(Game->FullScreen, 0);
  // "abc" is not a number and reads as 0.
  EXPECT_EQ(Game->MusicVolume, 0);  // not a number
}

TEST_F(SettingsTest, SoundDriverChoice) {
  PreviousRun("SOUND DRIVER=None\r\n", false, false);
  StartFramework();
  // Whatever was stored, the driver in force is OpenAL, or None without it.
  EXPECT_TRUE(Game->SoundDriver == "OpenAL" || Game->SoundDriver == "None") << Game->SoundDriver;
  EXPECT_EQ(Value("SOUND DRIVER"), Game->SoundDriver);
  EXPECT_NE(Game->MusicChannel, nullptr);
  EXPECT_NE(Game->EscapeChannel, nullptr);
  // DirectSound may fall back to None where it cannot start.
  Game->ChangeSoundDriver("DirectSound", 0);
  EXPECT_TRUE(Game->SoundDriver == "DirectSound" || Game->SoundDriver == "None");
  // An unknown driver name always ends in None, and that choice is saved to the ini.
  Game->ChangeSoundDriver("No Such Driver", 0);
  EXPECT_EQ(Game->SoundDriver, "None");
  EXPECT_EQ(Value("SOUND DRIVER"), "None");
}

}  // namespace
