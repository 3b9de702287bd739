/*
 * Converts a player's ".dat" and ".phr" files to and from byte vectors through in-memory streams.
 * Each writer emits rows in a fixed order, and the matching reader takes them back in the same
 * order through RowReader. RowReader records whether the bytes ran out or a read failed.
 * ReadPlayerDat fills a temporary and copies it out only when every row was there. ReadPlayerPhr
 * also drops all but the newest phrases.
 */
#include "profiles/PlayerFileFormat.h"

#include <memory>

#include "platform/Stream.h"
#include "profiles/PlayerFiles.h"

namespace {

constexpr int kFormatMarker = 1;
constexpr int kEndMarker = 2;

// Mode 0 is the large board (49 cells); any other value is the small one (16).
int CellCount(int mode) { return mode == 0 ? kLargeBoardCells : kSmallBoardCells; }

// The stream owns a copy of the bytes, so it does not depend on the caller's span staying alive.
std::unique_ptr<platform::MemoryStream> StreamOver(std::span<const uint8_t> bytes) {
  return platform::openMemoryStream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Reads rows and remembers whether the bytes ran out before one of them.
class RowReader {
 public:
  explicit RowReader(std::span<const uint8_t> bytes) : in_(StreamOver(bytes)) {}

  int Int() { return in_->readInt(); }
  float Float() { return in_->readFloat(); }
  // A line needs at least its line end: none is left at the end of the bytes.
  std::string Line() {
    // At end of bytes the line is missing, not empty: the reader is marked short.
    if (in_->eof()) {
      whole_ = false;
      return {};
    }
    return in_->readLine();
  }
  // Also false after a failed number read, since the stream's own state is checked too.
  bool Whole() const { return whole_ && in_->good(); }
  bool AtEnd() const { return in_->eof(); }

 private:
  std::unique_ptr<platform::MemoryStream> in_;
  bool whole_ = true;
};

void WriteGameBlock(platform::Stream& out, const TSavedGame& game) {
  // Normalized so the reader's CellCount agrees: a currentMode of 2 is written as 1, which means
  // 16 cells.
  const int mode = game.currentMode != 0 ? 1 : 0;
  out.writeInt(mode);
  out.writeInt(game.isModeMixed);
  // Exactly the cells the reader expects for the board, whatever was captured.
  const size_t cells = size_t(CellCount(mode));
  for (size_t i = 0; i < cells; ++i) {
    // Cells missing from the capture are padded with default cells, and extra ones are dropped: 10
    // captured on the small board gives 10 real cells and 6 default ones.
    const TSavedGame::Cell cell = i < game.cells.size() ? game.cells[i] : TSavedGame::Cell{};
    out.writeInt(cell.letter);
    out.writeInt(cell.Selected);
    out.writeInt(cell.selectionindex);
    out.writeInt(cell.star);
  }
  out.writeLine(game.phrase);
  out.writeLine(game.phrasecategory);
  for (const int used : game.usedLetters) out.writeInt(used);
  // The quote must fit one line, so each CR LF is stored as ";".
  out.writeLine(QuoteToSemiColons(game.quote));
  out.writeInt(game.numQuoteLines);
}

// A block the reader parses as a large board with nothing on it: mode 0, then 4 ints for each of
// the 49 cells.
void WriteBlankBlock(platform::Stream& out) {
  out.writeInt(0);
  out.writeInt(0);
  for (int i = 0; i < 4 * kLargeBoardCells; ++i) out.writeInt(0);
  // Placeholder phrase and category lines; the quote below is a single space.
  out.writeLine("0");
  out.writeLine("0");
  for (int i = 0; i < 26; ++i) out.writeInt(0);
  out.writeLine(" ");
  out.writeInt(0);
}

void ReadGameBlock(RowReader& in, TSavedGame& game) {
  game.currentMode = in.Int() != 0 ? 1 : 0;
  game.isModeMixed = in.Int();
  const int cells = CellCount(game.currentMode);
  game.cells.clear();
  // Stops filling cells once the bytes run short, so game.cells may hold fewer than the board's
  // count.
  for (int i = 0; i < cells && in.Whole(); ++i) {
    TSavedGame::Cell cell;
    cell.letter = in.Int();
    cell.Selected = in.Int();
    cell.selectionindex = in.Int();
    cell.star = in.Int();
    game.cells.push_back(cell);
  }
  game.phrase = in.Line();
  game.phrasecategory = in.Line();
  for (int& used : game.usedLetters) used = in.Int();
  game.quote = QuoteFromSemiColons(in.Line());
  game.numQuoteLines = in.Int();
  // Lines a writer may have added after the block; ours add none.
  const int extra = in.Int();
  for (int i = 0; i < extra && in.Whole(); ++i) in.Line();
}

}  // namespace

// Only CR LF pairs are replaced; a lone CR or LF stays. "a\r\nb" becomes "a;b". A ";" already in
// the quote is stored as is and reads back as a line break.
std::string QuoteToSemiColons(const std::string& quote) {
  std::string stored;
  for (size_t i = 0; i < quote.size(); ++i) {
    if (quote[i] == '\r' && i + 1 < quote.size() && quote[i + 1] == '\n') {
      stored += ';';
      ++i;
    } else {
      stored += quote[i];
    }
  }
  return stored;
}

std::string QuoteFromSemiColons(const std::string& stored) {
  std::string quote;
  for (const char c : stored) {
    if (c == ';') {
      quote += "\r\n";
    } else {
      quote += c;
    }
  }
  return quote;
}

std::vector<uint8_t> WritePlayerDat(const TPlayerDat& dat) {
  auto out = platform::openMemoryStream();
  out->writeInt(kFormatMarker);
  if (dat.gameForm != 0) {
    WriteGameBlock(*out, dat.game);
  } else {
    WriteBlankBlock(*out);
  }
  // Read back as the extra-line count at the end of ReadGameBlock.
  out->writeInt(0);  // no extra lines
  for (const int on : dat.categories) out->writeInt(on);
  out->writeFloat(dat.averageWordLength);
  out->writeLine(dat.bestWord);
  out->writeLine(dat.longestWord);
  out->writeInt(dat.savedScore);
  out->writeInt(dat.numPhrasesFailed);
  out->writeInt(dat.numPhrasesSolved);
  out->writeInt(dat.numWords);
  // The shown score plus points still running up: score 120 with scoreadder 30 writes 150, which
  // reads back as score 150 and scoreadder 0.
  out->writeInt(dat.gameForm != 0 ? dat.game.score + dat.game.scoreadder : 0);
  out->writeInt(dat.gameForm != 0 ? dat.game.roundScore : 0);
  out->writeInt(dat.currentRound);
  out->writeInt(dat.totalRounds);
  out->writeInt(dat.triesLeft);
  out->writeInt(kEndMarker);
  return out->bytes();
}

// Rows are read in exactly WritePlayerDat's order; any change to one must be matched in the other.
int ReadPlayerDat(std::span<const uint8_t> bytes, TPlayerDat& dat) {
  RowReader in(bytes);
  if (in.Int() != kFormatMarker || !in.Whole()) return 0;
  TPlayerDat read;
  // Reading always sets the game form, even for a file written with the blank block.
  read.gameForm = 1;
  ReadGameBlock(in, read.game);
  for (int& on : read.categories) on = in.Int();
  read.averageWordLength = in.Float();
  read.bestWord = in.Line();
  read.longestWord = in.Line();
  read.savedScore = in.Int();
  read.numPhrasesFailed = in.Int();
  read.numPhrasesSolved = in.Int();
  read.numWords = in.Int();
  read.game.score = in.Int();
  read.game.scoreadder = 0;
  read.game.roundScore = in.Int();
  read.currentRound = in.Int();
  read.totalRounds = in.Int();
  read.triesLeft = in.Int();
  in.Int();  // the end marker: present, its value not checked
  // The only check after the marker: a short read anywhere returns 0, and dat keeps its old value
  // because only the temporary was filled.
  if (!in.Whole()) return 0;
  dat = read;
  return 1;
}

std::vector<uint8_t> WritePlayerPhr(const std::vector<std::string>& phrases) {
  auto out = platform::openMemoryStream();
  out->writeInt(int32_t(phrases.size()));
  for (const std::string& phrase : phrases) out->writeLine(phrase);
  return out->bytes();
}

std::vector<std::string> ReadPlayerPhr(std::span<const uint8_t> bytes) {
  RowReader in(bytes);
  // A negative or missing count gives no phrases.
  const int count = in.Int();
  std::vector<std::string> phrases;
  if (!in.Whole()) return phrases;
  for (int i = 0; i < count && !in.AtEnd(); ++i) phrases.push_back(in.Line());
  // Keeps the newest: with 260 read, the first 10 are erased.
  if (phrases.size() > size_t(kMaxPreviousPhrases))
    phrases.erase(phrases.begin(), phrases.end() - kMaxPreviousPhrases);
  return phrases;
}
