/*
 * Single-line text entry. Init sets the text, colours and flash speed, then Reset activates the
 * entry and blocks the core's keys. Each tick Manage takes one code from GetChar, drops banned or
 * non-numeric characters, handles backspace, appends an accepted character, and ends through
 * Finish on Enter or Escape, which unblocks the keys. CurrentChar stays one past the text's UTF-8
 * length. Draw shows the text, a blinking underscore and dots padding out to MaxLength.
 */
#include "gui/TTextInput.h"

#include <utility>

#include "core/Input.h"
#include "core/TChannelArray.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameSound.h"
#include "core/ccInput.h"
#include "gfx/TBitmapFont.h"
#include "platform/Draw.h"
#include "platform/Text.h"
#include "util/TColor.h"
#include "util/TShadow.h"
#include "util/ccStrings.h"
#include "util/ccText.h"

namespace {

// Only spaces are trimmed. Text made of nothing but spaces gives an empty string, so Enter treats
// it as empty.
std::string TrimSpaces(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

}  // namespace

TTextInput::TTextInput()
    : TextCol(std::make_shared<TColor>()),
      TextShadow(std::make_shared<TShadow>()),
      DotCol(std::make_shared<TColor>()),
      CursorCol(std::make_shared<TColor>()) {}

TTextInput::~TTextInput() = default;

int TTextInput::Init(std::shared_ptr<platform::ImageFont> font, const std::string& text,
                     int x, int y, std::shared_ptr<TBitmapFont> bitmapFont) {
  Font = std::move(font);
  BitmapFont = std::move(bitmapFont);
  Text = text;
  // CurrentChar is 1-based: "abc" gives 4, the place of the next character.
  CurrentChar = int(platform::utf8Length(Text)) + 1;
  X = x;
  Y = y;
  TextCol->Set(255, 255, 255, 1.0f);
  DotCol->Set(150, 150, 150, 1.0f);
  CursorCol->Set(0, 255, 255, 1.0f);
  SetCursorFlashSpeed(250);
  Reset();
  return 0;
}

int TTextInput::Reset() {
  Active = 1;
  Done = 0;
  Game->BlockKeys = 1;
  FlushKeys();
  return 0;
}

int TTextInput::SetCursorFlashSpeed(int ms) {
  CursorFlashSpeed = int(Game->CalcAnimLength(ms));
  CursorFlashCounter = 0;
  CursorOn = 1;
  return 0;
}

int TTextInput::Manage() {
  if (Active == 0) return 0;
  int c = GetChar();
  std::string typed;
  if (c > 0) platform::utf8Append(typed, uint32_t(c));
  // A positive result from utf8Find counts as found, and the code becomes 0, so the character is
  // ignored.
  if (c > 0 && !BannedChars.empty() && platform::utf8Find(BannedChars, typed) > 0) c = 0;
  // Backspace (8) steps CurrentChar back and cuts Text to CurrentChar-1 characters; "abc" at 4
  // becomes "ab" at 3. At 1 the text is cut to nothing and no sound plays.
  if (c == 8) {
    if (CurrentChar > 1) {
      --CurrentChar;
      PlayTypingSound();
    }
    Text = platform::utf8Left(Text, CurrentChar - 1);
  }
  // Only printable codes are filtered, so Enter and Escape still end a
  // numbers-only input.
  if (NumbersOnly != 0 && c >= 32 && (c < '0' || c > '9')) c = 0;
  // Accepts printable ASCII, or codes above 126 when AllowExtendedChars is 1. The CurrentChar
  // check lets MaxLength 10 hold ten characters, and the pixel check measures Text plus the new
  // character.
  if (c >= 32 && (c <= 126 || AllowExtendedChars == 1) && CurrentChar <= MaxLength &&
      (MaxPixelWidth == 0 || GetWidth(typed) <= MaxPixelWidth)) {
    if (UppercaseFirstCharAsTyped != 0 && CurrentChar == 1) typed = platform::toUpper(typed);
    Text += typed;
    ++CurrentChar;
    PlayTypingSound();
  }
  if (c == 13) {
    if (PlayTypingSoundOnEnter != 0) PlayTypingSound();
    // Enter ends the entry only when empty text is allowed or something other than spaces was
    // typed. Otherwise input is flushed and the entry stays active.
    if (AllowNull != 0 || !TrimSpaces(Text).empty()) {
      Finish();
      return 1;
    }
    ccFlushAll();
  }
  if (AllowEscToAbort != 0 && c == 27) {
    if (ClearTextOnEscape != 0) {
      Text.clear();
      CurrentChar = 1;
    }
    Finish();
    // Escape returns -1; with ClearTextOnEscape set, the text is emptied before Finish.
    return -1;
  }
  // The cursor toggles each time the counter reaches CursorFlashSpeed ticks, advancing by Delta
  // per tick.
  CursorFlashCounter += 1.0f * Delta;
  if (CursorFlashCounter >= float(CursorFlashSpeed)) {
    CursorOn = CursorOn != 0 ? 0 : 1;
    CursorFlashCounter = 0;
  }
  return 0;
}

int TTextInput::PlayTypingSound() {
  if (TypingSound && Game->Channels)
    Game->Channels->PlayGameSound(TypingSound, nullptr, 1.0f, 0.0f);
  return 0;
}

int TTextInput::MakeCharsFileNameSafe() {
  BannedChars = "\"|*\\/:;~?<>,+=%";
  return 0;
}

int TTextInput::Finish() {
  Active = 0;
  Done = 1;
  Game->BlockKeys = 0;
  ccFlushAll();
  return 0;
}

int TTextInput::GetWidth(const std::string& s) {
  // Measures Text plus the candidate. The bitmap font takes precedence, then Font, then the
  // current platform font.
  if (BitmapFont) return int(BitmapFont->StringWidth(Text + s));
  if (Font) return int(Font->textWidth(Text + s));
  return int(platform::textWidth(Text + s));
}

float TTextInput::PieceWidth(const std::string& s) {
  if (BitmapFont) return float(BitmapFont->StringWidth(s));
  // PieceWidth does not consult Font. Draw makes Font the platform font before any call when no
  // bitmap font is set.
  return platform::textWidth(s);
}

void TTextInput::DrawPiece(const std::string& s, float px, float py, float alpha) {
  if (TextShadow) {
    // Only shadowed text takes the alpha, through ccTextAlpha; unshadowed pieces rely on the
    // colour already applied.
    ccTextAlpha = alpha;
    if (BitmapFont) {
      BitmapFont->DrawAlignedWithShadow(s, px, py, 0, 0, 0);
    } else {
      ccDrawText(s, px, py, 1, 0);
    }
  } else if (BitmapFont) {
    BitmapFont->DrawAligned(s, px, py, 0, 0, 0, 0);
  } else {
    ccDrawText(s, px, py, 0, 0);
  }
}

int TTextInput::Draw() {
  if (Active == 0 && ForceDraw == 0) return 0;
  if (!BitmapFont) platform::setImageFont(Font);
  const float tx = float(X) + OffsetX;
  const float ty = float(Y) + OffsetY;
  TextCol->Apply();
  if (TextShadow) TextShadow->ApplyToText();
  DrawPiece(Text, tx, ty, TextCol->Alpha);
  float cx = tx + PieceWidth(Text);
  const int length = int(platform::utf8Length(Text));
  int shown = length;
  // The underscore is shown only while there is room for another character.
  if (DrawUnderscore != 0 && length < MaxLength) {
    if (CursorOn != 0) {
      CursorCol->Apply();
      DrawPiece("_", cx, ty + float(CursorYOffset), CursorCol->Alpha);
    }
    // The cursor's place stays reserved while it blinks off.
    ++shown;
    cx += PieceWidth("_");
  }
  if (DrawDots != 0) {
    DotCol->Apply();
    // Dots fill the remaining places: MaxLength 10 with "abc" and the underscore shown leaves six
    // dots.
    DrawPiece(ccPadWithChar("", MaxLength - shown, "."), cx, ty, DotCol->Alpha);
  }
  TextCol->Restore();
  return 0;
}
