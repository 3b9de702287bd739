/*
 * Builds one index of resources keyed by lower-cased name. Reload clears the map, reads every
 * archive with the given extension directly in the folder, then every loose file found below it,
 * so a loose file replaces an archive item of the same name. Every typed getter goes through
 * GetItem and hands the item's converter result back, or an empty result for a missing name.
 * Stream factories, one per registration, sit in a process-wide list with the newest first.
 * OpenPakFileStream splits "protocol::path" and asks each factory in turn.
 */
#include "startup/pakfile/TPakFileManager.h"

#include <filesystem>

#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "startup/pakfile/TPakFile.h"

// Starts null; nothing in this file assigns it.
std::shared_ptr<TPakFileManager> pakManager;

namespace {

// Absolute, with "." and ".." resolved, ending with "/".
std::string folderPath(const std::string& path) {
  // An empty path means the current folder, and a relative one is joined to it before normalising:
  // "res" under "/game" gives "/game/res/", and "/game/res/../pak" gives "/game/pak/".
  std::filesystem::path p(path.empty() ? "." : path);
  if (p.is_relative()) p = std::filesystem::path(platform::currentDir()) / p;
  std::string s = p.lexically_normal().string();
  // The trailing slash lets callers append a name directly, and lets LoadFiles cut the root off a
  // found path by its length.
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Depth first, in listing order. Linked folders are not entered: a link to
// a folder above would never end. Only regular files (or links to them) are
// collected: a dangling link, a link loop, a pipe or a device would stop the
// start with a read error, or block it.
void scanFolder(const std::string& folder, const std::string& ext,
                std::vector<std::string>& paths) {
  for (const std::string& name : platform::listDir(folder)) {
    // An empty name ends the listing: nothing after it is read.
    if (name.empty()) break;
    // Names ending with the archive extension are skipped here because LoadPaks reads them; with
    // an empty extension every name ends with it, so no loose file is collected.
    if (name == "." || name == ".." || endsWith(name, ext)) continue;
    std::string path = folder + name;
    switch (platform::fileType(path)) {
      case platform::FileType::Dir:
        if (!platform::isSymlink(path)) scanFolder(path + "/", ext, paths);
        break;
      case platform::FileType::File:
        paths.push_back(path);
        break;
      case platform::FileType::None:
        break;
    }
  }
}

// Built on first use, so a registration made during another unit's static initialisation still
// finds the list constructed.
std::vector<std::shared_ptr<TPakFileStreamFactory>>& factories() {
  static std::vector<std::shared_ptr<TPakFileStreamFactory>> list;
  return list;
}

}  // namespace

std::shared_ptr<TPakFileManager> TPakFileManager::Create(const std::string& path,
                                                         const std::string& ext) {
  auto manager = std::make_shared<TPakFileManager>();
  manager->Path = folderPath(path);
  manager->Ext = ext;
  // Reload runs inside Create, so a damaged archive or an unreadable loose file raises out of
  // Create and no manager is returned.
  manager->Reload();
  return manager;
}

void TPakFileManager::Reload() {
  // Clearing first forgets items added by LoadPakFile and files that are gone; archives load
  // before loose files so the loose ones win on a shared name.
  Map.clear();
  LoadPaks(Path, Ext);
  LoadFiles(Path);
}

void TPakFileManager::insertItems(const std::vector<TPakItemPtr>& items) {
  for (const auto& item : items) {
    // Null items are skipped; a later item with the same lower-cased name replaces an earlier one,
    // so between archives the last in listing order wins.
    if (item) Map[platform::toLower(item->Name)] = item;
  }
}

void TPakFileManager::LoadPaks(const std::string& path, const std::string& ext) {
  std::string folder = folderPath(path);
  // A path that is no folder loads nothing and raises nothing.
  if (platform::fileType(folder) != platform::FileType::Dir) return;
  std::vector<std::unique_ptr<TPakFile>> paks;
  for (const std::string& name : platform::listDir(folder)) {
    if (name.empty()) break;
    if (name == "." || name == ".." || !endsWith(name, ext)) continue;
    // Create returns null for a file that cannot be opened, which is skipped; a damaged archive
    // throws here, before any item of this folder has been inserted.
    if (auto pak = TPakFile::Create(folder + name)) paks.push_back(std::move(pak));
  }
  for (const auto& pak : paks) insertItems(pak->Items);
}

void TPakFileManager::LoadFiles(const std::string& path) {
  std::string root = folderPath(path);
  if (platform::fileType(root) != platform::FileType::Dir) return;
  std::vector<std::string> paths;
  // Uses the member Ext, not a parameter, to know which files are archives.
  scanFolder(root, Ext, paths);
  for (const std::string& file : paths) {
    auto bytes = platform::readFile(file);
    // An unreadable file stops the load: the map then holds the archive items and the files read
    // before it.
    if (!bytes) throw platform::RuntimeError("TPakFileManager::Could not read " + file);
    // The name is the path below the root: root "/game/res/" and file "/game/res/gfx/a.png" give
    // "gfx/a.png".
    std::string name = file.substr(root.size());
    auto item = std::make_shared<TPakItem>(name, PakVarTypeOfName(name),
                                           std::move(*bytes));
    // Inserted directly, replacing any archive item of the same lower-cased name.
    Map[platform::toLower(name)] = item;
  }
}

void TPakFileManager::LoadPakFile(const std::string& path) {
  // A file that cannot be opened adds nothing and raises nothing.
  if (auto pak = TPakFile::Create(path)) insertItems(pak->Items);
}

TPakItemPtr TPakFileManager::GetItem(const std::string& name) const {
  // Keys are stored lower-cased, so lower-casing the asked name makes the lookup ignore case.
  auto found = Map.find(platform::toLower(name));
  return found == Map.end() ? nullptr : found->second;
}

const std::vector<uint8_t>& TPakFileManager::GetBinary(const std::string& name) const {
  // A missing name returns this one empty vector, so the reference stays valid after the call.
  static const std::vector<uint8_t> none;
  auto item = GetItem(name);
  return item ? item->GetBinary() : none;
}

std::string TPakFileManager::GetString(const std::string& name) const {
  auto item = GetItem(name);
  // Answers the item's GetText, the same decoding as GetText below, not the item's
  // one-byte-per-character GetString.
  return item ? item->GetText() : std::string();
}

std::span<uint8_t> TPakFileManager::GetBank(const std::string& name) const {
  auto item = GetItem(name);
  return item ? item->GetBank() : std::span<uint8_t>();
}

platform::StreamPtr TPakFileManager::GetStream(const std::string& name) const {
  auto item = GetItem(name);
  // Each call makes a new stream at position 0 over the same item bytes.
  return item ? item->GetStream() : nullptr;
}

std::string TPakFileManager::GetText(const std::string& name) const {
  auto item = GetItem(name);
  return item ? item->GetText() : std::string();
}

std::optional<platform::Pixmap> TPakFileManager::GetPixmap(const std::string& name) const {
  auto item = GetItem(name);
  return item ? item->GetPixmap() : std::nullopt;
}

platform::ImagePtr TPakFileManager::GetImage(const std::string& name, int flags) const {
  auto item = GetItem(name);
  return item ? item->GetImage(flags) : nullptr;
}

platform::ImagePtr TPakFileManager::GetAnimImage(const std::string& name,
                                                 int cellWidth, int cellHeight,
                                                 int firstCell, int cellCount,
                                                 int flags) const {
  auto item = GetItem(name);
  return item ? item->GetAnimImage(cellWidth, cellHeight, firstCell, cellCount, flags)
              : nullptr;
}

std::shared_ptr<platform::ImageFont> TPakFileManager::GetImageFont(
    const std::string& name, int size, int style) const {
  auto item = GetItem(name);
  return item ? item->GetImageFont(size, style) : nullptr;
}

platform::SoundPtr TPakFileManager::GetSound(const std::string& name, int flags) const {
  auto item = GetItem(name);
  return item ? item->GetSound(flags) : nullptr;
}

platform::SoundPtr TPakFileManager::GetAudioSample(const std::string& name) const {
  auto item = GetItem(name);
  return item ? item->GetAudioSample() : nullptr;
}

platform::StreamPtr TPakFileStreamFactory::CreateStream(const std::string& name,
                                                        const std::string& protocol,
                                                        const std::string& path,
                                                        bool readable,
                                                        bool writeable) const {
  (void)name;
  (void)readable;
  // The protocol arrives lower-cased from OpenPakFileStream and is compared exactly, so a factory
  // registered with upper-case letters never matches; write requests are refused and the readable
  // flag is not checked.
  if (protocol != Protocoll || writeable || !PakMan) return nullptr;
  return PakMan->GetStream(path);
}

void RegisterPakFileStream(const std::shared_ptr<TPakFileManager>& manager,
                           const std::string& protocol) {
  if (!manager) return;
  auto factory = std::make_shared<TPakFileStreamFactory>();
  // The factory holds the manager by shared pointer, so a registered manager lives as long as the
  // list does.
  factory->PakMan = manager;
  factory->Protocoll = protocol;
  // Inserted at the front so the newest registration is asked first.
  factories().insert(factories().begin(), factory);
}

platform::StreamPtr OpenPakFileStream(const std::string& name, bool writeable) {
  // Splits at the first "::": "Res::gfx/a.png" gives protocol "res" and path "gfx/a.png"; the path
  // keeps its case, which GetItem ignores.
  size_t split = name.find("::");
  if (split == std::string::npos) return nullptr;
  std::string protocol = platform::toLower(name.substr(0, split));
  std::string path = name.substr(split + 2);
  for (const auto& factory : factories()) {
    // The first factory that answers non-null wins; readable is passed as the opposite of
    // writeable.
    if (auto stream = factory->CreateStream(name, protocol, path, !writeable, writeable)) {
      return stream;
    }
  }
  return nullptr;
}
