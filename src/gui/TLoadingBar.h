// Stand-in until the widgets subsystem lands: the loading bar.
#pragma once

class TLoadingBar {
 public:
  int Steps = 0;
  int Current = 0;

  virtual ~TLoadingBar() = default;
  // 1 once the bar is full.
  virtual int Progress() { return ++Current >= Steps ? 1 : 0; }
  virtual int Draw() { return 0; }
};
