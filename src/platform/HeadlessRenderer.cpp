/*
 * Each submitted draw call is recorded, and draws, batches and texture binds are counted for the
 * frame in progress; present moves those counts into the last-frame stats and starts new ones.
 * submit starts a new batch when none is open, when the blend changes, or when a textured call
 * needs a different image or frame. clear, a viewport change, readBack and present all close the
 * open batch.
 */
#include "platform/HeadlessRenderer.h"

namespace platform {

void HeadlessRenderer::submit(const DrawCall& call) {
  calls_.push_back(call);
  if (!call.partOfText) ++current_.drawCalls;
  if (call.kind == DrawCall::Kind::Text || call.vertices.empty()) return;

  const bool textured = call.kind == DrawCall::Kind::Image && call.image != nullptr;
  // Only an image call with an image can rebind. A shape between two draws of the same image and
  // frame keeps the binding, so image A, shape, image A with one blend counts one batch and one
  // bind.
  const bool rebind = textured && (call.image != boundImage_ || call.frame != boundFrame_);
  if (!batchOpen_ || call.blend != batchBlend_ || rebind) {
    ++current_.batches;
    batchOpen_ = true;
    batchBlend_ = call.blend;
  }
  if (rebind) {
    ++current_.textureBinds;
    boundImage_ = call.image;
    boundFrame_ = call.frame;
  }
}

void HeadlessRenderer::clear(int r, int g, int b) {
  endBatch();
  calls_.clear();
  ++clears_;
  clsR_ = r;
  clsG_ = g;
  clsB_ = b;
}

void HeadlessRenderer::setViewport(int x, int y, int w, int h) {
  if (x == viewX_ && y == viewY_ && w == viewW_ && h == viewH_) return;
  endBatch();
  viewX_ = x;
  viewY_ = y;
  viewW_ = w;
  viewH_ = h;
}

void HeadlessRenderer::present(int sync) {
  endBatch();
  ++presents_;
  lastSync_ = sync;
  last_ = current_;
  current_ = FrameStats();
}

Pixmap HeadlessRenderer::readBack(int, int, int w, int h) {
  endBatch();
  // The answer is the last clear colour at w x h, whatever was drawn since.
  return Pixmap(w, h, argb(255, clsR_, clsG_, clsB_));
}

std::vector<DrawCall> HeadlessRenderer::gameCalls() const {
  std::vector<DrawCall> out;
  for (const DrawCall& call : calls_) {
    if (!call.partOfText) out.push_back(call);
  }
  return out;
}

HeadlessRenderer* headlessRenderer() { return dynamic_cast<HeadlessRenderer*>(renderer()); }

}  // namespace platform
