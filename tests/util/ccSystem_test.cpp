// Window, folder and system queries, and the stubs callers rely on.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "util/ccSystem.h"

namespace {

class SystemQueries : public testsupport::GameFixture {};

TEST_F(SystemQueries, FixedAnswers) {
  EXPECT_EQ(ccFixMacWindowY(100, 900), 200);
  EXPECT_EQ(ccFixMacWindowY(300, 900), 0);
  auto memory = ccGetMemoryStatus();
  EXPECT_EQ(memory->dwLength, 32);
  EXPECT_EQ(memory->dwTotalPhys - memory->dwAvailPhys, 0);
  EXPECT_EQ(ccWindowPosition(), nullptr);
  EXPECT_EQ(ccDirectXVersionIsValid(), 1);
  EXPECT_EQ(ccGetWindowInfo()->cbSize, 0);
  EXPECT_EQ(ccGetVersionString(), "");
}

TEST_F(SystemQueries, FoldersAndModes) {
  EXPECT_EQ(ccGetMacProfileUserDataFolder(), home.path() + "user");
  EXPECT_EQ(ccGetSharedUserDataFolder(), home.path() + "shared");
  int w = 0, h = 0;
  EXPECT_EQ(ccGetDesktopSize(w, h), 1);
  EXPECT_GE(w, 800);
  EXPECT_EQ(ccFindScreenRes(800, 600, 32, 12345), 0);  // another refresh rate
  auto origin = ccGetWindowOriginOSX(0);  // no window: the point stays at 0, 0
  EXPECT_EQ(origin->X, 0);
  ccStopChannel(nullptr);
}

}  // namespace
