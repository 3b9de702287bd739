// Decoding the kinds of picture the game loads: a PNG with alpha and a JPEG,
// both made here so the benchmark needs no data files.
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include "platform/ImageCodec.h"

using namespace platform;

namespace {

// A picture with gradients and some noise, so that compression has work to do.
Pixmap picture(int w, int h) {
  Pixmap p(w, h);
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int noise = int(seed >> 28);
      p.write(x, y, argb(255 - (x + y) % 256, (x + noise) & 255, (y * 2) & 255, (x ^ y) & 255));
    }
  }
  return p;
}

std::vector<uint8_t> jpegOf(const Pixmap& p, int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = JDIMENSION(p.width());
  info.image_height = JDIMENSION(p.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::vector<uint8_t> rgb = p.toBytes(PixelFormat::RGB8);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row[1] = {const_cast<uint8_t*>(rgb.data()) + size_t(info.next_scanline) * size_t(p.width()) * 3};
    jpeg_write_scanlines(&info, row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + length);
  std::free(buffer);
  return out;
}

void decode(benchmark::State& state, const std::vector<uint8_t>& bytes, int pixels) {
  for (auto _ : state) {
    auto p = decodeImage(bytes);
    if (!p) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * pixels);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_DecodePng(benchmark::State& state) {
  const int side = int(state.range(0));
  static std::vector<uint8_t> bytes;
  bytes = encodePng(picture(side, side));
  decode(state, bytes, side * side);
}
BENCHMARK(BM_DecodePng)->Arg(128)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg(benchmark::State& state) {
  const int side = int(state.range(0));
  static std::vector<uint8_t> bytes;
  bytes = jpegOf(picture(side, side), 90);
  decode(state, bytes, side * side);
}
BENCHMARK(BM_DecodeJpeg)->Arg(128)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
  const Pixmap p = picture(800, 600);
  for (auto _ : state) benchmark::DoNotOptimize(encodePng(p, false));
  state.SetItemsProcessed(int64_t(state.iterations()) * 800 * 600);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
