// A link no browser could open: one note at the top of the stage, over everything, that
// lets taps through and goes by itself.
#include <gtest/gtest.h>

#include "platform/display/leaves.h"
#include "platform/runtime/runtime.h"
#include "tests/support/movie_builder.h"
#include "tests/support/test_runtime.h"

namespace eq {
namespace {

using test::json;

struct PressCounter : Tracked {
  int presses = 0;
  void onPress() { ++presses; }
};

TEST(StageNote, ALinkThatCannotOpenLeavesANoteThatLetsTapsThroughAndGoes) {
  test::TempMovieFolder folder;
  json button = test::clipSymbol(1, json::array({{{"hit", {{"box", {0, 0, 120, 40}}}}, {"name", "hit"}}}));
  folder.writeMovie("Main", test::movieJson({{"Main", test::clipSymbol(1, json::array({test::placed("Button", "button", 1, 0, 140, 10)}))},
                                             {"Button", button}},
                                            "Main"));
  test::TestRuntime t(folder.path(), std::make_shared<ModuleRegistry>());
  t.start("Main");
  auto& device = dynamic_cast<RecordingDeviceServices&>(t.rt().device());
  PressCounter counter;
  DisplayObject* under = findByPath(t.stage(), "button");
  ASSERT_NE(under, nullptr);
  under->bind(EventType::Press, &counter, &PressCounter::onPress);

  device.openUrl("https://store.example.com/a");  // a browser opened it: no note
  EXPECT_EQ(t.rt().note().shown(), nullptr);
  device.linksFail = true;
  device.openUrl("https://store.example.com/a");
  device.openUrl("https://store.example.com/b");  // a second failure replaces the note
  DisplayObject* note = t.rt().note().shown();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->name(), StageNote::kName);
  EXPECT_EQ(t.stage().childAt(t.stage().numChildren() - 1), note);  // on top
  int notes = 0;
  for (size_t i = 0; i < t.stage().numChildren(); ++i) notes += t.stage().childAt(i)->name() == StageNote::kName;
  EXPECT_EQ(notes, 1);
  Rect box = note->boundsIn(nullptr);
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.right(), t.stage().stageWidth());
  EXPECT_LE(box.bottom(), t.stage().stageHeight());
  bool saysSo = false;
  for (size_t i = 0; i < note->numChildren(); ++i) {
    if (auto* text = dynamic_cast<TextField*>(note->childAt(i))) saysSo = text->text() == Runtime::kLinkFailedNote;
  }
  EXPECT_TRUE(saysSo);

  t.tap({200, 28});  // on the note, over the button
  EXPECT_EQ(counter.presses, 1);
  t.frame(StageNote::kShownMs - 100);
  EXPECT_NE(t.rt().note().shown(), nullptr);
  t.frame(200);
  EXPECT_EQ(t.rt().note().shown(), nullptr);
  EXPECT_EQ(findByPath(t.stage(), StageNote::kName), nullptr);
}

}  // namespace
}  // namespace eq
