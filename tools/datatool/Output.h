// Where the data tool's files go: each one checked against the manifest,
// written only when its bytes changed, pak items kept for packing, and every
// picture kept for the previews.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Manifest.h"
#include "platform/Pixmap.h"

namespace datatool {

class Output {
 public:
  Output(Manifest manifest, std::string shareDir);

  const Manifest& manifest() const { return manifest_; }
  // The manifest's line for a path; an unlisted path stops the tool.
  const ManifestEntry& entry(const std::string& path) const;
  int width(const std::string& path) const { return entry(path).width(); }
  int height(const std::string& path) const { return entry(path).height(); }
  platform::Pixmap canvasFor(const std::string& path) const;

  void writeBytes(const std::string& path, std::span<const uint8_t> bytes);
  void writeText(const std::string& path, const std::string& text);
  void writePicture(const std::string& path, const platform::Pixmap& pixmap);
  // Mono or interleaved stereo samples, -1..1.
  void writeSound(const std::string& path, const std::vector<float>& samples,
                  int channels, int sampleRate);

  // What was made for "pak/<name>", in manifest order.
  std::vector<std::pair<std::string, std::vector<uint8_t>>> pakItems() const;
  const std::map<std::string, platform::Pixmap>& pictures() const { return pictures_; }
  const platform::Pixmap& picture(const std::string& path) const;

  // Stops the tool unless every manifest line was written.
  void checkComplete() const;
  // A file outside the data set (licence, previews), not in the manifest.
  void writeExtra(const std::string& path, std::span<const uint8_t> bytes);
  int filesChanged() const { return changed_; }

 private:
  void store(const std::string& path, std::span<const uint8_t> bytes);

  Manifest manifest_;
  std::string shareDir_;
  std::set<std::string> written_;
  std::map<std::string, std::vector<uint8_t>> pak_;
  std::map<std::string, platform::Pixmap> pictures_;
  int changed_ = 0;
  mutable std::recursive_mutex lock_;  // sounds are made beside the pictures
};

[[noreturn]] void fail(const std::string& message);

}  // namespace datatool
