/*
 * Implements the widget-test fixture on top of the headless game. SetUp adds a sound folder,
 * installs a TMousePointer as Game->Mouse and writes the two button sounds, then flushes input and
 * clears recorded draws so each test starts from nothing. The picture, sound and font writers put
 * files into the temporary folder under the given name and, where that differs, a lower-cased copy
 * for the loaders. The input helpers act straight on Game->Mouse or the Input* functions, and
 * newTick is what tests call between Manage rounds to stand for a new logic tick.
 */
#include "GuiFixture.h"

#include <cstdio>
#include <filesystem>

#include "core/Input.h"
#include "core/TGame.h"
#include "core/ccInput.h"
#include "gui/TMousePointer.h"
#include "platform/ImageCodec.h"
#include "platform/Text.h"
#include "util/Globals.h"

// The channel and pan are ignored; a play only raises played and returns 0.
int CountingSound::PlayInChannel(platform::ChannelPtr& channel, float pan) {
  (void)channel;
  (void)pan;
  ++played;
  return 0;
}

void GuiTest::SetUp() {
  // If the base set-up fails fatally this returns at once, so nothing below runs on a half-built
  // game.
  ASSERT_NO_FATAL_FAILURE(HeadlessGameTest::SetUp());
  sounds = dir.path() + "sound/";
  std::filesystem::create_directories(sounds);
  Game->SoundPath = sounds;
  // Known starting flags: the dialog tests check that BlockKeys and IgnoreEscapeKey are 0 before
  // Start and change only from it.
  Game->FullScreen = 1;
  Game->IgnoreEscapeKey = 0;
  Game->BlockKeys = 0;
  // The gui's pointer, as the game's application object installs it.
  Game->Mouse = std::make_shared<TMousePointer>();
  // The sound names that TButton::Load is given in the button tests.
  writeSound("buttonMO");
  writeSound("buttonclick");
  // Done after every file and object above is made, so no key, press or draw from the set-up leaks
  // into a test.
  ccFlushAll();
  clearDraws();
}

void GuiTest::TearDown() {
  ccFlushAll();
  HeadlessGameTest::TearDown();
}

// Filters by kind and by the image's address, so the glyph draws of one font page can be told from
// other pictures.
std::vector<platform::DrawCall> GuiTest::drawsOf(const platform::Image* image) const {
  std::vector<platform::DrawCall> out;
  for (const platform::DrawCall& c : draws())
    if (c.kind == platform::DrawCall::Kind::Image && c.image == image) out.push_back(c);
  return out;
}

std::string GuiTest::writePicture(const std::string& name, int w, int h, int shade,
                                  int frames) {
  // All frames share one strip; for example w 50 with frames 2 gives a 100-wide picture.
  platform::Pixmap pixmap(w * frames, h, platform::argb(255, shade, shade, shade));
  std::string path = graphics + name;
  EXPECT_TRUE(platform::savePng(pixmap, path));
  // The loaders lower-case the names below the data folder.
  const std::string lower = graphics + platform::toLower(name);
  // Skipped when the name is already lower case, so the same file is not written twice.
  if (lower != path) {
    EXPECT_TRUE(platform::savePng(pixmap, lower));
  }
  return path;
}

void GuiTest::writeButton(const std::string& name, int w, int h) {
  writePicture(name + ".png", w, h, 100);
  writePicture(name + "MO.png", w, h, 250);
}

void GuiTest::writeSound(const std::string& name) {
  // 16-bit mono PCM, 8 silent samples.
  const int samples = 8, rate = 22050, dataBytes = samples * 2;
  std::string wav;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(char((v >> (8 * i)) & 255));
  };
  auto u16 = [&](uint16_t v) {
    wav.push_back(char(v & 255));
    wav.push_back(char(v >> 8));
  };
  wav += "RIFF";
  // The RIFF size counts the bytes after this field: 36 for the rest of the header plus the data,
  // so 52 for 16 data bytes.
  u32(36 + dataBytes);
  wav += "WAVEfmt ";
  u32(16);
  // Format 1 (PCM), then 1 channel.
  u16(1);
  u16(1);
  u32(rate);
  // Byte rate is the rate times the 2-byte block: 22050 * 2 = 44100.
  u32(rate * 2);
  u16(2);
  u16(16);
  wav += "data";
  u32(dataBytes);
  wav.append(size_t(dataBytes), '\0');
  // Written under the given name and lower-cased, as writePicture does, since the loaders read
  // lower-cased names.
  writeFile("sound/" + name + ".wav", wav);
  writeFile("sound/" + platform::toLower(name) + ".wav", wav);
}

TBitmapFontPtr GuiTest::bitmapFont() {
  std::string fnt = "info face=\"T\" size=20\r\ncommon lineHeight=30 base=25 scaleW=64 "
                    "scaleH=64 pages=1\r\npage id=0 file=\"testfont.png\"\r\nchars count=1\r\n";
  std::string glyphs = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.!?_";
  for (char c : glyphs) {
    char line[160];
    snprintf(line, sizeof line,
             "char id=%-4d x=%-4d y=%-4d width=%-3d height=%-3d xoffset=%-3d yoffset=%-3d "
             "xadvance=%-3d page=0  chnl=15\r\n",
             int(uint8_t(c)), 0, 0, 8, c == ' ' ? 0 : 25, 1, 0, 10);
    fnt += line;
  }
  writeFile("fonts/testfont.fnt", fnt);
  // One fully opaque white 64 x 64 page for every glyph to sample.
  EXPECT_TRUE(platform::savePng(platform::Pixmap(64, 64, 0xFFFFFFFFu),
                                dir.path() + "fonts/testfont.png"));
  return TBitmapFont::Create(dir.path() + "fonts/testfont", -1, 1, 0, ".png");
}

std::shared_ptr<CountingSound> GuiTest::countingSound() {
  return std::make_shared<CountingSound>();
}

void GuiTest::newTick() {
  // The button tests rely on this to drop a press between ticks, e.g. Clicked going back to 0 on
  // the tick after a click.
  Game->Mouse->ClearMouseHit();
  Game->Mouse->StartDrain();
}

void GuiTest::moveMouse(int x, int y) {
  // Only the position changes; hover is noticed by the next Manage that reads it.
  Game->Mouse->x = x;
  Game->Mouse->y = y;
}

void GuiTest::press(int button) { Game->Mouse->PressButton(button); }
void GuiTest::release(int button) { Game->Mouse->ReleaseButton(button); }

void GuiTest::keyDown(int code) { InputKeyDown(code); }
void GuiTest::keyUp(int code) { InputKeyUp(code); }
void GuiTest::typeChar(int code) { InputChar(code); }

void GuiTest::typeText(const std::string& text) {
  // Casting through uint8_t keeps bytes above 127 as positive codes; control characters such as
  // \r, \b and \x1b also go through InputChar, which the dialog tests use for Enter, Backspace and
  // Escape.
  for (char c : text) InputChar(int(uint8_t(c)));
}
