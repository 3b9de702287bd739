// Files and folders: tests, listing, copying, path parts, permissions, and
// the atomic replace every save goes through.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Stream.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::TempDir;

namespace {

// Returns "<missing>" when the file can't be read, so a missing file never compares equal to any
// expected content, empty content included.
std::string slurp(const std::string& path) {
  const auto bytes = readFile(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Binary mode writes the bytes unchanged. The temporary stream is flushed and closed at the end of
// the statement.
void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Keeps the permission and special bits. Returns 0 when stat fails, which no expected mode in
// these tests equals.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Sets the umask for one test and puts the old one back.
class Umask {
 public:
  // umask returns the previous mask, which is kept so the destructor can restore it.
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }

 private:
  mode_t old_;
};

// Makes writes past `bytes` fail (EFBIG), even for root, for one scope.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored so that writing past the limit fails with an error instead of ending the
  // process. Only the soft limit is lowered.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit before the handler, so no write between the two steps runs under the
  // lowered limit with the signal's default action.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

TEST(Files, TypesSizesAndFolders) {
  TempDir dir;
  EXPECT_EQ(fileType(dir.file("none")), FileType::None);
  EXPECT_EQ(fileSize(dir.file("none")), -1);
  EXPECT_EQ(fileType(dir.path()), FileType::Dir);
  EXPECT_EQ(fileType(""), FileType::None);
  EXPECT_EQ(fileType("/dev/null"), FileType::None);  // a device is no file of ours

  put(dir.file("a.txt"), "hello");
  EXPECT_EQ(fileType(dir.file("a.txt")), FileType::File);
  EXPECT_EQ(fileSize(dir.file("a.txt")), 5);

  EXPECT_TRUE(createDir(dir.file("x/y/z/"), true));
  EXPECT_EQ(fileType(dir.file("x/y/z")), FileType::Dir);
  EXPECT_TRUE(createDir(dir.file("x/y")));  // already there
  EXPECT_FALSE(createDir(dir.file("p/q")));  // parent missing, no recursion
  EXPECT_FALSE(createDir(dir.file("a.txt/sub"), true));
  EXPECT_FALSE(createDir(dir.file("a.txt")));

  put(dir.file("x/b"), "");
  put(dir.file("x/C"), "");
  // Names come back sorted bytewise, so the upper-case "C" comes before "b".
  EXPECT_EQ(listDir(dir.file("x")), (std::vector<std::string>{"C", "b", "y"}));
  EXPECT_TRUE(listDir(dir.file("none")).empty());

  EXPECT_FALSE(deleteDir(dir.file("x")));  // not empty
  EXPECT_FALSE(deleteFile(dir.file("x")));  // a folder
  EXPECT_TRUE(deleteFile(dir.file("x/b")));
  EXPECT_FALSE(deleteFile(dir.file("x/b")));
  EXPECT_TRUE(deleteDir(dir.file("x"), true));
  EXPECT_EQ(fileType(dir.file("x")), FileType::None);
}

// The recursive delete removes the link in "gone" without descending into "keep", so the file it
// points at survives.
TEST(Files, RecursiveDeleteDoesNotFollowLinks) {
  TempDir dir;
  ASSERT_TRUE(createDir(dir.file("keep")));
  put(dir.file("keep/precious"), "x");
  ASSERT_TRUE(createDir(dir.file("gone")));
  ASSERT_EQ(::symlink(dir.file("keep").c_str(), dir.file("gone/link").c_str()), 0);
  EXPECT_TRUE(isSymlink(dir.file("gone/link")));
  EXPECT_FALSE(isSymlink(dir.file("keep")));
  EXPECT_TRUE(deleteDir(dir.file("gone"), true));
  EXPECT_EQ(slurp(dir.file("keep/precious")), "x");
}

// A trailing slash on a folder is accepted. A link is refused, and the mode of its target stays
// 0640.
TEST(Files, SetFileModeRefusesLinks) {
  TempDir dir;
  put(dir.file("f"), "x");
  EXPECT_TRUE(setFileMode(dir.file("f"), 0640));
  EXPECT_EQ(modeOf(dir.file("f")), 0640u);
  ASSERT_TRUE(createDir(dir.file("d")));
  EXPECT_TRUE(setFileMode(dir.file("d/"), 0750));
  EXPECT_EQ(modeOf(dir.file("d")), 0750u);
  ASSERT_EQ(::symlink(dir.file("f").c_str(), dir.file("link").c_str()), 0);
  EXPECT_FALSE(setFileMode(dir.file("link"), 0666));
  EXPECT_EQ(modeOf(dir.file("f")), 0640u);
  EXPECT_FALSE(setFileMode(dir.file("none"), 0644));
}

TEST(Files, CopyRenameAndRead) {
  TempDir dir;
  std::string big(200000, '\0');
  // i * 7 wraps within a char and starts at 0, so the content includes zero bytes as well as every
  // other byte value.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  put(dir.file("src"), big);
  EXPECT_TRUE(copyFile(dir.file("src"), dir.file("dst")));
  EXPECT_EQ(slurp(dir.file("dst")), big);
  put(dir.file("old"), "old");
  EXPECT_TRUE(copyFile(dir.file("src"), dir.file("old")));  // replaces
  EXPECT_EQ(slurp(dir.file("old")), big);
  EXPECT_FALSE(copyFile(dir.file("none"), dir.file("dst2")));
  EXPECT_FALSE(copyFile(dir.path(), dir.file("dst3")));
  EXPECT_FALSE(copyFile(dir.file("src"), dir.file("no/such/dir")));
  // A failed copy leaves no destination file behind.
  EXPECT_EQ(fileType(dir.file("dst2")), FileType::None);

  EXPECT_TRUE(renameFile(dir.file("dst"), dir.file("moved")));
  EXPECT_EQ(fileType(dir.file("dst")), FileType::None);
  EXPECT_EQ(slurp(dir.file("moved")), big);
  EXPECT_FALSE(readFile(dir.file("none")).has_value());
  EXPECT_FALSE(readFile(dir.path()).has_value());
  put(dir.file("empty"), "");
  // An empty file reads as a present but empty buffer. Only a missing path or a folder gives no
  // value.
  ASSERT_TRUE(readFile(dir.file("empty")).has_value());
  EXPECT_TRUE(readFile(dir.file("empty"))->empty());
}

struct PathCase {
  const char* path;
  const char* dir;
  const char* file;
  const char* ext;
  const char* noExt;
};

// Only a dot in the last path component starts an extension, and only the last such dot counts.
// "data.d/file" has none, and "b.tar.gz" has "gz". A path ending in '/' has an empty file part.
const PathCase kPaths[] = {
    {"a/b/c.txt", "a/b/", "c.txt", "txt", "a/b/c"},
    {"c.txt", "", "c.txt", "txt", "c"},
    {"/abs/file", "/abs/", "file", "", "/abs/file"},
    {"data.d/file", "data.d/", "file", "", "data.d/file"},
    {"a/b.tar.gz", "a/", "b.tar.gz", "gz", "a/b.tar"},
    {"folder/", "folder/", "", "", "folder/"},
    {"", "", "", "", ""},
};

TEST(Files, PathParts) {
  for (const auto& c : kPaths) {
    EXPECT_EQ(extractDir(c.path), c.dir) << c.path;
    EXPECT_EQ(stripDir(c.path), c.file) << c.path;
    EXPECT_EQ(extractExt(c.path), c.ext) << c.path;
    EXPECT_EQ(stripExt(c.path), c.noExt) << c.path;
  }
}

// Umask 022 gives files 0644 and folders 0755; 077 gives 0600 and 0700. The copy drops the 0755 of
// its source, so no new file gets execute bits.
TEST(Files, NewFilesAndFoldersTakeTheUsersDefaultPermissions) {
  for (mode_t mask : {mode_t{022}, mode_t{077}}) {
    Umask umask(mask);
    TempDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.file("atomic"), std::string("x")));
    { auto s = openFileStream(dir.file("stream"), OpenMode::Write); ASSERT_TRUE(s); }
    { auto s = openFileStream(dir.file("rw"), OpenMode::ReadWrite); ASSERT_TRUE(s); }
    {
      auto s = AtomicFileStream::open(dir.file("atomicstream"));
      ASSERT_TRUE(s);
      ASSERT_TRUE(s->commit());
    }
    put(dir.file("src"), "x");
    ::chmod(dir.file("src").c_str(), 0755);
    ASSERT_TRUE(copyFile(dir.file("src"), dir.file("copy")));
    ASSERT_TRUE(createDir(dir.file("d1/d2"), true));
    const mode_t file = 0666 & ~mask, folder = 0777 & ~mask;
    for (const char* name : {"atomic", "stream", "rw", "atomicstream", "copy"}) {
      EXPECT_EQ(modeOf(dir.file(name)), file) << name << " with umask " << std::oct << mask;
      EXPECT_EQ(modeOf(dir.file(name)) & 0111, 0u) << name;
    }
    EXPECT_EQ(modeOf(dir.file("d1")), folder);
    EXPECT_EQ(modeOf(dir.file("d1/d2")), folder);
  }
}

// Replacing a 0600 file keeps 0600 instead of the 0644 the umask would give a new file.
TEST(Files, AtomicReplaceKeepsTheReadWriteBitsOfTheFileItReplaces) {
  Umask umask(022);
  TempDir dir;
  put(dir.file("save"), "old");
  ::chmod(dir.file("save").c_str(), 0600);
  ASSERT_TRUE(writeFileAtomic(dir.file("save"), std::string("new")));
  EXPECT_EQ(slurp(dir.file("save")), "new");
  EXPECT_EQ(modeOf(dir.file("save")), 0600u);
}

// After three replaces, including a 300000-byte one and an empty one, only save.dat is left in the
// folder. A target that is a folder stays a folder and stays empty.
TEST(Files, AtomicWriteReplacesWholeAndLeavesNothingBehind) {
  TempDir dir;
  const std::string target = dir.file("save.dat");
  EXPECT_TRUE(writeFileAtomic(target, std::string("first")));
  EXPECT_EQ(slurp(target), "first");
  const std::string big(300000, 'b');  // larger than the write buffer
  EXPECT_TRUE(writeFileAtomic(target, big));
  EXPECT_EQ(slurp(target), big);
  EXPECT_TRUE(writeFileAtomic(target, std::string()));
  EXPECT_EQ(slurp(target), "");
  EXPECT_EQ(listDir(dir.path()), std::vector<std::string>{"save.dat"});

  // A target that cannot be written: a missing folder, or a folder itself.
  EXPECT_FALSE(writeFileAtomic(dir.file("none/save.dat"), std::string("x")));
  ASSERT_TRUE(createDir(dir.file("sub")));
  EXPECT_FALSE(writeFileAtomic(dir.file("sub"), std::string("x")));
  EXPECT_EQ(fileType(dir.file("sub")), FileType::Dir);
  EXPECT_TRUE(listDir(dir.file("sub")).empty());
}

// A save cut off by a kill leaves its temporary file; the next start
// removes it. Temporary files of a running save, and files of other names,
// stay.
TEST(Files, StaleTemporariesOfKilledSavesAreRemoved) {
  TempDir dir;
  ASSERT_TRUE(createDir(dir.file("players")));
  // The child opens the stream, writes, and calls _exit. The parent waits, so the half-written
  // temporary file is there before the next line runs.
  auto killedWhileSaving = [&](const std::string& path) {
    const pid_t pid = fork();
    if (pid == 0) {
      auto stream = AtomicFileStream::open(path);
      if (stream) stream->writeLine("half");
      _exit(0);  // no destructor runs: the temporary file stays
    }
    waitpid(pid, nullptr, 0);
  };
  ASSERT_TRUE(writeFileAtomic(dir.file("quillmark.ini"), std::string("old")));
  killedWhileSaving(dir.file("quillmark.ini"));
  killedWhileSaving(dir.file("players/ann.dat"));
  // The three entries are the target, "players", and the killed save's temporary file. The other
  // killed save's temporary file sits inside "players".
  ASSERT_EQ(listDir(dir.path()).size(), 3u);
  auto running = AtomicFileStream::open(dir.file("config.ini"));
  ASSERT_TRUE(running);
  for (const char* other : {".hidden.tmp", "notes.1-2-3.tmp", ".a.b.12x-1-1.tmp", ".c.99-1.tmp"})
    ASSERT_TRUE(writeFileAtomic(dir.file(other), std::string("keep")));

  // Both stale temporaries are removed, including the one inside "players", while the running
  // stream's temporary file, named ".config.ini." followed by more text, stays.
  EXPECT_EQ(removeStaleTemporaries(dir.path()), 2);
  std::vector<std::string> left = listDir(dir.path());
  EXPECT_EQ(left.size(), 7u);  // quillmark.ini, players, the running one, four others
  EXPECT_EQ(std::count_if(left.begin(), left.end(),
                          [](const std::string& n) { return n.rfind(".config.ini.", 0) == 0; }),
            1);
  EXPECT_EQ(slurp(dir.file("quillmark.ini")), "old");
  EXPECT_TRUE(listDir(dir.file("players")).empty());
  EXPECT_TRUE(running->commit());
}

TEST(Files, AtomicWriteThatFailsLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string target = dir.file("save.dat");
  const std::string old = "the old save, whole";
  put(target, old);
  {
    // 4096 bytes is far below both the 100000-byte write and the roughly 84000 bytes of the 2000
    // lines.
    FileSizeLimit limit(4096);
    EXPECT_FALSE(writeFileAtomic(target, std::string(100000, 'n')));
    // The same through the stream: every write after the failure is refused too.
    auto stream = AtomicFileStream::open(target);
    ASSERT_TRUE(stream);
    for (int i = 0; i < 2000; ++i) stream->writeLine("a line of the new save that will not fit");
    EXPECT_FALSE(stream->good());
    EXPECT_FALSE(stream->commit());
  }
  EXPECT_EQ(slurp(target), old);
  EXPECT_EQ(listDir(dir.path()), std::vector<std::string>{"save.dat"});
}

// Destroying the stream without a commit removes its temporary file, which sat beside the target
// until then.
TEST(Files, AbandonedAtomicStreamLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string target = dir.file("save.dat");
  put(target, "old");
  {
    auto stream = AtomicFileStream::open(target);
    ASSERT_TRUE(stream);
    stream->writeLine("half of a new save");
    EXPECT_EQ(listDir(dir.path()).size(), 2u);  // the temporary file, beside the target
  }
  EXPECT_EQ(slurp(target), "old");
  {
    auto stream = AtomicFileStream::open(target);
    stream->writeInt(7);
    stream->close();  // closing without commit abandons as well
    EXPECT_FALSE(stream->commit());
  }
  EXPECT_EQ(slurp(target), "old");
  EXPECT_EQ(listDir(dir.path()), std::vector<std::string>{"save.dat"});

  auto stream = AtomicFileStream::open(target, TextCodec::Utf8);
  stream->writeLine("n\xC3\xA9w");
  stream->writeShort(0x0102);
  EXPECT_EQ(stream->pos(), 8);
  EXPECT_TRUE(stream->commit());
  EXPECT_FALSE(stream->commit());  // once only
  EXPECT_EQ(slurp(target), std::string("n\xC3\xA9w\r\n\x02\x01", 8));
  EXPECT_EQ(listDir(dir.path()), std::vector<std::string>{"save.dat"});
}

}  // namespace
