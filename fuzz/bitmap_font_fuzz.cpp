// A bitmap font's description (".fnt") over a small page, then text
// measured and drawn with it.
#include "FuzzSupport.h"
#include "gfx/TBitmapFont.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"

// Writes a 64 by 64 page picture once, writes each input as the font description beside it,
// creates the font from that folder, then measures, truncates and draws one fixed text with it;
// any refused input ends quietly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  // The static initialiser runs once per process, so the page is encoded and written only for the
  // first input.
  static const bool page = [] {
    fuzz::WriteFile("font.png", [] {
      auto png = platform::encodePng(platform::Pixmap(64, 64, 0xFFFFFFFF));
      return std::string(png.begin(), png.end());
    }());
    return true;
  }();
  (void)page;
  fuzz::WriteFile("font.fnt", data, size);
  fuzz::Refusing([&] {
    auto font = TBitmapFont::Create(fuzz::Folder() + "font", -1, 0, 2, ".png");
    const std::string text = "Quillmark \xC3\xA9\xE2\x82\xAC 0123";
    font->StringWidth(text);
    font->StringHeight(text);
    font->TruncateString(text, 40);
    font->Draw(text, 10, 10, 1, 0, 1, 1, 1, 0);
  });
  return 0;
}
