/*
 * Checks a game's movie, rules and clip tables against each other and returns a list of problems,
 * each naming a file, a place and a suggested change. checkSavingGame builds a SavingChecker,
 * whose run first finds the game clip and then goes through the checks in a set order. That first
 * step must succeed, because the later checks read the clip's timeline through a shared pointer.
 * Findings go through report, which drops exact repeats. Missing placements are reported by small
 * lookup helpers that return null, so callers carry on or skip what depends on them.
 */
#include "tools/saving_checks.h"

#include <algorithm>
#include <functional>
#include <set>

#include "saving/data_store.h"
#include "saving/save_record.h"

namespace eq::tools {

namespace {

// The layout the game clip is held to: ten main scenes on frames 19 to 28, zoom views within 30 to
// 65, inner windows within 67 to 75. Several messages below spell these numbers out as text, and
// isMainFrame subtracts a literal 18, so changing a constant means changing those places too.
constexpr int kTitle = 1, kGameFrame = 18, kFirstMain = 19, kFirstZoom = 30, kLastZoom = 65, kFirstWindow = 67,
              kLastWindow = 75, kCong = 77, kClue3Frame = 45;
// checkRules warns when a drop rule's target has a class outside this list. checkSceneClips
// branches on the same names to pick the table, so a new target class has to be added in both
// places.
const char* const kTargetClasses[] = {"TwoStageTarget", "SharedItemTarget", "SingleTarget",
                                      "CountTarget",    "SetTarget",        "EndTarget"};

// A clip placed somewhere under the game clip, with the instance name it has.
struct Found {
  // The three pointers refer into the movie data and own nothing, so a Found is of use only while
  // the movie stays as it was when collect ran.
  const SymbolDef* symbol = nullptr;
  const Placement* placement = nullptr;
  const SymbolDef* parent = nullptr;
  int frame = 0;  // the game clip's frame it stands on (its parent's first frame, nested)
  bool tappable = true;  // neither it nor a clip around it lets taps through
};

// Meant for one run: the problems, the keys already seen and the game clip are kept in members and
// are never reset.
class SavingChecker {
 public:
  explicit SavingChecker(const SavingGameParts& g) : g_(g) {}

  std::vector<Problem> run() {
    // Everything after this reads the game clip through game_, so without it the run ends with the
    // single error findGame has reported. The order below is also the order in which problems
    // appear in the result.
    if (!findGame()) return out_;
    checkFrames();
    checkChrome();
    checkStrip();
    checkMap();
    checkScreens();
    checkNavigation();
    checkRules();
    checkSceneClips();
    checkSounds();
    checkClasses();
    return out_;
  }

 private:
  // --- lookups -------------------------------------------------------------------------------
  const MovieData& movie() const { return *g_.movie; }
  // Valid only after findGame has returned true, since it dereferences game_ without a test. The
  // label and frame helpers below depend on it in the same way.
  const Timeline& tl() const { return *game_->timeline; }
  int frameOf(const std::string& label) const { return tl().frameOf(label); }
  // Turns the null pointer of an unlabelled frame into an empty string, so callers can search and
  // compare the label without a test of their own.
  std::string labelAt(int f) const {
    const std::string* l = tl().labelAt(f);
    return l ? *l : std::string();
  }
  bool isZoomFrame(int f) const {
    std::string l = labelAt(f);
    // The range and the label must both fit: a frame labelled "zoom3" at 66 is no zoom view, nor
    // is an unlabelled frame 40.
    return f >= kFirstZoom && f <= kLastZoom && l.find("zoom") != std::string::npos;
  }
  // The label must match the position exactly: frame 21 counts only if it is labelled "main3",
  // since 21 - 18 = 3. A scene label on the wrong frame is thus not treated as a scene by the
  // later checks.
  bool isMainFrame(int f) const { return f >= kFirstMain && f < kFirstMain + 10 && labelAt(f) == "main" + std::to_string(f - 18); }
  // rfind with position 0 can match only at the start, so this is a prefix test: "iner2" passes
  // and "winer" does not.
  bool isWindowFrame(int f) const { return f >= kFirstWindow && f <= kLastWindow && labelAt(f).rfind("iner", 0) == 0; }
  bool isSceneFrame(int f) const { return isMainFrame(f) || isZoomFrame(f) || isWindowFrame(f); }
  std::string place(int f) const {
    std::string l = labelAt(f);
    return game_->name + " frame " + std::to_string(f) + (l.empty() ? "" : " (\"" + l + "\")");
  }
  const std::string& fileOf(const std::string& symbol) const {
    // A symbol with no entry of its own is taken to come from the movie file. The result is a
    // reference into the parts' file names, so it lives as long as they do.
    auto it = g_.files.symbolFile.find(symbol);
    return it == g_.files.symbolFile.end() ? g_.files.movie : it->second;
  }
  static const Placement* placedAt(const Timeline& t, const std::string& name, int frame) {
    for (const Placement& p : t.placements) {
      // Both ends of the span are included, so a placement from 5 to 9 is found on 5 and on 9. If
      // several fit, the first in the timeline's list is returned.
      if (p.name == name && p.from <= frame && frame <= p.to) return &p;
    }
    return nullptr;
  }
  const SymbolDef* clipOf(const Placement* p) const {
    // Accepts null and gives null for text symbols and for clips without a timeline. Lookups can
    // therefore be nested, as in clipOf(placedAt(...)), and a result that is not null always has a
    // timeline to read.
    const SymbolDef* s = p ? movie().symbol(p->symbol) : nullptr;
    return s && s->kind == SymbolDef::Kind::Clip && s->timeline ? s : nullptr;
  }
  static bool tappable(const Placement& p) {
    // Read at the placement's first frame only. A property that was never set counts as taking
    // taps, so just an explicit false turns it off.
    std::optional<bool> h = p.propsAt(p.from).hitTestable;
    return !h || *h;
  }

  void report(Problem::Severity sev, std::string file, std::string where, std::string instance, std::string what,
              std::string fix) {
    Problem p{sev, std::move(file), std::move(where), std::move(instance), std::move(what), std::move(fix)};
    // The formatted text serves as the key, so two problems are the same only if every word shown
    // is the same. It must be built before p is moved into the list. Repeats are common, since one
    // symbol placed in several spots is examined once for each.
    std::string key = formatProblem(p);
    if (seen_.insert(key).second) out_.push_back(std::move(p));
  }
  void error(const std::string& file, const std::string& where, const std::string& instance, const std::string& what,
             const std::string& fix) {
    report(Problem::Severity::Error, file, where, instance, what, fix);
  }
  void warning(const std::string& file, const std::string& where, const std::string& instance, const std::string& what,
               const std::string& fix) {
    report(Problem::Severity::Warning, file, where, instance, what, fix);
  }
  const std::string& gameFile() const { return fileOf(game_->name); }

  // An instance of the game clip that must be there on frame `f`.
  const Placement* need(const std::string& name, int f, const std::string& role) {
    // Reports the gap itself and still returns null, so a caller that needs only the presence may
    // ignore the result, while one that looks further must test it. needChild below works the same
    // way inside another clip.
    const Placement* p = placedAt(tl(), name, f);
    if (!p) error(gameFile(), place(f), name, "is missing (" + role + ")",
                  "place an instance named " + name + " on frame " + std::to_string(f) + " of " + game_->name);
    return p;
  }
  // A child of a clip symbol on one of its frames.
  const Placement* needChild(const SymbolDef& parent, const std::string& path, const std::string& child, int frame,
                             const std::string& role) {
    const Placement* p = placedAt(*parent.timeline, child, frame);
    if (!p) error(fileOf(parent.name), "symbol " + parent.name, path + "." + child,
                  "is missing on frame " + std::to_string(frame) + " (" + role + ")",
                  "place an instance named " + child + " in " + parent.name + " over frame " + std::to_string(frame));
    return p;
  }

  // --- the checks ------------------------------------------------------------------------------
  bool findGame() {
    const SymbolDef* root = movie().symbol(movie().mainSymbol);
    if (root && root->kind == SymbolDef::Kind::Clip && root->timeline) {
      // The game clip may be the main symbol itself or an instance named gameMc on its first
      // frame. The class of the main symbol is tried first; in the second case the class is
      // verified by the test that follows.
      if (root->className == "GameMc") {
        game_ = root;
      } else if (const Placement* p = placedAt(*root->timeline, "gameMc", 1)) {
        game_ = clipOf(p);
      }
    }
    if (!game_ || game_->className != "GameMc") {
      error(g_.files.movie, "main", movie().mainSymbol, "holds no clip 'gameMc' of class GameMc on its first frame",
            "place the game clip (a symbol with \"class\": \"GameMc\") as gameMc on the main clip");
      return false;
    }
    return true;
  }

  void checkFrames() {
    auto needLabel = [this](const std::string& label, int frame) {
      // A label that does not exist yields frame 0, which equals none of the wanted frames. The
      // message then uses the zero to choose between a misplaced label and an absent one.
      int f = frameOf(label);
      if (f == frame) return;
      error(gameFile(), game_->name, label, f ? "lies on frame " + std::to_string(f) + ", not " + std::to_string(frame)
                                              : "is no label (the engine goes there)",
            "put the label \"" + label + "\" on frame " + std::to_string(frame));
    };
    needLabel("start", kTitle);
    needLabel("game", kGameFrame);
    // Places main1 on frame 19 and main10 on 28, the same rule that isMainFrame reads backwards.
    for (int i = 1; i <= 10; ++i) needLabel("main" + std::to_string(i), kFirstMain + i - 1);
    needLabel("cong", kCong);
    // The reverse look: labels that do exist must lie in the range of their family. Zoom labels
    // are recognised by "zoom" anywhere in the name, window labels by their beginning, just as in
    // isZoomFrame and isWindowFrame.
    for (const auto& [label, f] : tl().labels) {
      if (label.find("zoom") != std::string::npos && (f < kFirstZoom || f > kLastZoom))
        error(gameFile(), place(f), label, "is a zoom view outside frames 30-65",
              "move it to a free frame from 30 to 65");
      if (label.rfind("iner", 0) == 0 && (f < kFirstWindow || f > kLastWindow))
        error(gameFile(), place(f), label, "is an inner window outside frames 67-75", "move it to frames 67-75");
    }
    if (!isZoomFrame(kClue3Frame))
      error(gameFile(), place(kClue3Frame), "", "is no zoom view; showing frame 45 marks clue 3",
            "label frame 45 as a zoom view (\"zoom16\") and draw lock 3's code on it");
    // Clue views are listed in the rules by frame number, so moving a zoom view in the movie
    // without changing the rules shows up here.
    for (const saving::ClueView& c : g_.rules->clueViews) {
      if (!isZoomFrame(c.frame))
        error(g_.files.rules, "clueViews", std::to_string(c.frame), "is no zoom-view frame of " + game_->name,
              "name a frame from 30 to 65 that carries a zoom label");
    }
    for (const saving::InnerWindow& w : g_.rules->innerWindows) {
      if (!frameOf(w.window))
        error(g_.files.rules, "innerWindows", w.window, "is no label of " + game_->name,
              "add the window's frame (67-75) with that label");
    }
  }

  // One placement over every game frame, so it survives scene changes.
  const Placement* needChrome(const std::string& name, const std::string& role) {
    // One placement has to cover 18 to 75 by itself. Two placements of the same name, one for 18
    // to 40 and one for 41 to 75, fill every frame but still fail, because the instance would not
    // last through the change.
    for (const Placement& p : tl().placements) {
      if (p.name == name && p.from <= kGameFrame && p.to >= kLastWindow) return &p;
    }
    error(gameFile(), game_->name, name, "is not one placement over frames 18-75 (" + role + ")",
          "place " + name + " once, spanning frames 18 to 75, in front of the scene art");
    return nullptr;
  }

  void checkChrome() {
    needChrome("mcContent", "the strip");
    needChrome("mcUpLeft", "scrolls to later slots");
    needChrome("mcDownRight", "scrolls to earlier slots");
    needChrome("pausebut", "pause");
    if (const Placement* p = needChrome("timeText", "the clock")) {
      const SymbolDef* s = movie().symbol(p->symbol);
      if (!s || s->kind != SymbolDef::Kind::Text)
        error(gameFile(), game_->name, "timeText", "is no text field", "make timeText a text symbol");
    }
    if (const Placement* p = needChrome("btnMute", "mute")) {
      const SymbolDef* s = clipOf(p);
      // Frame 1 stands for sound on and frame 2 for muted, so a one-frame symbol could not show
      // the difference. A placement that is no clip fails the same test through the null s.
      if (!s || s->timeline->frameCount < 2)
        error(gameFile(), game_->name, "btnMute", "needs 2 frames (1 sound on, 2 muted)", "give its symbol 2 frames");
    }
    if (const Placement* p = needChrome("pauseMc", "the pause panel")) {
      const SymbolDef* s = clipOf(p);
      if (!s || s->className != "GamePausePanel" || s->timeline->frameCount < 2) {
        error(gameFile(), game_->name, "pauseMc", "must be a clip of class GamePausePanel with 2 frames or more",
              "set \"class\": \"GamePausePanel\" and draw the panel on frame 2");
      } else {
        // Looked for on frame 2, where the open panel is drawn. It runs only once the clip is
        // known to have that frame.
        needChild(*s, "pauseMc", "MC", 2, "closes the panel");
      }
    }
    if (const Placement* p = needChrome("objMsg", "the tooltip")) {
      const SymbolDef* s = clipOf(p);
      // Each step passes null on to the next, so a tooltip that is no clip, one without txtObject
      // and one whose txtObject is not text all end in the same error.
      const Placement* t = s ? placedAt(*s->timeline, "txtObject", 1) : nullptr;
      const SymbolDef* ts = t ? movie().symbol(t->symbol) : nullptr;
      if (!ts || ts->kind != SymbolDef::Kind::Text)
        error(gameFile(), game_->name, "objMsg.txtObject", "is no text field in the tooltip clip",
              "make objMsg a clip holding a text field named txtObject");
    }
  }

  void checkStrip() {
    // The highest item number, not the number of items. Frame N shows item N, so with items 1, 2
    // and 9 the slots and the flying copy need 9 frames.
    int items = g_.rules->highestItem();
    const SymbolDef* content = clipOf(placedAt(tl(), "mcContent", kGameFrame));
    // Both lookups give null quietly. If mcContent itself is not there, this check stays silent,
    // because checkChrome has already asked for it.
    const SymbolDef* box = content ? clipOf(placedAt(*content->timeline, "mcContainer", 1)) : nullptr;
    if (content && !box) needChild(*content, "mcContent", "mcContainer", 1, "holds the slots");
    if (box) {
      for (int k = 1; k <= saving::kSlotCount; ++k) {
        std::string name = "i" + std::to_string(k);
        const Placement* p = needChild(*box, "mcContent.mcContainer", name, 1, "slot " + std::to_string(k));
        const SymbolDef* s = clipOf(p);
        // needChild has reported an absent slot by now. Leaving here keeps the class error below
        // for slots that are placed but are of the wrong kind.
        if (!p) continue;
        if (!s || s->className != "containermc") {
          error(fileOf(box->name), "symbol " + box->name, name, "is not a clip of class containermc",
                "place the slot symbol (\"class\": \"containermc\")");
          continue;
        }
        if (s->timeline->frameCount < items)
          error(fileOf(s->name), "symbol " + s->name, name,
                "has " + std::to_string(s->timeline->frameCount) + " frames; item " + std::to_string(items) + " needs frame " + std::to_string(items),
                "give the slot a frame for every item");
        if (!placedAt(*s->timeline, "txt", 1))
          warning(fileOf(s->name), "symbol " + s->name, "txt", "is missing (a stack's count)", "add a small text field txt");
      }
    }
    // Looked up as a symbol and not as an instance, so it need not be placed on any timeline. The
    // kind is tested before the timeline is read, since a symbol of another kind may have none.
    const SymbolDef* copy = movie().symbol("tweenMc");
    if (!copy || copy->kind != SymbolDef::Kind::Clip || copy->timeline->frameCount < items)
      error(g_.files.movie, "symbols", "tweenMc",
            "must be a clip with a frame for every item (the flying and the dragged copy)",
            "add a clip symbol tweenMc whose frame N shows item N");
  }

  void checkMap() {
    const Placement* p = needChrome("map_mc", "the map");
    const SymbolDef* map = clipOf(p);
    if (!map) return;
    // Exactly two frames are asked for, not at least two. Markers, the current-scene mark and the
    // close button are all looked for on frame 2, the open map.
    if (map->timeline->frameCount != 2)
      error(fileOf(map->name), "symbol " + map->name, "map_mc", "needs exactly 2 frames (1 closed, 2 open)",
            "give the map 2 frames");
    for (int i = 1; i <= 10; ++i) {
      std::string name = "main" + std::to_string(i);
      const SymbolDef* m = clipOf(needChild(*map, "map_mc", name, 2, "the marker of " + name));
      if (m && m->className != "MapMarker")
        warning(fileOf(map->name), "symbol " + map->name, "map_mc." + name, "is not of class MapMarker, so it never stands idle",
                "give the marker symbol \"class\": \"MapMarker\"");
    }
    needChild(*map, "map_mc", "char", 2, "marks the current scene");
    needChild(*map, "map_mc", "bck_btn", 2, "closes the map");
    for (int f = kFirstMain; f < kFirstMain + 10; ++f) {
      // Asks for the map button only on scenes with the correct label. A misplaced one was already
      // reported by checkFrames and would only add noise here.
      if (isMainFrame(f)) need("map_btn", f, "opens the map");
    }
  }

  void checkScreens() {
    need("playbtn", kTitle, "new game");
    need("continuebtn", kTitle, "continue");
    if (const Placement* p = need("score_txt", kCong, "the score")) {
      const SymbolDef* s = movie().symbol(p->symbol);
      if (!s || s->kind != SymbolDef::Kind::Text) error(gameFile(), place(kCong), "score_txt", "is no text field", "make it a text symbol");
    }
    need("playAgain", kCong, "play again");
  }

  void checkNavigation() {
    // Collects the zoom names that some tappable placement on a scene frame leads to; the last
    // loop compares the zoom frames with it.
    std::set<std::string> reached;
    for (int f = kFirstMain; f <= kLastWindow; ++f) {
      if (!isSceneFrame(f)) continue;
      if (isZoomFrame(f)) need("downbtn", f, "back to the last main scene");
      // Either of the two close buttons keeps the window from being a dead end, so the error needs
      // both to be absent. A closeBtn1 alone passes here and draws only the warning below.
      if (isWindowFrame(f) && !placedAt(tl(), "closeBtn", f) && !placedAt(tl(), "closeBtn1", f))
        error(gameFile(), place(f), "closeBtn", "is missing: the window cannot be closed", "place a closeBtn on the window");
      if (isWindowFrame(f) && placedAt(tl(), "closeBtn1", f))
        warning(gameFile(), place(f), "closeBtn1", "closes the window and leaves its item hidden in the strip",
                "use closeBtn, which shows the item again");
      for (const Placement& p : tl().placements) {
        // Skips placements that do not cover this frame and those without a name, since navigation
        // goes by instance name. A placement that spans several scenes is examined on each of
        // them.
        if (p.from > f || p.to < f || p.name.empty()) continue;
        const std::string& n = p.name;
        if (n == "main" || n == "cong") {
          warning(gameFile(), place(f), n, "is a name the router leads to \"" + n + "\"", "rename it");
        } else if (saving::familyNumber(n, "main", 10)) {
          if (!frameOf(n)) error(gameFile(), place(f), n, "leads to a main scene that does not exist", "rename it");
        } else if (n.find("zoom") != std::string::npos) {
          if (!frameOf(n)) {
            error(gameFile(), place(f), n, "is named after a zoom view that has no frame", "label a frame \"" + n + "\" or rename it");
          } else if (tappable(p)) {
            // Only a placement that takes taps counts as a way in. One with taps turned off may
            // carry a zoom name but does not make its view reachable.
            reached.insert(n);
          }
        }
      }
    }
    for (int f = kFirstZoom; f <= kLastZoom; ++f) {
      // Compared by label, as tap areas are named after the view they open. This must follow the
      // scene loop, because an area on any scene, a later one included, may be the one that opens
      // the view.
      if (isZoomFrame(f) && !reached.count(labelAt(f)))
        warning(gameFile(), place(f), labelAt(f), "is opened by no tap area", "place a tap area named " + labelAt(f) + " where it should open");
    }
  }

  void checkRules() {
    for (size_t i = 0; i < g_.rules->dropRules.size(); ++i) {
      const saving::DropRule& r = g_.rules->dropRules[i];
      std::string row = "dropRules[" + std::to_string(i) + "]";
      int f = frameOf(r.view);
      // Without the view's frame there is no place to look for the target, so the rest of the row
      // is skipped. The same holds below when the target itself is not found.
      if (!f) {
        error(g_.files.rules, row, r.view, "is no label of " + game_->name, "name the view the target stands on");
        continue;
      }
      const SymbolDef* t = clipOf(placedAt(tl(), r.target, f));
      if (!t) {
        error(gameFile(), place(f), r.target, "is missing or no clip (the target of " + row + ")",
              "place the target clip on the game clip's frame " + std::to_string(f));
        continue;
      }
      if (std::find(std::begin(kTargetClasses), std::end(kTargetClasses), t->className) == std::end(kTargetClasses))
        warning(gameFile(), place(f), r.target, "has class '" + t->className + "', which is no target class", "use a target class");
      int frames = t->timeline->frameCount;
      if (!r.targetLabel.empty() && !t->timeline->frameOf(r.targetLabel))
        error(fileOf(t->name), "symbol " + t->name, r.target, "has no label \"" + r.targetLabel + "\" (" + row + ")",
              "label the frame the target waits on");
      // Either start frame may lie anywhere up to the frame count: in a target of 12 frames,
      // playing from 12 passes and from 13 is an error.
      for (int play : {r.play, r.thenPlay}) {
        if (play > frames)
          error(fileOf(t->name), "symbol " + t->name, r.target, "has " + std::to_string(frames) + " frames; " + row +
                    " plays it from frame " + std::to_string(play), "give the target its animation");
      }
      if (r.show.empty()) continue;
      std::vector<std::string> parts;
      // A pattern with "{count}" shows parts by how many items have been placed, so three items
      // need b1, b2 and b3 whatever their numbers are. Otherwise forItem turns the pattern into
      // one name for each item.
      if (r.show.find("{count}") != std::string::npos) {
        for (size_t k = 1; k <= r.items.size(); ++k) parts.push_back("b" + std::to_string(k));
      } else {
        for (int item : r.items) parts.push_back(saving::DropRule::forItem(r.show, item));
      }
      for (const std::string& part : parts) needChild(*t, r.target, part, 1, "shown by " + row);
    }
  }

  // Every clip placed under the game clip, nested ones too, with the frame it stands on.
  void collect(const SymbolDef& parent, int frame, bool open, std::set<const SymbolDef*>& path, std::vector<Found>& out) {
    for (const Placement& p : parent.timeline->placements) {
      const SymbolDef* s = clipOf(&p);
      // The path holds only the symbols now being descended into, which stops the recursion when a
      // clip contains itself, directly or further down. A symbol placed twice side by side is
      // still collected twice.
      if (!s || path.count(s)) continue;
      // Nested clips have timelines of their own, whose frames are not the game clip's. A direct
      // child therefore takes the start of its own placement, and everything below inherits that
      // number.
      int at = &parent == game_ ? p.from : frame;
      // Taps must be let in at each level, so one closed ancestor makes all the clips inside it
      // untappable, whatever their own setting is.
      bool reach = open && tappable(p);
      out.push_back({s, &p, &parent, at, reach});
      path.insert(s);
      collect(*s, at, reach, path, out);
      // Taking the symbol off again lets its siblings, and other branches, place the same symbol.
      path.erase(s);
    }
  }

  template <typename Row>
  const Row* rowOf(const std::vector<Row>& rows, const Found& c, const char* table, std::set<std::string>& used) {
    // Ties a placed clip to its row by instance name. A match is noted in used, which later shows
    // the rows that no clip asked for; no match is an error and gives null, so callers guard their
    // further checks with the result.
    const Row* r = quenby::ClipTable::find(rows, c.placement->name);
    if (!r) {
      error(g_.files.clips, table, c.placement->name.empty() ? "(unnamed)" : c.placement->name,
            "has no row for this " + c.symbol->className + " of " + c.parent->name, "add a row named after the instance");
    } else {
      used.insert(r->instance);
    }
    return r;
  }

  void needLabelAt(const Found& c, const std::string& label, int frame) {
    // A frame of 0 means that the label may lie anywhere, as long as it exists. For any other
    // value the position must match too: "pl" wanted on 2 but found on 3 is an error.
    int f = c.symbol->timeline->frameOf(label);
    if (f && (frame == 0 || f == frame)) return;
    error(fileOf(c.symbol->name), "symbol " + c.symbol->name, c.placement->name,
          f ? "has \"" + label + "\" on frame " + std::to_string(f) + ", not " + std::to_string(frame)
            : "has no label \"" + label + "\"",
          "label frame " + std::to_string(frame ? frame : 2) + " \"" + label + "\"");
  }

  void needFrames(const Found& c, int frames) {
    if (c.symbol->timeline->frameCount >= frames) return;
    error(fileOf(c.symbol->name), "symbol " + c.symbol->name, c.placement->name,
          "has " + std::to_string(c.symbol->timeline->frameCount) + " frames; its row needs " + std::to_string(frames),
          "give it the frames of its row");
  }

  void needButtons(const Found& c, int count, int minFrames) {
    for (int i = 1; i <= count; ++i) {
      // An absent button is reported by needChild and then skipped by the test on p. A button that
      // is placed but is no clip, or has too few frames, gets the error below instead.
      const Placement* p = needChild(*c.symbol, c.placement->name, "b" + std::to_string(i), 1, "a button");
      const SymbolDef* b = clipOf(p);
      if (p && (!b || b->timeline->frameCount < minFrames))
        error(fileOf(c.symbol->name), "symbol " + c.symbol->name, c.placement->name + ".b" + std::to_string(i),
              "needs " + std::to_string(minFrames) + " frames (one per value)", "give the button a frame per value");
    }
  }

  void checkSceneClips() {
    std::vector<Found> clips;
    // Starts with the game clip on the path, so a copy of it nested further down is not entered
    // again.
    std::set<const SymbolDef*> path{game_};
    collect(*game_, 0, true, path, clips);
    const quenby::ClipTable& t = *g_.clips;
    std::set<std::string> used;
    // Counts, for each item, the pick-ups that really take taps. Copies that are only pictures are
    // left out, so an item may be drawn in several places while being offered in one.
    std::map<int, int> realPickups;
    for (const Found& c : clips) {
      const std::string& cls = c.symbol->className;
      const std::string& name = c.placement->name;
      if (cls == "ItemPickup") {
        // Gives 0 when the name is not "item" followed by a number in range. The rules must know
        // the number as well, so a well-formed name for an item they lack is also an error.
        int n = saving::familyNumber(name, "item", saving::kMaxItemNumber);
        if (!n || !g_.rules->hasItem(n)) {
          error(gameFile(), c.parent->name, name, "is a pick-up not named after an item", "name it itemN for an item N of the rules");
          continue;
        }
        needChild(*c.symbol, name, "ob", 1, "the picture to tap");
        if (c.tappable) ++realPickups[n];
      } else if (cls == "DoorClip") {
        if (const auto* r = rowOf(t.doors, c, "doors", used)) {
          needChild(*c.symbol, name, "hitmc", 1, "the tap area");
          needLabelAt(c, "pl", 2);
          needFrames(c, r->plan.last);
        }
      } else if (cls == "SwitchDoorClip") {
        if (const auto* r = rowOf(t.switchDoors, c, "switchDoors", used)) {
          needChild(*c.symbol, name, "m1", 1, "the switch");
          // The frame is fetched before the label is demanded. If "s1" is not there, needLabelAt
          // reports it and the tap area is not searched, since there would be no frame to search
          // on.
          int s1 = c.symbol->timeline->frameOf("s1");
          needLabelAt(c, "s1", 0);
          needLabelAt(c, "pl", 0);
          if (s1) needChild(*c.symbol, name, "hitmc", s1, "the door's tap area");
          needFrames(c, r->plan.last);
        }
      } else if (cls == "DigitLock" || cls == "SequenceLock") {
        const auto* r = cls == "DigitLock" ? rowOf(t.digitLocks, c, "digitLocks", used)
                                           : rowOf(t.sequenceLocks, c, "sequenceLocks", used);
        if (r) {
          // A digit button shows its value by frame, so it needs as many frames as the highest
          // digit of the answer: 3, 7, 2 asks for 7 frames on every button. Sequence buttons show
          // no value, and one frame is enough.
          int most = cls == "DigitLock" ? *std::max_element(r->answer.begin(), r->answer.end()) : 1;
          needButtons(c, r->buttons, most);
          if (cls == "DigitLock") needLabelAt(c, "a1", 2);
          needFrames(c, r->plan.last);
        }
      } else if (cls == "TwoStageTarget") {
        if (const auto* r = rowOf(t.twoStageTargets, c, "twoStageTargets", used)) {
          // The target waits on the frame just before its second stage starts to play: with
          // secondFrom 12 the label "s1" belongs on frame 11.
          needLabelAt(c, "s1", r->secondFrom - 1);
          needLabelAt(c, "end", r->plan.last);
          needFrames(c, r->plan.last);
        }
      } else if (cls == "SharedItemTarget" || cls == "SingleTarget" || cls == "EndTarget") {
        const auto* r = cls == "SharedItemTarget" ? rowOf(t.sharedItemTargets, c, "sharedItemTargets", used)
                        : cls == "SingleTarget"   ? rowOf(t.singleTargets, c, "singleTargets", used)
                                                  : rowOf(t.endTargets, c, "endTargets", used);
        if (r) {
          needLabelAt(c, "end", r->plan.last);
          needFrames(c, r->plan.last);
        }
      } else if (cls == "CountTarget") {
        if (const auto* r = rowOf(t.countTargets, c, "countTargets", used)) {
          for (int a = 1; a <= r->parts; ++a) needChild(*c.symbol, name, "b" + std::to_string(a), 1, "one per item placed");
          needLabelAt(c, "end", r->plan.last);
        }
      } else if (cls == "SetTarget") {
        if (const auto* r = rowOf(t.setTargets, c, "setTargets", used)) {
          // Parts here carry item numbers, unlike those of CountTarget, which run from 1: items 4
          // and 9 need b4 and b9. A plan that ends on frame 1 has no closing frame to label, so
          // "end" is asked for only beyond that.
          for (int n : r->items) needChild(*c.symbol, name, "b" + std::to_string(n), 1, "shown once item " + std::to_string(n) + " is placed");
          if (r->plan.last > 1) needLabelAt(c, "end", r->plan.last);
        }
      }
    }
    for (int n = 1; n <= g_.rules->highestItem(); ++n) {
      // Item numbers may have gaps, and a number the rules do not use needs no pick-up. Reading
      // realPickups with an absent key gives 0, which is the case reported as never offered.
      if (!g_.rules->hasItem(n)) continue;
      if (!realPickups[n])
        error(gameFile(), game_->name, "item" + std::to_string(n), "is never offered: no pick-up takes taps",
              "place an ItemPickup named item" + std::to_string(n) + " where the player finds it");
      if (realPickups[n] > 1)
        warning(gameFile(), game_->name, "item" + std::to_string(n), "has " + std::to_string(realPickups[n]) + " pick-ups that take taps",
                "keep one; make copies \"pointer\": false");
    }
    // Written as a generic lambda because each table has its own row type; all it needs is an
    // instance name. It must run after the loop over the clips, when used is complete.
    auto unused = [&](const auto& rows, const char* table) {
      for (const auto& r : rows) {
        if (!used.count(r.instance))
          warning(g_.files.clips, table, r.instance, "is placed nowhere in the movie", "place it or drop the row");
      }
    };
    unused(t.doors, "doors");
    unused(t.switchDoors, "switchDoors");
    unused(t.digitLocks, "digitLocks");
    unused(t.sequenceLocks, "sequenceLocks");
    unused(t.singleTargets, "singleTargets");
    unused(t.setTargets, "setTargets");
    unused(t.countTargets, "countTargets");
    unused(t.twoStageTargets, "twoStageTargets");
    unused(t.sharedItemTargets, "sharedItemTargets");
    unused(t.endTargets, "endTargets");
  }

  void checkSounds() {
    // These names are looked for in the movie's sounds as they stand, so each has to match
    // exactly.
    for (const char* name : {"soundBg", "arrowsnd", "fix", "change"}) {
      if (!movie().sounds.count(name))
        error(g_.files.movie, "sounds", name, "is missing (the engine plays it)", "add a sound named " + std::string(name));
    }
  }

  void checkClasses() {
    for (const auto& [name, s] : movie().symbols) {
      // Symbols without a class pass. This covers every symbol of the movie, placed or not, while
      // checkSceneClips sees only those under the game clip.
      if (!s.className.empty() && !g_.classes->has(s.className))
        error(fileOf(name), "symbol " + name, s.className, "is a class the module does not register",
              "use a class of the module (docs/saving-engine.md) or drop \"class\"");
    }
  }

  // Held by reference, so the parts must outlive the checker. checkSavingGame meets this by using
  // a temporary that ends with the call and returning the problems by value.
  const SavingGameParts& g_;
  const SymbolDef* game_ = nullptr;
  std::vector<Problem> out_;
  std::set<std::string> seen_;
};

}  // namespace

std::vector<Problem> checkSavingGame(const SavingGameParts& game) { return SavingChecker(game).run(); }

}  // namespace eq::tools
