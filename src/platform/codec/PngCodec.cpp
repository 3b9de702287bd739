/*
 * Decodes PNG bytes into a Pixmap and encodes a Pixmap into PNG bytes, in memory, through libpng.
 * decodePng and encodePngBytes create the libpng structures inside PngDecode or PngEncode and pass
 * them to decodeInto or encodeInto, which set the jump target. The read and write callbacks reach
 * the same struct through libpng's io pointer.
 */
#include "platform/codec/PngCodec.h"

#include <png.h>

#include <bit>
#include <cstring>
#include <new>

// libpng reports errors by longjmp to the setjmp of the caller. Every call
// that can fail therefore runs inside one function (decodeInto, encodeInto)
// that does the setjmp and whose own automatic variables are never changed
// after it: what must survive the jump lives in a struct owned by the caller,
// which also frees the libpng structures whatever happens.

namespace platform::detail {

namespace {

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Warnings are dropped; only onError ends a decode or encode.
void onWarning(png_structp, png_const_charp) {}

struct PngDecode {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  Pixmap pixmap;
  std::vector<png_bytep> rows;

  ~PngDecode() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  }
};

void readBytes(png_structp png, png_bytep out, size_t length) {
  auto* d = static_cast<PngDecode*>(png_get_io_ptr(png));
  // A short read raises png_error, which reaches onError and jumps back to decodeInto's setjmp,
  // answering false.
  if (length > d->size - d->pos) png_error(png, "truncated");
  std::memcpy(out, d->data + d->pos, length);
  d->pos += length;
}

bool decodeInto(PngDecode* d) {
  if (setjmp(png_jmpbuf(d->png))) return false;
  png_set_read_fn(d->png, d, readBytes);
  // png_read_info then fails on any side above the limit, before any rows are allocated.
  png_set_user_limits(d->png, kMaxPictureSide, kMaxPictureSide);
  png_read_info(d->png, d->info);

  const int colorType = png_get_color_type(d->png, d->info);
  const int bitDepth = png_get_bit_depth(d->png, d->info);
  // The transforms below bring each colour type to 8-bit RGB, with alpha where the file has any;
  // the filler then adds 0xFF alpha to the rest, so each pixel is 4 bytes.
  if (bitDepth == 16) png_set_scale_16(d->png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d->png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(d->png);
  if (png_get_valid(d->png, d->info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(d->png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(d->png);
  }
  // Rows land straight in the pixmap's ARGB ints: byte order of the host.
  if constexpr (std::endian::native == std::endian::little) {
    // Bytes B, G, R, A in memory read as one little-endian int with A in the top byte and B in the
    // bottom, the ARGB order.
    png_set_bgr(d->png);
    png_set_filler(d->png, 0xFF, PNG_FILLER_AFTER);
  } else {
    // Bytes A, R, G, B in memory give the same ARGB int on a big-endian host.
    png_set_swap_alpha(d->png);
    png_set_filler(d->png, 0xFF, PNG_FILLER_BEFORE);
  }
  // Lets png_read_image run every interlace pass, so interlaced files fill the rows in full.
  png_set_interlace_handling(d->png);
  png_read_update_info(d->png, d->info);

  const png_uint_32 w = png_get_image_width(d->png, d->info);
  const png_uint_32 h = png_get_image_height(d->png, d->info);
  if (w == 0 || h == 0 || uint64_t(w) * h > kMaxPicturePixels) return false;
  // Each row must be exactly w ARGB ints, since libpng writes it straight into the pixmap row.
  if (png_get_rowbytes(d->png, d->info) != size_t(w) * 4) return false;

  d->pixmap = Pixmap(int(w), int(h));
  d->rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) {
    d->rows[y] = reinterpret_cast<png_bytep>(d->pixmap.row(int(y)));
  }
  png_read_image(d->png, d->rows.data());
  png_read_end(d->png, nullptr);
  return true;
}

struct PngEncode {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<uint8_t> out;
  std::vector<uint8_t> row;
  bool failed = false;

  ~PngEncode() {
    if (png != nullptr) png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  }
};

void writeBytes(png_structp png, png_bytep data, size_t length) {
  auto* e = static_cast<PngEncode*>(png_get_io_ptr(png));
  // After a failed append, later bytes are dropped; encodeInto reports the failure once writing
  // ends.
  if (e->failed) return;
  // No exception may cross libpng's C frames: a failed append is noted.
  try {
    e->out.insert(e->out.end(), data, data + length);
  } catch (...) {
    e->failed = true;
  }
}

// Nothing to flush: the bytes go straight into out.
void flushBytes(png_structp) {}

bool encodeInto(PngEncode* e, const Pixmap* pixmap, bool withAlpha) {
  if (setjmp(png_jmpbuf(e->png))) return false;
  png_set_write_fn(e->png, e, writeBytes, flushBytes);
  png_set_IHDR(e->png, e->info, png_uint_32(pixmap->width()), png_uint_32(pixmap->height()),
               8, withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(e->png, e->info);
  const int channels = withAlpha ? 4 : 3;
  for (int y = 0; y < pixmap->height(); ++y) {
    const uint32_t* s = pixmap->row(y);
    uint8_t* d = e->row.data();
    for (int x = 0; x < pixmap->width(); ++x, d += channels) {
      d[0] = uint8_t(argbR(s[x]));
      d[1] = uint8_t(argbG(s[x]));
      d[2] = uint8_t(argbB(s[x]));
      // Without alpha each pixel takes 3 bytes and its alpha is dropped.
      if (withAlpha) d[3] = uint8_t(argbA(s[x]));
    }
    png_write_row(e->png, e->row.data());
  }
  png_write_end(e->png, nullptr);
  return !e->failed;
}

}  // namespace

bool looksLikePng(std::span<const uint8_t> bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

std::optional<Pixmap> decodePng(std::span<const uint8_t> bytes) {
  try {
    PngDecode d;
    d.data = bytes.data();
    d.size = bytes.size();
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (d.png == nullptr) return std::nullopt;
    d.info = png_create_info_struct(d.png);
    // A false answer, by return or by jump, leaves the pixmap unreturned; d's destructor frees the
    // libpng structures either way.
    if (d.info == nullptr || !decodeInto(&d)) return std::nullopt;
    return std::move(d.pixmap);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::vector<uint8_t> encodePngBytes(const Pixmap& pixmap, bool withAlpha) {
  if (pixmap.empty()) return {};
  try {
    PngEncode e;
    // Sized for four channels, which covers the three-channel rows too.
    e.row.resize(size_t(pixmap.width()) * 4);
    e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (e.png == nullptr) return {};
    e.info = png_create_info_struct(e.png);
    if (e.info == nullptr || !encodeInto(&e, &pixmap, withAlpha)) return {};
    return std::move(e.out);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace platform::detail
