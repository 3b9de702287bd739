// Stand-in until the widgets subsystem lands: writes lines of text one below
// the other.
#pragma once

#include <string>

class TTextCursor {
 public:
  int x = 0, y = 0;
  int linegap = 0;
  int Shadow = 0;

  virtual ~TTextCursor() = default;
  virtual int Init(int x, int y, int linegap);
  virtual int OutputNL(const std::string& text);
};
