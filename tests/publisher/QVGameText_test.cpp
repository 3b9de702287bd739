/*
 * Checks the text table: a file of [TEXT] sections, each a key line followed by its lines, looked
 * up by key with case ignored, read from the text folder or from the archive. A wrong header or a
 * missing file is thrown as platform::RuntimeError.
 */
#include "PublisherFixture.h"
#include "core/TGame.h"
#include "platform/System.h"
#include "publisher/QVGameText.h"
#include "startup/pakfile/TPakFileManager.h"

namespace {

class QVGameTextTest : public PublisherTest {
 protected:
  // Dropped before the base teardown, so the archive a test makes goes with that test.
  void TearDown() override {
    pakManager.reset();
    PublisherTest::TearDown();
  }
};

TEST_F(QVGameTextTest, SectionsAreFoundByKeyWithCaseIgnored) {
  writeFile("text/texts.txt",
            "[TEXT]\r\nwelcome\r\nHello\r\nthere\r\n[text]\r\nOne\r\nalone\r\n[TEXT]\r\n"
            "Gap\r\nline\r\n\r\n[TEXT]\r\nONE\r\nlater\r\n");
  auto table = QVGameText::Create("texts.txt", 0);
  // The section's lines come back joined by CRLF, without the line break that ends the section
  // before the next header.
  EXPECT_EQ(table->FindString("Welcome"), "Hello\r\nthere");
  EXPECT_EQ(table->Find("WELCOME").size(), 2u);
  EXPECT_EQ(table->FindString("one"), "later");  // the later section wins
  EXPECT_EQ(table->FindString("gap"), "line\r\n");  // a blank line before the header counts
  EXPECT_TRUE(table->Find("nothing").empty());
  EXPECT_EQ(table->FindString("nothing"), "");
}

TEST_F(QVGameTextTest, BadFilesAreFatal) {
  writeFile("text/bad.txt", "[TEXT]\nkey\nline\n[NOTE]\nx\n");
  try {
    QVGameText::Create("bad.txt", 0);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "[TEXT] header hot found");
  }
  EXPECT_THROW(QVGameText::Create("missing.txt", 0), platform::RuntimeError);
}

TEST_F(QVGameTextTest, TheTableCanComeFromTheArchive) {
  writeFile("resources/texts.txt", "[TEXT]\nKey\nfrom the archive\n");
  pakManager = TPakFileManager::Create(dir.path() + "resources/", ".pak");
  // A second argument of 1 reads from the archive; the name's case differs from the file's, and
  // the file is still found.
  auto table = QVGameText::Create("TEXTS.txt", 1);
  EXPECT_EQ(table->FindString("key"), "from the archive");
  try {
    table->Read("none.txt", 1);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Could not read file 'none.txt'");
  }
}

}  // namespace
