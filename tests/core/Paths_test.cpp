// The writable folder, the data paths and the profiles folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/GameFixture.h"

namespace {

class PathsTest : public testsupport::GameFixture {};

TEST_F(PathsTest, DataPathsLieInTheInstallTreesShareFolder) {
  Game->DataInAppBundle = 1;
  Game->SetSubPathWrapper("Quorvane Games/Quillmark", 0);
  // The executable folder is home/bin/, so data sits beside it under ../share/quillmark/, and each
  // asset path is a data/ subfolder of that prefix.
  const std::string prefix = home.path() + "bin/../share/quillmark/";
  EXPECT_EQ(Game->DataPrefix, prefix);
  EXPECT_EQ(Game->ImagePath, prefix + "data/graphics/");
  EXPECT_EQ(Game->SoundPath, prefix + "data/sound/");
  EXPECT_EQ(Game->MusicPath, prefix + "data/music/");
  EXPECT_EQ(Game->TextPath, prefix + "data/text/");
  EXPECT_EQ(Game->LevelsPath, prefix + "data/levels/");
}

TEST_F(PathsTest, TheWritableFolderIsPerUserUnlessTheSharedOneExists) {
  // A shared folder without the game's own subfolder is not used. The per-user folder wins, and
  // the profiles path and error path follow it.
  platform::createDir(home.path() + "shared", true);
  Game->SetSubPathWrapper("Quorvane Games/Quillmark", 0);
  EXPECT_EQ(Game->SubPath, WritableDir());
  EXPECT_EQ(Game->ProfilePath, WritableDir() + "profiles/");
  EXPECT_EQ(ccErrorPath, WritableDir());
  platform::createDir(home.path() + "shared/Quorvane Games/Quillmark", true);
  // Each case starts from a fresh game object, so the result depends only on the folders and flags
  // set for it.
  Game = std::make_shared<TQuorvaneGame>();
  Game->SetSubPathWrapper("Quorvane Games/Quillmark", 0);
  EXPECT_EQ(Game->SubPath, home.path() + "shared/Quorvane Games/Quillmark/");
  Game = std::make_shared<TQuorvaneGame>();
  // A second argument of 1 picks the per-user folder even though the shared subfolder now exists.
  Game->SetSubPathWrapper("Quorvane Games/Quillmark", 1);
  EXPECT_EQ(Game->SubPath, WritableDir());
  Game = std::make_shared<TQuorvaneGame>();
  // With UseCorrectPath 0 the paths are relative: the sub path is taken as given plus a slash, and
  // profiles go under data/.
  Game->UseCorrectPath = 0;
  Game->SetSubPathWrapper("Quorvane Games/Quillmark", 0);
  EXPECT_EQ(Game->SubPath, "Quorvane Games/Quillmark/");
  EXPECT_EQ(Game->ProfilePath, "data/profiles/");
}

TEST_F(PathsTest, Setters) {
  Game->SetImagePath("data/graphics");
  EXPECT_EQ(Game->ImagePath, "data/graphics/");
  Game->SetImagePath("data/graphics/");
  EXPECT_EQ(Game->ImagePath, "data/graphics/");
  // A trailing backslash already counts as a separator, so none is added.
  Game->SetSoundPath("x\\");
  EXPECT_EQ(Game->SoundPath, "x\\");
}

TEST_F(PathsTest, InitMakesTheFoldersWithDefaultPermissions) {
  StartFramework();
  struct stat info {};
  for (const std::string& dir : {WritableDir(), WritableDir() + "profiles/",
                                 home.path() + "user/Quorvane Games/"}) {
    ASSERT_EQ(stat(dir.c_str(), &info), 0) << dir;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Mode bit 0002 is write permission for other accounts. It must be clear on each folder made.
    EXPECT_EQ(info.st_mode & 0002, 0u) << dir;  // not opened to every account
  }
}

TEST_F(PathsTest, AProfilesFolderThatCannotBeMadeIsFatal) {
  // A plain file where the profiles folder should go makes its creation fail.
  testsupport::WriteText(WritableDir() + "profiles", "a file in the way");
  try {
    StartFramework();
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create shared profiles folder " + WritableDir() +
                                         "profiles/");
  }
  // The failing start-up leaves DebugInt at 6002.
  EXPECT_EQ(DebugInt, 6002);
}

TEST_F(PathsTest, PlayerFilesInTheProfilesFolder) {
  Game->SetSubPathWrapper("Quorvane Games/Quillmark", 0);
  const std::string profiles = Game->ProfilePath;
  try {
    // Before the profiles folder exists, reading it throws.
    Game->ProfileFolderInUse();
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Failed to read directory '" + profiles + "'");
  }
  testsupport::WriteText(profiles + ".dat", "");
  testsupport::WriteText(profiles + "ANN.DAT", "");
  // Neither a bare ".dat" nor an upper-case ".DAT" counts as a player file; "bo.dat" does.
  EXPECT_EQ(Game->ProfileFolderInUse(), 0);
  testsupport::WriteText(profiles + "bo.dat", "");
  testsupport::WriteText(profiles + "bo.phr", "");
  testsupport::WriteText(profiles + "word.hsdat", "");
  EXPECT_EQ(Game->ProfileFolderInUse(), 1);
  Game->DeleteAllProfiles();
  // Deletion removed "bo.dat" and ".dat" but kept the upper-case name and the other extensions.
  EXPECT_EQ(platform::listDir(profiles),
            (std::vector<std::string>{"ANN.DAT", "bo.phr", "word.hsdat"}));
}

}  // namespace
