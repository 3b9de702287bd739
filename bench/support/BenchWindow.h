// The real window for the benchmarks that draw through OpenGL. It is opened
// once and kept for the whole process: the benchmark library runs each
// benchmark several times (and again for every repetition), and a display
// made and thrown away for each run costs a connection to the X server
// every time, which the server does not always accept at that pace.
#pragma once

#include <string>

namespace bench {

// True once an 800 x 600 window with OpenGL is open; otherwise false, with
// the reason in `why` (no display: run the benchmark under xvfb-run).
bool OpenWindowOnce(std::string& why);

}  // namespace bench
