/*
 * Writes text line by line: each OutputNL draws at the cursor, then moves y down by linegap.
 */
#include "gui/TTextCursor.h"

#include "util/ccText.h"

int TTextCursor::Init(int cx, int cy, int gap) {
  x = cx;
  y = cy;
  linegap = gap;
  return 0;
}

int TTextCursor::OutputNL(const std::string& text) {
  ccDrawText(text, float(x), float(y), Shadow, 0);
  y += linegap;
  return 0;
}
