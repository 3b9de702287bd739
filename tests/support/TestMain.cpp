// The main of every test program. Each test that needs the platform brings
// it up itself (see TempDir.h and the fixtures of each folder).
#include <gtest/gtest.h>

#ifdef QUILL_WINDOWED_TESTS
// In sanitizer builds: the D-Bus and OpenGL driver libraries that SDL loads
// keep allocations past their unloading, which the leak checker cannot tell
// from ours. Leaks of our own code are checked by the unit tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
