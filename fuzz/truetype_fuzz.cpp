// TrueType fonts, as the game takes "calibri.ttf" from the archive: the
// first byte picks one of the sizes it asks for, the rest is the font.
#include "FuzzSupport.h"
#include "startup/pakfile/TPakItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  if (size < 1) return 0;
  static const int kSizes[] = {14, 16, 18, 20, 25, 34};
  TPakItem item("calibri.ttf", 3, std::vector<uint8_t>(data + 1, data + size));
  if (auto font = item.GetImageFont(kSizes[data[0] % 6], 4)) font->textWidth("Quillmark \xC3\xA9");
  return 0;
}
