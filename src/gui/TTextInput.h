// The framework's single-line keyboard text entry: takes at most one typed
// character a tick from the game core's queue, filters it, appends it or
// deletes the last one, and ends on Enter (1) or Escape (-1). While active
// it blocks the game core's own keys (Game->BlockKeys).
#pragma once

#include <memory>
#include <string>

#include "platform/ImageFont.h"

class TBitmapFont;
class TColor;
class TGameSound;
class TShadow;

class TTextInput {
 public:
  std::string Text;
  int MaxLength = 10;      // characters
  int MaxPixelWidth = 0;   // 0: no pixel limit
  int CurrentChar = 0;     // 1-based place of the next character
  int Active = 0;
  int Done = 0;
  int ForceDraw = 0;       // draw also while inactive
  int X = 0;
  int Y = 0;
  std::shared_ptr<TColor> TextCol;
  std::shared_ptr<TShadow> TextShadow;  // none: no shadow
  std::shared_ptr<TColor> DotCol;
  std::shared_ptr<TColor> CursorCol;
  int CursorYOffset = 0;
  std::shared_ptr<platform::ImageFont> Font;
  std::shared_ptr<TBitmapFont> BitmapFont;  // used instead of Font when set
  int DrawDots = 0;
  int DrawUnderscore = 1;
  float CursorFlashCounter = 0;
  int CursorFlashSpeed = 0;  // ticks on and off
  int CursorOn = 1;
  int AllowEscToAbort = 1;
  int AllowNull = 1;
  std::string BannedChars;
  int AllowExtendedChars = 0;  // exactly 1: codes above 126 are accepted
  int NumbersOnly = 0;
  std::shared_ptr<TGameSound> TypingSound;
  int PlayTypingSoundOnEnter = 1;
  float OffsetX = 0;
  float OffsetY = 0;
  int ClearTextOnEscape = 0;
  int UppercaseFirstCharAsTyped = 0;

  TTextInput();
  virtual ~TTextInput();

  virtual int Init(std::shared_ptr<platform::ImageFont> font, const std::string& text,
                   int x, int y, std::shared_ptr<TBitmapFont> bitmapFont);
  virtual int Reset();
  virtual int SetCursorFlashSpeed(int ms);
  virtual int Manage();
  virtual int PlayTypingSound();
  virtual int MakeCharsFileNameSafe();
  virtual int Finish();
  virtual int GetWidth(const std::string& s);
  virtual int Draw();

 private:
  void DrawPiece(const std::string& s, float x, float y, float alpha);
  float PieceWidth(const std::string& s);
};

using TTextInputPtr = std::shared_ptr<TTextInput>;
