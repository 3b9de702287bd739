/*
 * Tests the publisher's web links: which addresses count as web addresses, how the welcome-page
 * and website addresses are built from the host, product code and link fields, and when they reach
 * the browser. SetUp swaps qcBrowserOpen for a recorder that appends each address to `opened`, so
 * no browser starts. TearDown puts the saved function back and clears the four Quorvane fields, so
 * one test's host cannot leak into the next. Full screen starts off, and the tests that switch it
 * on check that the window closes or that the program exits.
 */
#include <filesystem>

#include "PublisherFixture.h"
#include "core/TGame.h"
#include "platform/Graphics.h"
#include "publisher/qcWeb.h"
#include "startup/Shutdown.h"

namespace {

class qcWebTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    // Kept so that TearDown can restore the real opener after the recorder replaces it.
    saved = qcBrowserOpen;
    qcBrowserOpen = [this](const std::string& address) {
      opened.push_back(address);
      // Reporting success, as a real open would, so the caller carries on along its normal path.
      return true;
    };
    Game->FullScreen = 0;
  }
  void TearDown() override {
    qcBrowserOpen = saved;
    QuorvaneWebHost.clear();
    QuorvaneProductCode.clear();
    QuorvaneLinkSource.clear();
    QuorvaneLinkTarget.clear();
    PublisherTest::TearDown();
  }
  std::function<bool(const std::string&)> saved;
  std::vector<std::string> opened;
};

TEST_F(qcWebTest, OnlyHttpAndHttpsAddressesCount) {
  struct Case {
    const char* address;
    int web;
  };
  // The scheme is matched without regard to case. A scheme with nothing after it, other schemes, a
  // bare host, the empty string, an embedded newline and an option-like string all give 0.
  const Case cases[] = {
      {"https://example.org/page", 1}, {"HTTP://example.org", 1},
      {"https://", 0},                 {"file:///etc/passwd", 0},
      {"javascript:alert(1)", 0},      {"example.org", 0},
      {"", 0},                         {"https://example.org/\nx", 0},
      {"--help", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(qcIsWebAddress(c.address), c.web) << c.address;
}

TEST_F(qcWebTest, WithoutAHostNothingEverOpens) {
  EXPECT_EQ(qcInstallationUrl(), "");
  EXPECT_EQ(qcQuorvaneWebsiteUrl(), "");
  // Even in full screen, an empty host gives empty addresses, so neither the window nor the
  // recorder is touched.
  Game->FullScreen = 1;
  qcOpenInstallationUrl(1);
  qcOpenQuorvaneWebsite();
  EXPECT_TRUE(opened.empty());
}

TEST_F(qcWebTest, TheWelcomePageOpensOnlyAfterTheFirstRun) {
  QuorvaneWebHost = "https://example.org/";
  QuorvaneProductCode = "quill mark&x";
  // The product code is percent-encoded after id=, so the space becomes %20 and the ampersand
  // becomes %26.
  EXPECT_EQ(qcInstallationUrl(), "https://example.org/getstarted.php?id=quill%20mark%26x");
  // With 0 nothing opens; with 1 the installation address is handed over exactly once.
  qcOpenInstallationUrl(0);
  EXPECT_TRUE(opened.empty());
  qcOpenInstallationUrl(1);
  EXPECT_EQ(opened, std::vector<std::string>{qcInstallationUrl()});

  // In full screen the window is closed first so that the browser shows.
  ASSERT_TRUE(platform::openGraphics(800, 600, 32, 0));
  Game->FullScreen = 1;
  qcOpenInstallationUrl(1);
  // The address is still handed on after the graphics close, which makes two recorded opens.
  EXPECT_FALSE(platform::graphicsOpen());
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(qcWebTest, AnAddressOpensInAWindowAndTheGameGoesOn) {
  QuorvaneWebHost = "http://example.org/";
  QuorvaneLinkSource = "game";
  QuorvaneLinkTarget = "home";
  // The source goes into f and the target into t, behind the host's redirect.php.
  EXPECT_EQ(qcQuorvaneWebsiteUrl(), "http://example.org/redirect.php?f=game&t=home");
  ASSERT_TRUE(platform::openGraphics(800, 600, 0, 0));
  EXPECT_EQ(qcOpenQuorvaneWebsite(), 0);
  EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/redirect.php?f=game&t=home"});
  EXPECT_TRUE(platform::graphicsOpen());

  // qcOpenURL passes addresses through the web-address check, so neither of these reaches the
  // recorder.
  qcOpenURL("file:///etc/passwd");  // never handed on
  qcOpenURL("");
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(qcWebTest, InFullScreenTheProgramEndsAfterOpening) {
  Game->SubPath = dir.path();
  Game->FullScreen = 1;
  // The real Shutdown runs inside EXPECT_EXIT's child process, which must exit with status 0.
  qcShutdownFunction = [] { Shutdown(); };
  EXPECT_EXIT(qcOpenURL("https://example.org/"), testing::ExitedWithCode(0), "");
  // Cleared so that no later test ends the process through it.
  qcShutdownFunction = nullptr;
  // The child wrote the marker to disk under SubPath, so the parent sees it after the child has
  // gone.
  EXPECT_TRUE(std::filesystem::exists(Game->GoodExitPath()));  // through Shutdown
}

}  // namespace
