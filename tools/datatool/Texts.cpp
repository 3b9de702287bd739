// The text sources copied as they are, the fonts' licences, and the
// dictionary filtered from Debian's word list.
#include <algorithm>
#include <set>

#include "Tool.h"
#include "platform/Files.h"

namespace datatool {

namespace {

std::vector<uint8_t> readSource(const std::string& path) {
  auto bytes = platform::readFile(path);
  if (!bytes) fail("cannot read " + path);
  return *bytes;
}

// A word can never hold more than 12 tiles, and the board has only a-z.
bool playable(const std::string& w) {
  if (w.size() < 2 || w.size() > 12) return false;
  return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void appendSource(std::string& text, const std::string& path) {
  auto bytes = readSource(path);
  text.append(bytes.begin(), bytes.end());
}

// A text beside the data, outside the manifest.
void writeNote(Output& out, const std::string& path, const std::string& note) {
  out.writeExtra(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(note.data()),
                                                note.size()));
}

// Lines of a text file, without line ends.
std::vector<std::string> linesOf(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t b : bytes) {
    if (b == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(char(b));
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Every entry the word lists mark as no word: their abbreviation lists (of
// every spelling) and their list of roman numerals.
std::set<std::string> noWords(const std::string& folder) {
  std::set<std::string> entries;
  int lists = 0;
  for (const std::string& name : platform::listDir(folder)) {
    const bool abbreviations = name.find("-abbreviations.") != std::string::npos;
    const bool numerals = name.rfind("special-roman-numerals.", 0) == 0;
    if (!abbreviations && !numerals) continue;
    ++lists;
    for (std::string& entry : linesOf(readSource(folder + "/" + name))) entries.insert(entry);
  }
  if (lists == 0) fail("no abbreviation or roman-numeral lists in " + folder);
  return entries;
}

}  // namespace

void makeTexts(Output& out, const Sources& src) {
  out.writeBytes("data/resources/phrases.txt",
                 readSource(src.repo + "/data/resources/phrases.txt"));
  out.writeBytes("data/text/gametext.txt", readSource(src.repo + "/data/text/gametext.txt"));
  out.writeBytes("data/default.ini", readSource(src.repo + "/data/default.ini"));

  // Both faces under the SIL Open Font License: Carlito is shipped as a
  // font, Dosis only as lettering drawn into the pictures.
  std::string note =
      "The game's TrueType font, data/resources/data.pak item calibri.ttf, is\n"
      "Carlito Regular, and the bitmap fonts data/resources/font20 and font25\n"
      "are rendered from Carlito Bold (Debian package fonts-crosextra-carlito).\n"
      "The titles, the logo and the letters on the tiles are drawn in Dosis\n"
      "ExtraBold (Debian package fonts-dosis). Both are licensed under the SIL\n"
      "Open Font License 1.1, quoted below from each package's copyright file.\n\n"
      "=== Carlito ===\n\n";
  appendSource(note, src.licence);
  note += "\n=== Dosis ===\n\n";
  appendSource(note, src.titleLicence);
  writeNote(out, "data/font-licence.txt", note);
}

void makeDictionary(Output& out, const Sources& src) {
  const std::set<std::string> excluded = noWords(src.wordLists);
  std::vector<std::string> words;
  for (std::string& line : linesOf(readSource(src.dictionary)))
    if (playable(line) && !excluded.count(line)) words.push_back(std::move(line));
  std::sort(words.begin(), words.end());  // byte order
  words.erase(std::unique(words.begin(), words.end()), words.end());
  // The loading bar's last step needs 100,000 lines; the loader holds 175,000.
  if (words.size() < 100000 || words.size() > 175000) {
    fail("the dictionary has " + std::to_string(words.size()) +
         " words; it needs 100,000 to 175,000");
  }
  std::string text;
  for (const auto& w : words) text += w + "\n";
  out.writeText("data/graphics/words", text);

  std::string note =
      "The dictionary, data/graphics/words, holds the entries of Debian's word\n"
      "list american-english-large (package wamerican-large) written in 2 to 12\n"
      "lower-case letters a to z, less those that SCOWL, the Spell-Checker\n"
      "Oriented Word Lists it is made from (package scowl), files as\n"
      "abbreviations or roman numerals. SCOWL's copyright, from the scowl\n"
      "package, follows.\n\n";
  appendSource(note, src.wordLicence);
  writeNote(out, "data/words-licence.txt", note);
}

}  // namespace datatool
