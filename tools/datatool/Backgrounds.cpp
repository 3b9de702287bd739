// The full-screen backgrounds (JPEG, in data.pak): five play-screen themes,
// the title backdrop and the play-mode backdrop. Calm gradients with a
// subtle pattern, darker at the top where the white text of the play
// screen stands.
#include <algorithm>
#include <cmath>

#include "Style.h"
#include "Synth.h"

namespace datatool {

using namespace style;

namespace {

// Every background is drawn at 800 × 600.
const int W = 800, H = 600;

// Smooth value noise, 0..1.
float hash(int x, int y, int seed) {
  // Mixes the lattice point and the seed with multiply-and-shift steps, then keeps the low 16 bits
  // and divides by 65535, giving a value from 0 to 1 for each integer point.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}
// Value noise: the four corner values around the point are blended with smoothstep weights 3f² −
// 2f³. This keeps the slope flat at every lattice line, so the result shows no creases.
float noise(float x, float y, int seed) {
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
  float c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}
// Three octaves at about 1, 2.1 and 4.3 times the frequency, each with its own seed. The weights
// 0.5, 0.3 and 0.2 sum to 1, so the result stays within 0 to 1.
float fractal(float x, float y, int seed) {
  return 0.5f * noise(x, y, seed) + 0.3f * noise(x * 2.1f, y * 2.1f, seed + 1) +
         0.2f * noise(x * 4.3f, y * 4.3f, seed + 2);
}

// Full coverage over every pixel, for fills that span the whole picture.
Mask full() { return Mask(W, H, 1.0f); }

// The shared finish: a faint lattice, a gentle vignette, and the top band
// (behind the score and the phrase) a little darker.
void finish(Canvas& c, float lattice = 0.035f) {
  // u and v are positions across the two diagonals, each wrapped to a 44-pixel period; adding 1000
  // keeps x − y, which can be as low as −599, positive before fmod. d is the distance to the
  // nearest line: 1.2 − d gives full ink for d up to 0.2 and fades to none at 1.2.
  Mask lines(W, H);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      float u = std::fmod(float(x + y) + 1000.0f, 44.0f), v = std::fmod(float(x - y) + 1000.0f, 44.0f);
      float d = std::min({u, 44 - u, v, 44 - v});
      lines(x, y) = std::clamp(1.2f - d, 0.0f, 1.0f);
    }
  }
  c.fill(lines, solid(hex(0xFFFFFF, lattice)));
  // The vignette stays clear over the first half of the 560 radius, then darkens to 32% black at
  // the edge and beyond.
  c.fill(full(), radial(W / 2.0f, H * 0.55f, 560, {hex(0x000000, 0.0f), hex(0x000000, 0.0f),
                                                   hex(0x000000, 0.32f)}));
  // The top band fades from 28% black at the top edge to nothing at y = 230.
  c.fill(full(), vertical(0, 230, {hex(0x000000, 0.28f), hex(0x000000, 0.0f)}));
}

// A cloud is a flat ellipse set a little below the centre with five random circles on top; their
// union is blurred by 12% of the size for soft edges.
Mask cloud(synth::Rng& rng, float cx, float cy, float size) {
  Shape s = ellipse(cx, cy + size * 0.15f, size * 1.3f, size * 0.42f);
  for (int i = 0; i < 5; ++i) {
    float ox = float(rng.range(-1.0, 1.0)) * size, r = size * float(rng.range(0.35, 0.6));
    s = unite(s, circle(cx + ox, cy - r * 0.2f, r));
  }
  return Mask::of(W, H, s).blurred(size * 0.12f);
}

platform::Pixmap sky() {
  Canvas c(W, H);
  c.fill(full(), vertical(0, H, {hex(0x1F4677), hex(0x32699F), hex(0x5B97C8), hex(0x8CC0E4)}));
  synth::Rng rng(31);
  // Each row holds a cloud's centre x, centre y and size.
  const float clouds[][3] = {{130, 300, 60}, {650, 250, 70}, {420, 420, 50},
                             {90, 520, 80}, {720, 500, 65}, {300, 170, 45}};
  for (const auto& k : clouds) c.fill(cloud(rng, k[0], k[1], k[2]), solid(hex(0xFFFFFF, 0.16f)));
  finish(c);
  return c.pixmap();
}

platform::Pixmap sunset() {
  Canvas c(W, H);
  c.fill(full(), vertical(0, H, {hex(0x261B47), hex(0x55295C), hex(0xA4454F), hex(0xE98A4E),
                                 hex(0xF6C070)}));
  // A wide, heavily blurred glow around the sun, then the sun's own disc with only a slight blur.
  c.fill(Mask::of(W, H, circle(610, 560, 150)).blurred(60), solid(hex(0xFFD27A, 0.45f)));
  c.fill(Mask::of(W, H, circle(610, 560, 60)).blurred(4), solid(hex(0xFFE6A6, 0.6f)));
  // Four thin blurred ellipses, 45 pixels apart vertically and stepping 150 to the right, lie as
  // faint streaks of light.
  for (int i = 0; i < 4; ++i) {
    float y = 380 + 45.0f * i;
    c.fill(Mask::of(W, H, ellipse(200 + 150.0f * i, y, 260, 9)).blurred(6),
           solid(hex(0xFFD9A8, 0.10f)));
  }
  finish(c);
  return c.pixmap();
}

platform::Pixmap meadow() {
  Canvas c(W, H);
  c.fill(full(), vertical(0, H, {hex(0x1E3F55), hex(0x2F6A72), hex(0x5E9C86)}));
  struct Hill {
    float base, amp, freq, phase;
    uint32_t top, bottom;
  };
  // Each hill has a sine ridge between base − amp and base + amp. They are listed back to front,
  // so the lower, nearer hills are painted over the farther ones.
  const Hill hills[] = {{330, 40, 0.006f, 0.5f, 0x3C7A5E, 0x2E6650},
                        {400, 35, 0.009f, 2.0f, 0x4E8F56, 0x3B7448},
                        {470, 30, 0.011f, 4.1f, 0x6AA85A, 0x4E8D48},
                        {540, 22, 0.014f, 1.3f, 0x88BF62, 0x6AA44F}};
  for (const Hill& h : hills) {
    // The value is negative below the ridge, so Mask::of covers the ground under it. The vertical
    // gap stands in for a distance, which still gives about one pixel of edge softening where the
    // ridge is gentle.
    Shape s = [h](float x, float y) {
      return (h.base + h.amp * std::sin(x * h.freq + h.phase)) - y;
    };
    // The gradient runs from the highest point the ridge can reach down to the bottom of the
    // picture.
    c.fill(s, vertical(h.base - h.amp, H, {hex(h.top), hex(h.bottom)}));
  }
  synth::Rng rng(32);
  // Sixty small flower dots in the lower band: every third one (i % 3 == 0) is pink and the others
  // are yellow.
  for (int i = 0; i < 60; ++i) {
    float x = float(rng.range(0, W)), y = float(rng.range(430, 595));
    c.fill(circle(x, y, float(rng.range(1.2, 2.4))),
           solid(i % 3 ? hex(0xFFF6C8, 0.55f) : hex(0xFFD0E0, 0.5f)));
  }
  finish(c);
  return c.pixmap();
}

platform::Pixmap night() {
  Canvas c(W, H);
  c.fill(full(), vertical(0, H, {hex(0x060B1E), hex(0x101C40), hex(0x1C2E5C), hex(0x2A4274)}));
  synth::Rng rng(33);
  Mask stars(W, H);
  // Stars are written straight into the mask, so a later star replaces an earlier one at the same
  // pixel. Stars brighter than 0.85 get a plus-shaped halo at 40% on those of their four
  // neighbours that lie inside the picture.
  for (int i = 0; i < 260; ++i) {
    int x = int(rng.range(0, W)), y = int(rng.range(0, H));
    float b = float(rng.range(0.25, 1.0));
    stars(x, y) = b;
    if (b > 0.85f) {
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (x + dx >= 0 && x + dx < W && y + dy >= 0 && y + dy < H) stars(x + dx, y + dy) = b * 0.4f;
      }
    }
  }
  c.fill(stars, solid(hex(0xF4F2FF)));
  // A soft glow, then the moon: a disc with a smaller disc cut away above and to the right of its
  // centre, leaving a crescent.
  c.fill(Mask::of(W, H, circle(680, 300, 90)).blurred(40), solid(hex(0xBFD3FF, 0.25f)));
  c.fill(subtract(circle(680, 300, 34), circle(694, 290, 30)), solid(hex(0xFFF4D6, 0.95f)));
  finish(c, 0.025f);
  return c.pixmap();
}

platform::Pixmap parchment() {
  Canvas c(W, H);
  c.fill(full(), vertical(0, H, {hex(0x4E3420), hex(0x7E5A36), hex(0xB08552), hex(0xCFA76E)}));
  Mask grain(W, H);
  for (int y = 0; y < H; ++y) {
    // The grain is fractal noise with features about 70 pixels wide, laid as a light tint over the
    // gradient.
    for (int x = 0; x < W; ++x) grain(x, y) = fractal(x / 70.0f, y / 70.0f, 7);
  }
  c.fill(grain, solid(hex(0xFFF0D0, 0.16f)));
  for (int i = 0; i < 3; ++i) {
    float base = 430 + 55.0f * i;
    // The same ridge idea as the hills: three sine dunes 55 pixels apart, each with its phase
    // shifted by 1.7, covered below their crest.
    Shape dune = [=](float x, float y) { return (base + 25 * std::sin(x * 0.007f + i * 1.7f)) - y; };
    c.fill(dune, vertical(base - 25, H, {hex(0xE7C48A, 0.22f), hex(0x8E6238, 0.15f)}));
  }
  finish(c, 0.03f);
  return c.pixmap();
}

struct Rect {
  float x0, y0, x1, y1;
  // True inside the rectangle grown by margin on every side, with the edges themselves excluded.
  bool holds(float x, float y, float margin) const {
    return x > x0 - margin && x < x1 + margin && y > y0 - margin && y < y1 + margin;
  }
};

// A picture blurred, for the far tiles (premultiplied, channel by channel).
platform::Pixmap blurredPicture(const platform::Pixmap& pm, float sigma) {
  // The channels are premultiplied before blurring, so transparent pixels add nothing to the
  // blurred colour whatever colour they hold. The picture is padded by 3 sigma on each side so the
  // blur can spread past the tile's edge, and the result is that much larger.
  int w = pm.width(), h = pm.height(), pad = int(std::ceil(sigma * 3));
  Mask ch[4] = {Mask(w + 2 * pad, h + 2 * pad), Mask(w + 2 * pad, h + 2 * pad),
                Mask(w + 2 * pad, h + 2 * pad), Mask(w + 2 * pad, h + 2 * pad)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t p = pm.read(x, y);
      float a = platform::argbA(p) / 255.0f;
      ch[0](x + pad, y + pad) = platform::argbR(p) / 255.0f * a;
      ch[1](x + pad, y + pad) = platform::argbG(p) / 255.0f * a;
      ch[2](x + pad, y + pad) = platform::argbB(p) / 255.0f * a;
      ch[3](x + pad, y + pad) = a;
    }
  }
  for (auto& m : ch) m = m.blurred(sigma);
  platform::Pixmap out(w + 2 * pad, h + 2 * pad, 0);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      // Nearly transparent pixels are left fully transparent, which also keeps the division by
      // alpha away from zero. The rest are divided back out of premultiplied form.
      float a = ch[3].at(x, y);
      if (a < 0.002f) continue;
      auto v = [&](int k) { return int(std::lround(std::clamp(ch[k].at(x, y) / a, 0.0f, 1.0f) * 255)); };
      out.write(x, y, platform::argb(int(std::lround(a * 255)), v(0), v(1), v(2)));
    }
  }
  return out;
}

// Letter tiles scattered where the screen has nothing to show: near ones
// larger and sharp, far ones smaller, softer and fainter; never on top of
// each other.
void scatterTiles(Canvas& c, const Fonts& fonts, uint64_t seed, int count,
                  const std::vector<Rect>& keepClear) {
  synth::Rng rng(seed);
  const char* letters = "QUILLMARKWORDSPLAYBCEFGHNTY";
  struct Placed {
    float x, y, scale, turn, depth;
    platform::Pixmap tile;
  };
  std::vector<Placed> placed;
  // Candidates are tried until count tiles are placed or 4000 tries run out, so fewer than count
  // tiles may appear.
  for (int tries = 0; int(placed.size()) < count && tries < 4000; ++tries) {
    float x = float(rng.range(30, W - 30)), y = float(rng.range(30, H - 30));
    float depth = float(rng.range(0.0, 1.0));
    // Depth 0 is far and 1 is near, so the scale runs from 0.55 to 1.2.
    float scale = 0.55f + 0.65f * depth;
    bool clear = true;
    // A candidate is rejected if it lies within 30 × scale of a region to keep clear, or if it is
    // closer to a placed tile than 36 per unit of both scales plus 10. For example, two tiles of
    // scale 1 need more than 82 pixels between their centres.
    for (const Rect& r : keepClear) clear = clear && !r.holds(x, y, 30 * scale);
    for (const Placed& p : placed) {
      clear = clear && std::hypot(p.x - x, p.y - y) > 36 * (p.scale + scale) + 10;
    }
    if (!clear) continue;
    const float turn = float(rng.range(-24, 24));
    // The string has 27 letters; repeated ones such as L and R come up more often.
    const std::string letter(1, letters[rng.next() % 27]);
    placed.push_back({x, y, scale, turn, depth, tile(fonts, creamTile(), letter, 50)});
  }
  // Far tiles first; one shadow pass for all.
  std::sort(placed.begin(), placed.end(),
            [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
  // All shadows go onto a separate canvas 4 pixels lower and are laid down as one blurred black
  // fill, so where shadows overlap they do not darken twice.
  Canvas shade(W, H);
  for (const Placed& p : placed) drawRotated(shade, p.tile, p.x, p.y + 4, p.turn, p.scale);
  c.fill(shade.alphaMask().blurred(3), solid(hex(0x000000, 0.3f)));
  for (const Placed& p : placed) {
    // Far tiles (depth below 0.5) are blurred, with sigma running from 2.0 at depth 0 to about
    // 0.72 just under 0.5. Opacity runs from 0.55 for the farthest tiles to 1.0 for the nearest.
    const platform::Pixmap t =
        p.depth < 0.5f ? blurredPicture(p.tile, 1.6f * (1 - p.depth * 1.6f) + 0.4f) : p.tile;
    drawRotated(c, t, p.x, p.y, p.turn, p.scale, 0.55f + 0.45f * p.depth);
  }
}

// The layers go in this order: gradient, warm glow behind the logo, lattice and vignette, the
// tiles, and last the darkening under the buttons.
platform::Pixmap title(const Fonts& fonts) {
  Canvas c(W, H);
  c.fill(full(), vertical(0, H, {hex(0x2A2152), hex(0x3B2C63), hex(0x2C4870), hex(0x1F5868)}));
  c.fill(Mask::of(W, H, ellipse(400, 110, 330, 120)).blurred(50), solid(hex(0xFFC46A, 0.28f)));
  finish(c, 0.03f);
  // Clear of the logo, the button column and the version line.
  scatterTiles(c, fonts, 34, 14,
               {{120, 10, 680, 185}, {250, 185, 550, 600}, {680, 555, 800, 600}});
  // The centre column stays calm: a soft darker path behind the buttons.
  c.fill(Mask::of(W, H, roundRect(270, 190, 260, 420, 60)).blurred(30), solid(hex(0x000000, 0.12f)));
  return c.pixmap();
}

platform::Pixmap playScreen(const Fonts& fonts) {
  Canvas c(W, H);
  c.fill(full(), vertical(0, H, {hex(0x1C2F55), hex(0x22506E), hex(0x2D6F77)}));
  c.fill(Mask::of(W, H, ellipse(400, 90, 360, 110)).blurred(50), solid(hex(0xFFC46A, 0.22f)));
  finish(c, 0.035f);
  // Only along the sides: the play-mode and free-mode screens fill the rest.
  scatterTiles(c, fonts, 35, 7, {{62, 0, 738, 600}});
  return c.pixmap();
}

}  // namespace

// Writes the five themes and the two backdrops. The fonts are loaded once here and used by the two
// backdrops that scatter letter tiles.
void makeBackgrounds(Output& out, const Sources& src) {
  Fonts fonts = style::fonts(src);
  out.writePicture("pak/gamescreen1.jpg", sky());
  out.writePicture("pak/gamescreen2.jpg", sunset());
  out.writePicture("pak/gamescreen3.jpg", meadow());
  out.writePicture("pak/gamescreen4.jpg", night());
  out.writePicture("pak/gamescreen5.jpg", parchment());
  out.writePicture("pak/titlescreen.jpg", title(fonts));
  out.writePicture("pak/playscreen.jpg", playScreen(fonts));
}

}  // namespace datatool
