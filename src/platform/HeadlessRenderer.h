// The headless drawing back end: records every draw call so that tests can
// check what was drawn, where, and in which state. Its frame counters follow
// the batching rules of the OpenGL back end (a batch ends when the texture or
// the blend changes, and at clear, viewport change, read-back and present).
#pragma once

#include <vector>

#include "platform/Draw.h"

namespace platform {

class HeadlessRenderer : public Renderer {
 public:
  void submit(const DrawCall& call) override;
  void clear(int r, int g, int b) override;
  void setViewport(int x, int y, int w, int h) override;
  void present(int sync) override;
  Pixmap readBack(int x, int y, int w, int h) override;
  FrameStats lastFrameStats() const override { return last_; }

  // Calls since the last cls() (glyph draws of a Text call included, marked
  // partOfText).
  const std::vector<DrawCall>& calls() const { return calls_; }
  // Only the calls the game made (glyph draws left out).
  std::vector<DrawCall> gameCalls() const;
  void clearCalls() { calls_.clear(); }
  int presents() const { return presents_; }
  int lastSync() const { return lastSync_; }
  int clears() const { return clears_; }
  // The last clear colour (what readBack answers) and viewport.
  void clearColor(int& r, int& g, int& b) const { r = clsR_; g = clsG_; b = clsB_; }
  void viewport(int& x, int& y, int& w, int& h) const {
    x = viewX_; y = viewY_; w = viewW_; h = viewH_;
  }

 private:
  void endBatch() { batchOpen_ = false; }

  std::vector<DrawCall> calls_;
  FrameStats current_, last_;
  int presents_ = 0, lastSync_ = 0, clears_ = 0;
  int clsR_ = 0, clsG_ = 0, clsB_ = 0;
  int viewX_ = 0, viewY_ = 0, viewW_ = kPictureWidth, viewH_ = kPictureHeight;
  bool batchOpen_ = false;
  Blend batchBlend_ = Blend::Alpha;
  const Image* boundImage_ = nullptr;
  int boundFrame_ = -1;
};

// The current renderer when it is a headless one (the headless back end is
// up, or a test set one), else null.
HeadlessRenderer* headlessRenderer();

}  // namespace platform
