// The base of every screen: a background picture, a header sprite, a menu and
// a name, with the life cycle the framework drives (Load, Start, Logic, Draw,
// Kill) and the keyboard answers (SetEscDestination, SpecificKeys).
#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

class TMenu;
class TSprite;

// Screens are always held by a std::shared_ptr (CoreStart makes the screen
// the current one through shared_from_this).
class TScreen : public std::enable_shared_from_this<TScreen> {
 public:
  platform::ImagePtr Image;
  std::shared_ptr<TSprite> Header;
  std::string Ext = ".png";
  std::shared_ptr<TMenu> Menu;
  std::string name;
  int StopKill = 0;
  int StopInit = 0;
  std::shared_ptr<TScreen> Destination;

  virtual ~TScreen() = default;

  virtual int ImageLoad(const std::string& file, int flags, int createFrames);
  virtual int HeaderLoad(const std::string& file, float x, float y, int createFrames);
  virtual int PreStart();
  virtual int ResetStops();
  virtual int Load();
  virtual int Start();
  virtual int CoreStart();
  virtual int PostFadeIn();
  virtual int PostFadeOut();
  virtual int Kill();
  virtual int Logic();
  virtual int Draw();
  // Sets Game->DestinationTScreen; answers the fade length, 0 for FADE_SPEED.
  virtual int SetEscDestination();
  virtual int SpecificKeys();
};
