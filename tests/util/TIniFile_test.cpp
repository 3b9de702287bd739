// The settings file format: load, save, and the one-key readers and writers.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "util/TIniFile.h"
#include "util/ccIni.h"

namespace {

using testsupport::ReadText;
using testsupport::WriteText;

class IniFileTest : public testsupport::GameFixture {
 protected:
  // MakeIni registers three keys, in mixed case, each with a default value. FileName has no
  // extension, and the tests expect load and save to add ".ini", which is the file that Path()
  // names.
  TIniFile MakeIni() {
    TIniFile ini;
    ini.FileName = home.path() + "settings";
    ini.Add("Full Screen", "1");
    ini.Add("Profile Name", "");
    ini.Add("Sound Volume", "50");
    return ini;
  }
  std::string Path() { return home.path() + "settings.ini"; }
  static std::string Value(const TIniFile& ini, const std::string& name) {
    for (const TIniLine& line : ini)
      if (line.Name == name) return line.Value;
    return "<none>";
  }
};

TEST_F(IniFileTest, LoadWithoutAFileWritesTheRegisteredKeys) {
  TIniFile ini = MakeIni();
  ini.Load();
  // No file existed, so Load writes the defaults: names in upper case, in the order they were
  // registered, each line ending in CR LF.
  EXPECT_EQ(ReadText(Path()), "FULL SCREEN=1\r\nPROFILE NAME=\r\nSOUND VOLUME=50\r\n");
  // Written with the user's default permissions: never executable.
  struct stat info {};
  ASSERT_EQ(stat(Path().c_str(), &info), 0);
  // 0111 masks the execute bits of owner, group and others, and all three must be clear.
  EXPECT_EQ(info.st_mode & 0111, 0u);
}

TEST_F(IniFileTest, LoadTakesValuesOfRegisteredKeysOnly) {
  // A file's contents to write before loading, and the values FULL SCREEN and PROFILE NAME should
  // then hold; "1" and "" are the defaults from MakeIni.
  struct Case {
    const char* file;
    const char* fullScreen;
    const char* profile;
  } cases[] = {
      {"Full Screen=0\r\n", "0", ""},
      {"FULL SCREEN = 0\r\n", "1", ""},  // the blank belongs to the key
      {"PROFILE NAME=a=b\r\n", "1", "a=b"},
      {"FULL SCREEN\r\n", "", ""},
      {"FULL SCREEN=0\nPROFILE NAME=Ann\n", "0", "Ann"},
      // An editor's byte-order mark before the first key is no part of it.
      {"\xEF\xBB\xBF" "FULL SCREEN=0\r\nPROFILE NAME=Bo\r\n", "0", "Bo"},
      {"FULL SCREEN=0\r\nFULL SCREEN=1\r\n", "1", ""},
      {"UNKNOWN=5\r\nPROFILE NAME=J\xC3\xB6rg\r\n", "1", "J\xC3\xB6rg"},
  };
  // Names match whatever their case, but a blank before "=" stays in the name, so that key falls
  // back to its default. Only the first "=" splits a line, so "a=b" stays whole. A line with no
  // "=" gives an empty value, the later of two duplicate lines wins, and unknown keys are dropped
  // from the rewrite.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Each round overwrites the file, so the rewrite left by one case cannot reach the next.
    WriteText(Path(), c.file);
    TIniFile ini = MakeIni();
    ini.Load();
    EXPECT_EQ(Value(ini, "FULL SCREEN"), c.fullScreen);
    EXPECT_EQ(Value(ini, "PROFILE NAME"), c.profile);
    // Rewritten with exactly the registered keys, CR LF line ends.
    EXPECT_EQ(ReadText(Path()), std::string("FULL SCREEN=") + c.fullScreen +
                                    "\r\nPROFILE NAME=" + c.profile +
                                    "\r\nSOUND VOLUME=50\r\n");
  }
}

// Two registered entries that differ only in case both match the file's SOUND line.
TEST_F(IniFileTest, TwoEntriesUnderOneKeyBothTakeTheValue) {
  WriteText(Path(), "SOUND=0\r\n");
  TIniFile ini;
  ini.FileName = home.path() + "settings";
  ini.Add("Sound", "1");
  ini.Add("SOUND", "1");
  ini.Load();
  // Both take the file's 0, and both are written back, so the key appears twice.
  EXPECT_EQ(ReadText(Path()), "SOUND=0\r\nSOUND=0\r\n");
}

TEST_F(IniFileTest, SaveThatCannotWriteRaisesTheTextError) {
  TIniFile ini = MakeIni();
  // The folder does not exist, so the file cannot be created.
  ini.FileName = home.path() + "missing/folder/settings";
  try {
    ini.Save();
    FAIL() << "no error";
  } catch (const std::string& text) {
    // The error is thrown as a plain std::string. It carries the code 5007 and the file name with
    // ".ini" added after the "utf8::" prefix.
    EXPECT_EQ(text, "(5007) Failed to save the file: utf8::" + ini.FileName + ".ini");
  }
}

TEST_F(IniFileTest, AnIniWithoutAFileNameIsNeverSaved) {
  TIniFile ini;
  ini.Add("A", "1");
  // With an empty FileName, both Save and Load return 0 and touch no file; the check below shows
  // that no bare ".ini" appeared.
  EXPECT_EQ(ini.Save(), 0);
  EXPECT_EQ(ini.Load(), 0);
  EXPECT_EQ(platform::fileType(".ini"), platform::FileType::None);
}

TEST_F(IniFileTest, ReadAndRewriteOneKey) {
  const std::string source = home.path() + "default.ini";
  const std::string dest = home.path() + "out.ini";
  // The source mixes name cases and ends its last line with LF alone.
  WriteText(source, "VERSION NO=0.1\r\nProfile Name=\r\nMUSIC=1\n");
  // Lookup ignores case both ways. An empty value, a missing key and a missing file all answer "".
  EXPECT_EQ(ccReadIniLine(source, "PROFILE NAME"), "");
  EXPECT_EQ(ccReadIniLine(source, "music"), "1");
  EXPECT_EQ(ccReadIniLine(source, "missing"), "");
  EXPECT_EQ(ccReadIniLine(home.path() + "nothing.ini", "music"), "");
  WriteText(home.path() + "marked.ini", "\xEF\xBB\xBF" "profile name=Bo\r\n");
  EXPECT_EQ(ccReadIniLine(home.path() + "marked.ini", "PROFILE NAME"), "Bo");
  // Names are carried byte for byte.
  EXPECT_EQ(ccWriteIniLine(source, dest, "profile name", "J\xC3\xB6rg"), 1);
  // The matching line is rewritten with its name in upper case, the other lines stay, every line
  // end becomes CR LF, and the call returns 1.
  EXPECT_EQ(ReadText(dest), "VERSION NO=0.1\r\nPROFILE NAME=J\xC3\xB6rg\r\nMUSIC=1\r\n");
  EXPECT_EQ(ccReadIniLine(dest, "profile name"), "J\xC3\xB6rg");
  // Without the key: a copy with CR LF line ends.
  EXPECT_EQ(ccWriteIniLine(source, dest, "SPEECH", "1"), 1);
  // The untouched "Profile Name" line keeps its case, and SPEECH is not appended.
  EXPECT_EQ(ReadText(dest), "VERSION NO=0.1\r\nProfile Name=\r\nMUSIC=1\r\n");
  // A missing source touches nothing.
  EXPECT_EQ(ccWriteIniLine(home.path() + "nothing.ini", dest, "MUSIC", "0"), 0);
  EXPECT_EQ(ReadText(dest), "VERSION NO=0.1\r\nProfile Name=\r\nMUSIC=1\r\n");
  // The failed call does not create the missing source either.
  EXPECT_EQ(platform::fileType(home.path() + "nothing.ini"), platform::FileType::None);
}

TEST_F(IniFileTest, OneLineToAStream) {
  auto stream = platform::openFileStream(home.path() + "lines.txt", platform::OpenMode::Write);
  ASSERT_TRUE(stream);
  // Each writer emits one line, with the name in upper case and a CR LF end; the number is written
  // as decimal text.
  ccWriteIniNumber(*stream, "Lives", 3);
  ccWriteIniString(*stream, "Name", "Ann");
  stream->close();
  EXPECT_EQ(ReadText(home.path() + "lines.txt"), "LIVES=3\r\nNAME=Ann\r\n");
}

}  // namespace
