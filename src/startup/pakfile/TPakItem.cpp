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
    size_t left = pos_ < data.size() ? data.size() - pos_ : 0;
    size_t n = std::min(count, left);
    if (n > 0) std::memcpy(buffer, data.data() + pos_, n);
    pos_ += n;
    if (n < count) good_ = false;
    return n;
  }
  size_t write(const void* buffer, size_t count) override {
    auto& data = item_->Data;
    if (pos_ + count > data.size()) data.resize(pos_ + count);
    if (count > 0) std::memcpy(data.data() + pos_, buffer, count);
    pos_ += count;
    return count;
  }
  bool eof() const override { return pos_ >= item_->Data.size(); }
  int64_t pos() const override { return int64_t(pos_); }
  int64_t size() const override { return int64_t(item_->Data.size()); }
  bool seek(int64_t pos) override {
    if (pos < 0 || pos > size()) return false;
    pos_ = size_t(pos);
    return true;
  }

 private:
  std::shared_ptr<TPakItem> item_;
  size_t pos_ = 0;
};

}  // namespace

const std::vector<uint8_t>& TPakItem::Bytes() const {
  if (!held_) {
    held_ = true;
    auto bytes = Reload ? Reload() : std::nullopt;
    Data = bytes ? std::move(*bytes) : std::vector<uint8_t>();
  }
  return Data;
}

void TPakItem::LetGo() const {
  if (!Reload || handedOut_ || !held_) return;
  Data = std::vector<uint8_t>();
  held_ = false;
}

std::vector<uint8_t>& TPakItem::GetBinary() {
  Bytes();
  handedOut_ = true;
  return Data;
}

std::span<uint8_t> TPakItem::GetBank() { return std::span<uint8_t>(GetBinary()); }

std::string TPakItem::GetString() const {
  std::string text = platform::latin1ToUtf8(Bytes());
  LetGo();
  return text;
}

platform::StreamPtr TPakItem::GetStream() {
  GetBinary();
  return std::make_unique<PakItemStream>(shared_from_this());
}

std::string TPakItem::GetText() const {
  std::string text = platform::decodeText(Bytes());
  LetGo();
  return text;
}

std::optional<platform::Pixmap> TPakItem::GetPixmap() const {
  auto pixmap = platform::decodeImage(Bytes());
  LetGo();
  return pixmap;
}

platform::ImagePtr TPakItem::GetImage(int flags) const {
  if (Bytes().empty()) return nullptr;
  auto image = platform::Image::loadFromMemory(Data, flags);
  LetGo();
  return image;
}

platform::ImagePtr TPakItem::GetAnimImage(int cellWidth, int cellHeight,
                                          int firstCell, int cellCount,
                                          int flags) const {
  if (Bytes().empty()) return nullptr;
  auto image = platform::Image::loadAnimFromMemory(Data, cellWidth, cellHeight,
                                                   firstCell, cellCount, flags);
  LetGo();
  return image;
}

std::shared_ptr<platform::ImageFont> TPakItem::GetImageFont(int size,
                                                            int style) const {
  (void)style;
  if (Bytes().empty()) return nullptr;
  // A face with fixed sizes only may refuse the size asked for: take the
  // next smaller one it accepts.
  std::shared_ptr<platform::ImageFont> font;
  for (int s = size; s > 0 && !font; --s) font = platform::ImageFont::loadTrueType(Data, s);
  LetGo();
  return font;
}

platform::SoundPtr TPakItem::GetSound(int flags) const {
  if (Bytes().empty()) return nullptr;
  auto sound = platform::loadSoundFromMemory(Data, flags);
  LetGo();
  return sound;
}

platform::SoundPtr TPakItem::GetAudioSample() const { return GetSound(0); }
