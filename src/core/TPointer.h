// What the game core keeps and asks of the pointer (Game->Mouse): the
// position, the buttons held and the presses not yet taken, which the logic
// tick fills from the platform's mouse events, and the per-tick manage and
// the draw. This bare one draws nothing; the gui's TMousePointer adds the
// picture and the trail, and the game's application object installs it.
#pragma once

class TPointer {
 public:
  int Active = 1;
  int x = 0;  // picture pixels from the left
  int y = 0;  // picture pixels from the top
  int z = 0;  // wheel total
  int w = 0;
  int h = 0;
  int b1 = 0, b2 = 0, b3 = 0;  // held
  int mb = 0;                  // buttons held
  int h1 = 0, h2 = 0, h3 = 0;  // presses not yet taken
  int mh = 0;                  // presses not yet taken, all buttons
  // Buttons (bit 1 << button) let go in the same drain of the events that
  // pressed them: they read as held for that tick and are let go at the next
  // drain, so a tap shorter than a tick is still seen pressed and held once.
  int releaseDue = 0;

  TPointer() = default;
  TPointer(const TPointer&) = delete;
  TPointer& operator=(const TPointer&) = delete;
  virtual ~TPointer() = default;

  virtual int On();
  virtual int Off();
  // The polled-input alternative to the event filling (the game never uses it).
  virtual int Update();
  // Per tick; 1 while active.
  virtual int Manage();
  // Takes the position from the system pointer.
  virtual int UpdateCoords();
  virtual int ClearButtons();
  // The event side: a press, and a release that waits for the next drain
  // when the press came in this one (pressedInDrain: the buttons pressed so
  // far in this drain, as bits).
  void PressButton(int button);
  void ReleaseButton(int button, int pressedInDrain);
  // At the start of a drain: lets go the buttons whose release waited.
  void LetGoDue();
  virtual int ClearMouseHit();
  virtual int GetMb();
  // The presses not yet taken; with clear they are taken.
  virtual int GetMh(int clear);
  virtual int CalcButtonTotals();
  virtual int Draw();
};
