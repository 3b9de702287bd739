// The base of every screen of the game: a background picture, a header
// sprite and a menu over the core's screen, with the life cycle the framework
// drives (Load, Start, Logic, Draw, Kill) and the keyboard answers
// (SetEscDestination, SpecificKeys).
#pragma once

#include <memory>
#include <string>

#include "core/TScreenBase.h"
#include "platform/Image.h"

class TMenu;
class TSprite;

class TScreen : public TScreenBase {
 public:
  platform::ImagePtr Image;
  std::shared_ptr<TSprite> Header;
  std::string Ext = ".png";
  std::shared_ptr<TMenu> Menu;

  virtual int ImageLoad(const std::string& file, int flags, int createFrames);
  virtual int HeaderLoad(const std::string& file, float x, float y, int createFrames);
  int PreStart() override;
  virtual int Load();
  virtual int Start();
  virtual int CoreStart();
  int Kill() override;
  int Logic() override;
  int Draw() override;
};
