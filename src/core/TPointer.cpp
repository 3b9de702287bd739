/*
 * Holds the pointer's position and button state. Buttons are filled either by polling in Update or
 * by the event side, where StartDrain, PressButton and ReleaseButton run for each drain of the
 * platform's events. Every change ends in CalcButtonTotals, which keeps mb and mh as sums of the
 * per-button values. Presses stay counted until ClearMouseHit, or GetMh with clear, takes them.
 */
#include "core/TPointer.h"

#include "core/TGame.h"
#include "platform/Events.h"
#include "util/ccSystem.h"

int TPointer::On() {
  Active = 1;
  return 0;
}

int TPointer::Off() {
  Active = 0;
  return 0;
}

int TPointer::Update() {
  x = platform::mouseX();
  y = platform::mouseY();
  b1 = platform::mouseDown(1);
  b2 = platform::mouseDown(2);
  b3 = platform::mouseDown(3);
  h1 = platform::mouseHit(1);
  h2 = platform::mouseHit(2);
  h3 = platform::mouseHit(3);
  CalcButtonTotals();
  return 0;
}

int TPointer::Manage() { return Active == 0 ? 0 : 1; }

int TPointer::UpdateCoords() {
  // The system pointer comes in desktop coordinates counted upwards from the
  // bottom; the flip and the client origin bring it back into the picture,
  // where the event-filled position lies, so the two always agree.
  std::shared_ptr<TPoint> cursor = ccGetCursorPosOSX();
  if (!cursor) return 0;
  // Example: with desktop height 900, cursor Y 100 gives 800; with ClientY 50, y becomes 750.
  // SetClientCoords refreshes the client origin on Game first.
  const int flippedY = Game->DesktopHeight - cursor->Y;
  Game->SetClientCoords();
  x = cursor->X - Game->ClientX;
  y = flippedY - Game->ClientY;
  return 0;
}

int TPointer::ClearButtons() {
  b1 = b2 = b3 = 0;
  mb = 0;
  pressedInDrain = releaseDue = 0;
  ClearMouseHit();
  return 0;
}

int TPointer::ClearMouseHit() {
  h1 = h2 = h3 = 0;
  mh = 0;
  return 0;
}

namespace {

int* Held(TPointer& pointer, int button) {
  switch (button) {
    case 1: return &pointer.b1;
    case 2: return &pointer.b2;
    case 3: return &pointer.b3;
    default: return nullptr;
  }
}

}  // namespace

void TPointer::StartDrain() {
  pressedInDrain = 0;
  if (releaseDue == 0) return;
  for (int button = 1; button <= 3; ++button)
    if ((releaseDue & (1 << button)) != 0) *Held(*this, button) = 0;
  releaseDue = 0;
  CalcButtonTotals();
}

void TPointer::PressButton(int button) {
  // All pending presses are cleared first, so only the latest press stays counted: pressing 2
  // after 1 leaves h1 at 0 and h2 at 1.
  ClearMouseHit();
  if (int* held = Held(*this, button)) {
    *held = 1;
    (button == 1 ? h1 : button == 2 ? h2 : h3) += 1;
    pressedInDrain |= 1 << button;
    // A new press cancels a release still waiting, so the button stays held.
    releaseDue &= ~(1 << button);
  }
  CalcButtonTotals();
}

void TPointer::ReleaseButton(int button) {
  int* held = Held(*this, button);
  if (!held) return;
  if ((pressedInDrain & (1 << button)) != 0) {
    releaseDue |= 1 << button;
  } else {
    *held = 0;
  }
  CalcButtonTotals();
}

int TPointer::GetMb() { return mb; }

int TPointer::GetMh(int clear) {
  const int hits = mh;
  if (clear != 0) ClearMouseHit();
  return hits;
}

int TPointer::CalcButtonTotals() {
  mb = b1 + b2 + b3;
  mh = h1 + h2 + h3;
  return 0;
}

int TPointer::Draw() { return 0; }
