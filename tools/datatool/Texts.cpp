// The text sources copied as they are, the fonts' licences, and the
// dictionary filtered from Debian's word list.
#include <algorithm>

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
  auto licence = readSource(src.licence);
  note.append(licence.begin(), licence.end());
  note += "\n=== Dosis ===\n\n";
  auto titleLicence = readSource(src.titleLicence);
  note.append(titleLicence.begin(), titleLicence.end());
  out.writeExtra("data/font-licence.txt",
                 std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(note.data()),
                                          note.size()));
}

void makeDictionary(Output& out, const Sources& src) {
  auto bytes = readSource(src.dictionary);
  std::vector<std::string> words;
  std::string line;
  for (uint8_t b : bytes) {
    if (b == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (playable(line)) words.push_back(line);
      line.clear();
    } else {
      line.push_back(char(b));
    }
  }
  if (playable(line)) words.push_back(line);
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
}

}  // namespace datatool
