/*
 * Turns a resource's bytes into text, pixmaps, images, fonts, sounds or a stream, each through a
 * platform loader over Data. A stream holds the item by shared pointer and reads and writes Data
 * itself, so every other holder sees what it writes. Images take their bytes through SharedData,
 * which shares Data when the item is owned by a shared pointer. Empty Data gives null for images,
 * fonts and sounds without calling a loader.
 */
#include "startup/pakfile/TPakItem.h"

#include <algorithm>
#include <cstring>

#include "platform/ImageCodec.h"
#include "platform/Text.h"

namespace {

// A stream over an item's bytes. Writes may grow the item.
class PakItemStream : public platform::Stream {
 public:
  explicit PakItemStream(std::shared_ptr<TPakItem> item) : item_(std::move(item)) {}

  size_t read(void* buffer, size_t count) override {
    auto& data = item_->Data;
    // A position past the end counts as no bytes left rather than wrapping round.
    size_t left = pos_ < data.size() ? data.size() - pos_ : 0;
    size_t n = std::min(count, left);
    if (n > 0) std::memcpy(buffer, data.data() + pos_, n);
    pos_ += n;
    // A short read clears the good flag; the position moves only by what was copied.
    if (n < count) good_ = false;
    return n;
  }
  size_t write(const void* buffer, size_t count) override {
    auto& data = item_->Data;
    // Writing past the end grows Data, the new bytes zero before the copy; seek keeps the position
    // at most the size, so no gap can appear: size 10, position 8, writing 5 bytes gives size 13.
    if (pos_ + count > data.size()) data.resize(pos_ + count);
    if (count > 0) std::memcpy(data.data() + pos_, buffer, count);
    pos_ += count;
    return count;
  }
  bool eof() const override { return pos_ >= item_->Data.size(); }
  int64_t pos() const override { return int64_t(pos_); }
  int64_t size() const override { return int64_t(item_->Data.size()); }
  bool seek(int64_t pos) override {
    // The end itself is a valid position; anything beyond it is refused.
    if (pos < 0 || pos > size()) return false;
    pos_ = size_t(pos);
    return true;
  }

 private:
  std::shared_ptr<TPakItem> item_;
  size_t pos_ = 0;
};

}  // namespace

std::string TPakItem::GetString() const { return platform::latin1ToUtf8(Data); }

platform::StreamPtr TPakItem::GetStream() {
  // shared_from_this needs the item to be owned by a shared pointer, and throws std::bad_weak_ptr
  // otherwise.
  return std::make_unique<PakItemStream>(shared_from_this());
}

std::string TPakItem::GetText() const { return platform::decodeText(Data); }

std::optional<platform::Pixmap> TPakItem::GetPixmap() const {
  return platform::decodeImage(Data);
}

platform::Image::SharedBytes TPakItem::SharedData() const {
  // The picture shares the item's own bytes, keeping the item alive while
  // it has not decoded them; an item not held by a shared pointer is copied.
  if (auto self = weak_from_this().lock())
    return platform::Image::SharedBytes(std::move(self), &Data);
  return std::make_shared<const std::vector<uint8_t>>(Data);
}

platform::ImagePtr TPakItem::GetImage(int flags) const {
  if (Data.empty()) return nullptr;
  return platform::Image::loadShared(SharedData(), flags);
}

platform::ImagePtr TPakItem::GetAnimImage(int cellWidth, int cellHeight,
                                          int firstCell, int cellCount,
                                          int flags) const {
  if (Data.empty()) return nullptr;
  return platform::Image::loadAnimShared(SharedData(), cellWidth, cellHeight, firstCell,
                                         cellCount, flags);
}

std::shared_ptr<platform::ImageFont> TPakItem::GetImageFont(int size,
                                                            int style) const {
  (void)style;
  if (Data.empty()) return nullptr;
  // A face with fixed sizes only may refuse the size asked for: take the
  // next smaller one it accepts.
  for (int s = size; s > 0; --s) {
    if (auto font = platform::ImageFont::loadTrueType(Data, s)) return font;
  }
  // A size below 1 never enters the loop, and so answers null.
  return nullptr;
}

platform::SoundPtr TPakItem::GetSound(int flags) const {
  if (Data.empty()) return nullptr;
  return platform::loadSoundFromMemory(Data, flags);
}

// Flags 0 for the plain sound.
platform::SoundPtr TPakItem::GetAudioSample() const { return GetSound(0); }
