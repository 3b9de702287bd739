// Something the application object draws without knowing its kind: the
// paused sign, which the game's application object makes from a sprite.
#pragma once

class TDrawable {
 public:
  virtual ~TDrawable() = default;
  virtual int Draw() = 0;
};
