// Colours applied to the drawing state, and value lists read from files.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "util/TColor.h"
#include "util/TValueList.h"

namespace {

class ValuesTest : public testsupport::GameFixture {};

TEST_F(ValuesTest, ColourAppliesAndRestores) {
  // The arguments are red, green and blue on 0..255, then alpha on 0..1.
  auto colour = TColor::Create(255, 128, 0, 0.5f);
  colour->Apply();
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 128);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.5f);
  // Restore is expected to leave blue at 255 and alpha at full, whatever the colour applied
  // before.
  colour->Restore();
  platform::getColor(r, g, b);
  EXPECT_EQ(b, 255);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1.0f);
  platform::setAlpha(0.7f);
  TColor faint;
  faint.Set(1, 2, 3, 0.2f);
  // ApplyNoAlpha sets only the colour, so the 0.7 alpha set just before survives.
  faint.ApplyNoAlpha();
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.7f);
  TColor copy;
  // Copy takes every channel and alpha, and the source is still intact afterwards.
  copy.Copy(*colour);
  EXPECT_EQ(copy.G, 128);
  EXPECT_FLOAT_EQ(copy.Alpha, 0.5f);
  EXPECT_EQ(colour->G, 128);
  auto odd = TColor::Create(300, -5, 0, 1.5f);  // stored as it is
  EXPECT_EQ(odd->R, 300);
  EXPECT_FLOAT_EQ(odd->Alpha, 1.5f);
}

TEST_F(ValuesTest, ValueListFromAFile) {
  const std::string path = home.path() + "values.txt";
  // The expected list below shows the parsing rules. The name is the raw text before "=", blank
  // included; a "$" prefix reads hex, so $10 gives 16; digits stop at the first non-digit, so
  // -7abc gives -7; a line without "=" and a blank line both become entries with value 0.
  testsupport::WriteText(path, "Speed = 4\nLIVES=3\nLIVES=$10\nbonus\n\nx=-7abc\n");
  auto list = TValueList::Create(path);
  struct Case {
    const char* name;
    int value;
  } expected[] = {{"Speed ", 4}, {"LIVES", 3}, {"LIVES", 16}, {"bonus", 0}, {"", 0}, {"x", -7}};
  ASSERT_EQ(list->Items.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(list->Items[i]->name, expected[i].name);
    EXPECT_EQ(list->Items[i]->value, expected[i].value);
  }
  // Name lookup returns the first match and is case-sensitive.
  EXPECT_EQ(list->GetValueByName("LIVES")->value, 3);
  EXPECT_EQ(list->GetValueByName("lives"), nullptr);
  EXPECT_EQ(list->GetValueByIndex(5)->name, "x");
  // An index outside 0..size-1, on either side, gives null.
  EXPECT_EQ(list->GetValueByIndex(6), nullptr);
  EXPECT_EQ(list->GetValueByIndex(-1), nullptr);
  testsupport::WriteText(path, "");
  EXPECT_TRUE(TValueList::Create(path)->Items.empty());
  // An empty file gives an empty list, but a missing file throws.
  EXPECT_THROW(TValueList::Create(home.path() + "none.txt"), platform::RuntimeError);
}

}  // namespace
