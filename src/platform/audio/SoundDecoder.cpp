/*
 * Decodes WAV and Ogg Vorbis held in memory into PcmSound, whole or piece by piece. The Ogg paths
 * give vorbisfile a MemoryReader through read, seek and tell callbacks, so the library reads the
 * span as if it were a file. OggStream keeps its bytes alive through the shared pointer and its
 * decoder state in File, and checks each new link against the first link's format, as
 * decodeOggVorbis does.
 */
#include "platform/audio/SoundDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::detail {

static_assert(std::endian::native == std::endian::little,
              "samples are handed to OpenAL as stored in the files (little-endian)");

namespace {

// Longer sounds are cut here rather than exhausting memory on a hostile file.
constexpr size_t kMaxPcmBytes = 256u << 20;

uint32_t le32(std::span<const uint8_t> b, size_t at) {
  // The top byte is widened to uint32 before its shift, so a byte of 0x80 or more does not shift
  // into the sign bit of an int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t le16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
bool tag(std::span<const uint8_t> b, size_t at, const char* id) {
  return at + 4 <= b.size() && std::memcmp(b.data() + at, id, 4) == 0;
}

struct MemoryReader {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  // Only whole items are read: with 10 bytes left and a size of 4, two items (8 bytes) are copied
  // and the other 2 stay unread.
  const size_t items = std::min(count, (r->bytes.size() - r->pos) / size);
  std::memcpy(out, r->bytes.data() + r->pos, items * size);
  r->pos += items * size;
  return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r->pos);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r->bytes.size());
  const ogg_int64_t to = base + offset;
  // A seek before the start or past the end fails with -1 and leaves the position as it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes.size())) return -1;
  r->pos = static_cast<size_t>(to);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

bool isOggVorbis(std::span<const uint8_t> bytes) { return tag(bytes, 0, "OggS"); }

std::optional<PcmSound> decodeWav(std::span<const uint8_t> b) {
  if (!tag(b, 0, "RIFF") || !tag(b, 8, "WAVE")) return std::nullopt;
  // The RIFF size is often wrong; the chunks are walked over the bytes there are.
  PcmSound pcm;
  bool haveFormat = false, pcmFormat = false;
  size_t dataAt = 0, dataLength = 0;
  bool haveData = false;
  uint64_t at = 12;
  while (at + 8 <= b.size()) {
    const size_t body = static_cast<size_t>(at) + 8;
    const uint32_t length = le32(b, static_cast<size_t>(at) + 4);
    const size_t available = b.size() - body;
    // Only the first fmt chunk counts, and only if its 16 basic bytes are really there; a later
    // one is skipped like any other chunk.
    if (tag(b, at, "fmt ") && !haveFormat && length >= 16 && available >= 16) {
      haveFormat = true;
      const uint16_t format = le16(b, body);
      pcm.channels = le16(b, body + 2);
      // The rate is clamped to int's range before the check below, so a stored 0xFFFFFFFF becomes
      // 0x7FFFFFFF and is refused there.
      pcm.rate = static_cast<int>(std::min<uint32_t>(le32(b, body + 4), 0x7FFFFFFF));
      pcm.bits = le16(b, body + 14);
      pcmFormat = format == 1;
      // WAVE_FORMAT_EXTENSIBLE whose sub-format is PCM.
      if (format == 0xFFFE && length >= 40 && available >= 40) pcmFormat = le16(b, body + 24) == 1;
    } else if (tag(b, at, "data") && !haveData) {
      haveData = true;
      dataAt = body;
      dataLength = std::min<size_t>(length, available);
      if (haveFormat) break;  // a damaged length must not hide the end
    }
    // Chunk bodies are padded to an even length: a 7-byte chunk at 12 puts the next chunk at 12 +
    // 8 + 8 = 28.
    at = static_cast<uint64_t>(body) + length + (length & 1);
  }
  if (!haveFormat || !haveData || !pcmFormat) return std::nullopt;
  if (pcm.channels < 1 || pcm.channels > 2 || (pcm.bits != 8 && pcm.bits != 16)) return std::nullopt;
  if (pcm.rate < 100 || pcm.rate > 768000) return std::nullopt;
  dataLength = std::min(dataLength, kMaxPcmBytes);
  // Cut to whole frames: 16-bit stereo has 4-byte frames, so 1027 bytes become 1024.
  dataLength -= dataLength % pcm.frameBytes();
  if (dataLength == 0) return std::nullopt;
  pcm.samples.assign(b.begin() + static_cast<ptrdiff_t>(dataAt),
                     b.begin() + static_cast<ptrdiff_t>(dataAt + dataLength));
  return pcm;
}

std::optional<PcmSound> decodeOggVorbis(std::span<const uint8_t> bytes) {
  if (!isOggVorbis(bytes)) return std::nullopt;
  MemoryReader reader{bytes, 0};
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;

  PcmSound pcm;
  pcm.bits = 16;
  const vorbis_info* info = ov_info(&file, -1);
  if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < 100 ||
      info->rate > 768000) {
    ov_clear(&file);
    return std::nullopt;
  }
  pcm.channels = info->channels;
  pcm.rate = static_cast<int>(info->rate);

  char buffer[16384];
  int link = -1;
  int holes = 0;
  // The cap is checked before each read, so the samples can exceed it by up to one buffer.
  while (pcm.samples.size() < kMaxPcmBytes) {
    int section = 0;
    // Little-endian (0), 16-bit words (2), signed (1), matching the native order asserted above.
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    // The thousandth hole is not skipped: being negative, it falls through to the break below.
    if (got == OV_HOLE && ++holes < 1000) continue;  // a gap in the data: go on after it
    if (got <= 0) break;                              // the end, or damage past repair
    if (section != link) {
      // A chained stream may change its format; only the first one plays.
      const vorbis_info* now = ov_info(&file, section);
      if (now == nullptr || now->channels != pcm.channels || now->rate != pcm.rate) break;
      link = section;
    }
    pcm.samples.insert(pcm.samples.end(), buffer, buffer + got);
  }
  ov_clear(&file);
  pcm.samples.resize(pcm.samples.size() - pcm.samples.size() % pcm.frameBytes());
  if (pcm.samples.empty()) return std::nullopt;
  return pcm;
}

struct OggStream::File {
  MemoryReader reader;
  OggVorbis_File vorbis;
  bool open = false;
  ~File() {
    if (open) ov_clear(&vorbis);
  }
};

OggStream::~OggStream() = default;

std::unique_ptr<OggStream> OggStream::open(Bytes bytes) {
  if (!bytes || !isOggVorbis(*bytes)) return nullptr;
  std::unique_ptr<OggStream> stream(new OggStream());
  // bytes_ holds the shared vector, so the span in the reader stays valid for as long as the
  // stream lives.
  stream->bytes_ = std::move(bytes);
  stream->file_ = std::make_unique<File>();
  File& f = *stream->file_;
  f.reader = MemoryReader{*stream->bytes_, 0};
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  // On failure File::open is still false, so its destructor skips ov_clear on the half-opened
  // file.
  if (ov_open_callbacks(&f.reader, &f.vorbis, nullptr, 0, callbacks) != 0) return nullptr;
  f.open = true;
  const vorbis_info* info = ov_info(&f.vorbis, -1);
  // From here File::open is set, so any null return runs ov_clear through the destructor.
  if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < 100 ||
      info->rate > 768000)
    return nullptr;
  stream->channels_ = info->channels;
  stream->rate_ = static_cast<int>(info->rate);
  const double total = ov_time_total(&f.vorbis, -1);
  // ov_time_total answers a negative error code when the length is unknown; that becomes 0.
  stream->seconds_ = total > 0 ? total : 0;
  return stream;
}

bool OggStream::rewind() {
  // The link is forgotten so that the first section read after the seek is checked against the
  // format again.
  link_ = -1;
  return ov_raw_seek(&file_->vorbis, 0) == 0;
}

size_t OggStream::read(std::span<uint8_t> out, bool loop) {
  const size_t frameBytes = static_cast<size_t>(channels_) * 2;
  // Rounded down to whole frames: with stereo (4-byte frames) a 1023-byte buffer asks for 1020.
  const size_t want = out.size() - out.size() % frameBytes;
  size_t got = 0;
  int holes = 0;
  bool rewound = false;  // a loop that yields nothing must not spin
  while (!over_ && got < want) {
    int section = 0;
    const long n = ov_read(&file_->vorbis, reinterpret_cast<char*>(out.data() + got),
                           static_cast<int>(std::min<size_t>(want - got, 1 << 20)), 0, 2, 1,
                           &section);
    if (n == OV_HOLE && ++holes < 1000) continue;  // a gap in the data: go on after it
    bool end = n <= 0;
    if (!end && section != link_) {
      const vorbis_info* now = ov_info(&file_->vorbis, section);
      if (now == nullptr || now->channels != channels_ || now->rate != rate_) {
        end = true;  // only the first format plays
      } else {
        link_ = section;
      }
    }
    if (end) {
      // A loop rewinds once per dry stretch; a rewind followed straight by another end sets over_
      // rather than spinning.
      if (loop && !rewound && rewind()) {
        rewound = true;
        continue;
      }
      // over_ is kept, so every later read answers 0 at once, looping or not.
      over_ = true;
      break;
    }
    got += static_cast<size_t>(n);
    rewound = false;
  }
  // Whole frames only; ov_read never splits one.
  return got - got % frameBytes;
}

std::optional<PcmSound> decodeSound(std::span<const uint8_t> bytes) {
  if (isOggVorbis(bytes)) return decodeOggVorbis(bytes);
  return decodeWav(bytes);
}

}  // namespace platform::detail
