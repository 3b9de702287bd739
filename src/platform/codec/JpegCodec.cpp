#include "platform/codec/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <new>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/codec/PngCodec.h"  // the size limits

// libjpeg reports errors through error_exit, which here jumps back to the
// setjmp in decodeInto. As with PNG, what must survive the jump lives in a
// struct owned by the caller, which also destroys the decoder.

namespace platform::detail {

namespace {

// Pixels made room for before any row is decoded (a 2048 x 2048 picture);
// larger pictures grow as their rows come.
constexpr uint64_t kEagerPixels = uint64_t(1) << 22;

struct JpegDecode {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf jump{};
  bool created = false;
  Pixmap pixmap;
  std::vector<uint32_t> pixels;  // the rows decoded so far
  std::vector<uint8_t> row;

  ~JpegDecode() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

JpegDecode* owner(j_common_ptr common) {
  // `errors` is reached through info.err; client_data points at the owner.
  return static_cast<JpegDecode*>(common->client_data);
}

[[noreturn]] void onError(j_common_ptr common) { std::longjmp(owner(common)->jump, 1); }

void onMessage(j_common_ptr common, int level) {
  // Data that ends early is only a warning to libjpeg (the source pads a cut
  // file, the decoder fills a scan closed too soon): that picture is damaged,
  // as a cut PNG is, and decoding stops at once.
  const int code = common->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
    std::longjmp(owner(common)->jump, 1);
}

bool decodeInto(JpegDecode* d, const uint8_t* data, size_t size) {
  if (setjmp(d->jump)) return false;
  jpeg_create_decompress(&d->info);
  d->created = true;
  d->info.client_data = d;
  jpeg_mem_src(&d->info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK) return false;

  const bool cmyk = d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK;
  d->info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  const JDIMENSION w = d->info.image_width, h = d->info.image_height;
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
      uint64_t(w) * h > kMaxPicturePixels) {
    return false;
  }
  jpeg_start_decompress(&d->info);
  const int channels = d->info.output_components;
  if (channels != (cmyk ? 4 : 3) || d->info.output_width != w || d->info.output_height != h) {
    return false;
  }

  // The picture grows with the rows its data really holds: a header that
  // states a large picture over a few bytes costs no more than they decode.
  d->pixels.reserve(size_t(std::min<uint64_t>(uint64_t(w) * h, kEagerPixels)));
  d->row.resize(size_t(w) * size_t(channels));
  while (d->info.output_scanline < h) {
    JSAMPROW rows[1] = {d->row.data()};
    if (jpeg_read_scanlines(&d->info, rows, 1) != 1) return false;
    const uint8_t* s = d->row.data();
    const size_t at = d->pixels.size();
    d->pixels.resize(at + w);
    uint32_t* out = d->pixels.data() + at;
    for (JDIMENSION x = 0; x < w; ++x, s += channels) {
      if (cmyk) {
        // Adobe's CMYK JPEGs store the inks inverted: each value is 255 - ink.
        const int k = s[3];
        out[x] = argb(255, s[0] * k / 255, s[1] * k / 255, s[2] * k / 255);
      } else {
        out[x] = argb(255, s[0], s[1], s[2]);
      }
    }
  }
  jpeg_finish_decompress(&d->info);
  d->pixmap = Pixmap(int(w), int(h), std::move(d->pixels));
  return !d->pixmap.empty();
}

}  // namespace

bool looksLikeJpeg(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<Pixmap> decodeJpeg(std::span<const uint8_t> bytes) {
  try {
    JpegDecode d;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = onError;
    d.errors.emit_message = onMessage;
    d.info.client_data = &d;
    if (!decodeInto(&d, bytes.data(), bytes.size())) return std::nullopt;
    return std::move(d.pixmap);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace platform::detail
