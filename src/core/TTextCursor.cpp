/*
 * Prints text at a pen position through ccDrawText. OutputNL prints and then lowers the pen by
 * linegap, so repeated calls stack lines down the screen.
 */
#include "core/TTextCursor.h"

#include "util/ccText.h"

int TTextCursor::Init(int px, int py, int gap) {
  x = px;
  y = py;
  linegap = gap;
  return 0;
}

int TTextCursor::NewLine() {
  y += linegap;
  return 0;
}

int TTextCursor::Output(const std::string& text) {
  ccDrawText(text, float(x), float(y), Shadow, 0);
  return 0;
}

int TTextCursor::OutputNL(const std::string& text) {
  Output(text);
  NewLine();
  return 0;
}
