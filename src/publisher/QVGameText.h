// The publisher's text table: [TEXT] sections (a key line, then the entry's
// lines up to the next line that begins with "["), found by key with case
// ignored. The file comes from the text folder or from the pak archive.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class QVGameText : public std::map<std::string, std::vector<std::string>> {
 public:
  virtual ~QVGameText() = default;

  static std::shared_ptr<QVGameText> Create(const std::string& file, int fromArchive);
  // Empties the table and reads the file; a missing file or a line starting
  // with "[" that is not a [TEXT] header is fatal. A section without a key
  // line holds nothing. A key given twice keeps its later entry.
  virtual int Read(const std::string& file, int fromArchive);
  // An empty array for a missing key.
  virtual std::vector<std::string> Find(const std::string& key);
  // The lines joined with CR LF; "" for a missing key.
  virtual std::string FindString(const std::string& key);
};
