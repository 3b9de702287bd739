// The generated pictures, checked where the look serves play: the hover
// frame stands out on both tile sets, the panels laid over other things
// hide them, button labels and dialog captions read on what is behind them,
// the quote banner holds the solved phrase's tiles, the help panel holds its
// content, the word box frames the word and its points, the "Great!" badge
// keeps clear of the values, and the loading picture leaves the bar's place
// open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"

namespace {

const std::string kShare = std::string(QUILL_SHARE_DIR) + "/";

platform::Pixmap picture(const std::string& name) {
  auto bytes = platform::readFile(kShare + "data/graphics/" + name);
  if (!bytes) return platform::Pixmap(1, 1, 0);
  auto p = platform::decodeImage(*bytes);
  return p ? *p : platform::Pixmap(1, 1, 0);
}

float alphaOf(uint32_t p) { return platform::argbA(p) / 255.0f; }
float luminance(float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }

// Contrast as the web's accessibility guidelines measure it: from 1 (the
// same) to 21 (black on white); 4.5 is what body text needs.
struct Rgb {
  float r, g, b;  // 0..1, as stored
};
float relativeLuminance(Rgb c) {
  auto lin = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return luminance(lin(c.r), lin(c.g), lin(c.b));
}
float contrast(Rgb a, Rgb b) {
  const float la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// A pixel laid over a flat colour.
Rgb over(uint32_t p, Rgb under) {
  const float a = alphaOf(p);
  return {platform::argbR(p) / 255.0f * a + under.r * (1 - a),
          platform::argbG(p) / 255.0f * a + under.g * (1 - a),
          platform::argbB(p) / 255.0f * a + under.b * (1 - a)};
}
// The weaker contrast of a text colour with a pixel, whatever lies behind
// the pixel's see-through part (black or white).
float contrastOver(Rgb text, uint32_t p) {
  return std::min(contrast(text, over(p, {0, 0, 0})), contrast(text, over(p, {1, 1, 1})));
}

// The mean luminance difference the frame makes over the tile beneath it,
// over the frame's pixels that lie on the tile (the frame is centred on the
// tile, as the board draws both).
float frameContrast(const platform::Pixmap& frame, const platform::Pixmap& tile) {
  const int dx = (frame.width() - tile.width()) / 2, dy = (frame.height() - tile.height()) / 2;
  double sum = 0;
  int count = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint32_t f = frame.read(x, y);
      const float fa = alphaOf(f);
      if (fa < 0.5f) continue;
      const int tx = x - dx, ty = y - dy;
      if (tx < 0 || ty < 0 || tx >= tile.width() || ty >= tile.height()) continue;
      const uint32_t t = tile.read(tx, ty);
      if (alphaOf(t) < 0.5f) continue;
      auto channel = [&](int shift) {
        const float under = ((t >> shift) & 255) / 255.0f, over = ((f >> shift) & 255) / 255.0f;
        return std::make_pair(under, over * fa + under * (1 - fa));
      };
      const auto [r0, r1] = channel(16);
      const auto [g0, g1] = channel(8);
      const auto [b0, b1] = channel(0);
      sum += std::fabs(luminance(r1, g1, b1) - luminance(r0, g0, b0));
      ++count;
    }
  }
  return count ? float(sum / count) : 0.0f;
}

TEST(PictureLook, HoverFrameStandsOutOnBothTileSets) {
  const platform::Pixmap frame = picture("highlighted.png");
  ASSERT_EQ(frame.width(), 52);
  for (const char* set : {"", "s"}) {
    float weakest = 1;
    for (int n = 1; n <= 26; ++n) {
      const platform::Pixmap tile = picture(set + std::to_string(n) + ".png");
      ASSERT_EQ(tile.width(), 50) << set << n;
      weakest = std::min(weakest, frameContrast(frame, tile));
    }
    std::printf("hover frame on the %s tiles: mean luminance difference %.2f\n",
                *set ? "mint" : "cream", weakest);
    EXPECT_GE(weakest, 0.4f) << "the hover frame fades into the " << (*set ? "mint" : "cream")
                             << " tiles";
  }
}

// The panels that the game lays over other things: fully opaque inside
// their soft, rounded rim (`inset` pixels from each edge).
const struct {
  const char* name;
  int inset;
} kCoveringPanels[] = {
    {"input.png", 20},          {"inputlong.png", 20},      {"manager.png", 20},
    {"entername.png", 20},      {"continuedialog.png", 20}, {"phraseselectbox.png", 24},
    {"guessback.png", 26},      {"endlevelback.png", 24},   {"helpscreen.png", 28},
    {"victorybox.png", 24},     {"victorytop.png", 26},
};

TEST(PictureLook, PanelsLaidOverThingsHideWhatIsBehindThem) {
  for (const auto& panel : kCoveringPanels) {
    const platform::Pixmap p = picture(panel.name);
    ASSERT_GT(p.width(), 2 * panel.inset) << panel.name;
    int seeThrough = 0;
    for (int y = panel.inset; y < p.height() - panel.inset; ++y)
      for (int x = panel.inset; x < p.width() - panel.inset; ++x)
        seeThrough += platform::argbA(p.read(x, y)) < 255 ? 1 : 0;
    EXPECT_EQ(seeThrough, 0) << panel.name << ": pixels of its fill let what is behind show";
  }
}

TEST(PictureLook, TutorialPagesAreOpaqueWhereTheyCoverTheBoard) {
  // A page is see-through around its panel and its arrows, and their rims
  // are soft; a pixel more than 3 px inside what the page covers (at least
  // half) is opaque, but for a few where an arrow meets the panel's rim.
  for (const char* page : {"tutorial01", "tutorial11", "tutorial21", "tutorial31", "tutorial41",
                           "tutorial42", "tutorial51"}) {
    const platform::Pixmap p = picture(std::string(page) + ".png");
    ASSERT_EQ(p.width(), 800) << page;
    auto covered = [&](int x, int y) { return platform::argbA(p.read(x, y)) >= 128; };
    int inside = 0, seeThrough = 0;
    for (int y = 3; y < p.height() - 3; ++y)
      for (int x = 3; x < p.width() - 3; ++x) {
        if (!covered(x, y) || !covered(x - 3, y) || !covered(x + 3, y) || !covered(x, y - 3) ||
            !covered(x, y + 3))
          continue;
        ++inside;
        seeThrough += platform::argbA(p.read(x, y)) < 255 ? 1 : 0;
      }
    ASSERT_GT(inside, 10000) << page;
    EXPECT_LE(seeThrough * 1000, inside) << page << ": " << seeThrough << " see-through pixels";
  }
}

// The label's colour: the one exact colour, laid on fully, that the most
// rows of the face hold (the face's gradient changes colour from row to
// row; the inside of the letters is one colour). Then, row by row, the face
// beside it: the row's most common colour. Answers the weakest contrast.
float labelContrast(const platform::Pixmap& p, int& labelRows) {
  const int x0 = 8, x1 = p.width() - 8, y0 = 5, y1 = p.height() - 7;
  std::map<uint32_t, std::set<int>> rowsOf;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t c = p.read(x, y);
      if (platform::argbA(c) == 255) rowsOf[c].insert(y);
    }
  uint32_t label = 0;
  size_t most = 0;
  for (const auto& [c, rows] : rowsOf)
    if (rows.size() > most) most = rows.size(), label = c;
  labelRows = int(most);
  const Rgb ink{platform::argbR(label) / 255.0f, platform::argbG(label) / 255.0f,
                platform::argbB(label) / 255.0f};
  float weakest = 21;
  for (const int y : rowsOf[label]) {
    std::map<uint32_t, int> count;
    for (int x = x0; x < x1; ++x)
      if (p.read(x, y) != label) ++count[p.read(x, y)];
    uint32_t face = 0;
    int n = 0;
    for (const auto& [c, k] : count)
      if (k > n) n = k, face = c;
    weakest = std::min(weakest, contrastOver(ink, face));
  }
  return weakest;
}

TEST(PictureLook, ButtonLabelsReadOnTheirFacesInEveryState) {
  // Every button picture: normal, mouse-over ("mo"), ticked ("on", "onmo").
  std::vector<std::string> names = platform::listDir(kShare + "data/menus");
  std::sort(names.begin(), names.end());
  ASSERT_GT(names.size(), 100u);
  float weakest = 21;
  std::string weakestName;
  for (const std::string& name : names) {
    auto bytes = platform::readFile(kShare + "data/menus/" + name);
    ASSERT_TRUE(bytes) << name;
    auto p = platform::decodeImage(*bytes);
    ASSERT_TRUE(p) << name;
    int rows = 0;
    const float c = labelContrast(*p, rows);
    EXPECT_GE(rows, 6) << name << ": no label found";
    EXPECT_GE(c, 4.5f) << name << ": the label is hard to read on its face";
    if (c < weakest) weakest = c, weakestName = name;
  }
  std::printf("button labels: weakest contrast %.1f:1 (%s)\n", weakest, weakestName.c_str());
}

TEST(PictureLook, DialogCaptionsReadOnTheirPanels) {
  // The captions are white, and red on the error dialog's "inputlong";
  // they may stand anywhere inside the rim.
  const Rgb white{1, 1, 1}, red{1, 0, 0};
  const struct {
    const char* name;
    Rgb caption;
  } cases[] = {
      {"input.png", white},         {"inputlong.png", white},      {"inputlong.png", red},
      {"manager.png", white},       {"entername.png", white},      {"continuedialog.png", white},
      {"phraseselectbox.png", white}, {"guessback.png", white},
  };
  for (const auto& c : cases) {
    const platform::Pixmap p = picture(c.name);
    ASSERT_GT(p.width(), 40) << c.name;
    float weakest = 21;
    for (int y = 14; y < p.height() - 14; ++y)
      for (int x = 14; x < p.width() - 14; ++x)
        weakest = std::min(weakest, contrastOver(c.caption, p.read(x, y)));
    std::printf("%s under %s text: %.1f:1\n", c.name, c.caption.g > 0 ? "white" : "red",
                weakest);
    EXPECT_GE(weakest, 4.5f) << c.name;
  }
}

TEST(PictureLook, TheQuoteBannerHoldsTheSolvedPhrasesTiles) {
  // Drawn centred on (400, 95); the phrase's tiles (20 px tall) centred on
  // y 50, below the box under it (from y 190).
  const platform::Pixmap banner = picture("victorytop.png");
  ASSERT_GT(banner.height(), 100);
  const int top = 95 - banner.height() / 2;
  int rim = banner.height();
  for (int y = 0; y < banner.height() && rim == banner.height(); ++y)
    if (platform::argbA(banner.read(banner.width() / 2, y)) == 255) rim = y;
  EXPECT_LE(top + rim, 40 - 8) << "the banner's top edge runs through the tiles";
  EXPECT_LE(top + banner.height(), 190 - 10) << "the banner meets the panel below";
  EXPECT_GE(top, 22) << "the banner covers the category's name above it";
}

TEST(PictureLook, TheHelpPanelHoldsItsContentClearOfItsRim) {
  // Above the bottom rim only the panel's dark fill: the text and the star
  // tiles end higher.
  const platform::Pixmap help = picture("helpscreen.png");
  ASSERT_GT(help.height(), 100);
  float brightest = 0;
  for (int y = help.height() - 20; y < help.height() - 8; ++y)
    for (int x = 30; x < help.width() - 30; ++x)
      brightest = std::max(brightest, relativeLuminance(over(help.read(x, y), {0, 0, 0})));
  EXPECT_LT(brightest, 0.06f);
}

// Reads "key=value" from a line of a bitmap font description.
int fntField(const std::string& line, const std::string& key) {
  const size_t at = line.find(" " + key + "=");
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + key.size() + 2);
}

// A field of a character's line in a bitmap font's description
// ("font20"), 0 when the font or the character is missing.
int glyphField(const std::string& font, char ch, const std::string& key) {
  static std::map<std::string, std::string> read;  // each description once
  auto known = read.find(font);
  if (known == read.end()) {
    auto fnt = platform::readFile(kShare + "data/resources/" + font + ".fnt");
    known = read.emplace(font, fnt ? std::string(fnt->begin(), fnt->end()) : "").first;
  }
  const std::string& text = known->second;
  const size_t at = text.find("char id=" + std::to_string(int(ch)) + " ");
  return at == std::string::npos ? 0 : fntField(text.substr(at, text.find('\n', at) - at), key);
}

TEST(PictureLook, GreatBadgeKeepsClearOfTheValueColumn) {
  // The widest value beside it: "7000" (20 tries x 350), in font20 from
  // x 505, with the text's shadow a pixel further.
  auto advance = [](char ch) { return glyphField("font20", ch, "xadvance"); };
  const int valueEnd = 505 + advance('7') + 3 * advance('0') + 1;
  ASSERT_GT(valueEnd, 505 + 20);

  // The badge is centred on (590, 268): its first visible column.
  const platform::Pixmap badge = picture("triesgreat.png");
  int first = badge.width();
  for (int x = 0; x < badge.width() && first == badge.width(); ++x)
    for (int y = 0; y < badge.height(); ++y)
      if (platform::argbA(badge.read(x, y)) > 0) {
        first = x;
        break;
      }
  const int left = 590 - badge.width() / 2 + first;
  EXPECT_GE(left - valueEnd, 12) << "the badge is " << left - valueEnd << " px from the values";
}

// The rows a line of text inks when drawn from top y: its glyphs' tops to
// their bottoms and the shadow a pixel below.
std::pair<int, int> inkedRows(const std::string& font, const std::string& chars, int y) {
  int top = 1000, bottom = -1000;
  for (char ch : chars) {
    const int offset = glyphField(font, ch, "yoffset"), height = glyphField(font, ch, "height");
    if (height == 0) continue;
    top = std::min(top, y + offset);
    bottom = std::max(bottom, y + offset + height + 1);
  }
  return {top, bottom};
}

TEST(PictureLook, TheWordBoxFramesTheWordAndItsPointsBetweenGuessAndTheLetterRow) {
  // Centred on (354, 136). The word in font25 from y 117, its points in
  // font20 from y 150; the Guess button ends at y 88 (28 tall, centred on
  // 74), the row of used letters starts at 178 (20 tall, centred on 188).
  const platform::Pixmap box = picture("wordbox.png");
  int first = -1, last = -1;
  for (int y = 0; y < box.height(); ++y)
    if (platform::argbA(box.read(box.width() / 2, y)) > 0) {
      if (first < 0) first = y;
      last = y;
    }
  ASSERT_GE(first, 0);
  const int top = 136 - box.height() / 2 + first, bottom = 136 - box.height() / 2 + last;
  const auto word = inkedRows("font25", "abcdefghijklmnopqrstuvwxyz", 117);
  const auto points = inkedRows("font20", "Points: 0123456789", 150);
  ASSERT_LT(word.first, word.second);
  ASSERT_LT(points.first, points.second);
  EXPECT_GE(word.first - top, 5) << "the word stands on the box's top rim";
  EXPECT_GE(bottom - points.second, 3) << "the points hang below the box";
  EXPECT_GE(top - 88, 6) << "the box meets the Guess button";
  EXPECT_GE(178 - bottom, 3) << "the box meets the letter row";
}

// The width of a line of text in a bitmap font.
int textWidth(const std::string& font, const std::string& text) {
  int width = 0;
  for (char ch : text) width += glyphField(font, ch, "xadvance");
  return width;
}

TEST(PictureLook, TutorialPagesCoverThePlayScreensTopWhollyOrNotAtAll) {
  // What stands at the top of the play screen under the pages: the score,
  // round and tries lines (font25, at their widest), the buttons, the word
  // box and the row of used letters. Each is left whole or hidden whole:
  // neither a page's edge nor an arrow runs across it. (A page's soft
  // shadow fades out over a few pixels; below 1/16 it does not show.)
  struct Area {
    const char* what;
    int x0, y0, x1, y1;  // inclusive
  };
  std::vector<Area> areas;
  const struct {
    const char* what;
    int x, y;
    const char* widest;
  } lines[] = {{"score", 9, 5, "Score: 999999"},
               {"round", 9, 60, "Round: 20 / 20"},
               {"tries", 584, 60, "Tries: 20"}};
  for (const auto& line : lines) {
    const auto rows = inkedRows("font25", line.widest, line.y);
    areas.push_back({line.what, line.x, rows.first, line.x + textWidth("font25", line.widest),
                     rows.second});
  }
  areas.push_back({"menu", 724, 7, 795, 32});
  areas.push_back({"hint", 724, 35, 795, 60});
  areas.push_back({"shuffle", 724, 63, 795, 88});
  areas.push_back({"guess", 345, 60, 454, 87});
  areas.push_back({"tick", 486, 119, 541, 152});
  const platform::Pixmap box = picture("wordbox.png");
  areas.push_back({"word box", 354 - box.width() / 2, 136 - box.height() / 2,
                   354 + box.width() / 2 - 1, 136 + box.height() / 2 - 1});
  areas.push_back({"letter row", 180, 178, 620, 197});
  for (const char* page : {"tutorial01", "tutorial11", "tutorial21", "tutorial31", "tutorial41",
                           "tutorial42", "tutorial51"}) {
    const platform::Pixmap p = picture(std::string(page) + ".png");
    ASSERT_EQ(p.width(), 800) << page;
    for (const Area& a : areas) {
      int clear = 0, hidden = 0, all = 0;
      for (int y = a.y0; y <= a.y1; ++y)
        for (int x = a.x0; x <= a.x1; ++x) {
          const int alpha = platform::argbA(p.read(x, y));
          clear += alpha < 16;
          hidden += alpha == 255;
          ++all;
        }
      EXPECT_TRUE(clear == all || hidden == all)
          << page << " lies across the " << a.what << ": " << all - clear << " of " << all
          << " pixels covered, " << hidden << " hidden";
    }
  }
}

TEST(PictureLook, LoadingPictureLeavesTheBarsPlaceOpen) {
  // Drawn centred on the 800 x 600 screen over the bar, whose top-left is
  // (160, 425) and size that of loadingbar.png.
  const platform::Pixmap loading = picture("loading.png");
  const platform::Pixmap bar = picture("loadingbar.png");
  ASSERT_EQ(loading.width(), 800);
  ASSERT_EQ(loading.height(), 600);
  const int bx = 160, by = 425;
  // Open along the bar's middle line (its rounded ends aside) ...
  for (int x = bx + 12; x < bx + bar.width() - 12; ++x)
    ASSERT_EQ(platform::argbA(loading.read(x, by + bar.height() / 2)), 0) << x;
  for (int y = by + 2; y < by + bar.height() - 2; ++y)
    ASSERT_EQ(platform::argbA(loading.read(bx + bar.width() / 2, y)), 0) << y;
  // ... and covering the rest of the screen.
  for (int y = 0; y < 600; y += 7)
    for (int x = 0; x < 800; x += 7) {
      if (x > bx - 8 && x < bx + bar.width() + 8 && y > by - 8 && y < by + bar.height() + 8)
        continue;
      ASSERT_EQ(platform::argbA(loading.read(x, y)), 255) << x << "," << y;
    }
}

}  // namespace
