// The OpenGL drawing back end. Draws the game's picture into an offscreen
// target of the picture's size and, on present, scales it letterboxed into
// the window's drawable. Calls are batched into one vertex buffer; a batch
// ends only when the texture or the blend state changes, or at a clear,
// viewport change, read-back or present.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Draw.h"
#include "platform/detail/FramePacer.h"
#include "platform/sdl/Letterbox.h"

namespace platform::detail {

// Shared by the renderer and every texture it made: a texture released after
// the context is gone must not call GL, and one made by an earlier context
// must be made again.
class GLRenderer;
class GLTexture;
struct GLContextLife {
  bool alive = true;
  GLRenderer* renderer = nullptr;
  // Textures that hold their image's only copy of the pixels.
  std::vector<std::weak_ptr<GLTexture>> sole;
  size_t pruneAt = 64;
  void keepSole(std::weak_ptr<GLTexture> texture);
};

class GLRenderer : public Renderer {
 public:
  // Needs a current OpenGL 3.3 core context with `loadGL()` done. `swap`
  // shows the drawable and `drawableSize` answers its size in pixels;
  // `setSwapInterval` answers false when the interval cannot be set, and
  // `refreshRate` the display's rate (0 when unknown).
  struct Hooks {
    std::function<void()> swap;
    std::function<void(int&, int&)> drawableSize;
    std::function<bool(int)> setSwapInterval;
    std::function<int()> refreshRate;
  };
  GLRenderer(int width, int height, Hooks hooks);
  ~GLRenderer() override;
  // False when the shaders or the offscreen target could not be made.
  bool ok() const { return ok_; }

  void submit(const DrawCall& call) override;
  void clear(int r, int g, int b) override;
  void setViewport(int x, int y, int w, int h) override;
  void present(int sync) override;
  Pixmap readBack(int x, int y, int w, int h) override;
  FrameStats lastFrameStats() const override { return last_; }

  // Present skips the swap while the window is hidden (graphics closed).
  // Showing it again asks the display's refresh rate anew.
  void setVisible(bool visible);
  // Whether the last presented frame was paced by the clock.
  bool timerPaced() const { return pacer_.timerPaced(); }
  // Drops what was drawn but not presented, and the frame's counters.
  void restart();
  // A texture is about to be deleted: pending draws from it go first.
  void textureGone(unsigned id);
  // A texture's pixels, read back.
  Pixmap readTexture(unsigned id, int width, int height);

 private:
  struct GpuVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
    uint8_t textured, pad[3];
  };

  bool build();
  void flush();
  void setBlend(Blend blend);
  unsigned textureFor(const Image& image, int frame);
  void bindTexture(unsigned id);
  void sampleNearest(bool nearest);
  void push(float x, float y, float u, float v, const uint8_t* rgba, bool textured);
  void pushQuad(const float (*corners)[2], const uint8_t* rgba);
  void applyScissor();
  void showPicture();

  int width_, height_;
  Hooks hooks_;
  bool ok_ = false;
  bool visible_ = true;
  std::shared_ptr<GLContextLife> life_;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, fbo_ = 0, target_ = 0;
  int modeLoc_ = -1;
  std::vector<GpuVertex> vertices_;
  unsigned boundTexture_ = 0;
  // Draws that put every texel on one pixel read it through this sampler:
  // the same pixels as linear filtering, for less work.
  unsigned nearestSampler_ = 0;
  bool nearestBound_ = false;
  Blend blend_ = Blend::Alpha;
  bool blendSet_ = false;
  int viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
  FramePacer pacer_;
  // The drawable as last presented, and how many more presents clear its
  // bars: the back buffers (two or three) each need them once after the
  // size changes.
  int drawableW_ = 0, drawableH_ = 0;
  Letterbox box_;
  int barClears_ = 0;
  FrameStats current_, last_;
  // Bytes of pictures left to their textures since memory was last handed back.
  size_t releasedBytes_ = 0;
};

}  // namespace platform::detail
