/*
 * Runs a game from title to play through frame scripts registered in the constructor, so moving
 * between screens means jumping to a labelled frame. The title opens the save record and loads it
 * into Data; the set-up frame then hands over to startgame(), which starts the clock and binds the
 * stage click that zoomFun() routes by the tapped object's name. Scene entries update Data and the
 * record together, in memory; saveNow() and the clock write it out. An inner window is a detour:
 * while lastobj is non-empty the router answers only to the close buttons, and closeWindow() leads
 * back to lastFrame.
 */
#include "saving/game_mc.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"
#include "saving/engine_clips.h"
#include "saving/slot_inventory.h"

namespace eq::saving {

namespace {
// In milliseconds: title tap to set-up frame, set-up frame to startgame(), startgame() to the
// music, scene entry to the map button answering.
constexpr double kTitleDelayMs = 300, kStartDelayMs = 5, kMusicDelayMs = 200, kMapArmDelayMs = 200;
}  // namespace

// The inventory receives *this before the body has run: content_ may still be null at that moment
// and no frame script is registered yet.
GameMc::GameMc(const ClipInit& init, std::shared_ptr<const SavingContent> content)
    : Clip(init), content_(std::move(content)), inventory_(std::make_unique<SlotInventory>(*this)) {
  // An empty content stands in for null, because content() and the loops over it dereference
  // without a check.
  if (!content_) content_ = std::make_shared<SavingContent>();
  // A store the context already has is kept, even one of another type; data() deals with that
  // case.
  if (auto* ctx = init.context; ctx && !ctx->store()) ctx->setStore(std::make_unique<Data>());
  addFrameScript(1, [this] { titleFrame(); });
  if (hasLabel("game")) {
    addFrameScript("game", [this] { gameFrame(); });
  } else {
    logError("content: GameMc has no frame labelled \"game\"; the game cannot start");
  }
  for (int i = 1; i <= 10; ++i) {
    std::string label = "main" + std::to_string(i);
    if (hasLabel(label)) addFrameScript(label, [this, label] { mainEntry(label); });
  }
  // Zoom views have no fixed numbering, so they are found by label. Label and frame are copied
  // into plain locals because lambdas cannot capture structured bindings before C++20.
  for (const auto& [label, frame] : timeline().labels) {
    if (isZoomView(label)) {
      std::string l = label;
      int f = frame;
      addFrameScript(frame, [this, l, f] { zoomEntry(l, f); });
    }
  }
  if (hasLabel("cong")) addFrameScript("cong", [this] { congFrame(); });
}

GameMc::~GameMc() {
  // Unloaded by home, by another load or by the window closing: keep what was played.
  saveNow();
}

// The context's store is asked for on each call and wins whenever it has the right type. Otherwise
// one private Data is made on first need and reused, so the error is logged once and changes made
// to it persist between calls.
Data& GameMc::data() {
  MovieContext* ctx = context();
  if (Data* d = ctx ? ctx->storeAs<Data>() : nullptr) return *d;
  if (!ownData_) {
    logError("content: the movie's store is not the saving game's Data; GameMc keeps its own");
    ownData_ = std::make_unique<Data>();
  }
  return *ownData_;
}

// Gives null both for a missing child and for a child of another kind, so callers need one test
// before using the result as a Clip.
Clip* GameMc::clipPart(std::string_view name) const {
  DisplayObject* o = childByName(name);
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

// Both halves count: the name must belong to the family up to 10, and the movie must have that
// frame.
bool GameMc::isMainScene(const std::string& label) const {
  return familyNumber(label, "main", 10) != 0 && hasLabel(label);
}

// Here rfind() from position 0 is a prefix test: "iner2zoom" is refused as an inner window, while
// "zoominer" would pass. A label without a frame gives 0 and fails first.
bool GameMc::isZoomView(const std::string& label) const {
  int f = frameOfLabel(label);
  return f != 0 && label.find("zoom") != std::string::npos && !isMainScene(label) &&
         label.rfind("iner", 0) != 0 && label != "cong" && label != "game" && label != "start";
}

// The first rule also admits zoom views, since a game may be left inside one; the second admits
// main scenes alone, for the back label and the visited list. Both capture this, so they must not
// outlive the clip.
LabelRules GameMc::labelRules() const {
  return {[this](const std::string& l) { return isMainScene(l) || isZoomView(l); },
          [this](const std::string& l) { return isMainScene(l); }};
}

void GameMc::goToScene(const std::string& label) {
  if (!hasLabel(label)) {
    logError("content: GameMc has no frame labelled \"", label, "\"; the tap leads nowhere");
    return;
  }
  gotoAndStop(std::string_view(label));
}

// --- title -----------------------------------------------------------------------------

void GameMc::titleFrame() {
  Data& d = data();
  d.stageIns = WeakRef<Clip>(this);
  stop();
  inPlay_ = false;
  // "Play again" returns to this frame with the flag still true from the last start; without the
  // reset both title buttons would do nothing.
  starting_ = false;
  // A record opened earlier is kept on later visits to the title. If opening fails, the game still
  // runs: SaveRecord ignores writes when it has no record.
  if (!sharedobj.available()) {
    Result<Record*> opened = context()->services().storage.open(kRecordName);
    if (opened) {
      sharedobj = SaveRecord(opened.value());
    } else {
      logWarn("saving: the save record cannot be opened (", opened.error().message(),
              "); this game is played without saving");
    }
  }
  if (DisplayObject* b = part("playbtn")) b->bind(EventType::Click, this, &GameMc::playfn);
  DisplayObject* cont = part("continuebtn");
  if (cont) {
    cont->setVisible(false);
    cont->bind(EventType::Click, this, &GameMc::continuefun);
  }
  if (!sharedobj.present()) {
    d.resets();
  } else {
    // The saved game is loaded here already, so continuefun() merely has to jump; playfn()
    // discards it again with resets().
    sharedfun();
    if (cont) cont->setVisible(true);
  }
}

void GameMc::sharedfun() { sharedobj.loadInto(data(), labelRules()); }

void GameMc::unbindTitle() {
  if (DisplayObject* b = part("playbtn")) b->unbind(EventType::Click, this, &GameMc::playfn);
  if (DisplayObject* b = part("continuebtn")) b->unbind(EventType::Click, this, &GameMc::continuefun);
}

void GameMc::playfn() {
  // Both buttons go: a second tap within the delay would start the game twice.
  unbindTitle();
  if (starting_) return;
  starting_ = true;
  playSound2("arrowsnd");
  // Also without "saved": a record holding anything else must not leak into the new game.
  data().resets();
  // Works on a record that endGame() left sealed, where set() and writeOut() would be refused.
  sharedobj.clearDurably();
  context()->after(*this, kTitleDelayMs, [this] { goToScene("game"); });
}

// Differs from playfn() in leaving Data and the record as titleFrame() loaded them.
void GameMc::continuefun() {
  unbindTitle();
  if (starting_) return;
  starting_ = true;
  playSound2("arrowsnd");
  context()->after(*this, kTitleDelayMs, [this] { goToScene("game"); });
}

// --- set-up --------------------------------------------------------------------------------

void GameMc::gameFrame() {
  stop();
  // endGame() seals the record; without this, a game played after it would save nothing.
  sharedobj.unseal();
  // From here on saveNow() really writes, so leaving or losing focus keeps the progress.
  inPlay_ = true;
  hideTooltip();
  if (DisplayObject* b = part("btnMute")) b->bind(EventType::Click, this, &GameMc::soundActions);
  pausevar = false;
  mapVis = false;
  // Plain clips play on their own; these two show what the game says.
  if (Clip* map = clipPart("map_mc")) map->gotoAndStop(1);
  setMuteLook(1);
  mainbgarr.assign(1, "");
  inventory_->gameFrame();
  context()->after(*this, kStartDelayMs, [this] { startgame(); });
  if (Stage* st = stage()) st->bind(EventType::Deactivate, this, &GameMc::deactivated);
}

void GameMc::startgame() {
  // The window state is cleared before the stage click is bound: a leftover lastobj would make
  // zoomFun() ignore everything but close buttons.
  Data& d = data();
  backFrame.clear();
  lastFrame.clear();
  lastobj.clear();
  lastobjItem = 0;
  // startMusic() reads this 200 ms later. If the mute button is tapped in between, it is false by
  // then and the music is stopped as soon as it starts.
  d.bgsoundon = true;
  mapVis = false;
  context()->after(*this, kMusicDelayMs, [this] { startMusic(); });
  inventory_->inventaryitemcount = kSlotCount;
  // The empty first entry makes the index match the scene number: mainbgarr[3] is "main3".
  mainbgarr.assign(1, "");
  for (int i = 1; i <= 10; ++i) mainbgarr.push_back("main" + std::to_string(i));
  interaction();
  inventory_->hideinventary();
  inerwindowfun();
  if (Stage* st = stage()) st->bind(EventType::Click, this, &GameMc::zoomFun);
  std::string first = d.currentlabel;
  // Opening an inner window leaves currentlabel alone, so a game left there resumes in the view
  // beneath it. A label that is neither a main scene nor a zoom view falls back to the first
  // scene.
  if (!isMainScene(first) && !isZoomView(first)) first = kFirstScene;
  goToScene(first);
}

// An item goes only when all flags of its rule are set: with two flags and one set, it stays. A
// rule with an empty list counts as fulfilled.
void GameMc::inerwindowfun() {
  for (const StartRemoval& r : content_->startRemovals) {
    bool all = true;
    for (const std::string& f : r.when) all = all && data().flag(f);
    if (all) inventory_->visiblefalse(r.item);
  }
}

// --- scenes ------------------------------------------------------------------------------

void GameMc::mainEntry(const std::string& label) {
  // The label has to be stored first, because mapbgpushfun() and changeFrame() both take the scene
  // from currentlabel.
  Data& d = data();
  d.currentlabel = label;
  sharedobj.set("labelname", Value(label));
  mapbgpushfun();
  changeFrame();
  // The map stays open over the scene its marker led to: its pin follows.
  if (Clip* map = clipPart("map_mc"); map && mapVis) showVisits(*map);
}

// A scene is appended on its first visit only: going main1, main2, main1 adds two entries, in
// order of discovery.
void GameMc::mapbgpushfun() {
  Data& d = data();
  bool known = false;
  for (const Value& v : d.bgpush_arr) known = known || (v.isText() && v.asText() == d.currentlabel);
  if (!known) {
    d.bgpush_arr.emplace_back(d.currentlabel);
    sharedobj.set("bgpush_arr", Value(d.bgpush_arr));
  }
  // The button is looked up when the delay has passed, not now, and a movie without one simply
  // gets no map.
  context()->after(*this, kMapArmDelayMs, [this] {
    if (DisplayObject* b = part("map_btn")) {
      b->bind(EventType::RollOver, this, &GameMc::obj_over_fun);
      b->bind(EventType::RollOut, this, &GameMc::obj_out_fun);
      b->bind(EventType::Press, this, &GameMc::map_in_fun);
    }
  });
}

// Called from main-scene entry and not from zoomEntry(), so the back label survives zooming: from
// main3 into a zoom view, "downbtn" still leads to main3.
void GameMc::changeFrame() {
  Data& d = data();
  backFrame = d.currentlabel;
  d.backlabel = d.currentlabel;
  sharedobj.set("backlabelname", Value(d.backlabel));
  sharedobj.markSaved();
}

void GameMc::zoomEntry(const std::string& label, int frame) {
  Data& d = data();
  d.currentlabel = label;
  sharedobj.set("labelname", Value(label));
  sharedobj.markSaved();
  // Clues are matched by frame number, not label, and the loop runs on after a hit, so one view
  // can set several flags.
  for (const ClueView& clue : content_->clueViews) {
    if (clue.frame == frame) saveFlag(clue.sets);
  }
}

void GameMc::zoomFun(Event& e) {
  if (!e.target) return;
  const std::string name = e.target->name();
  // Refreshed from Data because startgame() empties backFrame: a game continued inside a zoom view
  // has not passed through changeFrame() yet.
  backFrame = data().backlabel;
  // An open inner window holds its item's slot hidden: only its close buttons lead out.
  if (!lastobj.empty() && name != "closeBtn" && name != "closeBtn1") return;
  if (name == "downbtn") {
    playsound("arrowsnd");
    goToScene(backFrame);
  } else if (name == "closeBtn") {
    // Both close buttons leave the window, but this one also puts the item's slot back on show;
    // "closeBtn1" leaves it hidden.
    playsound("arrowsnd");
    closeWindow(true);
  } else if (name == "closeBtn1") {
    playsound("arrowsnd");
    closeWindow(false);
  } else if (name == "main" || isMainScene(name) || name == "cong") {
    if (!hasLabel(name)) return;  // a "main" frame is optional
    playsound("arrowsnd");
    goToScene(name);
  } else if (name.find("zoom") != std::string::npos) {
    // The object's name must equal the label exactly; containing "zoom" merely selects this
    // branch.
    if (!hasLabel(name)) {
      logError("content: '", pathOf(*e.target), "' is named after a zoom view GameMc has no label for");
      return;
    }
    goToScene(name);
    playsound("arrowsnd");
  }
}

// --- map ---------------------------------------------------------------------------------

void GameMc::showTooltip(const std::string& text, const DisplayObject* over) {
  DisplayObject* msg = part("objMsg");
  if (!msg) return;
  if (auto* t = dynamic_cast<TextField*>(msg->childByName("txtObject"))) t->setText(text);
  if (over) {
    // Over what it names, kept on the stage.
    Rect b = over->boundsIn(this);
    Rect m = msg->boundsIn(this);
    // The tooltip is placed by its centre. On an 800 wide stage with a 120 wide tooltip, x stays
    // within 60 to 740, so an item centred at 20 gets 60. The inner max() keeps the upper bound
    // from falling below the lower one when the tooltip is wider than the stage, which std::clamp
    // does not allow.
    double half = m.empty ? 0 : m.w / 2;
    double width = stage() ? stage()->stageWidth() : 800;
    double x = std::clamp(b.center().x, half, std::max(half, width - half));
    // Never over the Back button of a zoom view (a slot near it being dragged or hovered).
    if (DisplayObject* back = part("downbtn"); back && back->visible() && !m.empty) {
      // When both boxes overlap, the tooltip moves to 4 units right of the button: button at 10
      // and 80 wide, half 60, gives x = 154 and a left edge at 94.
      Rect d = back->boundsIn(this);
      bool rows = m.y < d.y + d.h && d.y < m.y + m.h;
      if (rows && x - half < d.x + d.w && d.x < x + half) x = d.x + d.w + 4 + half;
    }
    msg->setX(x);
  }
  msg->setVisible(true);
}

void GameMc::hideTooltip() {
  DisplayObject* msg = part("objMsg");
  if (!msg) return;
  msg->setVisible(false);
  if (auto* t = dynamic_cast<TextField*>(msg->childByName("txtObject"))) t->setText("");
}

void GameMc::obj_over_fun() { showTooltip("Navigation", part("map_btn")); }

void GameMc::obj_out_fun() { hideTooltip(); }

void GameMc::map_in_fun() {
  if (mapVis) return;
  Clip* map = clipPart("map_mc");
  if (!map) return;
  mapVis = true;
  // The jump comes before showVisits() and the search for "bck_btn", as both look up children of
  // the frame then shown.
  map->gotoAndStop(2);
  showVisits(*map);
  if (DisplayObject* back = map->childByName("bck_btn")) back->bind(EventType::Press, this, &GameMc::map_out_fun);
}

void GameMc::showVisits(Clip& map) {
  GlowFilter glow;
  glow.color = Color::rgb(0xFF0000);
  glow.alpha = 1;
  glow.blurX = glow.blurY = 8;
  glow.strength = 3;
  glow.quality = 3;
  glow.inner = false;
  glow.knockout = false;
  Data& d = data();
  // Every visited scene, wherever it sits in the list: a record without the "" placeholder
  // must still light its first scene. A marker already lit keeps its animation going.
  for (const Value& v : d.bgpush_arr) {
    // Skips the empty placeholder, which names no marker.
    if (!v.isText() || v.asText().empty()) continue;
    auto* marker = dynamic_cast<Clip*>(map.childByName(v.asText()));
    // Having a filter is the sign of a marker already lit.
    if (!marker || !marker->filters().empty()) continue;
    marker->setFilters({glow});
    if (marker->totalFrames() > 1) marker->gotoAndPlay(2);
  }
  // currentlabel can be a zoom view. If the map has no child of that name, the pin stays where it
  // was.
  DisplayObject* here = map.childByName(d.currentlabel);
  if (DisplayObject* mark = map.childByName("char"); mark && here) mark->setPosition(here->x(), here->y());
}

void GameMc::map_out_fun() {
  if (!mapVis) return;
  mapVis = false;
  if (Clip* map = clipPart("map_mc")) map->gotoAndStop(1);
}

// --- inner windows -----------------------------------------------------------------------

void GameMc::openInnerWindow(ContainerMc& slot) {
  // Refuses items that have no window, and any item while a window is open or an "iner" frame is
  // showing.
  const InnerWindow* w = content_->windowOfItem(slot.itemNumber());
  if (!w || !lastobj.empty() || currentLabel().rfind("iner", 0) == 0) return;
  if (!hasLabel(w->window)) {
    logError("content: GameMc has no inner window \"", w->window, "\" for item ", w->item);
    return;
  }
  map_out_fun();
  // Noted before the jump, since currentLabel() names the window afterwards.
  lastFrame = currentLabel();
  slot.setVisible(false);
  lastobj = slot.name();
  lastobjItem = w->item;
  hideTooltip();
  gotoAndStop(std::string_view(w->window));
}

void GameMc::closeWindow(bool showItem) {
  // Copied because lastobjItem is reset below, before the scene changes.
  int item = lastobjItem;
  if (showItem) {
    // Only while it still holds the window's item: a lock may have used it meanwhile.
    ContainerMc* s = inventory_->slotNamed(lastobj);
    if (s && inventory_->placed(numberAfterI(s->name())) && s->itemNumber() == item) s->setVisible(true);
    // Comes after the slot is shown again, so an item whose flag says its work is done still
    // leaves the strip.
    const InnerWindow* w = content_->windowOfItem(item);
    if (w && !w->leavesOnCloseWhen.empty() && data().flag(w->leavesOnCloseWhen)) inventory_->visiblefalse(item);
  }
  std::string back = lastFrame;
  // Must be emptied before play goes on, or zoomFun() would keep ignoring taps in the scene
  // returned to.
  lastobj.clear();
  lastobjItem = 0;
  // lastFrame is empty until a window has been opened in this game, so a close button tapped
  // before that leads to the back label.
  if (!isMainScene(back) && !isZoomView(back)) back = data().backlabel;
  goToScene(back);
}

void GameMc::showWindowAgainSoon() {
  // Frame 66 holds nothing but the chrome: a stop there remakes only the window's clips.
  constexpr int kEmptyFrame = 66;
  constexpr double kWakeDelayMs = 400;
  std::string window = currentLabel();
  std::string slot = lastobj;
  context()->after(*this, kWakeDelayMs, [this, window, slot] {
    // The names taken at the call are compared again after the wait: if the window was closed,
    // another slot's was opened or the game ended, nothing moves.
    if (currentLabel() != window || lastobj != slot || !inPlay_) return;
    if (totalFrames() < kEmptyFrame) return;
    for (const auto& [label, frame] : timeline().labels) {
      // A label on that frame means it is not the bare stop needed here, and stopping there could
      // run a scene's entry script.
      if (frame == kEmptyFrame) return;
    }
    gotoAndStop(kEmptyFrame);
    gotoAndStop(std::string_view(window));
  });
}

// --- helpers -------------------------------------------------------------------------------

void GameMc::saveFlag(const std::string& name) {
  if (data().setFlag(name)) sharedobj.setFlag(name);
}

// Call it after changing Data, because the value is read from there. A name without a number field
// writes nothing.
void GameMc::saveNumber(const std::string& name) {
  if (const double* n = data().numberField(name)) sharedobj.set(name, Value(*n));
}

// The guard keeps the title from writing, and keeps the record cleared by endGame() from being
// written again when the clip goes away.
void GameMc::saveNow() {
  if (inPlay_) sharedobj.writeOut();
}

void GameMc::deactivated() { saveNow(); }

// The search starts at the clip itself, so a GameMc finds itself; a clip outside any game gives
// null.
GameMc* gameOf(DisplayObject& clip) {
  for (DisplayObject* o = &clip; o; o = o->parent()) {
    if (auto* g = dynamic_cast<GameMc*>(o)) return g;
  }
  return nullptr;
}

}  // namespace eq::saving
