/*
 * Tests the loading bar, which reveals its picture step by step, and the loading screen that wraps
 * it. SetSteps sets StepSize to the picture's width divided by the step count, and each Progress
 * advances Position by that size. The bar is Finished on the last step, and Draw reveals the
 * picture only up to Position, never past its width. The screen loads the bar's optional empty and
 * final companions by name and centres its pieces. Once finished, its Logic either fades to the
 * game's destination screen or waits on a click-here button.
 */
#include "gui/TLoadingBar.h"

#include "GuiFixture.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TPointer.h"
#include "gui/TButton.h"
#include "gui/TLoadingScreen.h"
#include "util/ccErrors.h"

using platform::DrawCall;

class LoadingBarTest : public GuiTest {
 protected:
  // Writes a test picture of the given size into the graphics folder and loads it back.
  platform::ImagePtr picture(const std::string& name, int w, int h) {
    writePicture(name, w, h);
    return platform::Image::load(graphics + name);
  }
};

// The two Progress calls before SetSteps(6) still count. The step size is 400 / 6 ≈ 66.67, and
// three more calls reach step 5 unfinished; the sixth finishes at Position 400. Further calls keep
// the bar finished but move Position past the width. Zero steps leave StepSize at 0 and divide
// nothing.
TEST_F(LoadingBarTest, StepsRevealTheBarAndFinishOnTheLastOne) {
  TLoadingBar bar;
  bar.Init(picture("bar.png", 400, 30), nullptr, nullptr);
  bar.Progress();
  bar.Progress();
  bar.SetSteps(6);  // the count goes on from 2
  EXPECT_NEAR(bar.StepSize, 66.6667f, 1e-3);
  for (int i = 0; i < 3; ++i) bar.Progress();
  EXPECT_EQ(bar.Finished, 0);
  bar.Progress();
  EXPECT_EQ(bar.Finished, 1);
  EXPECT_FLOAT_EQ(bar.Position, 400);
  bar.Progress();
  EXPECT_EQ(bar.Finished, 1) << "it stays finished";
  EXPECT_GT(bar.Position, 400);

  TLoadingBar none;
  none.Init(picture("bar.png", 400, 30), nullptr, nullptr);
  none.SetSteps(0);
  EXPECT_EQ(none.StepSize, 0) << "no steps: nothing to divide";
}

// Centre(425) sets y to 425 and centres x on the 800-pixel screen at (800 - 400) / 2 = 200. After
// 3 of 6 steps the source width is 200 and after 6 it is 400. Two more would make 8 × 66.67 ≈ 533,
// which is held at 400. Drawing leaves solid blend in force.
TEST_F(LoadingBarTest, TheRevealedAreaNeverReachesPastThePicture) {
  auto image = picture("bar.png", 400, 30);
  TLoadingBar bar;
  bar.Init(image, nullptr, nullptr);
  bar.Mode = 2;
  bar.Centre(425);
  EXPECT_EQ(bar.x, 200);
  bar.SetSteps(6);
  struct Case {
    int progress;
    float width;
  } cases[] = {{3, 200}, {3, 400}, {2, 400}};  // 8 steps of 6 would be 533 wide
  for (const Case& c : cases) {
    for (int i = 0; i < c.progress; ++i) bar.Progress();
    clearDraws();
    EXPECT_EQ(bar.Draw(), 1);
    auto d = drawsOf(image.get());
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FLOAT_EQ(d[0].x, 200);
    EXPECT_FLOAT_EQ(d[0].y, 425);
    EXPECT_NEAR(d[0].srcW, c.width, 1e-3);
    EXPECT_FLOAT_EQ(d[0].srcX, 0);
    EXPECT_FLOAT_EQ(d[0].srcH, 30);
  }
  EXPECT_EQ(platform::getBlend(), platform::Blend::Solid);
}

// In the default mode the unrevealed part is a solid grey (50, 50, 50) rectangle, and the colour
// is restored to white afterwards; mode 1 draws the empty picture instead. Once finished with a
// final picture, Draw shows only that picture, after the empty one when DrawEmptyUnderFinal is
// set. A bar with no picture draws nothing and returns 0.
TEST_F(LoadingBarTest, ModesDrawTheirBackgroundsAndTheFinalPictureReplacesAll) {
  auto image = picture("bar.png", 400, 30);
  auto empty = picture("barempty.png", 400, 30);
  auto final = picture("barfinal.png", 400, 30);
  TLoadingBar bar;
  bar.Init(image, empty, final);
  bar.SetSteps(1);
  bar.Draw();
  auto d = draws();
  ASSERT_GE(d.size(), 2u);
  EXPECT_EQ(d[0].kind, DrawCall::Kind::Rect);
  EXPECT_TRUE(drawnWith(d[0], 50, 50, 50, 1));
  EXPECT_EQ(d[0].blend, platform::Blend::Solid);
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(r + g + b, 765);

  clearDraws();
  bar.Mode = 1;
  bar.Draw();
  EXPECT_EQ(drawsOf(empty.get()).size(), 1u);

  bar.Progress();
  clearDraws();
  bar.DrawEmptyUnderFinal = 1;
  bar.Draw();
  d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].image, empty.get());
  EXPECT_EQ(d[1].image, final.get());

  TLoadingBar bare;
  bare.Mode = 1;
  EXPECT_EQ(bare.Draw(), 0);
}

// Companions are found by adding empty and final to the bar's file name, and one with no file
// stays null. The screen takes its name from the file without its extension, puts LoadingX at 400
// with the text's handle at its middle, and draws the text while loading. Once finished with no
// click-here button, Logic starts the game fade towards DestinationTScreen, and Kill drops the
// bar.
TEST_F(LoadingBarTest, LoadingScreenLoadsCompanionsAndFadesOutWhenDone) {
  writePicture("loading.png", 800, 600);
  writePicture("loadingbar.png", 400, 30);
  writePicture("loadingbarempty.png", 400, 30);  // no "final" companion
  writePicture("loadtext.png", 100, 20);
  auto screen = std::make_shared<TLoadingScreen>();
  screen->SpecialLoad("loading.png", "loadingbar.png", "loadtext.png");
  EXPECT_EQ(screen->name, "loading");
  ASSERT_TRUE(screen->LoadingBar->EmptyImage);
  EXPECT_FALSE(screen->LoadingBar->FinalImage);
  EXPECT_EQ(screen->LoadingX, 400);
  EXPECT_FLOAT_EQ(screen->LoadingTextImage->handleX(), 50);
  screen->SetSteps(2);
  screen->Progress();
  EXPECT_EQ(screen->Finished, 0);
  clearDraws();
  screen->Draw();
  EXPECT_EQ(drawsOf(screen->LoadingTextImage.get()).size(), 1u);
  screen->Progress();
  EXPECT_EQ(screen->Finished, 1);

  Game->DestinationTScreen = std::make_shared<TScreen>();
  EXPECT_EQ(Game->GameFade->Active, 0);
  screen->Logic();
  EXPECT_EQ(Game->GameFade->Active, 1) << "no button: it fades out at once";
  EXPECT_EQ(screen->Destination, Game->DestinationTScreen);
  screen->Kill();
  EXPECT_FALSE(screen->LoadingBar);
}

// The button sits at 400 minus half its 120 width, 340, and is marked as the OK button. Once
// finished, only the button is drawn. Logic starts the fade only on a click, or on Escape once
// EscapeCloses is 0.
TEST_F(LoadingBarTest, ClickHereButtonWaitsForAClickOrEscapeWhenAsked) {
  writePicture("loading.png", 800, 600);
  writePicture("loadingbar.png", 400, 30);
  writePicture("loadtext.png", 100, 20);
  writeButton("clickhere", 120, 40);
  auto screen = std::make_shared<TLoadingScreen>();
  screen->SpecialLoad("loading.png", "loadingbar.png", "loadtext.png");
  screen->SetClickHereButton("clickhere", "clickhereMO", "", "", 500);
  EXPECT_FLOAT_EQ(screen->ClickHereButton->x, 340);
  EXPECT_EQ(screen->ClickHereButton->OKButton, 1);
  screen->SetSteps(1);
  screen->Progress();
  clearDraws();
  screen->Draw();
  EXPECT_TRUE(drawsOf(screen->LoadingBar->Image.get()).empty()) << "only the button now";
  EXPECT_EQ(drawsOf(screen->ClickHereButton->image->image.get()).size(), 1u);

  screen->Logic();
  EXPECT_EQ(Game->GameFade->Active, 0);
  keyDown(27);
  screen->Logic();
  EXPECT_EQ(Game->GameFade->Active, 0) << "Escape is the framework's by default";
  screen->EscapeCloses = 0;
  keyDown(27);
  screen->Logic();
  EXPECT_EQ(Game->GameFade->Active, 1);
}
