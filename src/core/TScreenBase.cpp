/*
 * Default life-cycle steps for a screen: each does nothing and answers 0, except Draw, which
 * clears the picture; ResetStops, which zeroes both stop flags; and SetEscDestination, which
 * points Game->DestinationTScreen at the exit screen.
 */
#include "core/TScreenBase.h"

#include "core/TGame.h"
#include "platform/Draw.h"

int TScreenBase::PreStart() { return 0; }

int TScreenBase::ResetStops() {
  StopKill = 0;
  StopInit = 0;
  return 0;
}

int TScreenBase::PostFadeIn() { return 0; }

int TScreenBase::PostFadeOut() { return 0; }

int TScreenBase::Kill() { return 0; }

int TScreenBase::Logic() { return 0; }

int TScreenBase::Draw() {
  platform::cls();
  return 0;
}

int TScreenBase::SetEscDestination() {
  Game->DestinationTScreen = Game->ExitScreen;
  return 0;
}

int TScreenBase::SpecificKeys() { return 0; }
