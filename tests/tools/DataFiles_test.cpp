// The generated data set, checked file by file against the data tool's
// manifest: every file exists, decodes, and has the size the layout needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../tools/datatool/Manifest.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "startup/pakfile/TPakFile.h"

namespace {

// Manifest paths are relative, so each one is joined to this prefix, which ends in a slash.
const std::string kShare = std::string(QUILL_SHARE_DIR) + "/";

const datatool::Manifest& manifest() {
  // A function-local static, so the manifest is loaded once per process and shared by every test.
  static const datatool::Manifest m = datatool::Manifest::load(
      std::string(QUILL_TEST_SOURCE_DIR) + "/../tools/datatool/manifest.txt");
  return m;
}

std::vector<uint8_t> bytesOf(const std::string& path) {
  // A missing file gives an empty vector, which callers test for instead of a null.
  auto bytes = platform::readFile(kShare + path);
  return bytes ? *bytes : std::vector<uint8_t>();
}

// Pictures: the manifest's size, a real alpha channel, and never the mask
// colour (250, 95, 225) on a pixel that shows.
void checkPicture(const std::string& what, const std::vector<uint8_t>& bytes,
                  const datatool::ManifestEntry& e) {
  auto pixmap = platform::decodeImage(bytes);
  ASSERT_TRUE(pixmap.has_value()) << what << " does not decode";
  EXPECT_EQ(pixmap->width(), e.width()) << what;
  EXPECT_EQ(pixmap->height(), e.height()) << what;
  if (e.kind == "png") {
    // Byte 25 is the PNG colour type: it follows the 8-byte signature, the IHDR length and type,
    // the width, the height and the bit depth. The value 6 means truecolour with alpha.
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(bytes[25], 6) << what << " is not an RGBA PNG";
  }
  int maskHits = 0;
  for (uint32_t p : pixmap->pixels()) {
    // The low 24 bits hold the colour and the top byte the alpha, so a fully transparent pixel may
    // still carry the mask colour.
    if ((p & 0xFFFFFF) == 0xFA5FE1 && (p >> 24) != 0) ++maskHits;
  }
  EXPECT_EQ(maskHits, 0) << what << " shows the mask colour";
}

class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::init(platform::Backend::Headless);
    // A missing data set fails once here with the build hint, not as hundreds of failed reads.
    ASSERT_EQ(platform::fileType(kShare + "data/resources/data.pak"), platform::FileType::File)
        << "the data set is missing: build the project (the data tool writes " << kShare << ")";
  }
  void TearDown() override { platform::shutdown(); }
};

TEST_F(DataFiles, ManifestListsTheWholeInventory) {
  std::map<std::string, int> folders;
  for (const auto& e : manifest().entries()) {
    // The key is everything before the last '/', so "data/graphics/x.png" counts under
    // "data/graphics" and a top-level file counts under "data". The eight counts add up to 396.
    folders[e.path.substr(0, e.path.rfind('/'))]++;
    EXPECT_EQ(e.path, platform::toLower(e.path)) << "file names are lower case";
  }
  EXPECT_EQ(manifest().entries().size(), 396u);
  EXPECT_EQ(folders["data/graphics"], 229);
  EXPECT_EQ(folders["data/menus"], 127);
  EXPECT_EQ(folders["data/sound"], 17);
  EXPECT_EQ(folders["data/music"], 1);
  EXPECT_EQ(folders["data/text"], 1);
  EXPECT_EQ(folders["data/resources"], 10);
  EXPECT_EQ(folders["pak"], 10);
  EXPECT_EQ(folders["data"], 1);
}

TEST_F(DataFiles, EveryFileExistsAndDecodes) {
  for (const auto& e : manifest().entries()) {
    // Archive entries have no file of their own; DataPakHoldsTheTenArchiveItems checks them.
    if (e.inPak()) continue;
    SCOPED_TRACE(e.path);
    auto bytes = bytesOf(e.path);
    ASSERT_FALSE(bytes.empty()) << e.path << " is missing or empty";
    if (e.isPicture()) {
      checkPicture(e.path, bytes, e);
    } else if (e.isSound()) {
      auto sound = platform::loadSoundFromMemory(bytes);
      ASSERT_NE(sound, nullptr) << e.path << " does not decode";
      EXPECT_EQ(sound->sampleRate(), 44100);
      // The manifest's a and b bound the length in seconds, each widened by 10 ms.
      EXPECT_GE(sound->seconds(), e.a - 0.01);
      EXPECT_LE(sound->seconds(), e.b + 0.01);
      if (e.kind == "wav") {
        // In the usual 44-byte WAV header, byte 22 is the low byte of the channel count and byte
        // 34 the low byte of the bits per sample.
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        EXPECT_EQ(bytes[22], 1) << "mono";
        EXPECT_EQ(bytes[34], 16) << "16-bit";
      }
    } else if (e.kind == "par") {
      // A particle file is only checked for size here: 1360 bytes are ten records of 136 bytes.
      EXPECT_EQ(bytes.size(), 1360u);
    }
  }
}

TEST_F(DataFiles, ButtonLooksShareTheirSize) {
  int looks = 0;
  for (const auto& e : manifest().entries()) {
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    if (e.path.rfind("data/menus/", 0) != 0) continue;
    // Drops the four-character ".png", so "data/menus/playonmo.png" gives the stem
    // "data/menus/playonmo".
    std::string stem = e.path.substr(0, e.path.size() - 4);
    // "onmo" is tried first, so "playonmo" pairs with "play.png"; with "mo" first it would look
    // for "playon.png" instead.
    for (const char* suffix : {"onmo", "mo", "on"}) {
      std::string s = suffix;
      if (stem.size() <= s.size() || stem.compare(stem.size() - s.size(), s.size(), s) != 0) continue;
      const auto* normal = manifest().find(stem.substr(0, stem.size() - s.size()) + ".png");
      if (normal == nullptr) continue;  // "musicon" is a button of its own
      ++looks;
      EXPECT_EQ(normal->width(), e.width()) << e.path;
      EXPECT_EQ(normal->height(), e.height()) << e.path;
      break;
    }
  }
  // 127 menu files less the 58 normal looks leaves 69 variants, and the break counts each variant
  // only once.
  EXPECT_EQ(looks, 127 - 58);  // every look but the 58 normal ones
}

TEST_F(DataFiles, DataPakHoldsTheTenArchiveItems) {
  auto pak = TPakFile::Create(kShare + "data/resources/data.pak");
  ASSERT_NE(pak, nullptr);
  std::vector<std::string> expected;
  for (const auto& e : manifest().entries()) {
    if (e.inPak()) expected.push_back(e.itemName());
  }
  // Items are compared index by index with the manifest's order, so the archive has to keep that
  // order as well as the count.
  ASSERT_EQ(pak->Items.size(), 10u);
  ASSERT_EQ(expected.size(), 10u);
  for (size_t i = 0; i < expected.size(); ++i) {
    const TPakItemPtr& item = pak->Items[i];
    SCOPED_TRACE(item->Name);
    EXPECT_EQ(item->Name, expected[i]);
    // The stored type has to agree with the one PakVarTypeOfName derives from the name.
    EXPECT_EQ(item->VarType, PakVarTypeOfName(item->Name));
    const auto* e = manifest().find("pak/" + item->Name);
    ASSERT_NE(e, nullptr);
    if (e->isPicture()) {
      checkPicture(item->Name, item->Data, *e);
      EXPECT_NE(item->GetImage(-1), nullptr);
    } else {
      // Every item that is not a picture must give a font at both 20 and 34 pixels.
      EXPECT_NE(item->GetImageFont(20, 4), nullptr);
      EXPECT_NE(item->GetImageFont(34, 4), nullptr);
    }
  }
}

// Reads a value the way the bitmap-font reader does: a fixed number of
// characters after the key's first occurrence, as a leading number.
int fntValue(const std::string& line, const std::string& key, size_t width) {
  size_t at = line.find(key);
  if (at == std::string::npos) return 0;
  // The field is cut to width characters, and stoi reads the leading digits, so "12 y=3" yields
  // 12; a field with no number throws and gives 0.
  std::string field = line.substr(at + key.size(), width);
  try {
    return std::stoi(field);
  } catch (...) {
    return 0;
  }
}

TEST_F(DataFiles, BitmapFontsReadAsTheGameReadsThem) {
  for (const char* stem : {"font20", "font25"}) {
    SCOPED_TRACE(stem);
    std::string base = std::string("data/resources/") + stem;
    auto page = platform::decodeImage(bytesOf(base + ".png"));
    ASSERT_TRUE(page.has_value());
    auto text = bytesOf(base + ".fnt");
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : text) {
      // Lines end at '\n', and '\r' is dropped, so CRLF files read the same; text after the last
      // '\n' is not kept.
      if (b == '\n') {
        lines.push_back(line);
        line.clear();
      } else if (b != '\r') {
        line.push_back(char(b));
      }
    }
    ASSERT_GE(lines.size(), 100u);
    for (const auto& l : lines) EXPECT_LE(l.size(), 255u);
    EXPECT_EQ(lines[0].rfind("info", 0), 0u);
    EXPECT_EQ(fntValue(lines[1], "scaleW=", 4), page->width());
    EXPECT_EQ(fntValue(lines[1], "scaleH=", 4), page->height());
    EXPECT_EQ(lines[2].rfind("page", 0), 0u);
    EXPECT_NE(lines[3].rfind("page", 0), 0u) << "exactly one page line";
    EXPECT_EQ(lines[3].rfind("chars", 0), 0u);
    std::map<int, std::array<int, 4>> glyphs;  // id -> width, height, x advance, count
    for (size_t i = 4; i < lines.size() && lines[i].rfind("kerning", 0) != 0; ++i) {
      const std::string& l = lines[i];
      int id = fntValue(l, "id=", 5);
      ASSERT_GT(id, 0) << l;
      int x = fntValue(l, "x=", 4), y = fntValue(l, "y=", 4);
      int w = fntValue(l, "width=", 3), h = fntValue(l, "height=", 3);
      EXPECT_LE(x + w, page->width()) << l;
      EXPECT_LE(y + h, page->height()) << l;
      // The fourth element is always 1 and is not read below.
      glyphs[id] = {w, h, fntValue(l, "xadvance=", 3), 1};
    }
    // Every printable ASCII code from 32 to 126 needs a glyph.
    for (int c = 32; c <= 126; ++c) EXPECT_TRUE(glyphs.count(c)) << "glyph " << c;
    EXPECT_GT(glyphs[32][2], 0) << "a blank advances";
    int sum = 0;
    for (char c : std::string("ABCXYZ")) {
      EXPECT_GT(glyphs[c][1], 0);
      sum += glyphs[c][1];
    }
    // The game's line height (the six heights over five) suits the size.
    int size = stem[4] == '2' && stem[5] == '0' ? 20 : 25;
    EXPECT_GT(sum / 5, size / 2);
    EXPECT_LT(sum / 5, size + 4);
  }
}

TEST_F(DataFiles, ParticleEffectsAreTenRecordsThatEnd) {
  for (const char* name : {"letterfly", "letterfly2", "lettergreen", "lettergreen2"}) {
    SCOPED_TRACE(name);
    auto bytes = bytesOf(std::string("data/resources/") + name + ".par");
    ASSERT_EQ(bytes.size(), 1360u);
    auto value = [&](int record, int field) {
      float f;
      // A record is 34 four-byte fields, and field f sits at record * 136 + f * 4; memcpy reads it
      // without an unaligned access.
      std::memcpy(&f, bytes.data() + record * 136 + field * 4, 4);
      return f;
    };
    auto integer = [&](int record, int field) {
      int32_t v;
      std::memcpy(&v, bytes.data() + record * 136 + field * 4, 4);
      return v;
    };
    int on = 0;
    for (int r = 0; r < 10; ++r) {
      // Fields 27 and 28 hold integers, not floats: the render type must lie in 0 to 3 and the
      // image in 0 to 8.
      int renderType = integer(r, 27), image = integer(r, 28);
      EXPECT_GE(renderType, 0);
      EXPECT_LE(renderType, 3);
      EXPECT_GE(image, 0);
      EXPECT_LE(image, 8);
      // Records of render type 3 are counted as off and skip the length check.
      if (renderType == 3) continue;
      ++on;
      // A burst dies out well within its 1000 ticks.
      float end = value(r, 0) + value(r, 1) + value(r, 26);
      EXPECT_LT(end, 200.0f);
    }
    // Each file must have exactly two records that are on.
    EXPECT_EQ(on, 2);
  }
}

// The lines of the word list, each ended by its '\n'.
std::vector<std::string> linesOf(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t b : bytes) {
    if (b != '\n') {
      line.push_back(char(b));
    } else {
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  // Text after the last '\n' is not returned, which is why the dictionary test first checks that
  // the file ends in '\n'.
  return lines;
}

TEST_F(DataFiles, DictionaryIsSortedPlayableWords) {
  auto bytes = bytesOf("data/graphics/words");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\n');
  std::string previous;
  const std::vector<std::string> words = linesOf(bytes);
  for (const std::string& word : words) {
    ASSERT_GE(word.size(), 2u) << word;
    ASSERT_LE(word.size(), 12u) << word;
    ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        << word;
    // A strict less-than on std::string compares bytes, so one check catches both unsorted and
    // repeated words.
    ASSERT_LT(previous, word) << "byte order, no duplicates";
    previous = word;
  }
  EXPECT_GE(words.size(), 100000u);
  EXPECT_LE(words.size(), 175000u);
}

// Real words only: abbreviations and roman numerals are no words, while
// plurals, verb forms, spelling variants and two-letter words are.
TEST_F(DataFiles, DictionaryHoldsRealWordsOnly) {
  const std::vector<std::string> lines = linesOf(bytesOf("data/graphics/words"));
  // A set, so each case below is one lookup.
  const std::set<std::string> words(lines.begin(), lines.end());
  const struct {
    const char* word;
    bool in;
  } cases[] = {
      {"bd", false},    {"cg", false},   {"fl", false},    {"sp", false},   {"mm", false},
      {"mph", false},   {"bldg", false}, {"rpm", false},   {"etc", false},  {"approx", false},
      {"ii", false},    {"iv", false},   {"xv", false},    {"xxiv", false}, {"xxxviii", false},
      {"be", true},     {"at", true},    {"ox", true},     {"cat", true},   {"bed", true},
      {"cats", true},   {"running", true}, {"quit", true}, {"mix", true},   {"civic", true},
      {"gray", true},   {"grey", true},  {"theater", true}, {"theatre", true}, {"phrase", true},
  };
  // Comparing count == 1 against the expected flag checks absence as firmly as presence.
  for (const auto& c : cases) EXPECT_EQ(words.count(c.word) == 1, c.in) << c.word;
}

// Where the words come from, with the lists' copyright.
TEST_F(DataFiles, WordListLicenceIsRecorded) {
  auto bytes = bytesOf("data/words-licence.txt");
  // A missing file gives empty text, so each search below fails and names the missing piece.
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("wamerican-large"), std::string::npos);
  EXPECT_NE(text.find("SCOWL"), std::string::npos);
  EXPECT_NE(text.find("Copyright"), std::string::npos);
}

TEST_F(DataFiles, FontLicencesAreRecorded) {
  auto bytes = bytesOf("data/font-licence.txt");
  // As with the word list, a missing file leaves every search below failing.
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("Carlito"), std::string::npos);
  EXPECT_NE(text.find("Dosis"), std::string::npos) << "the display face";
  EXPECT_NE(text.find("SIL Open Font License"), std::string::npos);
}

}  // namespace
