// The text table ("gametext.txt"): read, then entries found.
#include "FuzzSupport.h"
#include "gfx/TGameText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::WriteFile("gametext.txt", data, size);
  fuzz::Refusing([&] {
    auto table = TGameText::Create("gametext.txt");
    table->FindString("Data Pak Error");
    table->Find("");
  });
  return 0;
}
