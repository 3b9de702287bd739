/*
 * Tests the bank that loads pictures from its graphics folder into entries with upper-cased names,
 * and the memory estimates for each image and for the whole bank. Find raises an error for an
 * unknown name unless ShowErrors is 0, in which case it returns null.
 */
#include "gfx/TImageBank.h"

#include "GfxFixture.h"
#include "platform/ImageCodec.h"
#include "platform/System.h"
#include "util/Globals.h"

using ImageBankTest = GfxTest;

TEST_F(ImageBankTest, LoadsByFileNameAndFindsIgnoringCase) {
  writePicture("topbox.png", 20, 10);
  TImageBank bank;
  bank.SetPath(graphics);
  // A name without an extension gets .png added. midHandle 1 puts the handle at half the width, 20
  // / 2 = 10, and the entry's name is stored upper-cased.
  bank.Load("topbox", "", -1, 1);
  auto img = bank.Find("TopBox");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->name, "TOPBOX");
  EXPECT_EQ(img->midhandled, 1);
  EXPECT_FLOAT_EQ(img->image->handleX(), 10);
  EXPECT_EQ(bank.FindTImage("topbox"), img->image);
}

TEST_F(ImageBankTest, OwnExtensionAndGivenNameAreKept) {
  // A name that already has an extension is loaded as given, and its format is told from the PNG
  // signature. The optional name passed to Load becomes the look-up key.
  writePicture("back.jpg.png", 4, 4);  // must not be picked for back.jpg
  platform::Pixmap p(8, 6, platform::argb(255, 1, 2, 3));
  ASSERT_TRUE(platform::savePng(p, graphics + "back.jpg"));  // PNG bytes, told by signature
  TImageBank bank;
  bank.SetPath(graphics);
  bank.Load("back.jpg", "Background", -1, 0);
  auto img = bank.Find("background");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->w, 8);
  EXPECT_EQ(img->midhandled, 0);
  EXPECT_FLOAT_EQ(img->image->handleX(), 0);
}

TEST_F(ImageBankTest, LoadAnimAppendsExtAndMidHandlesOnlyForOne) {
  writePicture("strip.png", 16, 8, 4);
  TImageBank bank;
  bank.SetPath(graphics);
  // Takes 3 cells of 16 by 8, starting at cell 1. For LoadAnim a midHandle of 2 does not centre,
  // while Load treats 2 as centring.
  bank.LoadAnim("strip", 16, 8, 1, 3, -1, 2);
  auto img = bank.Find("STRIP");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->image->frameCount(), 3);
  EXPECT_EQ(img->w, 16);
  EXPECT_EQ(img->midhandled, 0);
  // The first cell taken is cell 1, whose grey is 2.
  EXPECT_EQ(platform::argbR(img->image->pixels(0).read(0, 0)), 2);

  // Load with midHandle 2 centres it.
  bank.Load("strip", "", -1, 2);
  EXPECT_EQ(bank.Find("strip")->midhandled, 1);
}

TEST_F(ImageBankTest, SetPathAddsOneSlash) {
  TImageBank a, b;
  // SetPath ensures exactly one trailing slash.
  a.SetPath("data/graphics");
  b.SetPath("data/graphics/");
  EXPECT_EQ(a.Path, "data/graphics/");
  EXPECT_EQ(a.Path, b.Path);
}

TEST_F(ImageBankTest, MemoryEstimates) {
  auto img = TGameImage::CreateFromImage(memoryImage(100, 60), "ONE", 0);
  // RAM is 100 × 60 × 4 = 24000 bytes. VRAM rounds each side up to a power of two: 128 × 64 × 4 =
  // 32768. The bank totals are whole kilobytes: 24000 / 1024 rounds down to 23, and 32768 / 1024
  // is 32.
  EXPECT_EQ(img->CalcRAM(), 24000);
  EXPECT_EQ(img->CalcVRAM(), 128 * 4 * 64);
  TImageBank bank;
  bank.Insert("ONE", img);
  EXPECT_EQ(bank.CalcRAM(), 23);
  EXPECT_EQ(bank.CalcVRAM(), 32);
}

TEST_F(ImageBankTest, OddSizeHalvesAndCentredHandle) {
  auto img = TGameImage::CreateFromImage(memoryImage(101, 101), "odd", 1);
  // For an odd width, w2 is the whole half (50), while the centred handle is the exact half
  // (50.5).
  EXPECT_FLOAT_EQ(img->w2, 50.0f);
  EXPECT_FLOAT_EQ(img->image->handleX(), 50.5f);
  EXPECT_EQ(img->name, "odd");  // kept as given

  TImageBank bank;
  bank.Insert(img->name, img);
  // Insert keeps the name as given, but look-ups upper-case theirs, so the lower-case "odd" is
  // never matched.
  ShowErrors = 0;
  EXPECT_EQ(bank.Find("odd"), nullptr);  // look-ups upper-case the name
}

TEST_F(ImageBankTest, MissingNameIsFatalWhileShowErrors) {
  TImageBank bank;
  try {
    bank.Find("nothing");
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Image 'NOTHING' was Not found in the ImageBank");
  }
  ShowErrors = 0;
  EXPECT_EQ(bank.Find("nothing"), nullptr);
  EXPECT_EQ(bank.FindTImage("nothing"), nullptr);
}

TEST_F(ImageBankTest, MissingFileIsFatalAndInsertsNothing) {
  TImageBank bank;
  bank.SetPath(graphics);
  try {
    // A failed load reports the full path with .png and adds no entry to the bank.
    bank.Load("absent", "", -1, 1);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading bitmap " + graphics + "absent.png");
  }
  EXPECT_TRUE(bank.empty());
}

TEST_F(ImageBankTest, GameImageDrawsFrameZero) {
  auto img = TGameImage::CreateFromImage(memoryImage(10, 10, 2), "X", 0);
  // A picture with 2 frames is still drawn with frame 0.
  img->Draw(5, 6);
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].frame, 0);
  EXPECT_FLOAT_EQ(d[0].x, 5);
  EXPECT_FLOAT_EQ(d[0].y, 6);
}
