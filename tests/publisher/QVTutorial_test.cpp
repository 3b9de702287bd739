/*
 * Checks a paged tutorial panel: Init loads a number of numbered pages and an optional title,
 * Logic shows only the buttons that suit the current page and turns pages on their clicks or
 * Enter, and Draw places title and page. Counting sounds are registered under the prev and next
 * buttons' upper-case names, so a test can count page turns by sound.
 */
#include "PublisherFixture.h"
#include "core/TChannelArray.h"
#include "core/TGame.h"
#include "core/TSoundBank.h"
#include "gui/TMenu.h"
#include "platform/Draw.h"
#include "publisher/QVTutorial.h"

namespace {

class QVTutorialTest : public PublisherTest {
 protected:
  void SetUp() override {
    PublisherTest::SetUp();
    for (const char* b : {"tutprev", "tutclose", "tutnext"}) writeButton(b, 80, 30);
    for (int i = 1; i <= 3; ++i) writePicture("page" + std::to_string(i) + ".png", 300, 200);
    writePicture("tuttitle.png", 200, 40);
    prev = countingSound();
    next = countingSound();
    ::sounds->Items["TUTPREV"] = prev;
    ::sounds->Items["TUTNEXT"] = next;
    Game->Channels = TChannelArray::Create(4);
  }
  // The buttons shown on the current page, by name.
  std::vector<std::string> shown() {
    // Logic runs first so the Active flags match the current page before they are read.
    tutorial.Logic();
    std::vector<std::string> out;
    for (const TButtonPtr& b : tutorial.menu->Items())
      if (b->Active != 0) out.push_back(b->name);
    return out;
  }
  // Aims 4 px inside the button's top-left corner and holds button 1 for exactly one Logic call on
  // a fresh tick.
  void click(const char* name) {
    TButtonPtr b = tutorial.menu->FindButton(name);
    ASSERT_TRUE(b);
    newTick();
    moveMouse(int(b->x) + 4, int(b->y) + 4);
    press(1);
    tutorial.Logic();
    release(1);
  }
  QVTutorial tutorial;
  std::shared_ptr<CountingSound> prev, next;
};

TEST_F(QVTutorialTest, PagesTurnWithTheirButtonsAndSounds) {
  tutorial.Init(1, 3, "page", "tuttitle");
  EXPECT_EQ(tutorial.isActive, 1);
  EXPECT_EQ(tutorial.pageAddCounter, 3);
  // The first page offers only next, a middle page prev and next, and the last page prev and
  // close.
  EXPECT_EQ(shown(), (std::vector<std::string>{"TUTNEXT"}));
  click("tutnext");
  EXPECT_EQ(tutorial.currPage, 1);
  EXPECT_EQ(next->played, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"TUTPREV", "TUTNEXT"}));
  newTick();
  keyDown(13);  // Enter clicks "tutnext"
  tutorial.Logic();
  EXPECT_EQ(tutorial.currPage, 2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"TUTPREV", "TUTCLOSE"}));
  keyDown(13);  // on the last page it does nothing
  tutorial.Logic();
  EXPECT_EQ(tutorial.currPage, 2);
  click("tutprev");
  EXPECT_EQ(tutorial.currPage, 1);
  EXPECT_EQ(prev->played, 1);
  tutorial.NextPage();
  click("tutclose");
  EXPECT_EQ(tutorial.isActive, 0);
  EXPECT_EQ(tutorial.currPage, 2);  // kept
}

TEST_F(QVTutorialTest, TheThreeButtonsStandApartInTheRowBelowThePage) {
  tutorial.Init(1, 2, "page", "tuttitle");
  TButtonPtr p = tutorial.menu->FindButton("tutprev");
  TButtonPtr c = tutorial.menu->FindButton("tutclose");
  TButtonPtr n = tutorial.menu->FindButton("tutnext");
  // Close is 80 px wide, so centring it on 400 puts its left edge at 360; prev and next stand
  // clear of it on either side.
  EXPECT_FLOAT_EQ(c->x, 360);  // centred on posx
  EXPECT_FLOAT_EQ(c->y, 460);
  EXPECT_FLOAT_EQ(p->y, 460);
  EXPECT_LE(p->x + float(p->w), c->x);
  EXPECT_GE(n->x, c->x + float(c->w));

  tutorial.Draw();
  auto images = draws();
  ASSERT_GE(images.size(), 2u);
  EXPECT_FLOAT_EQ(images[0].x, 400);  // the title, by its centre, 177 above the page
  EXPECT_FLOAT_EQ(images[0].y, 123);
  EXPECT_FLOAT_EQ(images[1].x, 400);  // the page, by its top-left corner
  EXPECT_FLOAT_EQ(images[1].y, 300);
  EXPECT_FLOAT_EQ(images[1].x - images[1].handleX, 400);
}

TEST_F(QVTutorialTest, OnePageShowsOnlyClose) {
  tutorial.Init(1, 1, "page", "");
  EXPECT_FALSE(tutorial.titleImage);
  EXPECT_EQ(shown(), (std::vector<std::string>{"TUTCLOSE"}));
  keyDown(13);
  tutorial.Logic();
  EXPECT_EQ(tutorial.currPage, 0);
  EXPECT_EQ(tutorial.isActive, 1);
}

TEST_F(QVTutorialTest, PagesAddedByTheOwnerAndNoPagesAtAll) {
  // With 0 as the first argument Init loads nothing but still holds two page slots, filled in
  // order by AddPage; AddPage answers 1 only on the call that fills the last slot, and a further
  // call loads nothing.
  tutorial.Init(0, 2, "", "");
  EXPECT_EQ(tutorial.pages.size(), 2u);
  tutorial.NextPage();  // not loaded yet: refused without a sound
  EXPECT_EQ(tutorial.currPage, 0);
  EXPECT_EQ(next->played, 0);
  EXPECT_EQ(tutorial.AddPage("page2"), 0);
  EXPECT_EQ(tutorial.AddPage("page3"), 1);
  EXPECT_EQ(tutorial.AddPage("page1"), 0);  // full: not loaded
  tutorial.NextPage();
  EXPECT_EQ(tutorial.currPage, 1);

  QVTutorial none;
  // With zero pages the tutorial still counts as active, yet Logic and Draw produce no drawing.
  none.Init(1, 0, "page", "");
  EXPECT_EQ(none.isActive, 1);
  clearDraws();
  none.Logic();
  none.Draw();
  EXPECT_TRUE(draws().empty());
}

}  // namespace
