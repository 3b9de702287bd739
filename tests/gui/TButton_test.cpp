/*
 * Checks TButton against the headless game's recorded draws and the fixture's counting sounds:
 * which picture each state draws, where the shadow, zoom and caption go, and how Manage turns
 * pointer position, presses and keys into MouseOver, Clicked and sounds. A tick is simulated by
 * newTick followed by Manage, and a press counts as taken when Game->Mouse->mh drops to 0.
 * Durations are passed in milliseconds and counted in the fixture's 5 ms ticks, so 200 ms becomes
 * 40 ticks.
 */
#include "gui/TButton.h"

#include <filesystem>

#include "GuiFixture.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TPointer.h"
#include "gui/TLabel.h"
#include "platform/System.h"
#include "util/TColor.h"

using platform::DrawCall;

// Builds the test button and keeps its counting sounds in mo, click and click2 for the tests to
// read.
class ButtonTest : public GuiTest {
 protected:
  // A 100 x 40 button "play" at (200, 100) with mouse-over, pressed and
  // disabled pictures, silent unless a test gives it counting sounds.
  TButtonPtr button(bool allPictures = true) {
    writeButton("play", 100, 40);
    auto b = TButton::CreateSpecial("play", "playMO", "", "");
    if (allPictures) {
      writePicture("play_down.png", 100, 40, 50);
      writePicture("play_disabled.png", 100, 40, 20);
      // 200 ms at 5 ms a tick gives the MouseClickDuration of 40 that the pressed-picture test
      // expects.
      b->LoadMouseClick("play_down", 200);
      b->LoadDisabled("play_disabled");
    }
    b->MoveTo(200, 100);
    // Fresh counters on each call, so after a second button() mo and click belong to the newer
    // button.
    mo = countingSound();
    click = countingSound();
    click2 = countingSound();
    b->SoundMouseOver = mo;
    b->SoundClick = click;
    return b;
  }
  // The last draw is the picture as long as no glow is set, since a shadow is drawn before it.
  const platform::Image* drawnPicture(TButton& b) {
    clearDraws();
    b.Draw();
    auto d = draws();
    return d.empty() ? nullptr : d.back().image;
  }
  std::shared_ptr<CountingSound> mo, click, click2;
};

TEST_F(ButtonTest, LoadsItsPicturesFromTheChosenFolderUnderAnUpperCasedName) {
  Game->DataPrefix = dir.path();  // names below it are read lower-cased
  const std::string menus = dir.path() + "menus/";
  std::filesystem::create_directories(menus);
  Game->MenuPath = menus;
  writeButton("play", 100, 40);
  // The pictures leave the graphics folder, so the load can only succeed from MenuPath.
  std::filesystem::rename(graphics + "play.png", menus + "play.png");
  std::filesystem::rename(graphics + "playmo.png", menus + "playmo.png");
  std::filesystem::remove(graphics + "playMO.png");
  auto b = std::make_shared<TButton>();
  b->UseMenuPath = 1;
  // Despite the 50 passed, frames 1 keeps the 100-wide picture whole: w 100, w2 half of it, handle
  // at 0.
  b->Load("play", "playMO", "buttonMO", "buttonclick", 50, 40, 1);  // one frame
  EXPECT_EQ(b->name, "PLAY");
  ASSERT_TRUE(b->ImageMouseOver);
  EXPECT_EQ(b->ImageMouseOver->image->width(), 100);
  EXPECT_EQ(b->image->image->frameCount(), 1) << "frames 1 loads a single picture";
  EXPECT_EQ(b->w, 100);
  EXPECT_FLOAT_EQ(b->w2, 50);
  EXPECT_FLOAT_EQ(b->image->image->handleX(), 0);
  ASSERT_TRUE(b->SoundClick);
  EXPECT_EQ(b->SoundClick->name, "BUTTONCLICK");
  EXPECT_TRUE(b->ChannelClick) << "no pool: the button keeps channels of its own";

  auto missing = std::make_shared<TButton>();
  // A missing picture throws instead of giving an empty button.
  EXPECT_THROW(missing->Load("nothere", "", "", "", 0, 0, 1), platform::RuntimeError);
}

TEST_F(ButtonTest, PictureForEachState) {
  auto b = button();
  // The order of the cases shows precedence: a running press counter beats disabled, and
  // mouse-over beats disabled too.
  struct Case {
    const char* what;
    float counter;
    int mouseOver, disabled;
    TGameImagePtr TButton::*picture;
  } cases[] = {
      {"normal", 0, 0, 0, &TButton::image},
      {"mouse-over", 0, 1, 0, &TButton::ImageMouseOver},
      {"pressed", 10, 1, 1, &TButton::ImageMouseClick},
      {"mouse-over before disabled", 0, 1, 1, &TButton::ImageMouseOver},
      {"disabled", 0, 0, 1, &TButton::ImageDisabled},
  };
  for (const Case& c : cases) {
    b->MouseClickCounter = c.counter;
    b->MouseOver = c.mouseOver;
    b->Disabled = c.disabled;
    // .* picks the expected TGameImage through the member pointer, and its image is compared by
    // address with the last draw.
    EXPECT_EQ(drawnPicture(*b), ((*b).*(c.picture))->image.get()) << c.what;
  }
  b->Disabled = 1;
  b->MouseOver = 0;
  b->ImageDisabled.reset();
  EXPECT_EQ(drawnPicture(*b), b->image->image.get()) << "no disabled picture: normal look";
  b->Disabled = 0;
  b->MouseOver = 1;
  b->ImageMouseOver.reset();
  EXPECT_EQ(drawnPicture(*b), b->image->image.get()) << "no mouse-over picture";
}

TEST_F(ButtonTest, DrawsShadowThenPictureAtItsOffsetAndLeavesScaleOne) {
  auto b = button();
  // Worked: the shadow lands at 200 + 10 + 3 = 213 with alpha 0.5 * 0.8 = 0.4, the picture at 200
  // + 10 = 210.
  b->SetShadow(1, 3, 3, 0.5f);
  b->Alpha = 0.8f;
  b->offx = 10;
  EXPECT_EQ(b->Draw(), 1);
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_TRUE(drawnWith(d[0], 0, 0, 0, 0.4f));
  EXPECT_FLOAT_EQ(d[0].x, 213);
  EXPECT_TRUE(drawnWith(d[1], 255, 255, 255, 0.8f));
  EXPECT_FLOAT_EQ(d[1].x, 210);
  EXPECT_FLOAT_EQ(d[1].y, 100);
  EXPECT_EQ(d[1].blend, platform::Blend::Alpha);
  EXPECT_FLOAT_EQ(b->x, 200) << "the position is put back";
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1);
  float sx, sy;
  platform::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);
}

TEST_F(ButtonTest, ZoomStaysCentredOnTheSameSpot) {
  auto b = button();
  // Worked: 100 x 40 at 1.3 is 130 x 52; centred on (250, 120) its corner is (250 - 65, 120 - 26)
  // = (185, 94).
  b->ScaleOnMO = 1.3f;
  b->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, 185);
  EXPECT_FLOAT_EQ(d[0].y, 94);
  EXPECT_FLOAT_EQ(d[0].scaleX, 1.3f);
  EXPECT_FLOAT_EQ(b->ScaleX, 1) << "the sprite's scale is put back";
}

TEST_F(ButtonTest, InactiveDrawsOnlyWhenAskedToAlways) {
  auto b = button();
  // Inactive returns 0 and draws nothing unless AlwaysDraw is set.
  b->Active = 0;
  EXPECT_EQ(b->Draw(), 0);
  EXPECT_TRUE(draws().empty());
  b->AlwaysDraw = 1;
  EXPECT_EQ(b->Draw(), 1);
  EXPECT_EQ(draws().size(), 1u);
}

TEST_F(ButtonTest, CaptionInItsNormalAndMouseOverColours) {
  auto b = button();
  auto font = bitmapFont();
  // The caption sits at the button's centre (200 + 50, 100 + 20); "GO" is 20 pixels wide, so its
  // first glyph starts at 250 - 10 plus the glyph's x offset 1, and the 30-pixel line puts it 15
  // above.
  b->SetupCaption("GO", nullptr, TColor::Create(10, 20, 30, 1), nullptr, font,
                  TColor::Create(200, 210, 220, 1));
  EXPECT_FLOAT_EQ(b->Caption->X, 250);
  EXPECT_FLOAT_EQ(b->Caption->Y, 120);
  b->Draw();
  auto glyphs = drawsOf(font->Image.get());
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].r, 10);
  EXPECT_FLOAT_EQ(glyphs[0].x, 250 - 10 + 1);  // centred on the button's centre
  EXPECT_FLOAT_EQ(glyphs[0].y, 120 - 15);      // and vertically
  b->MouseOver = 1;
  clearDraws();
  b->Draw();
  glyphs = drawsOf(font->Image.get());
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].r, 200);
  b->MoveBy(5, 0);
  EXPECT_FLOAT_EQ(b->Caption->X, 255) << "the caption moves along";
}

TEST_F(ButtonTest, EntrySoundOnceAndAClickTakesThePress) {
  auto b = button(false);
  moveMouse(250, 120);
  b->Manage();
  // Two Manage calls under the pointer still play the entry sound only once.
  b->Manage();
  EXPECT_EQ(b->MouseOver, 1);
  EXPECT_EQ(mo->played, 1);
  press();
  b->Manage();
  EXPECT_EQ(b->Clicked, 1);
  EXPECT_EQ(click->played, 1);
  EXPECT_EQ(Game->Mouse->mh, 0) << "taken";
  newTick();
  b->Manage();
  EXPECT_EQ(b->Clicked, 0);
  // Right and bottom edges are exclusive: 300 = 200 + 100 is outside, (299, 139) is the last pixel
  // inside, and entering again plays the sound a second time.
  moveMouse(300, 120);  // x + w lies outside
  b->Manage();
  EXPECT_EQ(b->MouseOver, 0);
  moveMouse(299, 139);
  b->Manage();
  EXPECT_EQ(mo->played, 2);
}

TEST_F(ButtonTest, AnyMouseButtonClicksAndOnlyTheFirstOverlappingButtonGetsIt) {
  auto first = button(false);
  auto second = button(false);
  moveMouse(250, 120);
  // Button 2 clicks as well; the first button takes the press, so the second is only hovered.
  press(2);
  first->Manage();
  second->Manage();
  EXPECT_EQ(first->Clicked, 1);
  EXPECT_EQ(second->Clicked, 0);
  EXPECT_EQ(second->MouseOver, 1);
}

TEST_F(ButtonTest, PressWhileThePressedPictureShowsIsLostUnlessClickWhenDown) {
  auto b = button();
  EXPECT_FLOAT_EQ(b->MouseClickDuration, 40);
  moveMouse(250, 120);
  press();
  b->Manage();
  EXPECT_FLOAT_EQ(b->MouseClickCounter, 39);  // set to 40, one tick run down
  newTick();
  press();
  b->Manage();
  EXPECT_EQ(b->Clicked, 1) << "a refused click leaves Clicked as it was";
  EXPECT_EQ(click->played, 1);
  EXPECT_EQ(Game->Mouse->mh, 0) << "the press is taken and lost";
  newTick();
  b->Manage();
  EXPECT_EQ(b->Clicked, 0);
  // ClickWhenDown lets a press during the pressed picture click; StayDown then holds the counter
  // where it was.
  b->ClickWhenDown = 1;
  press();
  b->Manage();
  EXPECT_EQ(click->played, 2);
  b->StayDown = 1;
  const float held = b->MouseClickCounter;
  b->Manage();
  EXPECT_FLOAT_EQ(b->MouseClickCounter, held);
}

TEST_F(ButtonTest, MouseRepeaterClicksOnPressAndRepeatsWithTheSecondSound) {
  auto b = button(false);
  b->SoundClick2 = click2;
  // 400 ms is 80 ticks and 100 ms is 20, so after the press on tick 1 the repeats come on ticks 81
  // and 101, each with the second sound.
  b->SetupMouseRepeat(400, 100);
  moveMouse(250, 120);
  press();
  b->Manage();
  EXPECT_EQ(b->Clicked, 1);
  EXPECT_EQ(click->played, 1);
  EXPECT_EQ(Game->Mouse->mh, 1) << "the repeater leaves the press for others";
  int clicks = 0;
  for (int t = 2; t <= 101; ++t) {
    newTick();
    b->Manage();
    clicks += b->Clicked;
  }
  EXPECT_EQ(clicks, 2);  // ticks 81 and 101
  EXPECT_EQ(click2->played, 2);
}

TEST_F(ButtonTest, OKButtonAnswersEnterAnywhereAndSpaceOnlyWhenAllowed) {
  auto b = button(false);
  b->OKButton = 1;
  moveMouse(0, 0);
  // Enter clicks with the pointer far away and sets MouseOver for that tick only.
  keyDown(13);
  b->Manage();
  EXPECT_EQ(b->Clicked, 1);
  EXPECT_EQ(b->MouseOver, 1);
  EXPECT_EQ(KeyHit(13), 0) << "Enter taken";
  b->Manage();
  EXPECT_EQ(b->MouseOver, 0);
  b->OKButtonUseSpace = 0;
  // Space is taken even when OKButtonUseSpace forbids it from clicking.
  keyDown(32);
  b->Manage();
  EXPECT_EQ(b->Clicked, 0);
  EXPECT_EQ(KeyHit(32), 0) << "Space taken all the same";
  b->OKButtonUseSpace = 1;
  keyDown(32);
  b->Manage();
  EXPECT_EQ(b->Clicked, 1);
}

TEST_F(ButtonTest, ClickSoundOncePerTickEvenForAKeyAfterAPointerClick) {
  auto b = button(false);
  b->OKButton = 1;
  moveMouse(250, 120);
  press();
  // A pointer click and Enter in the same tick still give one click sound.
  keyDown(13);
  b->Manage();
  EXPECT_EQ(b->Clicked, 1);
  EXPECT_EQ(click->played, 1);
}

TEST_F(ButtonTest, DisabledWithoutClickDisabledIsNotLive) {
  auto b = button(false);
  b->OKButton = 1;
  b->Disabled = 1;
  // Disabled without ClickDisabled neither hovers nor takes the press or Enter, so both stay for
  // others.
  b->ClickDisabled = 0;
  moveMouse(250, 120);
  press();
  keyDown(13);
  b->Manage();
  EXPECT_EQ(b->MouseOver, 0);
  EXPECT_EQ(b->Clicked, 0);
  EXPECT_EQ(Game->Mouse->mh, 1);
  EXPECT_EQ(KeyHit(13), 1);
}

TEST_F(ButtonTest, ZoomOnMouseOverGrowsToItsMaximumAndShrinksToExactlyOne) {
  auto b = button(false);
  // Worked: 6 steps of 0.03 reach 1.18, the 7th would give 1.21 and stops at 1.2; shrinking by
  // 0.01 gives 1.19, and 30 more steps end on exactly 1.0, not below.
  b->SetupScaleOnMO(1.2f, 0.03f, 0.01f);
  moveMouse(250, 120);
  int ticks = 0;
  while (b->ScaleOnMO < 1.2f && ticks < 20) {
    b->Manage();
    ++ticks;
  }
  EXPECT_EQ(ticks, 7);
  EXPECT_FLOAT_EQ(b->ScaleOnMO, 1.2f);
  moveMouse(0, 0);
  b->Manage();
  EXPECT_NEAR(b->ScaleOnMO, 1.19f, 1e-5);
  for (int t = 0; t < 30; ++t) b->Manage();
  EXPECT_EQ(b->ScaleOnMO, 1.0f);
}

TEST_F(ButtonTest, SilentManageUnderThePointerMeansNoEntrySoundLater) {
  auto b = button(false);
  moveMouse(250, 120);
  // The silent pass marks the button as under the pointer, so the later Manage sees no entry and
  // plays nothing.
  b->ManageNoSound();
  b->Manage();
  EXPECT_EQ(mo->played, 0);
  EXPECT_EQ(b->MouseOver, 1);
}

TEST_F(ButtonTest, FixedGlowHeldWhileOverThenFades) {
  auto b = button(false);
  // While over, the glow is held at 0.5 in GlowMode 2; once away it falls by 0.02 a tick, so 0.48
  // after one.
  b->SetFixedGlowOnMO(0.5f, 0.02f, 1);
  moveMouse(250, 120);
  b->Manage();
  b->Manage();
  EXPECT_FLOAT_EQ(b->Glow, 0.5f);
  EXPECT_EQ(b->GlowMode, 2);
  moveMouse(0, 0);
  b->Manage();
  EXPECT_NEAR(b->Glow, 0.48f, 1e-5);
  clearDraws();
  b->Draw();
  auto d = draws();
  ASSERT_EQ(d.size(), 2u) << "the mouse-over picture stays while it fades, with a glow";
  EXPECT_EQ(d[0].image, b->ImageMouseOver->image.get());
  EXPECT_EQ(d[1].blend, platform::Blend::Light);
}
