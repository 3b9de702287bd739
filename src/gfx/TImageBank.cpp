/*
 * Keeps pictures keyed by name in an ordered map and loads them through TGameImage from the folder
 * set by SetPath, with Ext as the default extension. Find looks a name up upper-cased and, while
 * ShowErrors is non-zero, reports a run-time error for a missing name. FindTImage returns null
 * quietly instead. The memory totals add up each picture's estimate and report kilobytes.
 */
#include "gfx/TImageBank.h"

#include <cstdint>

#include "gfx/CoreServices.h"
#include "platform/Files.h"
#include "platform/Text.h"

void TImageBank::Insert(const std::string& key, TGameImagePtr image) {
  (*this)[key] = std::move(image);
}

int TImageBank::SetPath(const std::string& path) {
  Path = ccAddSlash(path);
  return 0;
}

int TImageBank::Load(const std::string& file, const std::string& name, int flags,
                     int midHandle) {
  // When the check below sees "." the file had no extension and Ext is used, so "ship" with the
  // default Ext loads Path + "ship.png".
  std::string ext = "." + platform::extractExt(file);
  std::string base = platform::stripExt(file);
  if (ext == ".") ext = Ext;
  auto img = std::make_shared<TGameImage>();
  img->Load(Path + base + ext, flags, midHandle);
  // A given name replaces the key taken from the file; in both cases the key is upper-cased, as
  // Find expects.
  if (!name.empty()) img->name = platform::toUpper(name);
  Insert(img->name, img);
  return 0;
}

int TImageBank::LoadNoMid(const std::string& file, const std::string& name, int flags) {
  return Load(file, name, flags, 0);
}

int TImageBank::LoadAnim(const std::string& file, int cellWidth, int cellHeight,
                         int firstCell, int cellCount, int flags, int midHandle) {
  auto img = std::make_shared<TGameImage>();
  // Ext is appended unconditionally, so file comes without an extension, and only a midHandle of
  // exactly 1 centres the handle.
  img->LoadAnim(Path + file + Ext, cellWidth, cellHeight, firstCell, cellCount, flags,
                midHandle == 1 ? 1 : 0);
  Insert(img->name, img);
  return 0;
}

TGameImagePtr TImageBank::Find(const std::string& name) {
  std::string key = platform::toUpper(name);
  auto it = find(key);
  if (it != end()) return it->second;
  if (ShowErrors != 0)
    ccRunTimeError("Image '" + key + "' was Not found in the ImageBank", 1);
  return nullptr;
}

platform::ImagePtr TImageBank::FindTImage(const std::string& name) {
  auto it = find(platform::toUpper(name));
  if (it == end() || !it->second) return nullptr;
  return it->second->image;
}

int TImageBank::CalcRAM() {
  int64_t sum = 0;
  for (auto& [key, img] : *this)
    if (img) sum += img->CalcRAM();
  // Totals are added in 64 bits and divided down to kilobytes before narrowing to int.
  return int(sum / 1024);
}

int TImageBank::CalcVRAM() {
  int64_t sum = 0;
  for (auto& [key, img] : *this)
    if (img) sum += img->CalcVRAM();
  return int(sum / 1024);
}

int TImageBank::Precache() {
  for (auto& [key, img] : *this)
    if (img && img->image) ccCreateFrames(img->image);
  return 0;
}

void DrawBankPicture(const std::shared_ptr<TImageBank>& bank, const std::string& name, float x,
                     float y) {
  if (!bank) return;
  // A missing name draws nothing, after going through Find's error path while ShowErrors is set.
  if (TGameImagePtr picture = bank->Find(name)) picture->Draw(x, y);
}
