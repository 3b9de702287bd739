// The main of every test program. Each test that needs the platform brings
// it up itself (see TempDir.h and the fixtures of each folder).
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
