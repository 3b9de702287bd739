// The list of data files (manifest.txt): what the data tool writes and what
// the tests check. Header-only, so the tests can read it too.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace datatool {

struct ManifestEntry {
  std::string path;  // below share/quillmark, or "pak/<item>"
  std::string kind;  // png, jpg, wav, ogg, text, words, fnt, par, pak, ttf
  double a = 0, b = 0;  // width and height, or the shortest and longest seconds

  // The numbers are read as doubles, and width and height truncate them.
  int width() const { return int(a); }
  int height() const { return int(b); }
  bool isPicture() const { return kind == "png" || kind == "jpg"; }
  bool isSound() const { return kind == "wav" || kind == "ogg"; }
  // rfind from position 0 can only match at the start, so this is a prefix test.
  bool inPak() const { return path.rfind("pak/", 0) == 0; }
  // Drops the four characters of "pak/", so it only means something when inPak is true.
  std::string itemName() const { return path.substr(4); }
};

// "a{x,y}b" -> "axb", "ayb"; "s{0-2}" -> "s0", "s1", "s2"; several groups
// multiply.
inline std::vector<std::string> expandManifestPattern(const std::string& pattern) {
  // Only the first group is expanded here; the rest is expanded by recursion, and each choice is
  // joined with each tail, choices outermost, so "s{0-1}{a,b}" gives s0a, s0b, s1a, s1b.
  size_t open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  size_t close = pattern.find('}', open);
  if (close == std::string::npos) throw std::runtime_error("unclosed { in " + pattern);
  std::string head = pattern.substr(0, open);
  std::string body = pattern.substr(open + 1, close - open - 1);
  std::vector<std::string> tails = expandManifestPattern(pattern.substr(close + 1));
  std::vector<std::string> choices;
  size_t dash = body.find('-');
  // A body counts as a range only with a dash and no comma; stoi throws on a non-number.
  if (body.find(',') == std::string::npos && dash != std::string::npos) {
    int from = std::stoi(body.substr(0, dash));
    int to = std::stoi(body.substr(dash + 1));
    for (int i = from; i <= to; ++i) choices.push_back(std::to_string(i));
  } else {
    std::stringstream parts(body);
    std::string part;
    while (std::getline(parts, part, ',')) choices.push_back(part);
    // getline yields no field after a trailing comma, so one empty choice is added; an empty body
    // "{}" yields no choices, and the whole pattern expands to nothing.
    if (!body.empty() && body.back() == ',') choices.push_back("");
  }
  std::vector<std::string> out;
  for (const auto& c : choices) {
    for (const auto& t : tails) out.push_back(head + c + t);
  }
  return out;
}

class Manifest {
 public:
  static Manifest load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    Manifest m;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      // Only a # in the first column marks a comment; a line of blanks gives no pattern and is
      // skipped.
      if (line.empty() || line[0] == '#') continue;
      std::stringstream fields(line);
      std::string pattern, kind;
      ManifestEntry e;
      fields >> pattern >> kind;
      if (pattern.empty()) continue;
      if (kind.empty()) {
        throw std::runtime_error(file + ":" + std::to_string(number) + ": no kind");
      }
      // Missing numbers leave a and b at 0, and any fields after the second are ignored.
      fields >> e.a >> e.b;
      e.kind = kind;
      for (const auto& path : expandManifestPattern(pattern)) {
        e.path = path;
        // A repeated path, whether within one pattern or across lines, throws with the line
        // number.
        if (m.index_.count(path)) {
          throw std::runtime_error(file + ":" + std::to_string(number) + ": " + path +
                                   " listed twice");
        }
        m.index_[path] = m.entries_.size();
        m.entries_.push_back(e);
      }
    }
    return m;
  }

  const std::vector<ManifestEntry>& entries() const { return entries_; }
  const ManifestEntry* find(const std::string& path) const {
    auto it = index_.find(path);
    return it == index_.end() ? nullptr : &entries_[it->second];
  }

 private:
  std::vector<ManifestEntry> entries_;
  std::map<std::string, size_t> index_;
};

}  // namespace datatool
