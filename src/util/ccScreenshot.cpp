/*
 * Saves the screen as a PNG named from the current date and time, and writes frame 0 of an image
 * as a 24-bit BMP through an atomic file stream. A conversion loads any picture the platform can
 * read and passes it to the same BMP writer.
 */
#include "util/ccScreenshot.h"

#include <vector>

#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "util/Globals.h"
#include "util/TDateTime.h"
#include "util/ccErrors.h"

int ccScreenShot(const std::string& folder) {
  platform::Pixmap pixels = platform::grabPixmap(0, 0, ScreenWidth, ScreenHeight);
  TDateTime now;
  now.Set_DateTimeCurrent();
  std::string name = TDateTime::Get_String(now, "YYYY-MM-DD HHNNSS screenshot.png");
  // The folder is joined as given, so it needs its own trailing slash.
  std::string path = folder.empty() ? ccAddSlash(platform::currentDir()) + name : folder + name;
  // A file that cannot be written is skipped without a message.
  platform::savePng(pixels, path, false);
  return 0;
}

// Writes frame 0 only. It returns 0 in every case.
int ccSaveImage(const platform::ImagePtr& image, const std::string& path) {
  if (!image) return 0;
  auto stream = platform::AtomicFileStream::open(path);
  if (!stream) return 0;
  ccWriteBMP(*stream, image->pixels(0));
  stream->commit();
  ccShareFileOSX(path);
  return 0;
}

int ccWriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap) {
  int w = pixmap.width(), h = pixmap.height();
  // Each row takes 3 bytes per pixel, rounded up to a multiple of 4. For example, width 5 gives 15
  // bytes, rounded to 16.
  int rowSize = (3 * w + 3) / 4 * 4;
  // The 54-byte header is the 14-byte file header followed by the 40-byte info header, in the
  // layout the BMP format fixes.
  stream.writeByte(66);
  stream.writeByte(77);
  stream.writeInt(rowSize * h + 54);
  stream.writeInt(0);
  stream.writeInt(54);
  stream.writeInt(40);
  stream.writeInt(w);
  stream.writeInt(h);
  stream.writeShort(1);
  stream.writeShort(24);
  stream.writeInt(0);
  stream.writeInt(rowSize * h);
  stream.writeInt(2834);
  stream.writeInt(2834);
  stream.writeInt(0);
  stream.writeInt(0);
  std::vector<uint8_t> row(size_t(rowSize), 0);
  // Rows are written bottom-up with bytes in blue-green-red order, and alpha is dropped. Padding
  // bytes stay 0 because only the first 3·w bytes of the reused buffer are ever written.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      uint32_t p = pixmap.read(x, y);
      row[size_t(3 * x)] = uint8_t(platform::argbB(p));
      row[size_t(3 * x + 1)] = uint8_t(platform::argbG(p));
      row[size_t(3 * x + 2)] = uint8_t(platform::argbR(p));
    }
    stream.write(row.data(), row.size());
  }
  return 0;
}

int ccConvertJPGToBMP(const std::string& sourcePath, const std::string& targetPath) {
  platform::ImagePtr image = platform::Image::load(sourcePath);
  // A picture that cannot be read makes no file.
  if (!image) return 0;
  return ccSaveImage(image, targetPath);
}
