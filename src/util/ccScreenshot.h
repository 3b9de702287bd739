// Screenshots as PNG files named from the date and time, and a 24-bit BMP
// writer.
#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/Stream.h"

// folder "" means the working folder; otherwise it must end in "/".
int ccScreenShot(const std::string& folder);
int ccSaveImage(const platform::ImagePtr& image, const std::string& path);
int ccWriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap);
int ccConvertJPGToBMP(const std::string& sourcePath, const std::string& targetPath);
