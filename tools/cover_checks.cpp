// Taps that never arrive: art drawn over something the player must press catches the
// pointer first. Each view is entered in a fresh headless game (nothing taken or
// solved, input on), and every visible object the player presses there is hit-tested
// at a point where it draws.
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "classic/classic_game.h"
#include "classic/inventory_strip.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/stage.h"
#include "tools/check_context.h"
#include "tools/headless_game.h"

namespace eq::tools::detail {

using classic::ClassicGame;
using classic::ViewKind;

namespace {

// The front-most drawn leaf under a stage point, walked as the stage's hit test walks
// (visibility, "pointer": false and masks count; the input switches do not).
DisplayObject* frontmostAt(DisplayObject& node, Point p) {
  if (!node.visible() || !node.hitTestable() || node.isMask()) return nullptr;
  if (DisplayObject* mask = node.mask(); mask && !mask->boundsIn(nullptr).contains(p)) return nullptr;
  for (size_t i = node.numChildren(); i-- > 0;) {
    if (DisplayObject* hit = frontmostAt(*node.childAt(i), p)) return hit;
  }
  Matrix m = node.stageMatrix();
  return m.invertible() && node.hitsContent(m.inverted().apply(p)) ? &node : nullptr;
}

// The stage points of a 3x3 grid over the object where it draws itself, the centre of its
// bounds first (a ring has a hole in the middle). None off the stage.
std::vector<Point> pointsOn(DisplayObject& object, Stage& stage) {
  const Rect b = object.boundsIn(nullptr);
  const Rect onStage = Rect::of(0, 0, stage.stageWidth(), stage.stageHeight());
  static constexpr double kAt[][2] = {{.5, .5}, {.5, .25}, {.5, .75}, {.25, .5}, {.75, .5},
                                      {.25, .25}, {.75, .25}, {.25, .75}, {.75, .75}};
  std::vector<Point> out;
  for (const auto& at : kAt) {
    Point p{b.x + b.w * at[0], b.y + b.h * at[1]};
    if (onStage.contains(p) && frontmostAt(object, p)) out.push_back(p);
  }
  return out;
}

// `o` if it is a clip made from a library symbol, else the nearest such clip above it
// (inline clips are "#n").
const Clip* symbolClip(const DisplayObject* o) {
  for (; o; o = o->parent()) {
    auto* clip = dynamic_cast<const Clip*>(o);
    if (clip && !clip->symbolName().starts_with('#')) return clip;
  }
  return nullptr;
}

// The child of `ancestor` on the way down to `o`.
const DisplayObject* branchTo(const DisplayObject& o, const DisplayObject& ancestor) {
  const DisplayObject* b = &o;
  while (b->parent() != &ancestor) b = b->parent();
  return b;
}

// Whether the target lies in a sibling of `object` that may cover it (a token on a slot).
bool inSibling(const DisplayObject* target, const DisplayObject& object,
               const std::function<bool(const std::string&)>& mayCover) {
  while (target && target->parent() != object.parent()) target = target->parent();
  return target && mayCover(target->name());
}

// The covering art as an author finds it (its path, or the unnamed placement and what it
// lies in), and what to change in which symbol so that taps reach `object`.
struct Cover {
  std::string name, symbol, fix;
};

Cover coverOf(const DisplayObject& leaf, const DisplayObject& object) {
  auto findable = [](const DisplayObject& o) {
    return !o.name().empty() || !o.parent() || o.parent()->kind() == ObjectKind::Stage;
  };
  const DisplayObject* piece = &leaf;
  while (!findable(*piece) && !findable(*piece->parent())) piece = piece->parent();
  Cover c;
  if (!piece->name().empty()) {
    c.name = "'" + pathOf(*piece) + "'";
  } else {
    const Clip* clip = symbolClip(piece);
    std::string what = clip == piece                         ? clip->symbolName()
                       : piece->kind() == ObjectKind::Text    ? "text"
                       : piece->kind() == ObjectKind::HitArea ? "hit area"
                                                              : "art";
    // The game's unnamed main clip is better known by its symbol than by "#0".
    const DisplayObject* parent = piece->parent();
    std::string in = parent->name().empty() && parent->parent() && parent->parent()->kind() == ObjectKind::Stage
                         ? ""
                         : pathOf(*parent);
    c.name = "unnamed " + what + " in " + (in.empty() ? symbolClip(piece->parent())->symbolName() : "'" + in + "'");
  }
  // The two meet in the clip that stacks them; the order of its placements decides.
  const DisplayObject* both = piece->parent();
  while (!both->contains(&object)) both = both->parent();
  const DisplayObject* front = branchTo(*piece, *both);
  c.symbol = symbolClip(both)->symbolName();
  c.fix = (front == piece ? "move it" : "move '" + pathOf(*front) + "'") + std::string(" behind ") +
          branchTo(object, *both)->name() + " in " + c.symbol + ", or mark it \"pointer\": false";
  return c;
}

// Every puzzle or target clip under `root` that the pointer can reach, front to back does
// not matter. A copy marked "pointer": false (a room showing a close-up's clip small, as a
// picture of its state) is no control.
std::vector<classic::patterns::PuzzleClip*> puzzleClipsIn(DisplayObject& root) {
  std::vector<classic::patterns::PuzzleClip*> out;
  for (size_t i = 0; i < root.numChildren(); ++i) {
    DisplayObject* child = root.childAt(i);
    if (!child->hitTestable()) continue;
    if (auto* clip = dynamic_cast<classic::patterns::PuzzleClip*>(child)) {
      out.push_back(clip);
    } else {
      for (auto* inner : puzzleClipsIn(*child)) out.push_back(inner);
    }
  }
  return out;
}

// What the player presses in a puzzle clip, by its row: the clip itself (a tap reveal) or
// its named parts, and the reward its last frame offers.
struct Controls {
  bool self = false;
  std::vector<std::pair<std::string, std::string>> parts;  // name, role
  std::set<std::string> tokens;                            // they may lie on the slots
  std::string reward;
};

Controls controlsOf(const classic::patterns::PuzzleClip& clip, const classic::patterns::PatternTable& table) {
  Controls c;
  if (const auto* r = table.dropTarget(clip.name())) c.reward = r->final.reward;
  const std::string& cls = clip.className();
  for (const auto& r : table.dialLocks) {
    if (r.className != cls) continue;
    for (size_t i = 0; i < r.targets.size(); ++i) c.parts.emplace_back(r.dialName(i), "a dial");
    c.reward = r.final.reward;
  }
  for (const auto& r : table.slidePuzzles) {
    if (r.className != cls) continue;
    for (int k = 1; k <= r.slots; ++k) c.parts.emplace_back(r.slotName(k), "a slot");
    for (const auto& [token, slot] : r.tokens) {
      c.parts.emplace_back(token, "a token");
      c.tokens.insert(token);
    }
    c.reward = r.final.reward;
  }
  for (const auto& r : table.sequenceLocks) {
    if (r.className != cls) continue;
    for (int k = 1; k <= r.buttons; ++k) c.parts.emplace_back("b" + std::to_string(k), "a button");
    c.reward = r.final.reward;
  }
  for (const auto& r : table.tapReveals) {
    if (r.className != cls) continue;
    c.self = true;
    c.reward = r.final.reward;
  }
  for (const auto& r : table.counterLocks) {
    if (r.className != cls) continue;
    for (size_t i = 0; i < r.targets.size(); ++i) c.parts.emplace_back(r.buttonName(i), "a button");
    c.reward = r.final.reward;
  }
  for (const auto& r : table.tileSwaps) {
    if (r.className != cls) continue;
    for (size_t i = 0; i < r.start.size(); ++i) c.parts.emplace_back(r.tileName(i), "a tile");
    c.reward = r.final.reward;
  }
  return c;
}

}  // namespace

void Checker::checkStripWindow() {
  HeadlessGame headless(movie(), *game_.classes);
  ClassicGame* main = headless.enter("p1");
  DisplayObject* strip = main ? main->childByName("invMc") : nullptr;
  DisplayObject* row = strip ? strip->childByName("mc") : nullptr;
  if (!row) return;  // checkChrome reports it
  const Rect window = main->strip().windowIn(*row);
  const int slots = content().variant.slotsInView;
  auto span = [](double from, double to) {
    return std::to_string(static_cast<int>(from)) + ".." + std::to_string(static_cast<int>(to));
  };
  const std::string shown = "shows " + std::to_string(slots) + " whole slots over x " + span(window.x, window.right());
  for (const char* name : {"Lbtn", "Rbtn"}) {
    DisplayObject* arrow = strip->childByName(name);
    if (!arrow) continue;
    Rect a = arrow->boundsIn(strip);
    if (a.empty || a.right() <= window.x || a.x >= window.right()) continue;
    error(mainFile(), "invMc", std::string("invMc.") + name,
          "lies over x " + span(a.x, a.right()) + ", where the strip " + shown + " (variant.slotsInView " +
              std::to_string(slots) + ")",
          "move the arrow clear of the slots, or show fewer slots in view");
  }
  const Rect onStage = Rect::of(strip->localToStage({window.x, 0}).x, 0, window.w, 0);
  if (onStage.x < 0 || onStage.right() > headless.stage().stageWidth()) {
    error(mainFile(), "invMc", "invMc.mc", "runs off the stage: the strip " + shown,
          "show fewer slots in view (variant.slotsInView)");
  }
}

void Checker::checkCovers() {
  for (const auto& row : content().views) {
    if (row.kind == ViewKind::End || frameOf(row.view) == 0) continue;
    HeadlessGame headless(movie(), *game_.classes);
    ClassicGame* main = headless.enter(row.view);
    if (!main) continue;
    Stage& stage = headless.stage();
    // `mayCover` accepts the siblings that may lie over the object (tokens over slots).
    using Covers = std::function<bool(const std::string&)>;
    // A control is hit-tested where it draws, at the centre of its bounds if it draws
    // there; an item `everywhere` it draws (a sparkle over its middle is a cover too).
    enum class Where { Once, Everywhere };
    auto reaches = [&](DisplayObject* object, const std::string& role, const Covers& mayCover = {},
                       Where where = Where::Once) {
      if (!object || !object->effectivelyVisible()) return;
      checkTapSize(*object, viewPlace(row.view), role);
      std::vector<Point> points = pointsOn(*object, stage);
      if (where == Where::Once && points.size() > 1) points.resize(1);
      std::optional<Point> p;
      for (const Point& at : points) {
        DisplayObject* target = stage.hitTest(at);
        if (object->contains(target) || (mayCover && inSibling(target, *object, mayCover))) continue;
        p = at;
        break;
      }
      if (!p) return;
      const std::string at = std::to_string(static_cast<int>(p->x)) + "," + std::to_string(static_cast<int>(p->y));
      DisplayObject* leaf = frontmostAt(stage, *p);
      if (!leaf || object->contains(leaf) || !symbolClip(leaf)) {
        error(mainFile(), viewPlace(row.view), pathOf(*object),
              "does not take a tap at " + at + " (" + role + "): input is off on it or on a clip around it",
              "turn its input on where the view is set up");
        return;
      }
      const Cover cover = coverOf(*leaf, *object);
      error(fileOf(cover.symbol), viewPlace(row.view), pathOf(*object),
            "is covered at " + at + " by " + cover.name + ", which takes the tap first (" + role + ")", cover.fix);
    };

    if (row.kind == ViewKind::Main) {
      for (int n : row.hotspots) reaches(main->childByName("hit" + std::to_string(n)), "a hotspot");
    }
    for (const char* nav : {"left_btn", "right_btn", "back_btn", "closebtn"}) reaches(main->childByName(nav), "navigation");
    for (const auto& item : row.items) reaches(main->childByName(item), "an item the view offers", {}, Where::Everywhere);

    // Puzzle and target clips (on the view or inside a clip there): what their rows say
    // the player presses now, their rewards on their last frames afterwards (sending one
    // there may end the game).
    struct Reward {
      WeakRef<classic::patterns::PuzzleClip> clip;
      std::string name;
    };
    std::vector<Reward> rewards;
    std::vector<WeakRef<classic::patterns::PuzzleClip>> fed;  // puzzles a drop sets up on a later frame
    auto slideOf = [&](const classic::patterns::PuzzleClip& clip) -> const classic::patterns::SlidePuzzleConfig* {
      for (const auto& r : puzzles().slidePuzzles) {
        if (r.className == clip.className()) return &r;
      }
      return nullptr;
    };
    auto checkParts = [&](classic::patterns::PuzzleClip& clip) {
      const Controls c = controlsOf(clip, puzzles());
      if (c.self) reaches(&clip, "the tap reveal " + clip.name());
      auto isToken = [&c](const std::string& name) { return c.tokens.count(name) != 0; };
      for (const auto& [name, role] : c.parts) reaches(clip.childByName(name), role + " of " + clip.name(), isToken);
    };
    for (classic::patterns::PuzzleClip* clip : puzzleClipsIn(*main)) {
      checkParts(*clip);
      if (const auto* slide = slideOf(*clip); slide && slide->waitFrame > 1) fed.emplace_back(clip);
      const Controls c = controlsOf(*clip, puzzles());
      if (!c.reward.empty()) rewards.push_back({WeakRef<classic::patterns::PuzzleClip>(clip), c.reward});
    }
    for (const auto& clip : fed) {
      if (!clip || main->currentLabel() != row.view) break;
      clip->gotoAndStop(slideOf(*clip.get())->waitFrame);
      main->mouse_enable_fun();
      if (clip) checkParts(*clip.get());
    }
    for (const Reward& r : rewards) {
      if (!r.clip || main->currentLabel() != row.view) break;
      const int last = r.clip->lastFrame();
      r.clip->gotoAndStop(last);
      main->mouse_enable_fun();
      if (!r.clip || main->currentLabel() != row.view) break;
      reaches(r.clip->childByName(r.name), "the reward " + r.clip->name() + " offers on its frame " + std::to_string(last),
              {}, Where::Everywhere);
    }
  }
}

}  // namespace eq::tools::detail
