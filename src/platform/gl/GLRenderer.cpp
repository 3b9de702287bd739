#include "platform/gl/GLRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <thread>

#include "platform/System.h"
#include "platform/gl/GLApi.h"

namespace platform::detail {

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTextured;
uniform vec2 uPicture;
out vec2 vUV;
out vec4 vColor;
out float vTextured;
void main() {
  // Picture y grows downward; GL's upward. Row 0 of the picture is therefore
  // the top row of the offscreen target.
  gl_Position = vec4(aPos.x * 2.0 / uPicture.x - 1.0,
                     1.0 - aPos.y * 2.0 / uPicture.y, 0.0, 1.0);
  vUV = aUV;
  vColor = aColor;
  vTextured = aTextured;
}
)";

// uMode: 0 plain, 1 mask (texels under half alpha dropped), 2 shade (the
// colour is faded toward white by its alpha, then multiplied with what is there).
const char* kFragmentShader = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
in float vTextured;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 texel = vTextured > 0.5 ? texture(uTexture, vUV) : vec4(1.0);
  if (uMode == 1 && texel.a < 0.5) discard;
  vec4 c = vColor * texel;
  if (uMode == 2) c.rgb = mix(vec3(1.0), c.rgb, c.a);
  fragColor = c;
}
)";

}  // namespace

class GLTexture : public TextureBase, public std::enable_shared_from_this<GLTexture> {
 public:
  explicit GLTexture(std::shared_ptr<GLContextLife> life) : life(std::move(life)) {
    gl.GenTextures(1, &id);
  }
  ~GLTexture() override {
    if (!life->alive || id == 0) return;
    life->renderer->textureGone(id);
    gl.DeleteTextures(1, &id);
  }
  bool keepPixels() override {
    if (!life->alive || id == 0) return false;
    if (!sole) {
      sole = true;
      life->keepSole(weak_from_this());
    }
    return true;
  }
  bool givePixels(Pixmap& into) override {
    if (!sole) return false;
    sole = false;
    if (!kept.empty()) {
      into = std::move(kept);
      kept = Pixmap();
      return true;
    }
    if (!life->alive) return false;
    into = life->renderer->readTexture(id, width, height);
    return true;
  }

  std::shared_ptr<GLContextLife> life;
  GLuint id = 0;
  int width = 0, height = 0;
  int filter = 0;
  bool sole = false;  // holds the image's only copy of the pixels
  Pixmap kept;        // that copy, read back as the context went
};

void GLContextLife::keepSole(std::weak_ptr<GLTexture> texture) {
  if (sole.size() >= pruneAt) {
    std::erase_if(sole, [](const std::weak_ptr<GLTexture>& t) { return t.expired(); });
    pruneAt = 2 * sole.size() + 64;
  }
  sole.push_back(std::move(texture));
}

namespace {

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = gl.CreateShader(kind);
  gl.ShaderSource(shader, 1, &source, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "OpenGL shader: %s\n", log);
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

int64_t nowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Smaller draws are not worth a batch of their own for the saving.
constexpr float kNearestMinPixels = 128 * 128;

// Whether an image draw lays each texel on exactly one pixel: unrotated,
// unscaled, at whole pixels. Linear filtering then gives every texel as it
// is, and so does nearest sampling, which costs less; worth it for large
// draws (a background), where a change of sampler ending a batch is not.
bool texelExact(const std::vector<Vertex>& v, int texW, int texH) {
  if (v.size() != 4) return false;
  constexpr float kEps = 1e-3f;
  auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
  auto whole = [](float f) { return std::fabs(f - std::round(f)) < kEps; };
  const float w = v[1].x - v[0].x, h = v[3].y - v[0].y;
  if (w <= 0 || h <= 0 || w * h < kNearestMinPixels) return false;
  // The corners go round from the top-left: an axis-aligned rectangle.
  if (!same(v[1].y, v[0].y) || !same(v[2].x, v[1].x) || !same(v[2].y, v[3].y) ||
      !same(v[3].x, v[0].x))
    return false;
  if (!same(v[1].v, v[0].v) || !same(v[2].u, v[1].u) || !same(v[2].v, v[3].v) ||
      !same(v[3].u, v[0].u))
    return false;
  return whole(v[0].x) && whole(v[0].y) && whole(v[0].u * float(texW)) &&
         whole(v[0].v * float(texH)) && same((v[1].u - v[0].u) * float(texW), w) &&
         same((v[3].v - v[0].v) * float(texH), h);
}

// Freed picture memory worth handing back to the system at a present.
constexpr size_t kTrimAfterBytes = size_t(1) << 20;

// Enough presents to reach every back buffer of a double or triple
// buffered drawable, with one to spare.
constexpr int kBarClears = 4;

}  // namespace

GLRenderer::GLRenderer(int width, int height, Hooks hooks)
    : width_(width), height_(height), hooks_(std::move(hooks)),
      life_(std::make_shared<GLContextLife>()),
      pacer_({nowUs, [](int64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); },
              hooks_.setSwapInterval}) {
  life_->renderer = this;
  if (hooks_.refreshRate) pacer_.setRefreshRate(hooks_.refreshRate());
  viewW_ = width_;
  viewH_ = height_;
  ok_ = build();
}

GLRenderer::~GLRenderer() {
  // Pixels that only a texture holds are read back while the context lives.
  for (const auto& weak : life_->sole) {
    if (auto texture = weak.lock(); texture && texture->sole && texture->kept.empty())
      texture->kept = readTexture(texture->id, texture->width, texture->height);
  }
  life_->sole.clear();
  if (nearestSampler_) gl.DeleteSamplers(1, &nearestSampler_);
  if (program_) gl.DeleteProgram(program_);
  if (vbo_) gl.DeleteBuffers(1, &vbo_);
  if (vao_) gl.DeleteVertexArrays(1, &vao_);
  if (fbo_) gl.DeleteFramebuffers(1, &fbo_);
  if (target_) gl.DeleteTextures(1, &target_);
  // Textures still held by images outlive us; they must not touch GL after
  // the context goes, and are made again by a later renderer.
  life_->alive = false;
}

bool GLRenderer::build() {
  GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return false;
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vs);
  gl.AttachShader(program_, fs);
  gl.LinkProgram(program_);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint linked = 0;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) return false;
  gl.UseProgram(program_);
  gl.Uniform2f(gl.GetUniformLocation(program_, "uPicture"), float(width_), float(height_));
  gl.Uniform1i(gl.GetUniformLocation(program_, "uTexture"), 0);
  modeLoc_ = gl.GetUniformLocation(program_, "uMode");

  gl.GenVertexArrays(1, &vao_);
  gl.BindVertexArray(vao_);
  gl.GenBuffers(1, &vbo_);
  gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = GLsizei(sizeof(GpuVertex));
  gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<void*>(offsetof(GpuVertex, x)));
  gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<void*>(offsetof(GpuVertex, u)));
  gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                         reinterpret_cast<void*>(offsetof(GpuVertex, r)));
  gl.VertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                         reinterpret_cast<void*>(offsetof(GpuVertex, textured)));
  for (GLuint i = 0; i < 4; ++i) gl.EnableVertexAttribArray(i);

  // The offscreen picture.
  gl.GenTextures(1, &target_);
  gl.BindTexture(GL_TEXTURE_2D, target_);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_BGRA,
                GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.GenFramebuffers(1, &fbo_);
  gl.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
  if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
  gl.BindTexture(GL_TEXTURE_2D, 0);
  gl.ActiveTexture(GL_TEXTURE0);
  gl.GenSamplers(1, &nearestSampler_);
  gl.SamplerParameteri(nearestSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.SamplerParameteri(nearestSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.SamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.SamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  gl.Viewport(0, 0, width_, height_);
  gl.Enable(GL_SCISSOR_TEST);
  applyScissor();
  gl.ClearColor(0, 0, 0, 1);
  gl.Clear(GL_COLOR_BUFFER_BIT);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
  vertices_.reserve(6 * 4096);
  return gl.GetError() == GL_NO_ERROR;
}

void GLRenderer::restart() {
  vertices_.clear();
  barClears_ = kBarClears;
  current_ = last_ = FrameStats{};
}

void GLRenderer::textureGone(unsigned id) {
  if (id != boundTexture_) return;
  flush();
  boundTexture_ = 0;  // GL unbinds a deleted texture
}

void GLRenderer::applyScissor() {
  // The viewport in picture coordinates (y down) as a GL scissor (y up).
  gl.Scissor(viewX_, height_ - (viewY_ + viewH_), std::max(viewW_, 0), std::max(viewH_, 0));
}

void GLRenderer::flush() {
  if (vertices_.empty()) return;
  gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GpuVertex)),
                vertices_.data(), GL_STREAM_DRAW);
  gl.DrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  vertices_.clear();
  ++current_.batches;
}

void GLRenderer::setBlend(Blend blend) {
  if (blendSet_ && blend == blend_) return;
  flush();
  blend_ = blend;
  blendSet_ = true;
  int mode = 0;
  switch (blend) {
    case Blend::Solid:
      gl.Disable(GL_BLEND);
      break;
    case Blend::Mask:
      gl.Disable(GL_BLEND);
      mode = 1;
      break;
    case Blend::Alpha:
      gl.Enable(GL_BLEND);
      gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Light:
      gl.Enable(GL_BLEND);
      gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case Blend::Shade:
      gl.Enable(GL_BLEND);
      gl.BlendFunc(GL_DST_COLOR, GL_ZERO);
      mode = 2;
      break;
  }
  gl.Uniform1i(modeLoc_, mode);
}

void GLRenderer::bindTexture(unsigned id) {
  if (id == boundTexture_) return;
  flush();
  gl.BindTexture(GL_TEXTURE_2D, id);
  boundTexture_ = id;
  ++current_.textureBinds;
}

void GLRenderer::sampleNearest(bool nearest) {
  if (nearest == nearestBound_) return;
  flush();
  gl.BindSampler(0, nearest ? nearestSampler_ : 0);
  nearestBound_ = nearest;
}

unsigned GLRenderer::textureFor(const Image& image, int frame) {
  if (frame < 0 || frame >= image.frameCount() || image.width() == 0 || image.height() == 0)
    return 0;
  std::shared_ptr<TextureBase>& slot = image.texture(frame);
  uint64_t& uploaded = image.textureVersion(frame);
  auto* texture = dynamic_cast<GLTexture*>(slot.get());
  const int filter = image.filtered() ? GL_LINEAR : GL_NEAREST;
  const bool current = texture != nullptr && texture->life == life_ &&
                       uploaded == image.version(frame);
  if (current && texture->filter == filter) return texture->id;
  // Taken before the texture is replaced: one of an earlier context may
  // hold the only copy.
  const Pixmap* pixels = current ? nullptr : &image.pixels(frame);
  if (texture == nullptr || texture->life != life_) {
    auto made = std::make_shared<GLTexture>(life_);
    texture = made.get();
    slot = std::move(made);
    uploaded = 0;
  }
  // Pending vertices may use the texture as it was: draw them first.
  flush();
  gl.BindTexture(GL_TEXTURE_2D, texture->id);
  boundTexture_ = texture->id;
  ++current_.textureBinds;
  if (pixels != nullptr) {
    // ARGB ints are B, G, R, A bytes in memory on little-endian machines;
    // the packed type reads them as ints either way.
    if (texture->width != pixels->width() || texture->height != pixels->height()) {
      gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width(), pixels->height(), 0,
                    GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels->pixels().data());
      texture->width = pixels->width();
      texture->height = pixels->height();
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
      gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->width(), pixels->height(), GL_BGRA,
                       GL_UNSIGNED_INT_8_8_8_8_REV, pixels->pixels().data());
    }
    uploaded = image.version(frame);
  }
  if (texture->filter != filter) {
    // Mipmapped images are drawn near their own size, so plain linear
    // filtering serves them too.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    texture->filter = filter;
  }
  if (pixels != nullptr) {
    // A picture read from a file is now held by its texture alone.
    image.releasePixels(frame);
    if (!image.holdsPixels(frame)) releasedBytes_ += size_t(image.width()) * image.height() * 4;
  }
  return texture->id;
}

Pixmap GLRenderer::readTexture(unsigned id, int width, int height) {
  Pixmap out(width, height);
  if (width <= 0 || height <= 0) return out;
  flush();
  gl.BindTexture(GL_TEXTURE_2D, id);
  boundTexture_ = id;
  gl.GetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out.pixels().data());
  return out;
}

void GLRenderer::push(float x, float y, float u, float v, const uint8_t* rgba,
                      bool textured) {
  vertices_.push_back({x, y, u, v, rgba[0], rgba[1], rgba[2], rgba[3],
                       uint8_t(textured ? 1 : 0), {0, 0, 0}});
}

void GLRenderer::pushQuad(const float (*c)[2], const uint8_t* rgba) {
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i : order) push(c[i][0], c[i][1], 0, 0, rgba, false);
}

void GLRenderer::submit(const DrawCall& call) {
  if (!ok_) return;
  if (!call.partOfText) ++current_.drawCalls;
  if (call.kind == DrawCall::Kind::Text || call.vertices.empty()) return;

  const uint8_t rgba[4] = {
      uint8_t(std::clamp(call.r, 0, 255)), uint8_t(std::clamp(call.g, 0, 255)),
      uint8_t(std::clamp(call.b, 0, 255)),
      uint8_t(std::lround(std::clamp(call.alpha, 0.0f, 1.0f) * 255.0f))};
  const auto& v = call.vertices;

  bool textured = false;
  if (call.kind == DrawCall::Kind::Image) {
    if (call.image == nullptr) return;
    unsigned id = textureFor(*call.image, call.frame);
    if (id == 0) return;
    setBlend(call.blend);
    bindTexture(id);
    sampleNearest(call.image->filtered() &&
                  texelExact(v, call.image->width(), call.image->height()));
    textured = true;
  } else {
    // Untextured shapes ignore the bound texture, so they join any batch.
    setBlend(call.blend);
  }

  switch (call.kind) {
    case DrawCall::Kind::Image:
    case DrawCall::Kind::Rect:
    case DrawCall::Kind::Oval:
      // A fan, drawn as triangles so that every shape shares one batch.
      for (size_t i = 1; i + 1 < v.size(); ++i) {
        push(v[0].x, v[0].y, v[0].u, v[0].v, rgba, textured);
        push(v[i].x, v[i].y, v[i].u, v[i].v, rgba, textured);
        push(v[i + 1].x, v[i + 1].y, v[i + 1].u, v[i + 1].v, rgba, textured);
      }
      break;
    case DrawCall::Kind::Line: {
      if (v.size() < 2) return;
      // A quad through the pixel centres, half the width to each side and
      // half a pixel past the ends; without the last pixel the end stops
      // short of it.
      const float half = std::max(call.lineWidth, 1.0f) * 0.5f;
      float ax = v[0].x + 0.5f, ay = v[0].y + 0.5f;
      float bx = v[1].x + 0.5f, by = v[1].y + 0.5f;
      float dx = bx - ax, dy = by - ay;
      float len = std::sqrt(dx * dx + dy * dy);
      if (len < 1e-4f) {
        dx = 1;
        dy = 0;
      } else {
        dx /= len;
        dy /= len;
      }
      const float endExt = call.lastPixel ? half : -half;
      const float sx = ax - dx * half, sy = ay - dy * half;
      const float ex = bx + dx * endExt, ey = by + dy * endExt;
      const float nx = -dy * half, ny = dx * half;
      const float quad[4][2] = {
          {sx + nx, sy + ny}, {ex + nx, ey + ny}, {ex - nx, ey - ny}, {sx - nx, sy - ny}};
      pushQuad(quad, rgba);
      break;
    }
    case DrawCall::Kind::Plot: {
      const float px = std::floor(v[0].x), py = std::floor(v[0].y);
      const float quad[4][2] = {{px, py}, {px + 1, py}, {px + 1, py + 1}, {px, py + 1}};
      pushQuad(quad, rgba);
      break;
    }
    case DrawCall::Kind::Text:
      break;
  }
}

void GLRenderer::clear(int r, int g, int b) {
  if (!ok_) return;
  flush();
  gl.ClearColor(std::clamp(r, 0, 255) / 255.0f, std::clamp(g, 0, 255) / 255.0f,
                std::clamp(b, 0, 255) / 255.0f, 1.0f);
  gl.Clear(GL_COLOR_BUFFER_BIT);  // the scissor keeps it within the viewport
}

void GLRenderer::setViewport(int x, int y, int w, int h) {
  if (!ok_ || (x == viewX_ && y == viewY_ && w == viewW_ && h == viewH_)) return;
  flush();
  viewX_ = x;
  viewY_ = y;
  viewW_ = w;
  viewH_ = h;
  applyScissor();
}

void GLRenderer::setVisible(bool visible) {
  if (visible && !visible_) {
    if (hooks_.refreshRate) pacer_.setRefreshRate(hooks_.refreshRate());
    barClears_ = kBarClears;  // what a hidden window held is gone
  }
  visible_ = visible;
}

void GLRenderer::showPicture() {
  int dw = width_, dh = height_;
  if (hooks_.drawableSize) hooks_.drawableSize(dw, dh);
  if (dw != drawableW_ || dh != drawableH_) {
    drawableW_ = dw;
    drawableH_ = dh;
    box_ = letterbox(width_, height_, dw, dh);
    barClears_ = kBarClears;
    // The window may have moved to another display.
    if (hooks_.refreshRate) pacer_.setRefreshRate(hooks_.refreshRate());
  }
  gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  gl.Disable(GL_SCISSOR_TEST);
  gl.Viewport(0, 0, dw, dh);
  // The picture covers all but the bars, and the bars keep their black
  // until the size changes again.
  if (barClears_ > 0) {
    --barClears_;
    if (box_.w != dw || box_.h != dh) {
      gl.ClearColor(0, 0, 0, 1);
      gl.Clear(GL_COLOR_BUFFER_BIT);
    }
  }
  const bool exact = box_.w == width_ && box_.h == height_;
  // The letterbox rectangle is counted from the top; GL's from the bottom.
  const int y0 = dh - (box_.y + box_.h);
  gl.BlitFramebuffer(0, 0, width_, height_, box_.x, y0, box_.x + box_.w, y0 + box_.h,
                     GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
}

void GLRenderer::present(int sync) {
  if (!ok_) return;
  flush();
  if (releasedBytes_ >= kTrimAfterBytes) {
    // Pictures handed to their textures leave holes the allocator keeps.
    releaseFreeMemory();
    releasedBytes_ = 0;
  }
  if (visible_) {
    showPicture();
    pacer_.beforeSwap(sync);
    if (hooks_.swap) hooks_.swap();
    pacer_.afterSwap();
    gl.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl.Viewport(0, 0, width_, height_);
    gl.Enable(GL_SCISSOR_TEST);
  } else {
    pacer_.idleFrame(sync);
  }
  last_ = current_;
  current_ = FrameStats{};
}

Pixmap GLRenderer::readBack(int x, int y, int w, int h) {
  Pixmap out(std::max(w, 0), std::max(h, 0), 0);
  if (!ok_ || out.empty()) return out;
  flush();
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x1 <= x0 || y1 <= y0) return out;
  const int cw = x1 - x0, ch = y1 - y0;
  std::vector<uint32_t> rows(size_t(cw) * size_t(ch));
  gl.ReadPixels(x0, height_ - y1, cw, ch, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
  for (int row = 0; row < ch; ++row) {
    // GL answers the bottom row first.
    const uint32_t* src = rows.data() + size_t(ch - 1 - row) * size_t(cw);
    uint32_t* dst = out.row(y0 - y + row) + (x0 - x);
    for (int i = 0; i < cw; ++i) dst[i] = src[i] | 0xFF000000u;  // the picture is opaque
  }
  return out;
}

}  // namespace platform::detail
