/*
 * Checks the publisher's dialog factories against the fixture's banked pictures and button art.
 * Each OK maker must return a started dialog in one shared style, and the yes/no maker must
 * swallow the key that was down when it opened. A missing background picture must throw, and the
 * button maker must place a fresh button centred on x 400 with the sound bank's sounds. SetUp
 * banks the backgrounds and writes the button art before any maker runs, because every maker looks
 * its picture up by name.
 */
#include "PublisherFixture.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gfx/GameArt.h"
#include "gfx/TImageBank.h"
#include "gui/TButton.h"
#include "gui/TDialogOK.h"
#include "gui/TDialogYesNo.h"
#include "gui/TLabel.h"
#include "gui/TMenu.h"
#include "platform/System.h"
#include "publisher/qcDialogs.h"
#include "util/Globals.h"
#include "util/TColor.h"
#include "util/TShadow.h"

namespace {

class qcDialogsTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    // Both backgrounds are banked by name; their widths of 300 and 500 are what the centring check
    // in the first test divides.
    bankPicture("input", 300, 120);
    bankPicture("inputlong", 500, 140);
    writeButton("OK", 60, 30);
    writeButton("Yes", 60, 30);
    writeButton("No", 60, 30);
  }
};

TEST_F(qcDialogsTest, TheMessageMakersShareOneHouseStyle) {
  // Each case pairs a maker with the picture it must use and the caption colour it must set.
  struct Case {
    std::shared_ptr<TDialogOK> (*make)(const std::string&);
    const char* picture;
    int r, g, b;
  };
  const Case cases[] = {
      {qcMakeDialogOK, "input", 255, 255, 255},
      {qcMakeLongDialogOK, "inputlong", 255, 255, 255},
      {qcErrorDialog, "inputlong", 255, 0, 0},  // only the colour differs from the long one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // Reset before each maker, so the 1 checked below can only have come from that call.
    Game->IgnoreEscapeKey = 0;
    auto dialog = c.make("Well done");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Active, 1);  // started already
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    EXPECT_EQ(dialog->Background, images->Find(c.picture)->image);
    EXPECT_EQ(dialog->w, images->Find(c.picture)->w);
    // Centred on an 800-pixel screen: the 300-wide picture gives x 250 and the 500-wide one gives
    // 150.
    EXPECT_EQ(dialog->x, (800 - dialog->w) / 2);
    EXPECT_EQ(dialog->DrawHighlight, 0);
    ASSERT_TRUE(dialog->Shadow);
    EXPECT_FLOAT_EQ(dialog->Shadow->X, 3);
    EXPECT_FLOAT_EQ(dialog->Shadow->Alpha, 0.4f);
    EXPECT_EQ(dialog->Caption->Text, "Well done");
    EXPECT_EQ(dialog->Caption->ImageFont, FontCalibri20);
    ASSERT_TRUE(dialog->Caption->Color);
    EXPECT_EQ(dialog->Caption->Color->R, c.r);
    EXPECT_EQ(dialog->Caption->Color->G, c.g);
    ASSERT_TRUE(dialog->Caption->Shadow);
    EXPECT_FLOAT_EQ(dialog->Caption->Shadow->Alpha, 0.6f);
    EXPECT_TRUE(dialog->Menu->FindButton("OK"));
  }
  // An empty message still yields a started dialog, with an empty caption.
  auto empty = qcMakeDialogOK("");
  EXPECT_EQ(empty->Active, 1);
  EXPECT_EQ(empty->Caption->Text, "");
}

TEST_F(qcDialogsTest, AQuestionDropsPendingKeysAndAMessageKeepsThem) {
  keyDown(65);
  qcMakeDialogOK("Note");
  EXPECT_EQ(KeyHit(65), 1);

  keyDown(89);  // Y, which answers Yes: the key that asked must not answer
  auto question = qcMakeDialogYesNo("Quit?");
  EXPECT_EQ(question->Background, images->Find("inputlong")->image);
  EXPECT_EQ(question->ButtonGap, 50);
  EXPECT_TRUE(question->Menu->FindButton("Yes"));
  EXPECT_TRUE(question->Menu->FindButton("No"));
  // The first Manage sees no Yes because the pending Y was dropped when the question was made;
  // only a fresh press answers it, and Manage then returns 1.
  EXPECT_EQ(question->Manage(), 0);
  EXPECT_EQ(question->Active, 1);
  keyDown(89);
  EXPECT_EQ(question->Manage(), 1);
}

TEST_F(qcDialogsTest, AMissingBackgroundIsFatal) {
  // The bank files names in upper case, so erasing INPUT removes the picture the OK maker needs.
  images->erase("INPUT");
  EXPECT_THROW(qcMakeDialogOK("x"), platform::RuntimeError);
}

TEST_F(qcDialogsTest, AButtonStandsCentredAtFourHundredWithTheBankSounds) {
  writeButton("submit", 120, 40);
  auto button = qcMakeButton("submit", "submitMO", 0, 0, 1);
  EXPECT_EQ(button->UseMenuPath, 1);
  EXPECT_EQ(button->name, "SUBMIT");
  EXPECT_EQ(button->w, 120);
  // A 120-wide button centred on 400 starts at 400 - 60 = 340.
  EXPECT_FLOAT_EQ(button->x, 340);
  EXPECT_FLOAT_EQ(button->y, 400);
  // The sounds are the global bank's buttonMO and buttonclick entries, whatever button is made.
  EXPECT_EQ(button->SoundMouseOver, ::sounds->Find("buttonMO"));
  EXPECT_EQ(button->SoundClick, ::sounds->Find("buttonclick"));
  EXPECT_NE(qcMakeButton("submit", "submitMO", 0, 0, 1), button);  // a new one each call
}

}  // namespace
