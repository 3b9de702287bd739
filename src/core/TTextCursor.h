// A small text output cursor: a pen position and a line gap; prints a line
// of text in the current colour, alpha and image font and steps down.
#pragma once

#include <string>

class TTextCursor {
 public:
  int x = 0;
  int y = 0;
  int linegap = 20;
  int Shadow = 0;  // 1: drawn with the shared text shadow

  virtual ~TTextCursor() = default;

  virtual int Init(int px, int py, int gap);
  virtual int NewLine();
  // Draws at the pen; the pen stays where it is.
  virtual int Output(const std::string& text);
  virtual int OutputNL(const std::string& text);
};
