// Stand-in until the sprites subsystem lands: pictures found by upper-cased
// name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "gfx/TGameImage.h"

class TImageBank {
 public:
  std::string Path;
  std::string Ext = ".png";
  std::map<std::string, std::shared_ptr<TGameImage>> Items;

  virtual ~TImageBank() = default;
  virtual int SetPath(const std::string& folder);
  // Path + file + Ext, stored under the upper-cased file name.
  virtual int Load(const std::string& file);
  // A name not in the bank is fatal while ShowErrors is non-zero.
  virtual std::shared_ptr<TGameImage> Find(const std::string& name);
};
