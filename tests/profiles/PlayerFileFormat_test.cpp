// The bytes of the player files: the ".dat" rows and their two forms, the
// ".phr" list, and what a reader makes of short, damaged or oversized bytes.
#include "profiles/PlayerFileFormat.h"

#include <gtest/gtest.h>

#include <cstring>

#include "profiles/PlayerFiles.h"

namespace {

// IntAt reads four bytes at `at` as a little-endian signed int, so 01 00 00 00 gives 1. The caller
// keeps at+4 within the bytes.
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
  return int32_t(v);
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Int is the inverse of IntAt: Int(2) is the bytes 02 00 00 00. It is used to patch rows and to
// build .phr files by hand.
std::string Int(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char((uint32_t(v) >> (8 * i)) & 255);
  return s;
}

// The board holds kSmallBoardCells cells; the size check below counts 16. Letters cycle 1 to 26.
// Only cell 2 is selected, with index 0; the rest have -1. scoreadder is non-zero so the read can
// show it folded into the score: 340 + 25 = 365. The quote has three lines but numQuoteLines is 2,
// since that count is stored as given.
TSavedGame SmallBoardGame() {
  TSavedGame game;
  game.currentMode = 1;
  game.isModeMixed = 3;
  for (int i = 0; i < kSmallBoardCells; ++i)
    game.cells.push_back({1 + i % 26, i == 2 ? 1 : 0, i == 2 ? 0 : -1, i % 3});
  game.phrase = "once upon a time";
  game.phrasecategory = "Stories";
  game.usedLetters[0] = 1;
  game.usedLetters[25] = 1;
  game.quote = "first line\r\nsecond line\r\nthird";
  game.numQuoteLines = 2;
  game.score = 340;
  game.scoreadder = 25;
  game.roundScore = 90;
  return game;
}

// Every field is non-zero and category 7 is off. A row read from the wrong place, or categories
// reset to all ones, then shows as a mismatch.
TPlayerDat Statistics() {
  TPlayerDat dat;
  dat.categories.fill(1);
  dat.categories[7] = 0;
  dat.averageWordLength = 4.5f;
  dat.bestWord = "quartz";
  dat.longestWord = "wanderlust";
  dat.savedScore = 12;
  dat.numPhrasesFailed = 1;
  dat.numPhrasesSolved = 2;
  dat.numWords = 17;
  dat.currentRound = 3;
  dat.totalRounds = 5;
  dat.triesLeft = 11;
  return dat;
}

// In the blank form, the int rows fill offsets 4 up to 796. Two "0" text rows follow at 796, and
// the blank quote is at 906. The categories start at 917, and the end marker 2 takes the last four
// bytes (1161 + 4 = 1165). An empty .phr is only its four-byte count.
TEST(PlayerFileFormatTest, TheBlankFormIsANewPlayersFileOf1165Bytes) {
  TPlayerDat dat;
  dat.categories.fill(1);
  const std::vector<uint8_t> bytes = WritePlayerDat(dat);
  ASSERT_EQ(bytes.size(), 1165u);
  EXPECT_EQ(IntAt(bytes, 0), 1) << "format marker";
  for (size_t at = 4; at < 12 + 196 * 4; at += 4) EXPECT_EQ(IntAt(bytes, at), 0) << at;
  EXPECT_EQ(std::memcmp(bytes.data() + 796, "0\r\n0\r\n", 6), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 906, " \r\n", 3), 0) << "the blank quote";
  EXPECT_EQ(IntAt(bytes, 917), 1) << "first category";
  EXPECT_EQ(IntAt(bytes, 1161), 2) << "end marker";
  EXPECT_EQ(WritePlayerPhr({}).size(), 4u);
}

// With gameForm 1, the game block is written. Offsets 4 and 8 then hold currentMode 1 and
// isModeMixed 3.
TEST(PlayerFileFormatTest, AGameInProgressComesBackRowForRow) {
  TPlayerDat dat = Statistics();
  dat.gameForm = 1;
  dat.game = SmallBoardGame();
  const std::vector<uint8_t> bytes = WritePlayerDat(dat);
  // 16 cells of four int32 for the small board, then this game's texts.
  EXPECT_EQ(bytes.size(),
            12u + 16 * 16 + 18 + 9 + 26 * 4 + 30 + 8 + 50 * 4 + 4 + 8 + 12 + 4 * 4 + 8 + 3 * 4 + 4);
  EXPECT_EQ(IntAt(bytes, 4), 1);
  EXPECT_EQ(IntAt(bytes, 8), 3);

  TPlayerDat read;
  // ReadPlayerDat returns 1 when the whole file parses and 0 otherwise.
  ASSERT_EQ(ReadPlayerDat(bytes, read), 1);
  EXPECT_EQ(read.game.currentMode, 1);
  EXPECT_EQ(read.game.isModeMixed, 3);
  ASSERT_EQ(read.game.cells.size(), size_t(kSmallBoardCells));
  for (int i = 0; i < kSmallBoardCells; ++i) {
    const TSavedGame::Cell& was = dat.game.cells[size_t(i)];
    const TSavedGame::Cell& is = read.game.cells[size_t(i)];
    EXPECT_EQ(is.letter, was.letter);
    EXPECT_EQ(is.Selected, was.Selected) << "the file keeps what was written";
    EXPECT_EQ(is.selectionindex, was.selectionindex);
    EXPECT_EQ(is.star, was.star);
  }
  EXPECT_EQ(read.game.phrase, "once upon a time");
  EXPECT_EQ(read.game.phrasecategory, "Stories");
  EXPECT_EQ(read.game.usedLetters, dat.game.usedLetters);
  EXPECT_EQ(read.game.quote, "first line\r\nsecond line\r\nthird");
  EXPECT_EQ(read.game.numQuoteLines, 2);
  // scoreadder 25 is added to score 340 when written, and reads back as 0.
  EXPECT_EQ(read.game.score, 365) << "the points still running up are stored in the score";
  EXPECT_EQ(read.game.scoreadder, 0);
  EXPECT_EQ(read.game.roundScore, 90);
  EXPECT_EQ(read.categories, dat.categories);
  EXPECT_FLOAT_EQ(read.averageWordLength, 4.5f);
  EXPECT_EQ(read.bestWord, "quartz");
  EXPECT_EQ(read.longestWord, "wanderlust");
  EXPECT_EQ(read.savedScore, 12);
  EXPECT_EQ(read.numPhrasesFailed, 1);
  EXPECT_EQ(read.numPhrasesSolved, 2);
  EXPECT_EQ(read.numWords, 17);
  EXPECT_EQ(read.currentRound, 3);
  EXPECT_EQ(read.totalRounds, 5);
  EXPECT_EQ(read.triesLeft, 11);
}

// The quote's CRLF breaks become ";" in the file, so the quote stays one row. The reader turns
// them back into CRLF.
TEST(PlayerFileFormatTest, TheQuoteIsStoredOnOneLineWithSemicolons) {
  EXPECT_EQ(QuoteToSemiColons("a\r\nb\r\nc"), "a;b;c");
  EXPECT_EQ(QuoteFromSemiColons("a;b;c"), "a\r\nb\r\nc");
  EXPECT_EQ(QuoteToSemiColons("no breaks"), "no breaks");
  TPlayerDat dat;
  dat.gameForm = 1;
  dat.game.quote = "one\r\ntwo\r\nthree";
  const std::vector<uint8_t> bytes = WritePlayerDat(dat);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("one;two;three\r\n"), std::string::npos);
}

TEST(PlayerFileFormatTest, TheBoardStoredIsAlwaysTheOneItsSizeNames) {
  // A large board whose capture came back short still takes 49 cells, so
  // every row after it stays where the reader looks for it.
  TPlayerDat dat = Statistics();
  // currentMode 0 is the large board. The single given cell is padded with letter-0 cells up to
  // kLargeBoardCells (49). triesLeft, read after the board, proving still 11 shows the later rows
  // did not shift.
  dat.gameForm = 1;
  dat.game.currentMode = 0;
  dat.game.cells = {{5, 0, -1, 0}};
  TPlayerDat read;
  ASSERT_EQ(ReadPlayerDat(WritePlayerDat(dat), read), 1);
  ASSERT_EQ(read.game.cells.size(), size_t(kLargeBoardCells));
  EXPECT_EQ(read.game.cells[0].letter, 5);
  EXPECT_EQ(read.game.cells[48].letter, 0);
  EXPECT_EQ(read.triesLeft, 11);
  // Any size but 0 is the small board.
  dat.game.currentMode = 7;
  ASSERT_EQ(ReadPlayerDat(WritePlayerDat(dat), read), 1);
  // currentMode 7 is written as the small board and reads back as mode 1 with 16 cells.
  EXPECT_EQ(read.game.currentMode, 1);
  EXPECT_EQ(read.game.cells.size(), size_t(kSmallBoardCells));
}

TEST(PlayerFileFormatTest, ExtraLinesAfterTheBlockAreSkipped) {
  TPlayerDat dat = Statistics();
  std::vector<uint8_t> bytes = WritePlayerDat(dat);
  // Row 10 sits right after the blank block's quote-lines row.
  const size_t row10 = 913;
  ASSERT_EQ(IntAt(bytes, row10), 0);
  const std::string two = Int(2);
  std::copy(two.begin(), two.end(), bytes.begin() + long(row10));
  const std::string lines = "extra one\r\nextra two\r\n";
  // The count is set to 2 and two lines are inserted after it. The reader must skip exactly those
  // two for the categories and words to match.
  bytes.insert(bytes.begin() + long(row10 + 4), lines.begin(), lines.end());
  TPlayerDat read;
  ASSERT_EQ(ReadPlayerDat(bytes, read), 1);
  EXPECT_EQ(read.categories, dat.categories);
  EXPECT_EQ(read.bestWord, "quartz");
  EXPECT_EQ(read.triesLeft, 11);
}

// Every prefix from 0 bytes up to one short of the whole is refused. The reader must leave the
// record alone unless the whole file parses, so "untouched" survives all of them.
TEST(PlayerFileFormatTest, EveryShortenedFileIsRefusedAndLeavesTheRecordAlone) {
  TPlayerDat dat = Statistics();
  dat.gameForm = 1;
  dat.game = SmallBoardGame();
  const std::vector<uint8_t> whole = WritePlayerDat(dat);
  TPlayerDat kept;
  kept.bestWord = "untouched";
  for (size_t n = 0; n < whole.size(); ++n) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(n));
    ASSERT_EQ(ReadPlayerDat(cut, kept), 0) << n << " of " << whole.size() << " bytes";
  }
  EXPECT_EQ(kept.bestWord, "untouched");
}

TEST(PlayerFileFormatTest, DamagedFilesAreRefused) {
  TPlayerDat dat = Statistics();
  std::vector<uint8_t> wrongMarker = WritePlayerDat(dat);
  wrongMarker[0] = 7;
  // An extra-line count far beyond the bytes ends at the end of the bytes.
  std::vector<uint8_t> endlessLines = WritePlayerDat(dat);
  const std::string huge = Int(0x7FFFFFFF);
  std::copy(huge.begin(), huge.end(), endlessLines.begin() + 913);
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"three bytes", {1, 0, 0}},
      {"wrong marker", wrongMarker},
      {"endless extra lines", endlessLines},
      {"text only", Bytes("this is not a player file\r\n")},
  };
  for (const auto& c : cases) {
    TPlayerDat read;
    EXPECT_EQ(ReadPlayerDat(c.bytes, read), 0) << c.what;
  }
}

// Corrupting the end marker's first byte still reads as 1. The marker's four bytes must exist, as
// the shortened-file test shows, but their value is not compared.
TEST(PlayerFileFormatTest, TheEndMarkerMustBeThereButIsNotChecked) {
  std::vector<uint8_t> bytes = WritePlayerDat(Statistics());
  bytes[bytes.size() - 4] = 9;
  TPlayerDat read;
  EXPECT_EQ(ReadPlayerDat(bytes, read), 1);
}

TEST(PlayerFileFormatTest, TextIsOneBytePerCharacter) {
  TPlayerDat dat;
  dat.bestWord = "caf\xC3\xA9";  // U+00E9: the byte E9
  dat.longestWord =
      "x\xC4\x8A"
      "y";  // U+010A: no byte for it
  const std::vector<uint8_t> bytes = WritePlayerDat(dat);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("caf\xE9\r\n"), std::string::npos);
  // Its low 8 bits would be a line feed and split the row; it is stored as
  // "?" instead.
  EXPECT_NE(text.find("x?y\r\n"), std::string::npos);
  TPlayerDat read;
  ASSERT_EQ(ReadPlayerDat(bytes, read), 1);
  // On reading, the stored byte E9 becomes UTF-8 again.
  EXPECT_EQ(read.bestWord, "caf\xC3\xA9");
  EXPECT_EQ(read.longestWord, "x?y");
}

// A .phr is a four-byte count, then each phrase ending in CRLF. An empty phrase is kept as an
// empty line.
TEST(PlayerFileFormatTest, PlayedPhrasesComeBackInOrder) {
  const std::vector<std::string> phrases = {"alpha beta", "", "gamma"};
  const std::vector<uint8_t> bytes = WritePlayerPhr(phrases);
  EXPECT_EQ(IntAt(bytes, 0), 3);
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.end()), "alpha beta\r\n\r\ngamma\r\n");
  EXPECT_EQ(ReadPlayerPhr(bytes), phrases);
}

// 300 phrases are written and the oldest 50 are dropped, so kMaxPreviousPhrases is 250. The reader
// takes the smaller of the count and the lines present. A last line without CRLF still counts. A
// negative or cut-short count gives no phrases.
TEST(PlayerFileFormatTest, ThePhraseCountIsBoundedByTheFileAndTheKeptNumber) {
  std::vector<std::string> many;
  for (int i = 0; i < 300; ++i) many.push_back("phrase " + std::to_string(i));
  const std::vector<std::string> kept = ReadPlayerPhr(WritePlayerPhr(many));
  ASSERT_EQ(kept.size(), size_t(kMaxPreviousPhrases));
  EXPECT_EQ(kept.front(), "phrase 50") << "the oldest are dropped";
  EXPECT_EQ(kept.back(), "phrase 299");

  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> phrases;
  } cases[] = {
      {"more counted than stored", Int(1000000) + "one\r\ntwo\r\n", {"one", "two"}},
      {"last line without its end", Int(2) + "one\r\ntw", {"one", "tw"}},
      {"fewer counted than stored", Int(1) + "one\r\ntwo\r\n", {"one"}},
      {"negative count", Int(-4) + "one\r\n", {}},
      {"count cut short", std::string("\x02\x00", 2), {}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadPlayerPhr(Bytes(c.bytes)), c.phrases) << c.what;
}

}  // namespace
