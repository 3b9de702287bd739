/*
 * Checks a text input driven one tick at a time. Init activates it and blocks the game's own key
 * handling. Each Manage takes at most one queued character and applies length, width,
 * banned-character and other rules. Enter or Escape ends the input, returning 1 or -1, and
 * unblocks the keys. The tests also cover cursor blinking, how text, cursor and placeholder dots
 * are drawn, and the text cursor's line output.
 */
#include "gui/TTextInput.h"

#include <functional>

#include "GuiFixture.h"
#include "core/Input.h"
#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TTextCursor.h"
#include "platform/ImageFont.h"
#include "platform/Text.h"
#include "util/TColor.h"

using platform::DrawCall;

class TextInputTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    font = bitmapFont();
    input = std::make_shared<TTextInput>();
  }
  // Types the keys, one Manage per typed character (plus one), and answers
  // the last non-zero result.
  int type(const std::vector<int>& codes) {
    // All keys are queued before any Manage runs, so the input reads them from the queue in order.
    for (int c : codes) typeChar(c);
    int result = 0;
    // One Manage runs per key, since only one character is taken each tick. The extra call lets a
    // final Enter or Escape be seen after the last character.
    for (size_t i = 0; i <= codes.size(); ++i) {
      const int r = input->Manage();
      if (r != 0) result = r;
    }
    return result;
  }
  static std::vector<int> chars(const std::string& s) {
    std::vector<int> out;
    // Casting through uint8_t keeps codes above 127 positive, not sign-extended.
    for (char c : s) out.push_back(int(uint8_t(c)));
    return out;
  }
  TBitmapFontPtr font;
  std::shared_ptr<TTextInput> input;
};

TEST_F(TextInputTest, InitActivatesAndBlocksTheFrameworkKeys) {
  // This key is typed before Init, so it checks that Init empties the key queue.
  typeChar('x');
  input->Init(nullptr, "ab", 10, 20, font);
  EXPECT_EQ(input->Active, 1);
  // CurrentChar is the text's length plus one: "ab" gives 3.
  EXPECT_EQ(input->CurrentChar, 3);
  EXPECT_EQ(Game->BlockKeys, 1);
  EXPECT_EQ(input->CursorFlashSpeed, 50);
  EXPECT_EQ(GetChar(), 0) << "Reset flushes the keys";
  EXPECT_EQ(input->CursorCol->G, 255);
  EXPECT_EQ(input->DotCol->R, 150);
}

TEST_F(TextInputTest, TypingRules) {
  const int BS = 8, CR = 13, ESC = 27;
  struct Case {
    const char* what;
    std::function<void(TTextInput&)> setup;
    std::vector<int> keys;
    std::string text;
    int result;
  } cases[] = {
      {"eleventh refused", nullptr, chars("abcdefghijk"), "abcdefghij", 0},
      {"one more after a backspace", nullptr,
       [] {
         auto k = chars("abcdefghijk");
         k.push_back(8);
         k.push_back('z');
         return k;
       }(),
       "abcdefghiz", 0},
      {"backspace on empty", nullptr, {BS, BS}, "", 0},
      {"banned", [](TTextInput& t) { t.BannedChars = "x"; }, chars("axb"), "ab", 0},
      {"file-name safe", [](TTextInput& t) { t.MakeCharsFileNameSafe(); },
       chars("a/b:c\"d"), "abcd", 0},
      {"first upper-cased", [](TTextInput& t) { t.UppercaseFirstCharAsTyped = 1; },
       {'b', 'o', 'b', BS, BS, BS, 'x'}, "X", 0},
      {"blank refused", [](TTextInput& t) { t.AllowNull = 0; }, {' ', ' ', ' ', CR}, "   ",
       0},
      {"spaces kept", [](TTextInput& t) { t.AllowNull = 0; }, {' ', 'a', ' ', CR}, " a ", 1},
      {"escape not allowed", [](TTextInput& t) { t.AllowEscToAbort = 0; }, {'a', ESC}, "a",
       0},
      {"escape clears", [](TTextInput& t) { t.ClearTextOnEscape = 1; }, {'a', ESC}, "", -1},
      {"escape keeps", nullptr, {'a', ESC}, "a", -1},
      {"127 refused", nullptr, {127, 233}, "", 0},
      {"extended exactly 1", [](TTextInput& t) { t.AllowExtendedChars = 1; }, {233}, "\xc3\xa9",
       0},
      {"extended 2 is off", [](TTextInput& t) { t.AllowExtendedChars = 2; }, {233}, "", 0},
      {"numbers only", [](TTextInput& t) { t.NumbersOnly = 1; }, chars("1a2"), "12", 0},
      {"numbers only ends on Escape", [](TTextInput& t) { t.NumbersOnly = 1; }, {'1', ESC},
       "1", -1},
      {"pixel width", [](TTextInput& t) { t.MaxPixelWidth = 35; }, chars("abcd"), "abc", 0},
  };
  // Each case starts from a new input and an empty Init, so no settings carry over from the case
  // before.
  for (const Case& c : cases) {
    input = std::make_shared<TTextInput>();
    input->Init(nullptr, "", 0, 0, font);
    if (c.setup) c.setup(*input);
    EXPECT_EQ(type(c.keys), c.result) << c.what;
    EXPECT_EQ(input->Text, c.text) << c.what;
    // Characters are counted, not bytes, so a two-byte character adds one to the count.
    EXPECT_EQ(input->CurrentChar, int(platform::utf8Length(input->Text)) + 1) << c.what;
    // A result of 0 means typing goes on: the input stays active and the framework keys stay
    // blocked. Results of 1 or -1 end the input and release the keys.
    EXPECT_EQ(input->Active, c.result == 0 ? 1 : 0) << c.what;
    EXPECT_EQ(Game->BlockKeys, c.result == 0 ? 1 : 0) << c.what;
  }
}

TEST_F(TextInputTest, OneCharacterATickAndSoundsOnlyForAcceptedKeys) {
  Game->Channels = TChannelArray::Create(4);
  input->Init(nullptr, "", 0, 0, font);
  input->MaxLength = 2;
  auto sound = countingSound();
  input->TypingSound = sound;
  // Three keys are queued, but each Manage takes one. The third key is refused because MaxLength
  // is 2.
  typeText("abc");
  input->Manage();
  EXPECT_EQ(input->Text, "a");
  input->Manage();
  EXPECT_EQ(input->Text, "ab");
  input->Manage();
  EXPECT_EQ(input->Text, "ab");
  // Only the two accepted letters played the typing sound.
  EXPECT_EQ(sound->played, 2) << "a refused key is silent";
  typeChar(8);
  input->Manage();
  EXPECT_EQ(sound->played, 3);
  typeChar(13);
  input->Manage();
  EXPECT_EQ(sound->played, 4) << "Enter plays too";
}

TEST_F(TextInputTest, CursorBlinksFiftyTicksEachWayWhileActive) {
  input->Init(nullptr, "", 0, 0, font);
  std::vector<int> changes;
  int last = input->CursorOn;
  for (int t = 1; t <= 150; ++t) {
    input->Manage();
    if (input->CursorOn != last) changes.push_back(t);
    last = input->CursorOn;
  }
  // The cursor changes state every 50 ticks, matching the CursorFlashSpeed that Init set.
  EXPECT_EQ(changes, (std::vector<int>{50, 100, 150}));
  input->Finish();
  for (int t = 0; t < 60; ++t) input->Manage();
  // After Finish the cursor stops blinking and keeps its last state.
  EXPECT_EQ(input->CursorOn, last);
}

TEST_F(TextInputTest, DrawsTextCursorAndDotsInTheirColours) {
  input->Init(nullptr, "abc", 10, 20, font);
  input->TextShadow.reset();
  input->DrawDots = 1;
  input->OffsetX = 5;
  input->Draw();
  // The letters advance 10 px each from x 10 + OffsetX 5 = 15. The cursor takes the fourth place
  // at 45, and the dots start at 55.
  auto d = drawsOf(font->Image.get());
  // 3 letters, the cursor and 6 dots fill the 10 places.
  ASSERT_EQ(d.size(), 10u);
  EXPECT_TRUE(drawnWith(d[0], 255, 255, 255, 1));
  EXPECT_FLOAT_EQ(d[0].x, 15 + 1);
  EXPECT_TRUE(drawnWith(d[3], 0, 255, 255, 1));
  EXPECT_FLOAT_EQ(d[3].x, 45 + 1);
  EXPECT_TRUE(drawnWith(d[4], 150, 150, 150, 1));
  EXPECT_FLOAT_EQ(d[4].x, 55 + 1);

  clearDraws();
  input->CursorOn = 0;  // the cursor's place stays reserved
  input->Draw();
  d = drawsOf(font->Image.get());
  ASSERT_EQ(d.size(), 9u);
  EXPECT_FLOAT_EQ(d[3].x, 55 + 1);

  clearDraws();
  input->Text = "abcdefghij";
  input->Draw();
  // The text fills all 10 places, so there is no room for the cursor or dots.
  EXPECT_EQ(drawsOf(font->Image.get()).size(), 10u) << "a full text: no cursor, no dots";
  int r, g, b;
  platform::getColor(r, g, b);
  // After drawing, the colour is back to white: 3 * 255 = 765.
  EXPECT_EQ(r + g + b, 765);

  clearDraws();
  input->Finish();
  input->Draw();
  // A finished input draws nothing unless ForceDraw is set.
  EXPECT_TRUE(draws().empty());
  input->ForceDraw = 1;
  input->Draw();
  EXPECT_FALSE(draws().empty());
}

TEST_F(TextInputTest, TextCursorPrintsLinesDownwards) {
  platform::setImageFont(platform::ImageFont::builtIn());
  TTextCursor cursor;
  cursor.Init(10, 10, 12);
  cursor.OutputNL("one");
  cursor.OutputNL("two");
  cursor.OutputNL("three");
  std::vector<float> ys;
  for (const DrawCall& c : draws())
    if (c.kind == DrawCall::Kind::Text) ys.push_back(c.y);
  // With a line height of 12, the lines land at 10, 22 and 34, and the cursor moves on to 46.
  EXPECT_EQ(ys, (std::vector<float>{10, 22, 34}));
  EXPECT_EQ(cursor.y, 46);
}
