// Input helpers over the event-filled key state and the platform's polled
// input: flushing, any-key tests, modifiers, polled-input switches, waits.
#pragma once

// 1 while the platform's polled input is on; only the two switches write it.
extern int ccPolledInputState;
// 1 while ccMouseShowHide shows the system pointer.
extern int MouseVisible;

int ccFlushAll();
int ccAnyKeyPressed();
int ccAnyInput();
int ccControlDown();
int ccShiftDown();
// The four mouse functions read the platform's polled mouse.
int ccMouseHit();
int ccMouseButtons();
int ccMouseDown();
int ccMouseDownTotal();
int ccMouseShowHide();
int ccEnablePolledInput();
int ccDisablePolledInput();
int ccWaitForKeyOrMouse();
int ccWaitForTime(float milliseconds);
