/*
 * Wraps a picture in a TGameImage keyed by its upper-cased name, so "gamescreen1" is filed as
 * "GAMESCREEN1", in the given bank or in images.
 */
#include "gfx/TGameImage.h"
#include "gfx/TImageBank.h"
#include "platform/Text.h"
#include "startup/LoadData.h"
#include "startup/PublisherCalls.h"

int AddToImageBank(platform::ImagePtr image, const std::string& name, int midHandle,
                   std::shared_ptr<TImageBank> bank) {
  const std::string key = platform::toUpper(name);
  auto picture = TGameImage::CreateFromImage(std::move(image), key, midHandle);
  (bank ? bank : images)->Insert(key, picture);
  return 0;
}
