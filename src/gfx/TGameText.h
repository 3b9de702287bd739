// Stand-in until the sprites subsystem lands: the text table of
// "gametext.txt", entries found by key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class TGameText {
 public:
  std::map<std::string, std::vector<std::string>> Items;

  virtual ~TGameText() = default;
  static std::shared_ptr<TGameText> Create(const std::string& file);
  // From Game->TextPath; a missing file is fatal.
  virtual int Read(const std::string& file);
  virtual std::vector<std::string> Find(const std::string& key);
  // The lines joined with CR LF; "" for a missing key.
  virtual std::string FindString(const std::string& key);
};

extern std::shared_ptr<TGameText> GameText;
