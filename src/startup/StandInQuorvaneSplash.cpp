/*
 * Clears the screen, draws the logo centred on an 800 by 600 area and flips. Both flags are
 * ignored.
 */
#include "core/TGame.h"
#include "platform/Draw.h"
#include "startup/PublisherCalls.h"
#include "util/ccErrors.h"
#include "util/ccImage.h"

int QuorvaneSplash(int /*soundFlag*/, int /*backgroundFlag*/) {
  platform::ImagePtr logo = ccLoadBitmap(Game->DataPrefix + "data/graphics/quorvanelogo.png", 0);
  platform::cls();
  platform::drawImage(*logo, float((800 - logo->width()) / 2), float((600 - logo->height()) / 2), 0);
  ccFlip();
  return 0;
}
