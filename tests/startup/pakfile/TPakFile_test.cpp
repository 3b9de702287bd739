/*
 * Tests for TPakFile, the reader of pak archives in their two layouts, the version 1 and the
 * 0x10001 formats. Well-formed archives come from PakWrite. Damaged or hostile ones are built
 * field by field with rawV1 and rawV2, each read through readBytes from a memory stream. The tests
 * check the archive's error messages exactly or by their "TPakFile::" prefix, and for hostile
 * sizes they also check that memory stays bounded.
 */
#include "startup/pakfile/TPakFile.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "startup/pakfile/PakBytes.h"
#include "startup/pakfile/PakWriter.h"
#include "support/Bounded.h"
#include "support/TempDir.h"

using namespace paktest;

namespace {

// The archive is read from an in-memory stream of the given bytes. Any RuntimeError the reader
// raises passes straight through to the caller.
TPakFile readBytes(const std::vector<uint8_t>& bytes) {
  TPakFile pak;
  auto stream = platform::openMemoryStream(bytes);
  pak.ReadFromStream(*stream);
  return pak;
}

// The message of the archive error the bytes raise, or "" when none.
std::string errorOf(const std::vector<uint8_t>& bytes) {
  try {
    readBytes(bytes);
  } catch (const platform::RuntimeError& e) {
    return e.what();
  }
  return "";
}

std::string textOf(const TPakItemPtr& item) {
  return std::string(item->Data.begin(), item->Data.end());
}

// Parameterised by the version word, so that each case below runs once with the layout rawV1
// writes and once with the layout rawV2 writes.
class PakVersions : public ::testing::TestWithParam<int32_t> {};

TEST_P(PakVersions, ReadsBackWhatThePackerWrote) {
  // A type of -1 lets PakWrite derive VarType from the name. "raw" has no extension but carries an
  // explicit 4, which it keeps as pakSound. This is the same code ExtensionRule gives to sound
  // files.
  std::vector<PakEntry> entries = {
      {"calibri.ttf", bytesOf(std::string(5000, 'f')), -1},
      {"Logo.PNG", bytesOf("picture bytes"), -1},
      {"notes.txt", bytesOf("hello"), -1},
      {"empty.dat", {}, -1},
      {"raw", bytesOf("x"), 4},
  };
  TPakFile pak = readBytes(PakWrite(entries, GetParam()));
  ASSERT_EQ(pak.Items.size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(pak.Items[i]->Name, entries[i].Name);
    EXPECT_EQ(pak.Items[i]->Data, entries[i].Data);
  }
  EXPECT_EQ(pak.Items[0]->VarType, pakFont);
  EXPECT_EQ(pak.Items[1]->VarType, pakImage);
  EXPECT_EQ(pak.Items[2]->VarType, pakText);
  EXPECT_EQ(pak.Items[3]->VarType, pakBinary);
  EXPECT_EQ(pak.Items[4]->VarType, pakSound);
}

TEST_P(PakVersions, EmptyArchiveHasNoItems) {
  EXPECT_TRUE(readBytes(PakWrite({}, GetParam())).Items.empty());
}

TEST_P(PakVersions, PackerIsDeterministic) {
  std::vector<PakEntry> entries = {{"a.txt", bytesOf("some text"), -1}};
  EXPECT_EQ(PakWrite(entries, GetParam()), PakWrite(entries, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pak, PakVersions, ::testing::Values(1, 0x10001));

// Each layout pads the name field with NULs to its width, 52 bytes for v1 and 256 for v2. The
// reader strips trailing NULs, trailing spaces, and leading blanks including a tab, so all three
// names read back as "logo.png".
TEST(TPakFile, NamesAreTrimmedOfBlanksAndControlCharacters) {
  std::vector<RawItem> items = {
      packedItem(std::string("logo.png\0\0\0", 11), "a"),
      packedItem("logo.png     ", "b"),
      packedItem("   \t logo.png", "c"),
  };
  for (const auto& bytes : {rawV1(items), rawV2(items)}) {
    TPakFile pak = readBytes(bytes);
    ASSERT_EQ(pak.Items.size(), 3u);
    for (const auto& item : pak.Items) EXPECT_EQ(item->Name, "logo.png");
  }
}

TEST(TPakFile, EdgeCasesOfItemData) {
  RawItem empty = packedItem("empty.txt", "");
  RawItem padded = packedItem("padded.txt", "abc");
  padded.realSize = 6;  // more than the data inflates to: zero padding
  RawItem shortened = packedItem("short.txt", "abcdef");
  shortened.realSize = 4;  // less: the first RealSize bytes
  RawItem nonsense = packedItem("offset.txt", "kept");
  // rawV1 never writes an offset, and rawV2 lays the data out in item order anyway. Reading "kept"
  // back shows that the table's offset field does not decide where the data is read from.
  nonsense.offset = -123456;
  // Two items named twin.txt are both kept, in order. Only the manager's map collapses duplicate
  // names.
  std::vector<RawItem> items = {empty, padded, shortened, nonsense,
                                packedItem("twin.txt", "first"),
                                packedItem("twin.txt", "second")};
  for (const auto& bytes : {rawV1(items), rawV2(items)}) {
    TPakFile pak = readBytes(bytes);
    ASSERT_EQ(pak.Items.size(), 6u);
    EXPECT_TRUE(pak.Items[0]->Data.empty());
    EXPECT_EQ(pak.Items[1]->Data, (std::vector<uint8_t>{'a', 'b', 'c', 0, 0, 0}));
    EXPECT_EQ(textOf(pak.Items[2]), "abcd");
    EXPECT_EQ(textOf(pak.Items[3]), "kept");
    EXPECT_EQ(textOf(pak.Items[4]), "first");
    EXPECT_EQ(textOf(pak.Items[5]), "second");
  }
}

TEST(TPakFile, RefusesWrongMagicAndVersions) {
  auto bytes = PakWrite({{"a.txt", bytesOf("x"), -1}});
  auto wrongMagic = bytes;
  wrongMagic[0] = 'X';
  EXPECT_EQ(errorOf(wrongMagic), "TPakFile::Invalid pak file");

  struct Case {
    int32_t version;
    const char* text;
  } cases[] = {{2, "2.0"}, {0x20001, "1.2"}, {0, "0.0"}, {0x10002, "2.1"}};
  for (const auto& c : cases) {
    auto v = bytes;
    v[4] = uint8_t(c.version);
    v[5] = uint8_t(c.version >> 8);
    v[6] = uint8_t(c.version >> 16);
    v[7] = uint8_t(c.version >> 24);
    EXPECT_EQ(errorOf(v), std::string("TPakFile::Unsupported pakfile version ") + c.text);
  }
}

// The archive is cut at every prefix length from 0 up to one byte short of the whole. A prefix
// that reads without error gives "", and then rfind does not return 0, so the check fails.
TEST(TPakFile, CutFilesRaiseAnErrorAtEveryLength) {
  std::vector<PakEntry> entries = {{"one.txt", bytesOf(std::string(300, 'a')), -1},
                                   {"two.txt", bytesOf("second item"), -1}};
  for (int32_t version : {1, 0x10001}) {
    auto whole = PakWrite(entries, version);
    for (size_t length = 0; length < whole.size(); ++length) {
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(length));
      std::string error = errorOf(cut);
      EXPECT_EQ(error.rfind("TPakFile::", 0), 0u)
          << "version " << version << ", length " << length << ": " << error;
    }
  }
}

TEST(TPakFile, DamagedDataIsAnErrorNamingTheItem) {
  RawItem bad = packedItem("broken.png", std::string(200, 'z'));
  bad.packed.back() ^= 0xA5;  // the stream's check sum no longer matches
  std::vector<RawItem> items = {packedItem("fine.txt", "ok"), bad};
  for (const auto& bytes : {rawV1(items), rawV2(items)}) {
    EXPECT_EQ(errorOf(bytes), "TPakFile::Damaged data in item 'broken.png'");
  }
  RawTable damaged;
  damaged.damageTable = true;
  // Which error a corrupted table gives depends on where the XOR of every third byte breaks it, so
  // only the prefix is checked.
  EXPECT_EQ(errorOf(rawV2(items, damaged)).rfind("TPakFile::", 0), 0u);

  RawItem nothing = packedItem("nothing.txt", "");
  // An item with zero length still needs a compressed stream. Data that is entirely absent counts
  // as damage.
  nothing.packed.clear();  // no stream at all
  EXPECT_EQ(errorOf(rawV1({nothing})), "TPakFile::Damaged data in item 'nothing.txt'");

  RawItem longer = packedItem("long.txt", std::string(1000, 'q'));
  // This case is refused, unlike short.txt in EdgeCasesOfItemData, which keeps its first RealSize
  // bytes.
  longer.realSize = 10;  // inflates far past its buffer
  EXPECT_EQ(errorOf(rawV2({longer})), "TPakFile::Data of item 'long.txt' longer than stated");
}

// Values a damaged header could hold: each is refused before anything is
// allocated for it (a bad_alloc or a crash would fail the test).
TEST(TPakFile, ImpossibleCountsAndSizesAreRefusedUpFront) {
  // size overrides the stored length of the packed data and realSize gives the stated inflated
  // length. The packed bytes of "abc" stay genuine, so only the stated field is wrong.
  auto item = [](int32_t size, int32_t realSize) {
    RawItem r = packedItem("a.txt", "abc");
    r.size = size;
    r.realSize = realSize;
    return r;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"v1 negative count", rawV1({}, -1), "TPakFile::Negative item count"},
      {"v1 huge count", rawV1({packedItem("a.txt", "abc")}, 0x7FFFFFFF),
       "TPakFile::Unexpected end of pak file: 2147483647 items claimed"},
      {"v1 negative size", rawV1({item(-5, 3)}), "TPakFile::Negative size in item 'a.txt'"},
      {"v1 negative real size", rawV1({item(11, -3)}),
       "TPakFile::Negative size in item 'a.txt'"},
      {"v1 size past the end", rawV1({item(0x7FFFFFF0, 3)}),
       "TPakFile::Unexpected end of pak file in item 'a.txt'"},
      {"v1 real size past inflation", rawV1({item(11, 0x7FFFFFFF)}),
       "TPakFile::Impossible length of item 'a.txt'"},
      {"v2 negative count", rawV2({}, RawTable{-7, kAuto, kAuto, false}),
       "TPakFile::Negative item count"},
      {"v2 count beyond the table", rawV2({packedItem("a.txt", "abc")},
                                          RawTable{0x7FFFFFFF, kAuto, kAuto, false}),
       "TPakFile::Item table too short for 2147483647 items"},
      {"v2 table size past the end", rawV2({}, RawTable{0, 0x7FFFFFFF, kAuto, false}),
       "TPakFile::Unexpected end of pak file in the item table"},
      {"v2 negative table size", rawV2({}, RawTable{0, -2, kAuto, false}),
       "TPakFile::Negative size in the item table"},
      {"v2 table real size past inflation", rawV2({}, RawTable{0, kAuto, 0x7FFFFFFF, false}),
       "TPakFile::Impossible length of the item table"},
      {"v2 size past the end", rawV2({item(0x40000000, 3)}),
       "TPakFile::Unexpected end of pak file in item 'a.txt'"},
      {"v2 real size past inflation", rawV2({item(11, 0x7FFFFFFF)}),
       "TPakFile::Impossible length of item 'a.txt'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf(c.bytes), c.error) << c.what;
  }
}

// An archive of a few megabytes that states gigabytes: refused with the
// archive's error before the stated size is allocated, or, for a damaged
// stream stated within the limits, after inflating only what it holds.
TEST(TPakFile, HostileSizesAreRefusedWithinBoundedMemory) {
  // The noise is 2 MiB taken from the top byte of a fixed-seed congruential sequence, so every run
  // packs the same bytes.
  std::vector<uint8_t> noise(2 << 20);
  uint32_t seed = 12345;
  for (auto& b : noise) {
    seed = seed * 1664525u + 1013904223u;
    b = uint8_t(seed >> 24);
  }
  RawItem huge;
  huge.nameField = "huge.png";
  huge.packed = PakCompress(noise);
  huge.realSize = 0x7FFFFFFF;
  RawItem damaged = huge;
  damaged.nameField = "damaged.png";
  damaged.packed[damaged.packed.size() / 2] ^= 0xFF;
  // Because this stated size lies within the item limit, the reader has to start inflating. The
  // test then shows that it fails on the damage without growing past what the stream holds.
  damaged.realSize = int32_t(PakMaxItemSize);
  // Each packed small enough to be possible, all of them together too much.
  RawItem many = huge;
  many.nameField = "many.png";
  many.packed = PakCompress(std::vector<uint8_t>(noise.begin(), noise.begin() + 70000));
  many.realSize = int32_t(PakMaxItemSize);
  // Each item states PakMaxItemSize, which is allowed on its own. With PakMaxArchiveSize /
  // PakMaxItemSize + 1 of them, the stated total exceeds PakMaxArchiveSize, so the archive-wide
  // check must add up all the items.
  std::vector<RawItem> tooMuch(PakMaxArchiveSize / PakMaxItemSize + 1, many);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"v1 stated 2 GiB", rawV1({huge}), "TPakFile::Impossible length of item 'huge.png'"},
      {"v2 stated 2 GiB", rawV2({huge}), "TPakFile::Impossible length of item 'huge.png'"},
      {"v1 damaged", rawV1({damaged}), "TPakFile::Damaged data in item 'damaged.png'"},
      {"v2 damaged", rawV2({damaged}), "TPakFile::Damaged data in item 'damaged.png'"},
      {"v1 items beyond the archive's limit", rawV1(tooMuch),
       "TPakFile::Items longer than the archive's limit in all"},
      {"v2 items beyond the archive's limit", rawV2(tooMuch),
       "TPakFile::Items longer than the archive's limit in all"},
  };
  for (const auto& c : cases) {
    // RunBounded reports whether the call finished, the text it returned, and the peak memory in
    // KiB, which must stay below kHostileRssLimitKiB.
    auto run = testsupport::RunBounded([&] { return errorOf(c.bytes); });
    EXPECT_TRUE(run.finished) << c.what << ": " << run.text;
    EXPECT_EQ(run.text, c.error) << c.what;
    EXPECT_LT(run.peakKiB, testsupport::kHostileRssLimitKiB) << c.what;
  }
}

TEST(TPakFile, CreateOpensFilesOnly) {
  testsupport::TempDir dir;
  // A missing path and a directory give null rather than an error. Only a regular file with bad
  // contents throws.
  EXPECT_EQ(TPakFile::Create(dir.file("missing.pak")), nullptr);
  platform::createDir(dir.file("folder.pak"));
  EXPECT_EQ(TPakFile::Create(dir.file("folder.pak")), nullptr);

  ASSERT_TRUE(platform::writeFileAtomic(dir.file("data.pak"),
                                        PakWrite({{"a.txt", bytesOf("abc"), -1}})));
  auto pak = TPakFile::Create(dir.file("data.pak"));
  ASSERT_NE(pak, nullptr);
  ASSERT_EQ(pak->Items.size(), 1u);
  EXPECT_EQ(textOf(pak->Items[0]), "abc");

  ASSERT_TRUE(platform::writeFileAtomic(dir.file("bad.pak"), std::string("!PAK")));
  EXPECT_THROW(TPakFile::Create(dir.file("bad.pak")), platform::RuntimeError);
}

TEST(TPakFile, PackerRefusesNamesThatDoNotFit) {
  // A v1 name field holds at most 52 bytes, so 53 is refused. Without a version argument, a
  // 257-byte name is refused too, and so is an empty name.
  EXPECT_THROW(PakWrite({{std::string(53, 'n'), {}, -1}}, 1), platform::RuntimeError);
  EXPECT_NO_THROW(PakWrite({{std::string(52, 'n'), {}, -1}}, 1));
  EXPECT_THROW(PakWrite({{std::string(257, 'n'), {}, -1}}), platform::RuntimeError);
  EXPECT_THROW(PakWrite({{"", {}, -1}}), platform::RuntimeError);
}

// The kinds run from 0 to 4: binary, text, image, font, sound. Only the last extension counts, its
// case is ignored, and a dot inside a folder name does not count.
TEST(TPakFile, ExtensionRule) {
  struct Case {
    const char* name;
    int kind;
  } cases[] = {
      {"a.dat", 0}, {"a.bin", 0}, {"noext", 0}, {"trailing.", 0}, {"x.tar.gz", 0},
      {"a.txt", 1}, {"readme.pak.txt", 1}, {"A.TXT", 1},
      {"p.png", 2}, {"p.JPG", 2}, {"p.tga", 2}, {"p.Bmp", 2},
      {"calibri.ttf", 3}, {"s.wav", 4}, {"s.OGG", 4}, {"DATA.PAK", 0},
      {"sounds/click.wav", 4}, {"dir.png/file", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PakVarTypeOfName(c.name), c.kind) << c.name;
}

}  // namespace
