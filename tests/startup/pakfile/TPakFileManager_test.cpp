/*
 * Tests for TPakFileManager, which indexes a folder of loose files and archives by name. Each test
 * fills a fresh temporary folder through the fixture's helpers, builds archives with PakWrite, and
 * then calls TPakFileManager::Create(folder, ".pak"). It then queries the result through GetItem,
 * the typed getters and the Map that holds every indexed name. The tests cover case-insensitive
 * lookup, loose files shadowing archive items, which files are indexed and which are skipped, the
 * resolved folder path, Reload, and the stream factory that serves items under a protocol prefix.
 */
#include "startup/pakfile/TPakFileManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/System.h"
#include "startup/pakfile/PakBytes.h"
#include "startup/pakfile/PakWriter.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

using paktest::bytesOf;

namespace {

// Each test gets its own TempDir, and dir.file(name) gives a path inside it, so files written by
// one test are never seen by another.
class TPakFileManagerTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;

  void put(const std::string& name, const std::string& text) {
    testsupport::WriteText(dir.file(name), text);
  }
  // The parent folder is created first so that archives can sit in subfolders such as
  // sub/extra.pak. ASSERT_TRUE in a void helper only returns from the helper, so a failed write
  // shows up as a failure but the test itself keeps running.
  void putPak(const std::string& name, const std::vector<PakEntry>& entries) {
    std::string path = dir.file(name);
    platform::createDir(platform::extractDir(path), true);
    ASSERT_TRUE(platform::writeFileAtomic(path, PakWrite(entries)));
  }
  std::string text(const std::shared_ptr<TPakFileManager>& m, const std::string& name) {
    return m->GetText(name);
  }
};

// Lookup ignores case in both directions: the loose logo.png hides the archive's Logo.PNG, and
// "CALIBRI.TTF" finds calibri.ttf. VarType follows the extension, so png gives pakImage and ttf
// gives pakFont.
TEST_F(TPakFileManagerTest, LooseFilesOverrideArchiveItems) {
  putPak("data.pak", {{"Logo.PNG", bytesOf("from the archive"), -1},
                      {"calibri.ttf", bytesOf("font"), -1}});
  put("logo.png", "loose file");
  auto m = TPakFileManager::Create(dir.path(), ".pak");
  auto item = m->GetItem("LOGO.png");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetString(), "loose file");
  EXPECT_EQ(item->VarType, pakImage);
  EXPECT_EQ(m->GetString("CALIBRI.TTF"), "font");
  EXPECT_EQ(m->GetItem("calibri.ttf")->VarType, pakFont);
}

// What is no regular file below the folder (a dangling link, a link loop, a
// named pipe) is skipped: it neither stops the start nor blocks it.
TEST_F(TPakFileManagerTest, OnlyRegularFilesAreIndexed) {
  put("fonts/calibri.ttf", "font");
  put("real.txt", "real");
  ASSERT_EQ(symlink("real.txt", dir.file("link.txt").c_str()), 0);
  ASSERT_EQ(symlink("gone.txt", dir.file("dangling.txt").c_str()), 0);
  ASSERT_EQ(symlink("loop-b", dir.file("loop-a").c_str()), 0);
  ASSERT_EQ(symlink("loop-a", dir.file("loop-b").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.file("fonts/pipe.ttf").c_str(), 0600), 0);
  auto m = TPakFileManager::Create(dir.path(), ".pak");
  EXPECT_EQ(text(m, "fonts/calibri.ttf"), "font");
  EXPECT_EQ(text(m, "real.txt"), "real");
  EXPECT_EQ(text(m, "link.txt"), "real");  // a link to a file is that file
  for (const char* skipped : {"dangling.txt", "loop-a", "loop-b", "fonts/pipe.ttf"})
    EXPECT_EQ(m->GetItem(skipped), nullptr) << skipped;
  // The three entries are calibri.ttf, real.txt and link.txt. Every link that does not end at a
  // regular file, and the pipe, leave no entry.
  EXPECT_EQ(m->Map.size(), 3u);
}

// b.pak comes after a.pak, so its a.txt replaces the first one, while only-a.txt survives. The two
// a.txt entries collapse into one, which gives a Map of 2.
TEST_F(TPakFileManagerTest, LaterArchiveInTheListingWins) {
  putPak("a.pak", {{"a.txt", bytesOf("first"), -1}, {"only-a.txt", bytesOf("a"), -1}});
  putPak("b.pak", {{"a.txt", bytesOf("second"), -1}});
  auto m = TPakFileManager::Create(dir.path(), ".pak");
  EXPECT_EQ(text(m, "a.txt"), "second");
  EXPECT_EQ(text(m, "only-a.txt"), "a");
  EXPECT_EQ(m->Map.size(), 2u);
}

TEST_F(TPakFileManagerTest, WhatCountsAsAnArchiveAndWhatAsALooseFile) {
  putPak("sub/extra.pak", {{"hidden.txt", bytesOf("no"), -1}});
  putPak("DATA.PAK", {{"inner.txt", bytesOf("no"), -1}});
  put("readme.pak.txt", "read me");
  auto m = TPakFileManager::Create(dir.path(), ".pak");

  EXPECT_EQ(m->GetItem("hidden.txt"), nullptr);
  EXPECT_EQ(m->GetItem("sub/extra.pak"), nullptr);
  EXPECT_EQ(m->GetItem("inner.txt"), nullptr);
  ASSERT_NE(m->GetItem("data.pak"), nullptr);
  EXPECT_EQ(m->GetItem("data.pak")->VarType, pakBinary);
  ASSERT_NE(m->GetItem("readme.pak.txt"), nullptr);
  EXPECT_EQ(m->GetItem("readme.pak.txt")->VarType, pakText);
}

// The key is the path below the folder with forward slashes. A bare file name or a backslash path
// does not match, and Name keeps the path as it was written on disk.
TEST_F(TPakFileManagerTest, LooseFilesAreNamedByTheirPathBelowTheFolder) {
  put("sounds/click.wav", "click");
  put("a/b/c/deep.txt", "deep");
  auto m = TPakFileManager::Create(dir.path(), ".pak");
  EXPECT_NE(m->GetItem("sounds/click.wav"), nullptr);
  EXPECT_NE(m->GetItem("SOUNDS/Click.WAV"), nullptr);
  EXPECT_EQ(m->GetItem("click.wav"), nullptr);
  EXPECT_EQ(m->GetItem("sounds\\click.wav"), nullptr);
  EXPECT_EQ(m->GetItem("sounds/click.wav")->VarType, pakSound);
  EXPECT_EQ(m->GetItem("sounds/click.wav")->Name, "sounds/click.wav");
  EXPECT_EQ(text(m, "a/b/c/deep.txt"), "deep");
}

TEST_F(TPakFileManagerTest, MissingNamesGiveEmptyResults) {
  put("words.txt", "\xEF\xBB\xBF" "caf\xC3\xA9");
  auto m = TPakFileManager::Create(dir.path(), ".pak");
  EXPECT_EQ(m->GetString("words.txt"), m->GetText("words.txt"));
  EXPECT_EQ(m->GetText("words.txt"), "caf\u00E9");
  // GetBinary returns a reference to the item's own Data, not a copy, which is why the two
  // addresses are the same even though the names differ in case.
  EXPECT_EQ(&m->GetBinary("WORDS.txt"), &m->GetItem("words.txt")->Data);

  // For an unknown name, every getter returns an empty value or a null value rather than throwing.
  EXPECT_EQ(m->GetItem("nope"), nullptr);
  EXPECT_TRUE(m->GetBinary("nope").empty());
  EXPECT_EQ(m->GetString("nope"), "");
  EXPECT_EQ(m->GetText("nope"), "");
  EXPECT_TRUE(m->GetBank("nope").empty());
  EXPECT_EQ(m->GetStream("nope"), nullptr);
  EXPECT_FALSE(m->GetPixmap("nope").has_value());
  EXPECT_EQ(m->GetImage("nope", -1), nullptr);
  EXPECT_EQ(m->GetAnimImage("nope", 8, 8, 0, 1, -1), nullptr);
  EXPECT_EQ(m->GetImageFont("nope", 20, 4), nullptr);
  EXPECT_EQ(m->GetSound("nope", 0), nullptr);
  EXPECT_EQ(m->GetAudioSample("nope"), nullptr);
}

// A folder that is absent is not an error. The map stays empty, and Path still gets its trailing
// slash.
TEST_F(TPakFileManagerTest, MissingFolderIndexesNothing) {
  auto m = TPakFileManager::Create(dir.file("not-there"), ".pak");
  EXPECT_TRUE(m->Map.empty());
  EXPECT_EQ(m->Path, dir.file("not-there") + "/");
}

TEST_F(TPakFileManagerTest, PathIsMadeAbsoluteAndResolved) {
  put("res/x.txt", "x");
  std::string old = platform::currentDir();
  // Create resolves a relative path against the current directory at the moment it is called. The
  // directory is restored right away so that a later failure cannot leave other tests in the
  // temporary folder.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  auto m = TPakFileManager::Create("./other/../res", ".pak");
  ASSERT_EQ(chdir(old.c_str()), 0);
  EXPECT_EQ(m->Path.front(), '/');
  EXPECT_EQ(m->Path.back(), '/');
  EXPECT_EQ(m->Path.find(".."), std::string::npos);
  EXPECT_EQ(text(m, "x.txt"), "x");
}

TEST_F(TPakFileManagerTest, LinkedFoldersAreNotEntered) {
  put("real/file.txt", "once");
  // real/loop points back at the root. If linked folders were entered, the walk would never end,
  // so only the linked file adds an entry and the Map holds 2.
  ASSERT_EQ(symlink(dir.path().c_str(), dir.file("real/loop").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("real/file.txt").c_str(), dir.file("linked.txt").c_str()), 0);
  auto m = TPakFileManager::Create(dir.path(), ".pak");
  EXPECT_EQ(text(m, "real/file.txt"), "once");
  EXPECT_EQ(text(m, "linked.txt"), "once");  // a linked file is read
  EXPECT_EQ(m->Map.size(), 2u);
}

// A truncated archive makes Create throw instead of skipping the file.
TEST_F(TPakFileManagerTest, DamagedArchiveRaisesItsError) {
  put("data.pak", "!PAK\x02");
  EXPECT_THROW(TPakFileManager::Create(dir.path(), ".pak"), platform::RuntimeError);
}

// LoadPakFile can add an archive from outside the folder. Reload rebuilds the index from Path
// alone, so the added archive's items are gone and a file written since then is found.
TEST_F(TPakFileManagerTest, ReloadForgetsAddedArchivesAndSeesNewFiles) {
  putPak("elsewhere/more.pak", {{"more.txt", bytesOf("more"), -1}});
  put("res/a.txt", "a");
  auto m = TPakFileManager::Create(dir.file("res"), ".pak");
  m->LoadPakFile(dir.file("elsewhere/more.pak"));
  EXPECT_EQ(text(m, "more.txt"), "more");
  put("res/b.txt", "b");
  m->Reload();
  EXPECT_EQ(m->GetItem("more.txt"), nullptr);
  EXPECT_EQ(text(m, "b.txt"), "b");
}

TEST_F(TPakFileManagerTest, StreamFactoryServesItemsForReadingOnly) {
  put("a.txt", "abc");
  auto m = TPakFileManager::Create(dir.path(), ".pak");
  // A factory registered with a null manager serves nothing, as the "none::a.txt" check shows.
  RegisterPakFileStream(nullptr, "none");
  RegisterPakFileStream(m, "pak");
  RegisterPakFileStream(m, "Pak");  // never matches: protocols arrive lower-cased

  auto stream = OpenPakFileStream("pak::a.txt");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->readString(3), "abc");
  EXPECT_NE(OpenPakFileStream("PAK::A.TXT"), nullptr);
  // Passing true here asks for a stream to write to, and items are only served for reading, so the
  // result is null. A name with no "proto::" prefix also matches no factory.
  EXPECT_EQ(OpenPakFileStream("pak::a.txt", true), nullptr);
  EXPECT_EQ(OpenPakFileStream("pak::missing.txt"), nullptr);
  EXPECT_EQ(OpenPakFileStream("none::a.txt"), nullptr);
  EXPECT_EQ(OpenPakFileStream("a.txt"), nullptr);

  // Called directly, the factory compares the protocol it is given with Protocoll exactly, so
  // "pak" misses and "Pak" hits.
  TPakFileStreamFactory factory;
  factory.PakMan = m;
  factory.Protocoll = "Pak";
  EXPECT_EQ(factory.CreateStream("pak::a.txt", "pak", "a.txt", true, false), nullptr);
  EXPECT_NE(factory.CreateStream("Pak::a.txt", "Pak", "a.txt", true, false), nullptr);
}

}  // namespace
