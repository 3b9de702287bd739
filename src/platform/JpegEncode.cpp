/*
 * Compresses a pixmap to JPEG bytes in memory through libjpeg. Each row's ARGB ints are unpacked
 * into one RGB scanline, which is handed to the compressor; at the end, libjpeg's output buffer is
 * copied into the vector and freed.
 */
#include "platform/JpegEncode.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace platform {

std::vector<uint8_t> encodeJpeg(const Pixmap& pixmap, int quality) {
  std::vector<uint8_t> out;
  // An empty pixmap answers no bytes, before any libjpeg state is made.
  if (pixmap.empty()) return out;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(pixmap.width());
  cinfo.image_height = JDIMENSION(pixmap.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // Optimized Huffman tables cost an extra pass over the data but make the file smaller.
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  // One scanline of 3 bytes per pixel, reused for every row; alpha is never copied into it.
  std::vector<uint8_t> row(size_t(pixmap.width()) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint32_t* src = pixmap.row(int(cinfo.next_scanline));
    for (int x = 0; x < pixmap.width(); ++x) {
      row[size_t(x) * 3 + 0] = uint8_t(argbR(src[x]));
      row[size_t(x) * 3 + 1] = uint8_t(argbG(src[x]));
      row[size_t(x) * 3 + 2] = uint8_t(argbB(src[x]));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  out.assign(buffer, buffer + size);
  // jpeg_mem_dest allocated this buffer with malloc, so it is released with free once copied.
  std::free(buffer);
  return out;
}

}  // namespace platform
