#include "platform/display/clip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/log.h"
#include "platform/display/stage.h"
#include "tests/platform/display/test_library.h"

namespace eq {
namespace {

using test::Journal;
using test::placement;
using test::TestClip;
using test::TestLibrary;
using Lines = std::vector<std::string>;

class ClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setStderrEnabled(false);
    lib_.stage = &stage_;
  }
  void TearDown() override { Log::setStderrEnabled(true); }

  TestClip* show(const std::string& symbol) {
    return static_cast<TestClip*>(stage_.addChild(lib_.make(symbol)));
  }
  void runTimelines() {
    stage_.beginFrame();
    stage_.advanceTimelines();
    stage_.disposeParked();
  }
  Lines& journal() { return lib_.journal.lines; }

  TestLibrary lib_;  // outlives the stage: clips write to its journal as they go
  Stage stage_{400, 300, 25};
};

TEST_F(ClipTest, ArrivalMakesChildrenThenRunsOwnScriptThenNewChildrenDepthFirst) {
  lib_.addClip("G", 2);
  lib_.addClip("C", 2, {placement("G", "g", 1, 2)});
  lib_.addClip("P", 4, {placement("C", "c", 2, 4)}, {}, [](TestClip& p) {
    p.addFrameScript(2, [&p] {
      if (DisplayObject* c = p.childByName("c")) c->setName("c-seen");
    });
  });
  TestClip* p = show("P");
  EXPECT_EQ(journal(), (Lines{"make P", "P@1"}));

  journal().clear();
  runTimelines();  // playing: frame 2
  EXPECT_EQ(journal(), (Lines{"make G", "make C", "P@2", "C@1", "G@1"}));
  ASSERT_NE(p->childByName("c-seen"), nullptr);  // the child existed when P's script ran

  // Made this frame: C and G did not advance; next frame they do.
  journal().clear();
  runTimelines();
  EXPECT_EQ(journal(), (Lines{"P@3", "C@2", "G@2"}));

  // A goto from code performs the whole arrival before it returns.
  journal().clear();
  p->gotoAndStop(1);
  EXPECT_EQ(journal(), (Lines{"P@1"}));
  EXPECT_EQ(p->childByName("c-seen"), nullptr);
  p->gotoAndStop(2);
  EXPECT_EQ(journal(), (Lines{"P@1", "make G", "make C", "P@2", "C@1", "G@1"}));
  EXPECT_FALSE(p->isPlaying());
  runTimelines();
  runTimelines();
  EXPECT_EQ(p->currentFrame(), 2);  // stopped
}

TEST_F(ClipTest, ChildKeepsStateInsideItsSpanAndIsMadeAnewOnReentry) {
  lib_.addClip("C", 1);
  lib_.addClip("P", 5, {placement("C", "c", 2, 3)});
  TestClip* p = show("P");
  EXPECT_EQ(p->childByName("c"), nullptr);

  p->gotoAndStop(2);
  DisplayObject* first = p->childByName("c");
  ASSERT_NE(first, nullptr);
  first->setX(55);
  WeakRef<DisplayObject> firstRef(first);
  p->gotoAndStop(3);
  EXPECT_EQ(p->childByName("c"), first);
  EXPECT_EQ(first->x(), 55);

  p->gotoAndStop(4);  // span left: discarded at once, freed after the frame
  EXPECT_EQ(p->childByName("c"), nullptr);
  EXPECT_FALSE(firstRef);
  stage_.disposeParked();
  EXPECT_EQ(lib_.journal.count("gone C"), 1);

  p->gotoAndStop(2);
  ASSERT_NE(p->childByName("c"), nullptr);
  EXPECT_EQ(p->childByName("c")->x(), 0);
  EXPECT_EQ(lib_.journal.count("make C"), 2);

  // Removed by code while its span lasts: not made again until the span is re-entered.
  discard(p->removeChild(p->childByName("c")), &stage_);
  p->gotoAndStop(3);
  EXPECT_EQ(p->childByName("c"), nullptr);
  p->gotoAndStop(5);
  p->gotoAndStop(3);
  EXPECT_NE(p->childByName("c"), nullptr);
  EXPECT_EQ(lib_.journal.count("make C"), 3);
}

// Children joining and leaving mid-timeline keep the placements' stacking, around
// children that code added or moved; many of them at once are handled in one pass.
TEST_F(ClipTest, ChildrenJoinAfterTheNearestEarlierPlacedOneWhereverCodePutIt) {
  lib_.addClip("C", 1);
  lib_.addClip("P", 3,
               {placement("C", "a", 1, 3), placement("C", "b", 2, 3), placement("C", "c", 1, 3),
                placement("C", "d", 2, 2), placement("C", "e", 2, 3)});
  TestClip* p = show("P");
  auto names = [p] {
    std::string out;
    for (size_t i = 0; i < p->numChildren(); ++i) out += p->childAt(i)->name().empty() ? "?" : p->childAt(i)->name();
    return out;
  };
  EXPECT_EQ(names(), "ac");
  p->addChild(std::make_unique<DisplayObject>())->setName("X");  // by code, on top
  p->setChildIndex(p->childByName("a"), 2);                      // and a moved above c and X
  EXPECT_EQ(names(), "cXa");
  p->gotoAndStop(2);  // b after a, d and e after c, ahead of X
  EXPECT_EQ(names(), "cdeXab");
  p->gotoAndStop(3);  // d leaves
  EXPECT_EQ(names(), "ceXab");
  p->gotoAndStop(1);
  EXPECT_EQ(names(), "cXa");
  p->removeChild(p->childByName("a")).reset();  // a gone: b now goes back-most
  p->gotoAndStop(2);
  EXPECT_EQ(names(), "bcdeX");
}

TEST_F(ClipTest, PlayLoopsNextFrameStaysOnLastUnknownLabelStays) {
  lib_.addClip("C", 1);
  lib_.addClip("P", 3, {placement("C", "c", 1, 1)}, {{"start", 1}, {"end", 3}});
  TestClip* p = show("P");
  runTimelines();
  runTimelines();
  EXPECT_EQ(p->currentFrame(), 3);
  EXPECT_EQ(p->currentLabel(), "end");
  runTimelines();
  EXPECT_EQ(p->currentFrame(), 1);  // looped, and the frame-1 child is made anew
  EXPECT_EQ(lib_.journal.count("make C"), 2);
  EXPECT_EQ(lib_.journal.count("P@1"), 2);

  p->gotoAndStop("end");
  p->nextFrame();
  EXPECT_EQ(p->currentFrame(), 3);
  EXPECT_EQ(lib_.journal.count("P@3"), 2);  // staying is not arriving
  p->gotoAndStop(1);
  p->prevFrame();
  EXPECT_EQ(p->currentFrame(), 1);
  p->gotoAndPlay(99);  // clamped to the last frame
  EXPECT_EQ(p->currentFrame(), 3);

  int problems = Log::problemCount();
  p->gotoAndStop("nowhere");
  EXPECT_EQ(Log::problemCount(), problems + 1);
  EXPECT_NE(Log::lastLine().find("nowhere"), std::string::npos);
  EXPECT_EQ(p->currentFrame(), 3);
  EXPECT_TRUE(p->isPlaying());  // the failed goto changed nothing
}

TEST_F(ClipTest, FrameScriptMovingItsOwnClipRunsEachArrivalOnce) {
  lib_.addClip("J", 5, {}, {}, [this](TestClip& c) {
    c.addFrameScript(2, [&c] { c.gotoAndStop(4); });
    c.addFrameScript(2, [this] { journal().push_back("late script of frame 2"); });  // the frame is over
  });
  TestClip* j = show("J");
  journal().clear();
  j->gotoAndStop(2);
  EXPECT_EQ(journal(), (Lines{"J@2", "J@4"}));
  EXPECT_EQ(j->currentFrame(), 4);
}

TEST_F(ClipTest, FrameScriptsThatPingPongAreStoppedByTheDepthGuard) {
  lib_.addClip("PP", 3, {}, {}, [](TestClip& c) {
    c.addFrameScript(2, [&c] { c.gotoAndStop(3); });
    c.addFrameScript(3, [&c] { c.gotoAndStop(2); });
  });
  TestClip* pp = show("PP");
  int problems = Log::problemCount();
  pp->gotoAndStop(2);
  EXPECT_EQ(Log::problemCount(), problems + 1);
  EXPECT_NE(Log::lastLine().find("PP"), std::string::npos);
  int arrivals = lib_.journal.count("PP@2") + lib_.journal.count("PP@3");
  EXPECT_LE(arrivals, Clip::kMaxArrivalDepth + 1);
  // Afterwards the clip moves normally again.
  pp->gotoAndStop(1);
  EXPECT_EQ(pp->currentFrame(), 1);
}

TEST_F(ClipTest, JumpAppliesTheKeyframeInForceAtTheTargetFrame) {
  lib_.addClip("C", 1);
  Keyframe k1{1, {}, false}, k3{3, {}, false};
  k1.props.x = 0;
  k3.props.x = 100;
  lib_.addClip("P", 6, {placement("C", "c", 1, 6, {k1, k3})});
  TestClip* p = show("P");
  DisplayObject* c = p->childByName("c");
  p->gotoAndStop(5);  // skips frame 3
  EXPECT_EQ(c->x(), 100);
  p->gotoAndStop(2);  // back before frame 3
  EXPECT_EQ(c->x(), 0);
  c->setX(42);  // code moves it; frames governed by the same key leave it alone
  p->gotoAndStop(1);
  EXPECT_EQ(c->x(), 0);  // frame 1 is a keyframe
  c->setX(42);
  p->gotoAndStop(2);
  EXPECT_EQ(c->x(), 42);
}

TEST_F(ClipTest, ChildMadePastSomeKeyframesTakesWhatTheySet) {
  lib_.addClip("C", 1);
  Keyframe k4{4, {}, false}, k6{6, {}, false};
  k4.props.x = 100;     // placed here...
  k6.props.alpha = 0.5;  // ...and only faded later
  lib_.addClip("P", 6, {placement("C", "c", 4, 6, {k4, k6})});
  TestClip* p = show("P");
  p->gotoAndStop(6);  // the child is made at frame 6, past its first key
  DisplayObject* c = p->childByName("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x(), 100);
  EXPECT_EQ(c->alpha(), 0.5);
}

TEST_F(ClipTest, TweenedKeyframesInterpolate) {
  lib_.addClip("C", 1);
  Keyframe k1{1, {}, true}, k5{5, {}, false};
  k1.props.x = 0, k1.props.alpha = 1;
  k5.props.x = 100, k5.props.alpha = 0;
  lib_.addClip("P", 5, {placement("C", "c", 1, 5, {k1, k5})});
  TestClip* p = show("P");
  DisplayObject* c = p->childByName("c");
  runTimelines();
  EXPECT_DOUBLE_EQ(c->x(), 25);
  p->gotoAndStop(4);
  EXPECT_DOUBLE_EQ(c->x(), 75);
  EXPECT_DOUBLE_EQ(c->alpha(), 0.25);
  p->gotoAndStop(5);
  EXPECT_DOUBLE_EQ(c->x(), 100);
  // Keys far apart (a movie's numbers) stay finite in between.
  Keyframe far1{1, {}, true}, far5{5, {}, false};
  far1.props.x = -1.5e308, far5.props.x = 1.5e308;
  lib_.addClip("Q", 5, {placement("C", "c", 1, 5, {far1, far5})});
  TestClip* q = show("Q");
  q->gotoAndStop(3);
  EXPECT_TRUE(std::isfinite(q->childByName("c")->x()));
}

TEST_F(ClipTest, ChildAddedByCodeBeforeTheStageArrivesWithItsParent) {
  lib_.addClip("Kid", 2);
  lib_.addClip("Holder", 1, {}, {}, [this](TestClip& h) { h.addChild(lib_.make("Kid")); });
  TestClip* holder = show("Holder");
  EXPECT_EQ(journal(), (Lines{"make Holder", "make Kid", "Holder@1", "Kid@1"}));
  auto* kid = static_cast<Clip*>(holder->childAt(0));
  EXPECT_TRUE(kid->hasArrived());
  runTimelines();
  EXPECT_EQ(kid->currentFrame(), 2);
}

TEST_F(ClipTest, ClipMadeEarlierInTheFrameWaitsForTheNextFrame) {
  lib_.addClip("C", 3);
  stage_.beginFrame();
  TestClip* c = show("C");  // e.g. made by an input handler of this frame
  stage_.advanceTimelines();
  EXPECT_EQ(c->currentFrame(), 1);
  runTimelines();
  EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(ClipTest, ScriptThatDiscardsItsOwnClipReturnsSafely) {
  lib_.addClip("Inner", 3, {}, {}, [](TestClip& c) {
    c.addFrameScript(2, [&c] { static_cast<Clip*>(c.parent())->gotoAndStop(3); });
  });
  lib_.addClip("Outer", 3, {placement("Inner", "inner", 1, 2)});
  TestClip* outer = show("Outer");
  auto* inner = static_cast<Clip*>(outer->childByName("inner"));
  inner->gotoAndStop(2);
  EXPECT_EQ(outer->currentFrame(), 3);
  EXPECT_EQ(outer->childByName("inner"), nullptr);
  stage_.disposeParked();
  EXPECT_EQ(lib_.journal.count("gone Inner"), 1);
}

}  // namespace
}  // namespace eq
