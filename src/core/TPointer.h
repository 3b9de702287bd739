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
  // Buttons as bits (1 << button): those pressed in the current drain of
  // the events, and those let go in the drain that pressed them, which read
  // as held for that tick and are let go at the next drain, so a tap shorter
  // than a tick is still seen pressed and held once.
  int pressedInDrain = 0;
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
  // The event side. At the start of a drain: lets go the buttons whose
  // release waited. Then a press, and a release that waits for the next
  // drain when the press came in this one.
  void StartDrain();
  void PressButton(int button);
  void ReleaseButton(int button);
  virtual int ClearMouseHit();
  virtual int GetMb();
  // The presses not yet taken; with clear they are taken.
  virtual int GetMh(int clear);
  virtual int CalcButtonTotals();
  virtual int Draw();
};
