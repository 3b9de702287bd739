// Steps every menu screen of the game repeats: the screen fades, the pointer's
// sparkles, and pictures drawn by their middle.
#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

class TMenu;
class TScreen;
class TScreenBase;

// A fade-out of FADE_SPEED during which the screen keeps running, then the
// change to destination. The destination is replaced even when another fade
// already runs.
int FadeOutToScreen(const std::shared_ptr<TScreenBase>& destination);
// The pointer hidden and a fade-out to the game screen: a game starts.
int FadeOutToGame();
// The screen's fade-in of FADE_SPEED; its Logic waits for the end.
int FadeInScreen();
// The base start, the fade-in, the pointer on, the frame timing restarted and
// the framework's Escape handling on.
int StartMenuScreen(TScreen& screen);
// A menu of the one button "ok" ("oksmall"), which Return and Space press,
// centred across the screen 260 px below the middle.
std::shared_ptr<TMenu> MakeOkMenu();
// The pointer sparkles with "particle1", as on every menu screen.
int GivePointerSparkles();
// Draws the picture with its middle at (x, y) whatever its handle: the bank
// pictures are shared, so a screen never moves their handles.
int DrawPictureCentred(const platform::ImagePtr& image, float x, float y);
// The picture of the main bank; a missing name is fatal (the bank says so).
platform::ImagePtr BankPicture(const std::string& name);
// The play-screen background setting in force: 1..5 names "gamescreen1" ..
// "gamescreen5"; anything else means the backgrounds take turns (0).
int ChosenBackground();
