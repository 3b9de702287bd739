#include "gfx/TBitmapFont.h"

#include "platform/Text.h"

double TBitmapFont::StringWidth(const std::string& text) const {
  double width = 0;
  for (uint32_t c : platform::utf8Decode(text))
    if (c < 256) width += Advance[c] + CharGap;
  if (width > 0) width -= CharGap;
  return width * Scale;
}
