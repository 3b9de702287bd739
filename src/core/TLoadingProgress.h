// What the application object asks of its loading screen (Game->MoveBar):
// one step of loading done, shown at once. The gui's TLoadingScreen provides
// it; the game's application object installs one.
#pragma once

class TLoadingProgress {
 public:
  virtual ~TLoadingProgress() = default;
  // Progress, Draw, flip.
  virtual int MoveBar() = 0;
};
