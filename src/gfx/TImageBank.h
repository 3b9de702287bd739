// A bank of pictures found by upper-cased name, loaded from one folder.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "gfx/TGameImage.h"

// ShowErrors (core/Globals.h): while non-zero a name missing from a bank is
// a fatal error.
#include "util/Globals.h"

class TImageBank : public std::map<std::string, TGameImagePtr> {
 public:
  std::string Path;
  std::string Ext = ".png";

  virtual ~TImageBank() = default;

  // Inserts under the key, replacing what was there.
  void Insert(const std::string& key, TGameImagePtr image);

  virtual int CalcRAM();
  virtual int CalcVRAM();
  virtual int SetPath(const std::string& path);
  // name: empty keeps the file's own name.
  virtual int Load(const std::string& file, const std::string& name = "", int flags = -1,
                   int midHandle = 1);
  virtual int LoadNoMid(const std::string& file, const std::string& name, int flags);
  virtual int LoadAnim(const std::string& file, int cellWidth, int cellHeight,
                       int firstCell, int cellCount, int flags, int midHandle);
  virtual TGameImagePtr Find(const std::string& name);
  virtual platform::ImagePtr FindTImage(const std::string& name);
  virtual int Precache();
};

using TImageBankPtr = std::shared_ptr<TImageBank>;
