// Plays the particle effects the way the game's emitters do, so that the
// trails and bursts can be looked at: a letter and a hint letter in flight
// over the play screen, and a strip of a burst frame by frame.
#include <cmath>
#include <list>

#include "Particles.h"
#include "Style.h"
#include "Synth.h"
#include "platform/ImageCodec.h"

namespace datatool {

namespace {

// At 60 frames a second the game runs 3.33 ticks a frame: the share of the
// last tick, the factor effects are rendered with, is about a third.
constexpr float kSpeed = 0.33f;

struct Particle {
  float x, y, zoom, dx, dy, alpha, r, g, b, spin, rotation;
  int frame = 0;
};

// Light added onto a picture, channel by channel.
class Light {
 public:
  Light(int w, int h) : w_(w), h_(h), v_(size_t(w) * h * 3, 0.0f) {}
  void add(const platform::Pixmap& sheet, int cell, const Particle& p) {
    float size = 128 * p.zoom;
    float a = float(p.rotation * 3.14159265 / 180), cs = std::cos(a), sn = std::sin(a);
    int x0 = int(p.x - size), x1 = int(p.x + size), y0 = int(p.y - size), y1 = int(p.y + size);
    float alpha = std::clamp(p.alpha, 0.0f, 1.0f);
    float tint[3] = {std::clamp(p.r, 0.0f, 255.0f) / 255, std::clamp(p.g, 0.0f, 255.0f) / 255,
                     std::clamp(p.b, 0.0f, 255.0f) / 255};
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) {
        float dx = x + 0.5f - p.x, dy = y + 0.5f - p.y;
        float u = (dx * cs + dy * sn) / p.zoom + 64, v = (-dx * sn + dy * cs) / p.zoom + 64;
        if (u < 0 || v < 0 || u >= 128 || v >= 128) continue;
        uint32_t t = sheet.read(cell * 128 + int(u), int(v));
        float k = platform::argbA(t) / 255.0f * alpha;
        float* px = &v_[(size_t(y) * w_ + x) * 3];
        px[0] += platform::argbR(t) / 255.0f * tint[0] * k;
        px[1] += platform::argbG(t) / 255.0f * tint[1] * k;
        px[2] += platform::argbB(t) / 255.0f * tint[2] * k;
      }
    }
  }
  platform::Pixmap over(const platform::Pixmap& base) const {
    platform::Pixmap out = base;
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const float* px = &v_[(size_t(y) * w_ + x) * 3];
        uint32_t b = base.read(x, y);
        auto ch = [&](int c, float l) { return std::min(255, c + int(l * 255)); };
        out.write(x, y, platform::argb(255, ch(platform::argbR(b), px[0]),
                                       ch(platform::argbG(b), px[1]), ch(platform::argbB(b), px[2])));
      }
    }
    return out;
  }

 private:
  int w_, h_;
  std::vector<float> v_;
};

// One effect, emitter by emitter, as the game's engine runs it.
class Effect {
 public:
  Effect(const std::string& name, bool loop, uint64_t seed)
      : emitters_(particleEffect(name)), lists_(emitters_.size()), frames_(emitters_.size(), 0),
        loop_(loop), rng_(seed) {}

  void moveTo(float x, float y) { x_ = x, y_ = y; }
  void setLoop(bool loop) { loop_ = loop; }

  // One rendered frame: emit, move, draw into the light, age.
  void render(const platform::Pixmap& sheet, Light* light) {
    for (size_t i = 0; i < emitters_.size(); ++i) {
      const Emitter& e = emitters_[i];
      if (e.RenderType == 3) continue;
      int& frame = frames_[i];
      ++frame;
      bool window = frame <= e.EmitterDelay + e.EmitterDuration && frame >= e.EmitterDelay;
      bool each = e.EmissionEachFrame == 0 || std::fmod(float(frame), e.EmissionEachFrame) == 0;
      if (window && each) {
        for (int n = int(e.EmissionRate); n >= 0; --n) lists_[i].push_back(birth(e));
      }
      for (auto it = lists_[i].begin(); it != lists_[i].end();) {
        Particle& p = *it;
        p.zoom = std::min(std::max(p.zoom, e.MinSize), e.MaxSize);
        p.x += p.dx * kSpeed;
        p.y += p.dy * kSpeed;
        p.dx += e.GravityX * kSpeed;
        p.dy += e.GravityY * kSpeed;
        if (light) light->add(sheet, e.Image, p);
        p.r += e.ColorChangeR * kSpeed;
        p.g += e.ColorChangeG * kSpeed;
        p.b += e.ColorChangeB * kSpeed;
        p.alpha += e.AlphaChange * kSpeed;
        p.rotation += p.spin * kSpeed;
        p.zoom += e.Grow * kSpeed;
        if (++p.frame > e.LifeTime) {
          it = lists_[i].erase(it);
        } else {
          ++it;
        }
      }
      if (loop_ && frame > e.EmitterDelay + e.EmitterDuration) frame = 0;
    }
  }

 private:
  float spread(float v) { return float(rng_.range(-1.0, 1.0)) * std::fabs(v); }
  Particle birth(const Emitter& e) {
    Particle p{};
    p.spin = e.RotationSpeed + spread(e.RotationVar);
    p.alpha = e.Alpha + spread(e.AlphaVar);
    p.dy = e.SpeedY + spread(e.SpeedVarY);
    p.dx = e.SpeedX + spread(e.SpeedVarX);
    p.zoom = e.LaunchSize + spread(e.SizeVar);
    p.y = y_ + e.StartOffsetY + spread(e.StartOffsetVarY);
    p.x = x_ + e.StartOffsetX + spread(e.StartOffsetVarX);
    p.r = e.ColorR, p.g = e.ColorG, p.b = e.ColorB;
    p.rotation = e.RotationStart;
    return p;
  }

  std::vector<Emitter> emitters_;
  std::vector<std::list<Particle>> lists_;
  std::vector<int> frames_;
  bool loop_;
  synth::Rng rng_;
  float x_ = 0, y_ = 0;
};

struct Curve {
  float ax, ay, bx, by, cx, cy, dx, dy;
  std::pair<float, float> at(float t) const {
    float u = 1 - t;
    return {u * u * u * ax + 3 * u * u * t * bx + 3 * u * t * t * cx + t * t * t * dx,
            u * u * u * ay + 3 * u * u * t * by + 3 * u * t * t * cy + t * t * t * dy};
  }
};

}  // namespace

void effectPreviews(const platform::Pixmap& playScreen, const platform::Pixmap& sheet,
                    const std::string& folder, void (*save)(const platform::Pixmap&, const std::string&)) {
  // A letter from the board tile (245, 235) to the phrase tile (400, 100),
  // a hint letter from (760, 40) to the tile (300, 100): the game's own
  // curves, 10 pixels a frame.
  Curve letter{245, 235, 349, 190, 451, 145, 400, 105};
  Curve hint{760, 40, 607, 130, 300, 100, 300, 105};
  Effect a("letterfly", true, 1), b("letterfly2", true, 2), burst("lettergreen", false, 3);
  Light light(800, 600);
  const int frames = 40;
  for (int f = 0; f <= frames; ++f) {
    float t = std::min(1.0f, f / 26.0f);
    auto p = letter.at(t);
    a.moveTo(p.first, p.second);
    auto q = hint.at(std::min(1.0f, f / 48.0f));
    b.moveTo(q.first, q.second);
    if (t >= 1) a.setLoop(false);
    if (f == 27) burst.moveTo(400, 105);
    bool last = f == frames;
    a.render(sheet, last ? &light : nullptr);
    b.render(sheet, last ? &light : nullptr);
    if (f >= 27) burst.render(sheet, last ? &light : nullptr);
  }
  save(light.over(playScreen), folder + "/effects.png");

  // A burst of each colour, frame by frame.
  platform::Pixmap strip(8 * 130, 2 * 130, platform::argb(255, 24, 30, 56));
  const char* names[] = {"lettergreen", "lettergreen2"};
  const int shots[] = {1, 3, 6, 10, 16, 24, 34, 46};
  for (int row = 0; row < 2; ++row) {
    Effect e(names[row], false, 4 + row);
    e.moveTo(65, 65);
    int shot = 0;
    for (int f = 1; f <= 46; ++f) {
      Light l(130, 130);
      bool take = f == shots[shot];
      e.render(sheet, take ? &l : nullptr);
      if (take) {
        platform::Pixmap ground(130, 130, platform::argb(255, 24, 30, 56));
        strip.paste(l.over(ground), 130 * shot, 130 * row);
        ++shot;
      }
    }
  }
  save(strip, folder + "/effects-bursts.png");
}

}  // namespace datatool
