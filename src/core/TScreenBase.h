// What the main loop, the fade and the keys ask of a screen: its name, its
// life-cycle steps and its keyboard answers. The game's screens derive from
// the gui's TScreen, which adds the background, the header and the menu; the
// exit screen is one of these bare ones.
#pragma once

#include <memory>
#include <string>

// Screens are always held by a std::shared_ptr (a screen makes itself the
// current one through shared_from_this).
class TScreenBase : public std::enable_shared_from_this<TScreenBase> {
 public:
  std::string name;
  int StopKill = 0;
  int StopInit = 0;
  std::shared_ptr<TScreenBase> Destination;

  virtual ~TScreenBase() = default;

  // Runs when a screen change arrives at the screen.
  virtual int PreStart();
  virtual int ResetStops();
  virtual int PostFadeIn();
  virtual int PostFadeOut();
  virtual int Kill();
  virtual int Logic();
  // A screen with nothing of its own to show draws a cleared picture.
  virtual int Draw();
  // Sets Game->DestinationTScreen; answers the fade length, 0 for FADE_SPEED.
  virtual int SetEscDestination();
  virtual int SpecificKeys();
};
