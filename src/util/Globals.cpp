/*
 * Defaults of the program-wide values; the halves are literal numbers, so a changed screen size
 * needs them changed too.
 */
#include "util/Globals.h"

std::string GAMENAME = "Quillmark";
std::string VERSION_NO = "0.1";
int DebugInt = 0;
int ScreenWidth = 800;
int ScreenHeight = 600;
int ScreenWidth2 = 400;
int ScreenHeight2 = 300;
int FADE_SPEED = 500;
int64_t StartTime = 0;
int ShowErrors = 1;
