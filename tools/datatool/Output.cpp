/*
 * Validates each generated file against its manifest line, encodes it, and routes it either to
 * memory or to disk. writePicture and writeSound check size or length and encode, then hand the
 * bytes to store. store refuses a second write of a path, keeps pak items in pak_, and passes
 * every other file to writeExtra, which rewrites a file only when its bytes differ. Pictures also
 * go into pictures_, so a later picture can draw an earlier one through picture(), and pakItems
 * and checkComplete read the results once writing is done. The lock is recursive because store and
 * writeExtra take it while their callers already hold it.
 */
#include "Output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/JpegEncode.h"
#include "platform/SoundEncode.h"
#include "platform/audio/OggEncoder.h"

namespace datatool {

namespace {

// No written picture may contain this colour; both encoding paths in writePicture nudge pixels
// away from it.
constexpr uint32_t kMask = platform::argb(255, 250, 95, 225);

// Vorbis quality: modest for the music, a little higher for short effects.
float oggQuality(const std::string& path) {
  return path.find("music/") != std::string::npos ? 0.2f : 0.4f;
}

}  // namespace

void fail(const std::string& message) {
  std::fprintf(stderr, "datatool: %s\n", message.c_str());
  std::exit(1);
}

Output::Output(Manifest manifest, std::string shareDir)
    : manifest_(std::move(manifest)), shareDir_(std::move(shareDir)) {
  // Paths are joined by plain concatenation, so a slash is added; an empty directory stays empty.
  if (!shareDir_.empty() && shareDir_.back() != '/') shareDir_ += '/';
}

const ManifestEntry& Output::entry(const std::string& path) const {
  const ManifestEntry* e = manifest_.find(path);
  // fail never returns, so the dereference below only runs for a listed path.
  if (e == nullptr) fail("not in the manifest: " + path);
  return *e;
}

platform::Pixmap Output::canvasFor(const std::string& path) const {
  return platform::Pixmap(width(path), height(path), 0);
}

void Output::store(const std::string& path, std::span<const uint8_t> bytes) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // Pak items count too, so each path can be made at most once.
  if (written_.count(path)) fail("written twice: " + path);
  written_.insert(path);
  if (entry(path).inPak()) {
    pak_[entry(path).itemName()] = std::vector<uint8_t>(bytes.begin(), bytes.end());
    return;
  }
  writeExtra(path, bytes);
}

void Output::writeExtra(const std::string& path, std::span<const uint8_t> bytes) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string full = shareDir_ + path;
  // Sizes are compared before bytes, and only real writes raise changed_.
  auto old = platform::readFile(full);
  if (old && old->size() == bytes.size() &&
      std::equal(old->begin(), old->end(), bytes.begin())) {
    return;  // unchanged: keep the file and its time
  }
  platform::createDir(platform::extractDir(full), true);
  if (!platform::writeFileAtomic(full, bytes)) fail("cannot write " + full);
  ++changed_;
}

void Output::writeBytes(const std::string& path, std::span<const uint8_t> bytes) {
  store(path, bytes);
}

void Output::writeText(const std::string& path, const std::string& text) {
  store(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()),
                                       text.size()));
}

void Output::writePicture(const std::string& path, const platform::Pixmap& pixmap) {
  const ManifestEntry& e = entry(path);
  if (!e.isPicture()) fail("not a picture: " + path);
  if (pixmap.width() != e.width() || pixmap.height() != e.height()) {
    fail(path + " is " + std::to_string(pixmap.width()) + "x" +
         std::to_string(pixmap.height()) + ", the manifest says " +
         std::to_string(e.width()) + "x" + std::to_string(e.height()));
  }
  platform::Pixmap clean = pixmap;
  if (e.kind == "jpg") {
    // Opaque, and never the mask colour after compression.
    for (auto& p : clean.pixels()) p |= 0xFF000000u;
    auto bytes = platform::encodeJpeg(clean, 90);
    auto decoded = platform::decodeImage(bytes);
    if (!decoded) fail("JPEG does not decode: " + path);
    // Compression can turn nearby colours into the mask colour: each pass nudges the source pixels
    // that decoded to it and encodes again, up to four passes.
    for (int pass = 0; pass < 4; ++pass) {
      bool hit = false;
      for (size_t i = 0; i < decoded->pixels().size(); ++i) {
        if ((decoded->pixels()[i] | 0xFF000000u) == kMask) {
          clean.pixels()[i] = platform::argb(255, 245, 100, 220);
          hit = true;
        }
      }
      if (!hit) break;
      bytes = platform::encodeJpeg(clean, 90);
      decoded = platform::decodeImage(bytes);
    }
    std::lock_guard<std::recursive_mutex> hold(lock_);
    // The decoded picture is kept, so picture() returns what the JPEG really holds.
    pictures_[path] = *decoded;
    store(path, bytes);
    return;
  }
  // Transparent pixels keep no colour; no visible pixel is the mask colour.
  for (auto& p : clean.pixels()) {
    // A clear pixel becomes 0 entirely, so its leftover colour bits can never match the mask.
    if (platform::argbA(p) == 0) {
      p = 0;
    } else if ((p & 0x00FFFFFFu) == (kMask & 0x00FFFFFFu)) {
      // Only the colour bits are compared, so this applies at any alpha; the mask's red of 250
      // becomes 249.
      p -= 0x00010000u;  // one step less red
    }
  }
  auto png = platform::encodePng(clean, true);
  std::lock_guard<std::recursive_mutex> hold(lock_);
  pictures_[path] = clean;
  store(path, png);
}

void Output::writeSound(const std::string& path, const std::vector<float>& samples,
                        int channels, int sampleRate) {
  const ManifestEntry& e = entry(path);
  // For example, 88200 interleaved stereo samples at 22050 a second last 2 seconds; the range
  // check allows a tiny rounding slack.
  double seconds = double(samples.size()) / channels / sampleRate;
  if (seconds < e.a - 1e-9 || seconds > e.b + 1e-9) {
    fail(path + " lasts " + std::to_string(seconds) + " s, outside its manifest range");
  }
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Clamped first, so 1.0 maps to 32767 and anything at or below -1 maps to -32767.
    pcm[i] = int16_t(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  }
  if (e.kind == "wav") {
    store(path, platform::encodeWav(pcm, channels, sampleRate));
  } else if (e.kind == "ogg") {
    auto bytes = platform::encodeOggVorbis(pcm, channels, sampleRate, oggQuality(path));
    if (bytes.empty()) fail("Vorbis encoder refused " + path);
    store(path, bytes);
  } else {
    fail("not a sound: " + path);
  }
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> Output::pakItems() const {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::vector<std::pair<std::string, std::vector<uint8_t>>> items;
  // Items come back in manifest order, and a listed item that was never stored stops the tool.
  for (const auto& e : manifest_.entries()) {
    if (!e.inPak()) continue;
    auto it = pak_.find(e.itemName());
    if (it == pak_.end()) fail("pak item not made: " + e.itemName());
    items.emplace_back(e.itemName(), it->second);
  }
  return items;
}

const platform::Pixmap& Output::picture(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  auto it = pictures_.find(path);
  // Only pictures already written can be read, so a file that draws another must be written after
  // it.
  if (it == pictures_.end()) fail("picture not made yet: " + path);
  return it->second;
}

void Output::checkComplete() const {
  std::string missing;
  int count = 0;
  for (const auto& e : manifest_.entries()) {
    if (!written_.count(e.path)) {
      // Every missing file is counted, but only the first ten are listed.
      if (++count <= 10) missing += "\n  " + e.path;
    }
  }
  if (count > 0) fail(std::to_string(count) + " files not made:" + missing);
}

}  // namespace datatool
