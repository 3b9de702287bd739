// One resource held in memory: an archive item or a loose file, with the
// converters that turn its bytes into what a caller needs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"

// Item kinds, by the extension rule of the archive code.
enum TPakVarType {
  pakBinary = 0,
  pakText = 1,
  pakImage = 2,
  pakFont = 3,
  pakSound = 4
};

class TPakItem : public std::enable_shared_from_this<TPakItem> {
 public:
  std::string Name;
  int VarType = pakBinary;
  std::vector<uint8_t> Data;

  TPakItem() = default;
  TPakItem(std::string name, int varType, std::vector<uint8_t> data)
      : Name(std::move(name)), VarType(varType), Data(std::move(data)) {}
  virtual ~TPakItem() = default;

  virtual std::string ToString() const { return Name; }

  // The item's own bytes, not a copy.
  virtual std::vector<uint8_t>& GetBinary() { return Data; }
  // A view of the item's own bytes: writing through it changes the item.
  virtual std::span<uint8_t> GetBank() { return std::span<uint8_t>(Data); }
  // One character per byte, no decoding.
  virtual std::string GetString() const;
  // A stream over the item's own bytes, positioned at 0; it keeps the item
  // alive, and writing through it changes the item.
  virtual platform::StreamPtr GetStream();
  // Decoded by the byte-order mark (UTF-8, UTF-16), else one byte per character.
  virtual std::string GetText() const;
  virtual std::optional<platform::Pixmap> GetPixmap() const;
  virtual platform::ImagePtr GetImage(int flags) const;
  virtual platform::ImagePtr GetAnimImage(int cellWidth, int cellHeight,
                                          int firstCell, int cellCount,
                                          int flags) const;
  // Null for a size below 1 or bytes FreeType cannot read. The style is
  // passed on to the platform's font, which always smooths its glyphs.
  virtual std::shared_ptr<platform::ImageFont> GetImageFont(int size,
                                                            int style) const;
  virtual platform::SoundPtr GetSound(int flags) const;
  // The decoded sound, not looping.
  virtual platform::SoundPtr GetAudioSample() const;

 private:
  platform::Image::SharedBytes SharedData() const;
};

using TPakItemPtr = std::shared_ptr<TPakItem>;
