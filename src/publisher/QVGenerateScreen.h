// An overlay screen that covers a lengthy piece of work, the owner's
// generate function: a half-transparent black veil with a centred picture
// fades in, the function runs once in the first frame after the fade-in,
// and the veil fades out again when the owner hides it. Its holder calls
// Load once, Show to begin, Logic each tick, Draw each frame and Hide to end.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gui/TScreen.h"

class TAnimation;

class QVGenerateScreen : public TScreen {
 public:
  int Active = 0;      // 1 from Show until the fade-out has ended
  int MouseState = 0;  // the pointer's Active flag as Show found it
  std::shared_ptr<TAnimation> FadeIn;
  std::shared_ptr<TAnimation> FadeOut;
  int HasGenerated = 0;
  std::string HeaderImage = "generating";  // in the image bank `images`
  std::function<int()> GenerateFunction;

  int Load() override;
  int Kill() override;
  // 0 while a fade-out runs and on the tick it ends, else 1.
  int Logic() override;
  // 1 while the overlay shows, else 0 (nothing drawn).
  int Draw() override;
  virtual int Show();
  // The fade-out lasts as long as the fade-in has run.
  virtual int Hide();
};
