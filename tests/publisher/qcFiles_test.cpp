/*
 * Exercises the publisher's file and logging helpers in a temporary directory. qcLogLine formats a
 * timestamped line, and qcLogMessage turns an exception into log text. qcLogToFile appends that
 * text to log.txt under the game's SubPath, and qcAppendTextToFile does the raw appending, which
 * never reports failure. DebugInt is a global progress marker that some tests raise, so TearDown
 * resets it before the next test. The sparse-file test uses POSIX calls directly to build a huge
 * log and to inspect its size and inode afterwards.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "PublisherFixture.h"
#include "core/TGame.h"
#include "platform/System.h"
#include "publisher/qcFiles.h"
#include "support/Bounded.h"
#include "support/TextFiles.h"
#include "util/Globals.h"

namespace {

using testsupport::ReadText;

class qcFilesTest : public PublisherTest {
 protected:
  void TearDown() override {
    DebugInt = 0;
    PublisherTest::TearDown();
  }
};

TEST_F(qcFilesTest, ALogEntryCarriesTheDateAndTime) {
  platform::LocalTime when;
  when.year = 2026;
  when.month = 3;
  when.day = 4;
  when.hour = 9;
  when.minute = 5;
  when.second = 3;
  // Day, hour, minute and second are padded to two digits and the month is a three-letter name;
  // the brackets are followed by one space and then the text.
  EXPECT_EQ(qcLogLine("Hello", when), "[04 Mar 2026 09:05:03] Hello");
  when.month = 12;
  EXPECT_EQ(qcLogLine("", when), "[04 Dec 2026 09:05:03] ");
  EXPECT_EQ(qcUseUtf8(), "utf8::");
}

TEST_F(qcFilesTest, AnExceptionIsLoggedWithTheProgressMarker) {
  DebugInt = 5;
  // A RuntimeError gains the prefix, plus DebugInt in parentheses when that is non-zero; any other
  // exception passes its message through bare.
  EXPECT_EQ(qcLogMessage(platform::RuntimeError("Oops")), "Exception Caught: (5) Oops");
  DebugInt = 0;
  EXPECT_EQ(qcLogMessage(platform::RuntimeError("Oops")), "Exception Caught: Oops");
  EXPECT_EQ(qcLogMessage(std::runtime_error("plain")), "plain");
}

TEST_F(qcFilesTest, TheLogIsAppendedLineByLine) {
  // The log goes to log.txt under SubPath, so pointing SubPath at the temporary directory puts the
  // file where the test can read it.
  Game->SubPath = dir.path();
  EXPECT_EQ(qcLogToFile("first"), 1);
  DebugInt = 7;
  qcLogToFile(platform::RuntimeError("second"));
  const std::string log = ReadText(dir.file("log.txt"));
  const size_t firstEnd = log.find("\r\n");
  ASSERT_NE(firstEnd, std::string::npos);
  // The seven bytes before the first CRLF are the closing bracket, a space and first, so this
  // nine-byte slice spans them and the line end.
  EXPECT_EQ(log.substr(firstEnd - 7, 9), "] first\r\n");
  // The last line is 32 bytes: 2 for the bracket and space, 18 for the prefix, 4 for the marker, 6
  // for the text and 2 for CRLF.
  EXPECT_EQ(log.substr(log.size() - 32), "] Exception Caught: (7) second\r\n");
  EXPECT_EQ(log[0], '[');
  EXPECT_EQ(log[firstEnd + 2], '[');
}

TEST_F(qcFilesTest, AppendingCreatesOrLeavesAloneAndNeverFails) {
  const std::string path = dir.file("notes.txt");
  // The text is re-encoded on its way to the file, and each call adds one CRLF-terminated line;
  // the empty return means no error is reported.
  EXPECT_EQ(qcAppendTextToFile(path, "caf\xc3\xa9 \xe2\x82\xac"), "");  // one byte a character
  EXPECT_EQ(ReadText(path), "caf\xe9 ?\r\n");
  qcAppendTextToFile(path, "two");
  EXPECT_EQ(ReadText(path), "caf\xe9 ?\r\ntwo\r\n");

  // A directory standing where the file should be and a missing parent folder both return empty as
  // well, and neither changes the disk.
  std::filesystem::create_directories(dir.file("folder.txt"));
  EXPECT_EQ(qcAppendTextToFile(dir.file("folder.txt"), "x"), "");
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.txt")));
  EXPECT_EQ(qcAppendTextToFile(dir.file("missing/log.txt"), "x"), "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
  // No temporary files are left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 4);  // graphics, sound, notes.txt, folder.txt
}

// A log of a gigabyte (sparse, so the test writes nothing of it): the line
// is added at its end without the log being read into memory or rewritten.
TEST_F(qcFilesTest, AppendingToALongLogNeitherReadsNorRewritesIt) {
  const std::string path = dir.file("log.txt");
  // 1 << 30 bytes, a gigabyte.
  const off_t size = off_t(1) << 30;
  {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "first\r\n", 7, 0), 7);
    // Extending the file past the seven written bytes leaves a hole, so the file is large on paper
    // but takes almost no disk space.
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
  }
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  // RunBounded reports whether the call finished and its peak memory, so reading the whole log
  // would show up as far more than the 64 MiB allowed.
  auto run = testsupport::RunBounded([&] { return qcAppendTextToFile(path, "one more"); });
  EXPECT_TRUE(run.finished) << run.text;
  EXPECT_LT(run.peakKiB, 64 * 1024);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  // The words one more plus CRLF add exactly 10 bytes.
  EXPECT_EQ(after.st_size, size + 10);
  EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, not a rewritten copy
  const int fd = open(path.c_str(), O_RDONLY);
  char head[7], tail[10];
  ASSERT_EQ(pread(fd, head, 7, 0), 7);
  // The appended line starts at the old end of the file, offset 1 << 30.
  ASSERT_EQ(pread(fd, tail, 10, size), 10);
  close(fd);
  EXPECT_EQ(std::string(head, 7), "first\r\n");
  EXPECT_EQ(std::string(tail, 10), "one more\r\n");
}

TEST_F(qcFilesTest, PrintWritesALineToStandardOutput) {
  testing::internal::CaptureStdout();
  // qPrint adds the newline itself and returns 0.
  EXPECT_EQ(qPrint("hello"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\n");
}

}  // namespace
