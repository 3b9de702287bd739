// Stand-in until the sprites subsystem lands: a font drawn from a page of
// glyphs; here only its measure of a text.
#pragma once

#include <array>
#include <string>

class TBitmapFont {
 public:
  std::array<int, 256> Advance{};  // per character code
  int CharGap = 0;
  double Scale = 1.0;

  virtual ~TBitmapFont() = default;
  virtual double StringWidth(const std::string& text) const;
};
