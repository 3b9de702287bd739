#include "PublisherFixture.h"
#include "core/TGame.h"
#include "gui/TMenu.h"
#include "publisher/qcCheckButtons.h"
#include "platform/System.h"

namespace {

class qcCheckButtonsTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    // Below the data folder the loaders lower-case names, as for the game's data.
    Game->DataPrefix = dir.path();
    menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 5);
  }
  // The pictures, each of its own width so that the loaded one shows.
  void pictures(const std::string& name, int width) {
    writePicture(name + ".png", width, 20);
    writePicture(name + "MO.png", width + 1, 20);
    writePicture(name + "On.png", width + 2, 20);
    writePicture(name + "OnMO.png", width + 3, 20);
  }
  int widthOf(const TGameImagePtr& picture) const { return picture ? picture->w : -1; }
  std::shared_ptr<TMenu> menu;
};

TEST_F(qcCheckButtonsTest, ACheckBoxSwapsItsPicturesAndKeepsItsName) {
  pictures("fullscreen", 40);
  qcAddCheckButton(menu, 1, "fullscreen");
  TButtonPtr box = menu->FindButton("fullscreen");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->w, 42);
  EXPECT_EQ(widthOf(box->ImageMouseOver), 43);
  box->SoundClick.reset();
  qcReloadCheckButton(menu, box, 0);
  EXPECT_EQ(box->name, "FULLSCREEN");
  EXPECT_EQ(box->w, 40);
  EXPECT_EQ(widthOf(box->ImageMouseOver), 41);
  EXPECT_EQ(box->SoundClick, menu->SoundClick);  // the menu's sounds, also when it had none
  qcReloadCheckButton(menu, box, 1);
  EXPECT_EQ(widthOf(box->ImageMouseOver), 43);  // always "OnMO" when on
  EXPECT_EQ(menu->FindButton("FullScreen"), box);

  pictures("check", 20);
  qcAddCheckButtonV2(menu, 0, "music");
  TButtonPtr music = menu->FindButton("music");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->w, 20);
  qcReloadCheckButtonV2(menu, music, 1);
  EXPECT_EQ(music->w, 22);
  EXPECT_EQ(music->name, "MUSIC");
}

TEST_F(qcCheckButtonsTest, ARadioGroupShowsOneSelection) {
  pictures("small", 30);
  pictures("large", 50);
  qcAddRadioButton(menu, "small", "small", 0);
  qcAddRadioButton(menu, "large", "Small", 1);  // case counts when adding
  TButtonPtr small = menu->FindButton("small");
  TButtonPtr large = menu->FindButton("large");
  EXPECT_EQ(small->w, 32);
  EXPECT_EQ(widthOf(small->ImageMouseOver), 31);  // without the flag: name + "MO"
  EXPECT_EQ(large->w, 50);

  qcReloadRadioButtons(menu, "Large", 1);  // and not when reloading
  EXPECT_EQ(small->w, 30);
  EXPECT_EQ(large->w, 52);
  EXPECT_EQ(widthOf(large->ImageMouseOver), 53);
  EXPECT_EQ(large->name, "LARGE");

  qcReloadRadioButtons(menu, "none", 1);
  EXPECT_EQ(small->w, 30);
  EXPECT_EQ(large->w, 50);
}

TEST_F(qcCheckButtonsTest, AMissingPictureOfEitherStateIsFatal) {
  writePicture("sound.png", 20, 20);
  writePicture("soundMO.png", 20, 20);
  qcAddCheckButton(menu, 0, "sound");
  EXPECT_THROW(qcReloadCheckButton(menu, menu->FindButton("sound"), 1), platform::RuntimeError);
}

}  // namespace
