/*
 * Drives a running ClassicGame with simulated pointer input and compares what it shows with the
 * game's content tables. tourClassicTables walks the main views to the right, visitMainView opens
 * their hotspots and visitCloseUp takes the items; then come the walk back, the held frames and
 * the documents. All steps share one game, so flags and strip items pile up and the order of the
 * steps matters. An ASSERT ends only the helper it stands in, so the tour goes on with the next
 * view after such a failure.
 */
#include "tests/classic/support/classic_tour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classic/inventory_strip.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"

namespace eq::classic::test {

using eq::test::TestRuntime;

namespace {

constexpr double kSettleMs = 600;  // an item's fly-in, with room to spare

// Runs whole frames, so a wait is rounded up: at a 40 ms interval, 100 ms takes three frames, and
// 0 ms takes none.
void waitMs(TestRuntime& rt, double ms) {
  for (double t = 0; t < ms; t += rt.rt().frameIntervalMs()) rt.frame();
}

// A missing child counts as not shown, so an expectation that a button is absent holds both for a
// hidden button and for none at all.
bool shows(ClassicGame& game, const std::string& name) {
  DisplayObject* o = game.childByName(name);
  return o && o->effectivelyVisible();
}

// A finger on the middle of what `path` names on the main clip: it must be there,
// visible and on the stage, as for a person.
bool tapOn(TestRuntime& rt, ClassicGame& game, const std::string& path) {
  DisplayObject* o = findByPath(game, path);
  const std::string where = " on \"" + game.currentView() + "\"";
  if (!o) {
    ADD_FAILURE() << "'" << path << "' is not" << where;
    return false;
  }
  if (!o->effectivelyVisible()) {
    ADD_FAILURE() << "'" << path << "' is hidden" << where;
    return false;
  }
  Point c = o->boundsIn(nullptr).center();
  const Stage& stage = rt.stage();
  // The right and bottom edges are exclusive: on a stage 800 wide, a middle at x 799.5 can be
  // tapped and one at 800 cannot.
  if (c.x < 0 || c.y < 0 || c.x >= stage.stageWidth() || c.y >= stage.stageHeight()) {
    ADD_FAILURE() << "'" << path << "' has its middle off the stage" << where;
    return false;
  }
  rt.rt().pointerMove(c);
  rt.tap(c);
  return true;
}

// Where the hotspot's table sends the player ("" when no row does).
std::string destinationOf(const ClassicContent& c, const std::string& main, int hotspot) {
  // The zoom table is indexed by the hotspot number alone, whatever the main view: an 8 at index 3
  // sends hit3 to "p8". The rows below need both view and number to match, and the first match
  // wins.
  if (c.variant.hotspotRouting == HotspotRouting::ZoomTable) {
    if (hotspot < 0 || hotspot >= static_cast<int>(c.zoomArray.size())) return "";
    return "p" + std::to_string(c.zoomArray[static_cast<size_t>(hotspot)]);
  }
  for (const HotspotRow& row : c.hotspots) {
    if (row.view == main && row.hotspot == hotspot) return row.to;
  }
  return "";
}

// The main view of the first back list that holds the close-up ("" for none).
std::string backOf(const ClassicContent& c, const std::string& closeUp) {
  // Back lists hold bare numbers, so "p6" is looked up as 6.
  int number = splitItemName(closeUp).number;
  for (const BackRow& row : c.back) {
    for (int n : row.closeUps) {
      if (n == number) return row.to;
    }
  }
  return "";
}

// The close-ups of a main view's back list, each once, in the order they first stand there
// (Pimbly's bg5Array holds 22 and 23 twice; the back button still makes one move).
std::vector<int> backListOf(const ClassicContent& c, const std::string& main) {
  std::vector<int> out;
  for (const BackRow& row : c.back) {
    if (row.to != main) continue;
    for (int n : row.closeUps) {
      if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    // Only the first row leading to this main view counts; a later one with the same `to` is not
    // merged in.
    break;
  }
  return out;
}

// The library symbol the movie places under an item's name, for a stand-in drawn like it.
std::string itemSymbol(const MovieData& movie, const std::string& item) {
  for (const auto& [name, symbol] : movie.symbols) {
    if (!symbol.timeline) continue;
    for (const Placement& p : symbol.timeline->placements) {
      if (p.name == item && !p.symbol.empty()) return p.symbol;
    }
  }
  return "";
}

// Puts the item in the strip the way play does: offered in the view, tapped, flown in.
bool giveItem(TestRuntime& rt, ClassicGame& game, const std::string& item) {
  MovieContext* ctx = game.context();
  std::string symbol = itemSymbol(ctx->movie(), item);
  std::unique_ptr<DisplayObject> made = symbol.empty() ? nullptr : ctx->createInstance(symbol);
  auto* clip = dynamic_cast<Clip*>(made.get());
  if (!clip) {
    ADD_FAILURE() << "the movie places no clip named '" << item << "' to take";
    return false;
  }
  // Ownership is let go only once the cast has succeeded, so on the failure path above `made`
  // still frees the instance. addChild below takes the clip over, and the raw pointer then refers
  // to the game's child.
  made.release();
  clip->setName(item);
  clip->setPosition(rt.stage().stageWidth() / 2, rt.stage().stageHeight() / 4);
  game.addChild(std::unique_ptr<DisplayObject>(clip));
  game.add_list_fun(*clip);
  if (!tapOn(rt, game, item)) return false;
  // The pointer is locked while an item flies to the strip; without this wait the caller's next
  // tap would do nothing.
  waitMs(rt, kSettleMs);
  return game.var().flag(item + "Taken") && findByPath(game, "invMc.mc." + item);
}

// Expects the close-up to be on show already, opened from `main`. It leaves through the back
// button, and visitMainView puts the view right if that ends elsewhere or an ASSERT cuts the visit
// short.
void visitCloseUp(TestRuntime& rt, ClassicGame& game, const std::string& main, const std::string& closeUp) {
  const ClassicContent& c = game.content();
  const ViewRow* row = c.view(closeUp);
  ASSERT_NE(row, nullptr) << closeUp << " has no row in the View table";
  EXPECT_EQ(row->kind, ViewKind::CloseUp) << closeUp;
  EXPECT_TRUE(shows(game, "back_btn"));
  EXPECT_FALSE(shows(game, "left_btn"));
  EXPECT_FALSE(shows(game, "right_btn"));
  Var& var = game.var();
  for (const std::string& flag : row->flags) EXPECT_TRUE(var.flag(flag)) << closeUp << " sets " << flag;
  for (const std::string& item : row->items) {
    // An item taken earlier in the tour is hidden here, and tapOn would report it as a failure.
    if (var.flag(item + "Taken")) continue;
    tapOn(rt, game, item);
    waitMs(rt, kSettleMs);
    EXPECT_TRUE(var.flag(item + "Taken")) << "taking " << item << " on " << closeUp;
    EXPECT_NE(findByPath(game, "invMc.mc." + item), nullptr) << item << " is not in the strip";
  }
  std::string back = backOf(c, closeUp);
  EXPECT_EQ(back, main) << closeUp << " opens from " << main << " but its back list leads to " << back;
  tapOn(rt, game, "back_btn");
  // A close-up in no back list gives an empty `back`; the button is then expected to leave the
  // view as it is.
  EXPECT_EQ(game.currentView(), back.empty() ? closeUp : back) << "back from " << closeUp;
}

void visitMainView(TestRuntime& rt, ClassicGame& game, int k) {
  const ClassicContent& c = game.content();
  const std::string main = "p" + std::to_string(k);
  const ViewRow* row = c.view(main);
  ASSERT_NE(row, nullptr) << main << " has no row in the View table";
  EXPECT_EQ(row->kind, ViewKind::Main) << main;
  // The row of main views does not wrap: with five of them, p1 shows only the right arrow, p5 only
  // the left, and the others both.
  EXPECT_EQ(shows(game, "left_btn"), k > 1) << main;
  EXPECT_EQ(shows(game, "right_btn"), k < c.variant.mainViews) << main;
  EXPECT_FALSE(shows(game, "back_btn")) << main;
  std::vector<int> opened;
  for (int n : row->hotspots) {
    SCOPED_TRACE(main + " hit" + std::to_string(n));
    const std::string to = destinationOf(c, main, n);
    if (to.empty()) {
      ADD_FAILURE() << "no Hotspot row leads anywhere from hit" << n;
      continue;
    }
    if (!tapOn(rt, game, "hit" + std::to_string(n))) continue;
    EXPECT_EQ(game.currentView(), to);
    // Only hotspots that reached their named view are recorded, so a misrouted one also shows up
    // in the comparison with the back list below.
    if (game.currentView() == to) {
      opened.push_back(splitItemName(to).number);
      visitCloseUp(rt, game, main, to);
    }
    // The next hotspot belongs to this view, so a visit that ended elsewhere must not spoil the
    // taps that follow.
    if (game.currentView() != main) game.gotoView(main);
  }
  // Order counts: opening 7 then 6 fails against a list of 6, 7. As backListOf drops repeats, two
  // hotspots of one view opening the same close-up fail too.
  EXPECT_EQ(opened, backListOf(c, main)) << "the close-ups " << main << "'s hotspots open, against its back list";
  Var& var = game.var();
  for (const std::string& picture : row->hideWhenTaken) {
    // Drawn here, offered in a close-up this view opens: taken above, so hidden now.
    EXPECT_TRUE(var.flag(picture + "Taken")) << main << " draws " << picture << ", which no close-up it opens offers";
    DisplayObject* o = game.childByName(picture);
    ASSERT_NE(o, nullptr) << main << " has no picture " << picture;
    EXPECT_FALSE(o->visible()) << main << " still shows " << picture << " once taken";
  }
}

void checkHeldFrames(ClassicGame& game) {
  for (const ViewRow& row : game.content().views) {
    for (const HoldFrame& h : row.holdFrame) {
      // The flag is set by hand and stays set, so holds add up in table order. With one clip held
      // on frame 2 by a first flag and on frame 3 by a second, the first pass expects 2 and the
      // next one 3.
      game.var().setFlag(h.when);
      // Holds apply on entry: step out first when the view already shows (a view may hold
      // one clip on several frames, a later flag's row winning).
      if (game.currentView() == row.view) {
        for (const ViewRow& other : game.content().views) {
          if (other.kind == ViewKind::Main && other.view != row.view) {
            game.gotoView(other.view);
            break;
          }
        }
      }
      game.gotoView(row.view);
      auto* clip = dynamic_cast<Clip*>(game.childByName(h.clip));
      ASSERT_NE(clip, nullptr) << row.view << " holds '" << h.clip << "', which is no clip there";
      EXPECT_EQ(clip->currentFrame(), h.frame) << row.view << " holds " << h.clip << " once " << h.when;
    }
  }
}

void openAndCloseDocuments(TestRuntime& rt, ClassicGame& game) {
  const ClassicContent& c = game.content();
  Var& var = game.var();
  // Each document must close to the view it was opened from, and the check below names p1.
  game.gotoView("p1");
  for (const DocumentRow& doc : c.documents) {
    if (!var.hasFlag(doc.item + "Taken")) continue;  // a name the engine leads, not an item of this game
    SCOPED_TRACE("document " + doc.item);
    if (!giveItem(rt, game, doc.item)) continue;
    DisplayObject* inStrip = findByPath(game, "invMc.mc." + doc.item);
    tapOn(rt, game, "invMc.mc." + doc.item);
    EXPECT_EQ(game.currentView(), doc.view);
    const ViewRow* row = c.view(doc.view);
    ASSERT_NE(row, nullptr) << doc.view << " has no row in the View table";
    EXPECT_EQ(row->kind, ViewKind::Document);
    for (const std::string& flag : row->flags) EXPECT_TRUE(var.flag(flag)) << doc.view << " sets " << flag;
    EXPECT_FALSE(shows(game, "back_btn"));
    EXPECT_FALSE(inStrip->visible()) << "the item stays hidden while its document shows";
    tapOn(rt, game, "closebtn");
    EXPECT_EQ(game.currentView(), "p1") << "closing " << doc.view;
    // Once the flag in removeWhen is set, the document is not expected back in the strip, so
    // `inStrip` must not be touched after this point.
    if (!doc.removeWhen.empty() && var.flag(doc.removeWhen)) continue;
    EXPECT_TRUE(inStrip->visible()) << doc.item << " shows in the strip again";
  }
}

}  // namespace

ClassicGame& mainClip(TestRuntime& rt) {
  auto* game = dynamic_cast<ClassicGame*>(rt.rt().rootClip());
  // A reference cannot be null, so a wrong root clip is thrown, and GoogleTest reports the
  // exception as a failure of the running test.
  if (!game) throw std::runtime_error("the root movie's main clip is no ClassicGame");
  return *game;
}

void tourClassicTables(TestRuntime& rt) {
  ClassicGame& game = mainClip(rt);
  rt.frame();  // the title arms its buttons 1 ms in
  ASSERT_TRUE(tapOn(rt, game, "playbtn"));
  waitMs(rt, 100);
  ASSERT_EQ(game.currentView(), "p1");
  const int mains = game.content().variant.mainViews;
  for (int k = 1; k <= mains; ++k) {
    if (k > 1) {
      ASSERT_TRUE(tapOn(rt, game, "right_btn"));
      ASSERT_EQ(game.currentView(), "p" + std::to_string(k)) << "the right arrow from p" << k - 1;
    }
    visitMainView(rt, game, k);
  }
  // Starts on the last main view, where the loop above ended, and finishes on p1: with three views
  // it expects p2, then p1.
  for (int k = mains; k > 1; --k) {
    ASSERT_TRUE(tapOn(rt, game, "left_btn"));
    EXPECT_EQ(game.currentView(), "p" + std::to_string(k - 1)) << "the left arrow from p" << k;
  }
  // Held frames come after the played part because they set flags directly; done earlier, they
  // could make visitCloseUp's flag checks pass without any play.
  checkHeldFrames(game);
  openAndCloseDocuments(rt, game);
}

double stripLimitWith(TestRuntime& rt, int items) {
  ClassicGame& game = mainClip(rt);
  // Items already in the strip count toward `items`, so calls with rising numbers can follow each
  // other. Nothing is taken out: asking for fewer than are there fails below.
  int have = static_cast<int>(game.strip().invArr.size());
  for (const std::string& flag : game.content().flags) {
    if (have >= items) break;
    // Item names come from the flags: "bell1Taken" loses its last five letters and gives "bell1".
    // A flag that is just "Taken" would leave an empty name and is skipped.
    if (flag.size() <= 5 || flag.compare(flag.size() - 5, 5, "Taken") != 0) continue;
    std::string item = flag.substr(0, flag.size() - 5);
    if (game.var().flag(flag) || itemSymbol(game.context()->movie(), item).empty()) continue;
    if (giveItem(rt, game, item)) ++have;
  }
  EXPECT_EQ(have, items) << "the game has too few items to fill the strip";
  DisplayObject* left = findByPath(game, "invMc.Lbtn");
  if (!left) {
    ADD_FAILURE() << "the strip has no Lbtn";
    return 0;
  }
  rt.rt().pointerMove(left->boundsIn(nullptr).center());
  // Nine items, for example, get 100 frames, or 1000 of travel.
  rt.frames(10 * items + 10);  // 10 a frame, 100 a slot: past any limit
  double limit = game.strip().invMc1Vx;
  // Off the arrow again, so that the row stops scrolling and a later call starts with the pointer
  // over no control of the strip.
  rt.rt().pointerMove({rt.stage().stageWidth() / 2, rt.stage().stageHeight() / 4});
  rt.frame();
  return limit;
}

}  // namespace eq::classic::test
