#include "gfx/TImageBank.h"

#include "core/Globals.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "util/ccErrors.h"

int TImageBank::SetPath(const std::string& folder) {
  Path = ccAddSlash(folder);
  return 0;
}

int TImageBank::Load(const std::string& file) {
  auto picture = TGameImage::Create(Path + file + Ext, -1, platform::autoMidHandle() ? 1 : 0);
  Items[picture->name] = picture;
  return 0;
}

std::shared_ptr<TGameImage> TImageBank::Find(const std::string& name) {
  std::string key = platform::toUpper(name);
  auto it = Items.find(key);
  if (it != Items.end()) return it->second;
  if (ShowErrors != 0) ccRunTimeError("Image '" + key + "' was Not found in the ImageBank", 1);
  return nullptr;
}
