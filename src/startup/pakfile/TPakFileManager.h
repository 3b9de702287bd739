// The resource manager: the items of every pak archive directly in one
// folder, then every loose file below it, by lower-cased name; a loose file
// takes the place of an archive item of the same name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "startup/pakfile/TPakItem.h"

class TPakFileManager {
 public:
  std::string Path;  // absolute
  std::string Ext;   // the archive extension, such as ".pak"
  std::map<std::string, TPakItemPtr> Map;

  // Indexes the folder at once; a damaged archive raises its error.
  static std::shared_ptr<TPakFileManager> Create(const std::string& path,
                                                 const std::string& ext);
  virtual ~TPakFileManager() = default;

  virtual void LoadPaks(const std::string& path, const std::string& ext);
  virtual void LoadFiles(const std::string& path);
  // Adds one archive's items over what is known (a Reload forgets them).
  virtual void LoadPakFile(const std::string& path);
  virtual void Reload();

  // Lookups ignore case; a missing name answers the empty result, never an
  // error.
  virtual TPakItemPtr GetItem(const std::string& name) const;
  // The item's own bytes, not a copy (GetBank and GetStream write to them).
  virtual const std::vector<uint8_t>& GetBinary(const std::string& name) const;
  virtual std::string GetString(const std::string& name) const;
  virtual std::span<uint8_t> GetBank(const std::string& name) const;
  virtual platform::StreamPtr GetStream(const std::string& name) const;
  virtual std::string GetText(const std::string& name) const;
  virtual std::optional<platform::Pixmap> GetPixmap(const std::string& name) const;
  virtual platform::ImagePtr GetImage(const std::string& name, int flags) const;
  virtual platform::ImagePtr GetAnimImage(const std::string& name, int cellWidth,
                                          int cellHeight, int firstCell,
                                          int cellCount, int flags) const;
  virtual std::shared_ptr<platform::ImageFont> GetImageFont(const std::string& name,
                                                            int size,
                                                            int style) const;
  virtual platform::SoundPtr GetSound(const std::string& name, int flags) const;
  virtual platform::SoundPtr GetAudioSample(const std::string& name) const;

 private:
  void insertItems(const std::vector<TPakItemPtr>& items);
};

// Serves the manager's items to stream opening under a protocol name:
// "<protocol>::<item name>", for reading only.
class TPakFileStreamFactory {
 public:
  std::shared_ptr<TPakFileManager> PakMan;
  std::string Protocoll;

  virtual ~TPakFileStreamFactory() = default;
  virtual platform::StreamPtr CreateStream(const std::string& name,
                                           const std::string& protocol,
                                           const std::string& path,
                                           bool readable, bool writeable) const;
};

// Registers a factory for the manager under the protocol; nothing for a
// null manager. Later registrations are asked first.
void RegisterPakFileStream(const std::shared_ptr<TPakFileManager>& manager,
                           const std::string& protocol);
// Opens "<protocol>::<name>" through the registered factories, newest first
// (the protocol lower-cased); null when none serves it.
platform::StreamPtr OpenPakFileStream(const std::string& name, bool writeable = false);

// The game's one resource manager, over the resources folder.
extern std::shared_ptr<TPakFileManager> pakManager;
