/*
 * Checks script lines from three sides: the text of their errors, their effect on a live scene,
 * and the printed output. Tests send lines through h.line(), or a whole script through runScript
 * or runInteractive, then look at the returned Status, the runtime or h.out. In an error, reason
 * holds the bare failure, while message() puts the line number in front. Several tables share one
 * harness across their cases, which works because refused lines and expect lines leave the scene
 * alone. Output accumulates in h.out, so a test that dumps twice clears it in between.
 */
#include "platform/driver/script_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/driver/driver_harness.h"

namespace eq::testing {
namespace {

// A final newline adds no empty entry, so "a\nb\n" gives two lines and the size equals the number
// of lines printed.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(ScriptDriverTest, BadLinesGiveOneMessageNamingTheLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The message need only occur somewhere in the full error, so long texts can be cut short here.
  // Columns count from 1: in tap "a"b the opening quote is at 5, the closing one at 7, and the b
  // that should have been a space at 8. A lone number is looked up as a name, which is why tap 100
  // reports a missing object. The wait of 3600001 is one past the upper limit.
  const Case cases[] = {
      {"bogus", "unknown command \"bogus\"; known commands: tap, press, release, move, leave, drag, wheel, wait, "
                "frames, activate, deactivate, expect, expect-store, expect-sound, screenshot, dump, dump-store"},
      {"\"tap\" button", "unknown command \"tap\""},
      {"tap", "usage: tap NAME | tap X Y"},
      {"tap 1 2 3", "usage: tap NAME | tap X Y"},
      {"leave now", "usage: leave"},
      {"tap 10 abc", "tap takes NAME or X Y (numbers), not \"10\" \"abc\""},
      {"tap 100", "no object named \"100\" is on the stage (a stage point is written X Y)"},
      {"tap 500 50", "point 500 50 lies outside the 200x100 stage"},
      {"tap nosuch", "no object named \"nosuch\" is on the stage"},
      {"tap hidden", "\"hidden\" (hidden) is not visible (hidden itself or by a parent)"},
      {"tap \"button", "the quote opened at column 5 is never closed"},
      {"tap \"a\"b", "a quoted value must be followed by a space (column 8)"},
      {"expect caption text=\"hello world\"", "stray quote at column 21"},
      {"wheel scroller", "usage: wheel NAME DY | wheel X Y DY"},
      {"wheel scroller down", "wheel takes notches from -1000 to 1000 (positive turns toward you, down the page), not \"down\""},
      {"wheel 1 2 1e9", "wheel takes notches"},
      {"wheel hidden 1", "\"hidden\" (hidden) is not visible"},
      {"tap tray.#9", "no object named \"tray.#9\" is on the stage"},
      {"wait -5", "wait takes milliseconds from 0 to 3600000, not \"-5\""},
      {"wait soon", "wait takes milliseconds"},
      {"wait 3600001", "wait takes milliseconds"},
      {"wait nan", "wait takes milliseconds"},
      {"frames 1.5", "frames takes a whole number from 0 to 100000, not \"1.5\""},
      {"drag button from token", "usage: drag NAME to NAME"},
      {"drag button to hidden", "\"hidden\" (hidden) is not visible"},
      {"expect button", "usage: expect NAME PROPERTY VALUE"},
      {"expect button colour red", "unknown property \"colour\"; known properties: label, frame, visible, x, y, "
                                   "alpha, text, scaleX, scaleY, exists"},
      {"expect button frame two", "frame is a whole number, not \"two\""},
      {"expect button frame 1.5", "frame is a whole number, not \"1.5\""},
      {"expect button visible maybe", "visible is true or false, not \"maybe\""},
      {"expect caption frame 1", "\"caption\" is a TextField, not a clip, so it has no frame"},
      {"expect button text hi", "\"button\" is a TestButton, not a text field"},
      {"expect nosuch x 0", "no object named \"nosuch\" is on the stage"},
      {"expect-sound beep loud", "expect-sound takes playing or stopped, not \"loud\""},
      {"expect-sound boop playing", "no running movie has a sound named \"boop\""},
      {"screenshot \"\"", "screenshot needs a file name ending in .png, not \"\""},
      {"screenshot notes.txt", "screenshot needs a file name ending in .png"},
      {"screenshot shot.png", "screenshots need the renderer"},
      {"dump nosuch", "no object named \"nosuch\""},
      {"dump-store", "movie \"DriverTest\" has no state store"},
      {"expect-store solved true", "movie \"DriverTest\" has no state store"},
  };
  DriverHarness h;
  for (const Case& c : cases) {
    // Calls the driver directly with a fixed 7, so the number in the message must be the one
    // passed in and not a count kept by the driver.
    Status s = h.driver->runLine(c.line, 7);
    ASSERT_FALSE(s) << c.line;
    // rfind with position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(s.error().message().rfind("line 7: ", 0), 0u) << s.error().message();
    EXPECT_NE(s.error().message().find(c.message), std::string::npos) << c.line << "\n  got: " << s.error().message();
  }
  // A click that got through would have left the button on frame 2.
  EXPECT_EQ(h.clip("button").currentFrame(), 1);  // nothing above reached the scene
  // Errors travel in the returned Status; runLine prints nothing for them.
  EXPECT_TRUE(h.out.str().empty());

  h.object("lockBox").setVisible(false);  // hidden through its parent
  Status s = h.line("tap knob");
  ASSERT_FALSE(s);
  // The bare name finds the knob inside lockBox; the message gives the name as typed, then the
  // full path in brackets.
  EXPECT_EQ(s.error().reason, "\"knob\" (lockBox.knob) is not visible (hidden itself or by a parent), so a person "
                              "could not tap it");
  // The knob's own flag was not touched, so visible has to take the parents into account.
  EXPECT_TRUE(h.line("expect knob visible false"));
}

// Input goes through the runtime as a person's would: stacking, visibility and input
// locks decide what a tap reaches.
TEST(ScriptDriverTest, InputReachesWhatAPersonCouldTouch) {
  struct Case {
    const char* script;
    const char* target;
    const char* label;
    // When true, lockBox's children are closed to pointer input before the script runs.
    bool lockBox = false;
  };
  // The button covers x 10 to 50 and y 10 to 30, so its centre is 30 20, and the tap by point
  // lands where the tap by name does. Point 190 90 is on the stage but off the button. After a
  // leave the press no longer counts: coming back before the release gives no click.
  const Case cases[] = {
      {"tap button", "button", "done"},
      {"tap 30 20", "button", "done"},
      {"press button\nrelease", "button", "done"},
      {"press 30 20\nrelease button", "button", "done"},
      {"press button\nmove 190 90\nrelease", "button", "idle"},  // let go elsewhere: no click
      {"press button\nleave\nmove button\nrelease", "button", "idle"},
      {"tap 80 20", "hidden", "idle"},                        // where the hidden button would be
      {"tap lockBox.knob", "lockBox.knob", "done"},
      {"tap lockBox.knob", "lockBox.knob", "idle", true},  // its parent closes its subtree
      {"tap covered", "covered", "idle"},                     // art on top takes the tap
  };
  for (const Case& c : cases) {
    // A click changes the label for good, so each case needs a scene of its own.
    DriverHarness h;
    if (c.lockBox) h.object("lockBox").setChildrenPointerEnabled(false);
    std::istringstream script(c.script);
    std::ostringstream err;
    // Success means that the line ran, not that the target was reached: tapping the covered or the
    // locked button returns 0 and leaves it idle.
    ASSERT_EQ(h.driver->runScript(script, "input.eqs", err), 0) << c.script << "\n" << err.str();
    EXPECT_EQ(h.clip(c.target).currentLabel(), c.label) << c.script;
  }
}

// Every line of a dump but the stage's names its object by a path that every NAME-taking
// line takes back to that object, unnamed objects on the way included ("tray.#0.#0").
TEST(ScriptDriverTest, EveryDumpedPathLeadsBackToItsObject) {
  DriverHarness h;
  ASSERT_TRUE(h.line("dump"));
  std::vector<std::string> rows = linesOf(h.out.str());
  int unnamed = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    std::string path = nlohmann::json::parse(rows[i])["path"];
    SCOPED_TRACE(path);
    ASSERT_FALSE(path.empty());
    // Two dots in a row would mean that an object on the way was given an empty name instead of a
    // # index.
    ASSERT_EQ(path.find(".."), std::string::npos);
    unnamed += path.find('#') != std::string::npos;
    // Empties the buffer so that the first row read below belongs to the new dump.
    h.out.str("");
    ASSERT_TRUE(h.line("dump \"" + path + "\""));
    // The first row of a subtree dump is its root, and it has to match the row from the full dump
    // character for character.
    EXPECT_EQ(linesOf(h.out.str()).at(0), rows[i]);
  }
  EXPECT_GE(unnamed, 5);  // the art of every button, and the tray's clips

  ASSERT_TRUE(h.line("expect tray.#0.#0 label idle"));
  ASSERT_TRUE(h.line("tap tray.#0.#0"));
  EXPECT_TRUE(h.line("expect tray.#0.#0 label done"));
  // The named button is a different object; a change here would mean that the path had led to the
  // wrong one.
  EXPECT_TRUE(h.line("expect button label idle"));
  EXPECT_TRUE(h.line("expect #0.tray exists true"));  // a chain from the stage
  // Indexes count from 0 and the stage has one child, so #1 is already past the end.
  EXPECT_TRUE(h.line("expect #1 exists false"));
}

TEST(ScriptDriverTest, WheelTurnsOverWhatItAimsAt) {
  DriverHarness h;
  // A reference cast throws std::bad_cast if the object was not made with the module's class.
  auto& scroller = dynamic_cast<TestScroller&>(h.object("scroller"));
  ASSERT_TRUE(h.line("wheel scroller 2"));
  ASSERT_TRUE(h.line("wheel 120 80 -0.5"));
  ASSERT_TRUE(h.line("wheel button 3"));  // not over the scroller
  // 2 - 0.5 = 1.5; the 3 notches turned over the button are not added.
  EXPECT_DOUBLE_EQ(scroller.turned, 1.5);
  // The last wheel line left the pointer at the button's centre, 10 + 40 / 2 = 30.
  EXPECT_EQ(h.runtime->stage().pointer().x, 30);
}

TEST(ScriptDriverTest, ExpectComparesPropertiesAndNamesWhatDiffers) {
  struct Case {
    const char* line;
    const char* failure;  // null: passes
  };
  // Numbers match within a tolerance: 10.0000001 passes for 10, and 10.001 does not. Asking exists
  // of an absent object gives a plain true or false, where x of the same object would be an error
  // about a missing name.
  const Case cases[] = {
      {"expect button label done", nullptr},
      {"expect button frame 2", nullptr},
      {"expect button visible true", nullptr},
      {"expect hidden visible false", nullptr},
      {"expect lockBox.knob label idle", nullptr},
      {"expect lockBox.knob x 0", nullptr},
      {"expect button x 10.0000001", nullptr},
      {"expect caption text \"hello world\"", nullptr},
      {"expect token alpha 1", nullptr},
      {"expect token scaleY 1", nullptr},
      {"expect nosuch exists false", nullptr},
      {"expect lockBox.knob exists true", nullptr},
      {"expect button label idle", "expect failed: \"button\" label: expected \"idle\", got \"done\""},
      {"expect button label \"\"", "expect failed: \"button\" label: expected \"\", got \"done\""},
      {"expect button x 10.001", "expect failed: \"button\" x: expected 10.001, got 10"},
      {"expect button frame 1", "expect failed: \"button\" frame: expected 1, got 2"},
      {"expect hidden visible true", "expect failed: \"hidden\" visible: expected true, got false"},
      {"expect caption text hello", "expect failed: \"caption\" text: expected \"hello\", got \"hello world\""},
      {"expect nosuch exists true", "expect failed: \"nosuch\" exists: expected true, got false"},
  };
  DriverHarness h;
  // Puts the button on frame 2, "done", which the cases take as their starting state. They only
  // read the scene, so their order does not matter.
  ASSERT_TRUE(h.line("tap button"));
  for (const Case& c : cases) {
    Status s = h.line(c.line);
    if (!c.failure) {
      EXPECT_TRUE(s) << c.line << ": " << s.error().message();
    } else {
      ASSERT_FALSE(s) << c.line;
      // Compares reason and not message(), so the expected texts carry no line number and cases
      // can be added or moved freely.
      EXPECT_EQ(s.error().reason, c.failure);
    }
  }
  // A name found partway down is reported with its full path.
  Status s = h.line("expect knob frame 2");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().reason, "expect failed: \"knob\" (lockBox.knob) frame: expected 2, got 1");
}

TEST(ScriptDriverTest, ScriptStopsAtFirstErrorAndReportsFileAndLine) {
  DriverHarness h;
  std::istringstream script("\xEF\xBB\xBF# opens the box\n\ntap button\r\nexpect button label idle\ntap covered\n");
  std::ostringstream err;
  EXPECT_EQ(h.driver->runScript(script, "box.eqs", err), 1);
  EXPECT_EQ(err.str(), "box.eqs:4: expect failed: \"button\" label: expected \"idle\", got \"done\"\n");
  EXPECT_EQ(h.runtime->framesRun(), 1u);  // the tap ran; nothing after the failure did
}

TEST(ScriptDriverTest, WaitRunsTimersWhenDueBetweenFrames) {
  DriverHarness h;
  std::vector<TimeMs> oneShot, repeating;
  std::vector<uint64_t> framesAtOneShot;
  Clip& owner = *h.runtime->rootClip();
  h.runtime->rootContext()->after(owner, 10, [&] {
    oneShot.push_back(h.now());
    framesAtOneShot.push_back(h.runtime->framesRun());
  });
  h.runtime->rootContext()->every(owner, 15, [&] { repeating.push_back(h.now()); });
  const uint64_t frames0 = h.runtime->framesRun();

  ASSERT_TRUE(h.line("wait 9"));
  EXPECT_TRUE(oneShot.empty());
  // Brings the clock to exactly 10, and a timer due at that very moment fires.
  ASSERT_TRUE(h.line("wait 1"));
  EXPECT_EQ(oneShot, std::vector<TimeMs>{10});
  EXPECT_EQ(framesAtOneShot, std::vector<uint64_t>{frames0});  // no frame was due yet (24 fps)

  // Goes from 10 to 100. The repeating timer fires six times, the next being due at 105, and its
  // callback reads the clock at its own due time, not at the end of the wait.
  ASSERT_TRUE(h.line("wait 90"));
  EXPECT_EQ(repeating, (std::vector<TimeMs>{15, 30, 45, 60, 75, 90}));
  EXPECT_EQ(h.runtime->framesRun(), frames0 + 2);  // 41.7 and 83.3 ms
  EXPECT_DOUBLE_EQ(h.now(), 100);

  // The clock stands at 100 and the next frame is due at 125, so three frames end at the fifth
  // frame's time, 5 * 1000 / 24 = 208.3 ms. Adding three whole frame lengths to 100 would give 225
  // instead.
  ASSERT_TRUE(h.line("frames 3"));
  EXPECT_EQ(h.runtime->framesRun(), frames0 + 5);
  EXPECT_NEAR(h.now(), 5 * 1000.0 / 24, 1e-9);
  EXPECT_EQ(oneShot.size(), 1u);
}

TEST(ScriptDriverTest, DumpPrintsOneParsableObjectPerLineBackToFront) {
  DriverHarness h;
  // Locked before the dump, so that the box and its knob show different enabled values.
  h.object("lockBox").setChildrenPointerEnabled(false);
  ASSERT_TRUE(h.line("dump"));
  // ordered_json keeps the keys in the order printed; plain json would sort them and hide a change
  // of order.
  std::vector<nlohmann::ordered_json> rows;
  std::map<std::string, nlohmann::ordered_json> byPath;
  for (const std::string& l : linesOf(h.out.str())) {
    rows.push_back(nlohmann::ordered_json::parse(l));
    byPath.emplace(rows.back()["path"].get<std::string>(), rows.back());
  }
  // Fatal, because rows[0] is used below and must exist.
  ASSERT_GE(rows.size(), 10u);
  std::vector<std::string> keys;
  for (const auto& [k, v] : rows[0].items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"path", "name", "class", "frame", "label", "frames", "visible", "enabled",
                                            "bounds"}));
  EXPECT_EQ(rows[0]["class"], "Stage");

  using J = nlohmann::ordered_json;
  // operator[] adds a null value for a path that was not dumped, so a missing row fails the
  // comparison and the test goes on.
  EXPECT_EQ(byPath["button"], J::parse(R"({"path":"button","name":"button","class":"TestButton","frame":1,
      "label":"idle","frames":2,"visible":true,"enabled":true,"bounds":[10,10,40,20]})"));
  EXPECT_EQ(byPath["hidden"]["visible"], false);
  EXPECT_EQ(byPath["lockBox"]["enabled"], true);
  EXPECT_EQ(byPath["lockBox.knob"]["enabled"], false);
  EXPECT_EQ(byPath["caption"], J::parse(R"({"path":"caption","name":"caption","class":"TextField","frame":null,
      "label":null,"frames":null,"visible":true,"enabled":false,"bounds":[10,40,100,20]})"));

  // Gives rows.size(), one past the last index, for a path that is not there.
  auto indexOf = [&](const std::string& path) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]["path"] == path) return i;
    }
    return rows.size();
  };
  // A parent comes before its children, and its subtree is finished before the next sibling in
  // front of it starts.
  EXPECT_LT(indexOf("button"), indexOf("lockBox"));
  EXPECT_LT(indexOf("lockBox"), indexOf("lockBox.knob"));
  EXPECT_LT(indexOf("lockBox.knob"), indexOf("token"));

  h.out.str("");
  ASSERT_TRUE(h.line("dump lockBox"));
  std::vector<std::string> sub = linesOf(h.out.str());
  ASSERT_EQ(sub.size(), 3u);  // the box, its button, the button's art
  EXPECT_EQ(J::parse(sub[0])["path"], "lockBox");
}

TEST(ScriptDriverTest, InteractiveRepliesToEveryLineAndCarriesOnAfterErrors) {
  DriverHarness h;
  std::istringstream in("tap button\nbogus\n\nexpect button label idle\nexpect button label done\ndump caption\n");
  // Returns 0 even though two of the lines fail, where runScript would stop at the first and
  // return 1.
  EXPECT_EQ(h.driver->runInteractive(in), 0);
  std::vector<std::string> replies = linesOf(h.out.str());
  // Six input lines give six replies, the empty third line included, and dump caption prints its
  // one row before its ok: 6 + 1 = 7.
  ASSERT_EQ(replies.size(), 7u) << h.out.str();
  EXPECT_EQ(replies[0], "ok");
  EXPECT_EQ(replies[1].rfind("error: line 2: unknown command \"bogus\"; known commands: tap,", 0), 0u) << replies[1];
  EXPECT_EQ(replies[2], "ok");
  EXPECT_EQ(replies[3], "error: line 4: expect failed: \"button\" label: expected \"idle\", got \"done\"");
  EXPECT_EQ(replies[4], "ok");
  EXPECT_EQ(nlohmann::json::parse(replies[5])["path"], "caption");
  EXPECT_EQ(replies[6], "ok");
}

TEST(ScriptDriverTest, ExpectStoreComparesByType) {
  DriverHarness h;
  auto store = std::make_unique<FakeStore>();
  // The code field is text made of digits, to show that it is not turned into the number 42.
  store->fields = {{"solved", true},        {"count", 3},
                   {"name", "Bell tower"},  {"code", "0042"},
                   {"empty", Value()},      {"items", Value(Value::List{"key", "rope"})}};
  // Until this call the hosted movie has no store and expect-store lines are refused. Ownership
  // moves to the context, so store is null from here on.
  h.runtime->hostedContext()->setStore(std::move(store));
  struct Case {
    const char* line;
    const char* failure;  // null: passes
  };
  // The expected value has a type of its own: 42 does not match the text "0042", nor "3" the
  // number 3. Numbers get a small tolerance here too. A field that does not exist is a different
  // error from a field whose value differs.
  const Case cases[] = {
      {"expect-store solved true", nullptr},
      {"expect-store count 3", nullptr},
      {"expect-store count 3.0000001", nullptr},
      {"expect-store name \"Bell tower\"", nullptr},
      {"expect-store code \"0042\"", nullptr},
      {"expect-store empty null", nullptr},
      {"expect-store items [\"key\",\"rope\"]", nullptr},
      {"expect-store solved false", "expect-store failed: \"solved\": expected false, got true"},
      {"expect-store code 42", "expect-store failed: \"code\": expected 42, got \"0042\""},
      {"expect-store count \"3\"", "expect-store failed: \"count\": expected \"3\", got 3"},
      {"expect-store items [\"key\"]", "expect-store failed: \"items\": expected [\"key\"], got [\"key\",\"rope\"]"},
      {"expect-store missing 1", "the store of movie \"DriverTest\" has no field \"missing\" (dump-store lists them)"},
  };
  for (const Case& c : cases) {
    Status s = h.line(c.line);
    if (!c.failure) {
      EXPECT_TRUE(s) << c.line << ": " << s.error().message();
    } else {
      ASSERT_FALSE(s) << c.line;
      EXPECT_EQ(s.error().reason, c.failure);
    }
  }
  // A list nested as deep as a line allows is refused, not followed down the stack.
  std::string deep = "expect-store items " + std::string(32000, '[') + std::string(32000, ']');
  Status s = h.line(deep);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().reason.find("nest"), std::string::npos) << s.error().reason;
  ASSERT_TRUE(h.line("dump-store"));
  std::vector<std::string> out = linesOf(h.out.str());
  // FakeStore's JSON spans several lines, yet one is printed, and the expect-store lines before it
  // have printed nothing.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(out[0]),
            nlohmann::json::parse(R"({"code":"0042","count":3,"empty":null,"items":["key","rope"],
                                     "name":"Bell tower","solved":true})"));
}

TEST(ScriptDriverTest, ExpectSoundFollowsTheMixer) {
  DriverHarness h;
  ASSERT_TRUE(h.line("expect-sound beep stopped"));
  ASSERT_NE(h.runtime->rootContext()->playSound("beep"), 0u);  // 200 ms
  ASSERT_TRUE(h.line("expect-sound beep playing"));
  Status s = h.line("expect-sound beep stopped");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().reason, "expect-sound failed: \"beep\": expected stopped, got playing");
  // Leaves 50 of the sound's 200 ms to play; the 100 ms wait further down brings the total to 250,
  // past its end. The sound follows the virtual clock, so the test does not have to sleep.
  ASSERT_TRUE(h.line("wait 150"));
  ASSERT_TRUE(h.line("expect-sound beep playing"));
  ASSERT_TRUE(h.line("wait 100"));
  EXPECT_TRUE(h.line("expect-sound beep stopped"));
}

TEST(ScriptDriverTest, DragMovesThroughStepsAndDropsOnTheTarget) {
  DriverHarness h;
  const uint64_t frames0 = h.runtime->framesRun();
  // The press reaches TestToken's handler, which starts the stage drag; the moves then carry the
  // token, and the release handler ends the drag, so dragged() is null afterwards.
  ASSERT_TRUE(h.line("drag token to target"));
  EXPECT_EQ(h.runtime->framesRun(), frames0 + 7);  // press, five moves, release
  EXPECT_EQ(h.runtime->stage().dragged(), nullptr);
  // Pressed at its centre, so its centre lands on the target's.
  EXPECT_DOUBLE_EQ(h.object("token").x(), 150);
  EXPECT_DOUBLE_EQ(h.object("token").y(), 60);
}

TEST(ScriptDriverTest, ActivationAndScreenshotsGoToTheRuntimeAndTheHook) {
  std::vector<std::string> shots;
  // This hook takes the place of the renderer: it refuses one file name and records the others
  // along with the stage width.
  DriverHarness h(true, [&](const Stage& stage, const std::string& path) -> Status {
    if (path == "full.png") return Error{path, "disk full"};
    shots.push_back(path + " " + std::to_string(static_cast<int>(stage.stageWidth())));
    return okStatus();
  });
  ASSERT_TRUE(h.line("deactivate"));
  EXPECT_FALSE(h.runtime->active());
  ASSERT_TRUE(h.line("activate"));
  EXPECT_TRUE(h.runtime->active());
  // The quotes hold a path with a space together and do not reach the hook. The ending is accepted
  // in capitals too.
  ASSERT_TRUE(h.line("screenshot \"shots/first try.PNG\""));
  EXPECT_EQ(shots, std::vector<std::string>{"shots/first try.PNG 200"});
  Status s = h.line("screenshot full.png");
  ASSERT_FALSE(s);
  // The first part names the file as typed; after the colon comes the hook's own error, its path
  // and reason joined.
  EXPECT_EQ(s.error().reason, "screenshot \"full.png\" failed: full.png: disk full");
}

TEST(ScriptDriverTest, RefusesARuntimeOnRealTime) {
  // Leaves the config without the virtual clock that the driver requires.
  DriverHarness h(false);
  Status s = h.line("frames 1");
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().message().find("virtual clock"), std::string::npos);
  std::istringstream empty("");
  std::ostringstream err;
  // Even a script with no lines is refused, so the clock check does not depend on a line being
  // run. The message starts with the file name and has no line number.
  EXPECT_EQ(h.driver->runScript(empty, "real.eqs", err), 1);
  EXPECT_EQ(err.str().rfind("real.eqs: ", 0), 0u);
}

}  // namespace
}  // namespace eq::testing
