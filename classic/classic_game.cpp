/*
 * Runs a whole classic game as one clip whose labelled frames are its views. The constructor ties
 * frame scripts to the labels in the content tables; the title and instructions lead to "init",
 * which resets the round and jumps to the first main view. Hotspots, arrows and the back button
 * then go through gotoView, and the script of the frame reached calls enterView to set the view up
 * from its row. Flags and score live in the Var, held items in the strip, so both outlast a change
 * of frame. goverFunc ends the round, and playing again resets the Var first.
 */
#include "classic/classic_game.h"

#include <algorithm>
#include <cmath>

#include "classic/inventory_strip.h"
#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/movie/art_prefetch.h"
#include "platform/movie/movie_context.h"
#include "platform/services/device_services.h"
#include "platform/services/settings.h"

namespace eq::classic {

ClassicGame::ClassicGame(const ClipInit& init, std::shared_ptr<const ClassicContent> content)
    : Clip(init), content_(std::move(content)), strip_(std::make_unique<InventoryStrip>(*this)) {
  // Null content becomes empty tables, so the other methods use content_ unchecked.
  if (!content_) content_ = std::make_shared<ClassicContent>();
  // One store per loaded movie, made with the game's main clip.
  if (auto* ctx = init.context; ctx && !ctx->store()) {
    ctx->setStore(std::make_unique<Var>(content_->flags, content_->counters));
  }
  addFrameScript(1, [this] { titleFrame(); });
  int initAt = frameOfLabel("init");
  if (initAt == 0) logError("content: ClassicGame of '", content_->game, "' has no frame labelled \"init\"");
  // A frame of 0 means the label is absent. Frame 2 holds the instructions only when "init" comes
  // later: with "init" at 2 there are none, at 3 there are.
  if (initAt > 2) addFrameScript(2, [this] { instructionsFrame(); });
  if (initAt > 0) addFrameScript(initAt, [this] { initFrame(); });
  for (const ViewRow& row : content_->views) {
    if (!hasLabel(row.view)) {
      logError("content: the views table names \"", row.view, "\", which no frame of ClassicGame carries");
      continue;
    }
    std::string label = row.view;
    if (row.kind == ViewKind::End) addFrameScript(label, [this] { endFrame(); });
    else addFrameScript(label, [this, label] { enterView(label); });
  }
  // Tables without an End row still get an end screen if the movie carries "gover", the label
  // endLabel falls back to.
  if (!content_->view(endLabel()) && hasLabel("gover")) addFrameScript("gover", [this] { endFrame(); });
  if (!hasLabel("start")) logWarn("content: ClassicGame has no \"start\" label; play again shows the title");
}

ClassicGame::~ClassicGame() = default;

// Without a context, or with a store of another type, the clip makes one Var of its own and keeps
// it, so flags persist between calls and the error is logged once.
Var& ClassicGame::var() {
  MovieContext* ctx = context();
  if (Var* v = ctx ? ctx->storeAs<Var>() : nullptr) return *v;
  if (!ownVar_) {
    logError("content: the movie's store is not a classic Var; ClassicGame keeps its own");
    ownVar_ = std::make_unique<Var>(content_->flags, content_->counters);
  }
  return *ownVar_;
}

// Null when either level is missing, so a part inside "walkBg" can be asked for on frames that do
// not place it.
DisplayObject* ClassicGame::part(std::string_view name, std::string_view inner) const {
  DisplayObject* outer = childByName(name);
  return outer ? outer->childByName(inner) : nullptr;
}

Clip* ClassicGame::clipPart(std::string_view name) const {
  DisplayObject* o = childByName(name);
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

std::string ClassicGame::startLabel() const { return hasLabel("start") ? "start" : ""; }

std::string ClassicGame::endLabel() const {
  for (const ViewRow& row : content_->views) {
    if (row.kind == ViewKind::End) return row.view;
  }
  return "gover";
}

// An empty label stands for frame 1, the title; startLabel returns one when the movie has no
// "start".
void ClassicGame::gotoView(const std::string& label) {
  if (label.empty()) {
    gotoAndStop(1);
    return;
  }
  gotoAndStop(std::string_view(label));
}

// --- title, instructions, init -------------------------------------------------

void ClassicGame::titleFrame() {
  stop();
  // An empty label has no view row, which makes nextViews begin with the first main view.
  prepareNext("");
  soundStatus = 1;
  bgSnd = "bgsnd";
  context()->after(*this, 1, [this] { startBgFun(); });
}

void ClassicGame::startBgFun() {
  if (auto* b = part("playbtn")) b->bind(EventType::Press, this, &ClassicGame::goto_play);
  if (auto* b = part("moregames")) b->bind(EventType::Press, this, &ClassicGame::goto_links);
}

void ClassicGame::goto_play() {
  // Unbound before the jump, so one visit to the title starts the round once.
  if (auto* b = part("playbtn")) b->unbind(EventType::Press, this, &ClassicGame::goto_play);
  gotoView("init");
}

void ClassicGame::instructionsFrame() {
  stop();
  prepareNext("");
  context()->after(*this, 1, [this] { instBgFun(); });
}

void ClassicGame::instBgFun() {
  if (auto* b = part("nextbtn")) b->bind(EventType::Press, this, &ClassicGame::goto_nexts);
}

void ClassicGame::goto_nexts() {
  playSound("button");
  if (auto* b = part("nextbtn")) b->unbind(EventType::Press, this, &ClassicGame::goto_nexts);
  gotoView("init");
}

void ClassicGame::initFrame() {
  // The order matters: the clock's count is cleared before Init starts the timer, and the jump
  // comes last because it leaves this frame. Main is only scheduled, so the strip is reset before
  // its Main runs.
  stop();
  min.clear();
  sec.clear();
  timeCount = 0;
  bgArrays.clear();
  // Built in the order of content_->back; backFunc uses an index into one list to read the other.
  for (const BackRow& row : content_->back) bgArrays.emplace_back(row.list, row.closeUps);
  Init();
  armNavigation();
  strip_->reset();
  gameEnd = false;
  context()->after(*this, 1, [this] { Main(); });
  gotoView(firstMainView());
}

void ClassicGame::Init() {
  for (const char* name : {"back_btn", "left_btn", "right_btn", "pauseMc"}) {
    if (auto* o = part(name)) o->setVisible(false);
  }
  // soundStatus is read here and not reset, so a mute chosen before a replay holds.
  if (soundStatus == 1) {
    startBgLoop();
    setMuteLook(1);
  } else {
    setMuteLook(2);
  }
  timerInt.cancel();  // one clock, however often "init" runs
  timerInt = context()->every(*this, 1000, [this] { timerFun(); });
  armChrome();
}

void ClassicGame::armNavigation() {
  if (auto* b = part("back_btn")) b->bind(EventType::Click, this, &ClassicGame::backFunc);
  if (auto* b = part("right_btn")) b->bind(EventType::Click, this, &ClassicGame::rightfunc);
  if (auto* b = part("left_btn")) b->bind(EventType::Click, this, &ClassicGame::leftfuncc);
}

void ClassicGame::Main() {
  // Lasts across views until removeAllFun unbinds it at the end of the round.
  if (Stage* st = stage()) st->bind(EventType::Press, this, &ClassicGame::stag_press_fun);
  strip_->Main();
}

// --- views -----------------------------------------------------------------------

void ClassicGame::enterView(const std::string& label) {
  stop();
  const ViewRow* row = content_->view(label);
  if (!row) return;
  Var& v = var();
  auto show = [this](const char* name, bool on) {
    if (auto* o = part(name)) o->setVisible(on);
  };
  armNavigation();  // binding again is harmless and survives chrome placed per frame
  lookTimer_.cancel();
  show("lookMc", false);  // the words of a tapped decoration belong to the view left
  switch (row->kind) {
    case ViewKind::Main: {
      // The arrows stop at the ends of the row: with 4 main views, p1 has no left arrow, p4 no
      // right one, and p2 and p3 have both.
      show("left_btn", label != "p1");
      show("right_btn", label != "p" + std::to_string(content_->variant.mainViews));
      show("back_btn", false);
      armHotspots(*row);
      break;
    }
    case ViewKind::CloseUp:
      show("left_btn", false);
      show("right_btn", false);
      show("back_btn", true);
      break;
    case ViewKind::Document: {
      show("left_btn", false);
      show("right_btn", false);
      show("back_btn", false);
      if (auto* b = part("closebtn")) {
        // closebtn_func hides the button when it closes a document, so it has to be shown again
        // here.
        b->setVisible(true);
        if (content_->variant.closeButton == ButtonEvent::Press) b->bind(EventType::Press, this, &ClassicGame::closebtn_func);
        else b->bind(EventType::Click, this, &ClassicGame::close_fun);
      }
      break;
    }
    case ViewKind::End: break;
  }
  // An item named "key" is hidden once the flag "keyTaken" is set; this is repeated on each entry,
  // so a taken item does not reappear.
  for (const auto& name : row->hideWhenTaken) {
    if (v.flag(name + "Taken")) {
      if (auto* o = part(name)) o->setVisible(false);
    }
  }
  // Rows apply in order: when two set flags name the same clip, the later row decides its frame.
  for (const HoldFrame& h : row->holdFrame) {
    if (!v.flag(h.when)) continue;
    if (Clip* c = clipPart(h.clip)) c->gotoAndStop(h.frame);
  }
  for (const auto& name : row->items) {
    if (Clip* c = clipPart(name)) add_list_fun(*c);
    else logError("content: view \"", label, "\" offers '", name, "', which is not a clip on it");
  }
  // Set after the hiding and holding above, so a view's own flags affect those steps only from the
  // next visit.
  for (const auto& f : row->flags) v.setFlag(f);
  // Returning to the first main view restores the table's hotspot targets. It must precede
  // prepareNext, which reads zoomArray to find the views ahead.
  if (label == firstMainView()) zoomArray = content_->zoomArray;
  prepareNext(label);
}

// Lists the views one step away. The order is the priority for preparing: add keeps the first
// mention and drops repeats and empty names.
std::vector<std::string> ClassicGame::nextViews(const std::string& label) {
  std::vector<std::string> out;
  auto add = [&out](const std::string& view) {
    if (!view.empty() && std::find(out.begin(), out.end(), view) == out.end()) out.push_back(view);
  };
  const ViewRow* row = content_->view(label);
  if (!row) {
    add(firstMainView());  // the title and the instructions lead into the first room
    return out;
  }
  switch (row->kind) {
    case ViewKind::Main: {
      ItemName n = splitItemName(label);
      // From p2 of 4 main views this gives p1, then p3.
      if (n.number > 1) add("p" + std::to_string(n.number - 1));
      if (n.number < content_->variant.mainViews) add("p" + std::to_string(n.number + 1));
      for (int number : row->hotspots) {
        if (content_->variant.hotspotRouting == HotspotRouting::PerView) {
          for (const HotspotRow& h : content_->hotspots) {
            if (h.view == label && h.hotspot == number) add(h.to);
          }
        } else if (number >= 0 && number < static_cast<int>(zoomArray.size())) {
          // The hotspot number is an index: if entry 3 of zoomArray is 12, hotspot 3 leads to p12.
          add("p" + std::to_string(zoomArray[static_cast<size_t>(number)]));
        }
      }
      break;
    }
    case ViewKind::CloseUp:
      for (const BackRow& back : content_->back) {
        if (std::find(back.closeUps.begin(), back.closeUps.end(), splitItemName(label).number) != back.closeUps.end()) {
          add(back.to);
          break;
        }
      }
      break;
    // The same choice closeDocument makes when it leaves.
    case ViewKind::Document: add(var().cframe.value_or(firstMainView())); break;
    case ViewKind::End: break;
  }
  // Documents of held items count as near whatever kind of view this is, but come after the view's
  // own exits. The early return above skips them before the first room.
  for (const DisplayObject* item : strip_->heldItems()) {
    if (const DocumentRow* doc = content_->documentFor(item->name())) add(doc->view);
  }
  return out;
}

// Searches breadth first, with `out` as both queue and result: all views one step away precede
// those two steps away. Views already listed and the starting view are skipped, so loops between
// rooms end.
std::vector<std::string> ClassicGame::viewsAhead(const std::string& label) {
  std::vector<std::string> out = nextViews(label);
  for (size_t i = 0; i < out.size() && out.size() < kMaxViewsAhead; ++i) {
    for (std::string& view : nextViews(out[i])) {
      if (view != label && std::find(out.begin(), out.end(), view) == out.end()) out.push_back(std::move(view));
    }
  }
  // The end screen comes once, after the last puzzle, whatever the way there: last.
  for (const ViewRow& row : content_->views) {
    if (row.kind == ViewKind::End && row.view != label && std::find(out.begin(), out.end(), row.view) == out.end())
      out.push_back(row.view);
  }
  // The cap is tested between views, not between additions, so one view's exits can overshoot it.
  if (out.size() > kMaxViewsAhead) out.resize(kMaxViewsAhead);
  return out;
}

void ClassicGame::prepareNext(const std::string& label) {
  MovieContext* ctx = context();
  if (!ctx) return;
  // The view itself first: what waits on it off screen (the walkthrough's panels) is
  // nearest of all; what it shows is made already.
  std::vector<std::string> labels = viewsAhead(label);
  // Put in front only now, as viewsAhead leaves the starting view out.
  if (!label.empty()) labels.insert(labels.begin(), label);
  ctx->services().prefetch.prepareFrames(*this, labels);
}

// With PerView routing, p1 to p4 each have their own handler and other numbers fall back to
// hitfun; otherwise bgs_fun serves all. Hotspots the frame lacks are skipped.
void ClassicGame::armHotspots(const ViewRow& row) {
  using Handler = void (ClassicGame::*)(Event&);
  Handler h = &ClassicGame::bgs_fun;
  if (content_->variant.hotspotRouting == HotspotRouting::PerView) {
    static constexpr Handler kPerView[] = {&ClassicGame::hitfun, &ClassicGame::hitfun4, &ClassicGame::hitfun5,
                                           &ClassicGame::hitfun6};
    ItemName n = splitItemName(row.view);
    h = (n.number >= 1 && n.number <= 4) ? kPerView[n.number - 1] : &ClassicGame::hitfun;
  }
  for (int number : row.hotspots) {
    if (auto* spot = part("hit" + std::to_string(number))) spot->bind(EventType::Press, this, h);
  }
}

// Matches on view and number together, since "hit2" may lead elsewhere in another view. With no
// matching row the press does nothing.
void ClassicGame::routeHotspot(Event& e) {
  if (!e.currentTarget) return;
  ItemName n = splitItemName(e.currentTarget->name());
  std::string here = currentLabel();
  for (const HotspotRow& row : content_->hotspots) {
    if (row.view == here && row.hotspot == n.number) {
      gotoView(row.to);
      return;
    }
  }
}

void ClassicGame::bgs_fun(Event& e) {
  if (!e.currentTarget) return;
  DisplayObject* spot = e.currentTarget;
  // armHotspots binds it again when a main view is next entered.
  spot->unbind(EventType::Press, this, &ClassicGame::bgs_fun);
  int n = splitItemName(spot->name()).number;
  // The number comes from the clip's name, so it is checked before it indexes zoomArray.
  if (n < 0 || n >= static_cast<int>(zoomArray.size())) return;
  gotoView("p" + std::to_string(zoomArray[static_cast<size_t>(n)]));
}

void ClassicGame::rightfunc() {
  ItemName n = splitItemName(currentLabel());
  // Close-ups are named "p" and a number too, so the range check matters: with 4 main views, p12
  // does not step to p13.
  if (n.family == "p" && n.number >= 1 && n.number < content_->variant.mainViews) gotoView("p" + std::to_string(n.number + 1));
}

void ClassicGame::leftfuncc() {
  ItemName n = splitItemName(currentLabel());
  if (n.family == "p" && n.number >= 2 && n.number <= content_->variant.mainViews) gotoView("p" + std::to_string(n.number - 1));
}

// Finds the row that lists this close-up: if a row's closeUps are 7 and 8, both p7 and p8 return
// to its `to`. The first such row wins.
void ClassicGame::backFunc() {
  std::string here = currentLabel();
  for (size_t i = 0; i < bgArrays.size(); ++i) {
    for (int number : bgArrays[i].second) {
      if (here == "p" + std::to_string(number)) {
        gotoView(content_->back[i].to);
        return;
      }
    }
  }
}

// --- documents -------------------------------------------------------------------

void ClassicGame::closebtn_func() {
  if (auto* b = part("closebtn")) {
    b->unbind(EventType::Press, this, &ClassicGame::closebtn_func);
    b->setVisible(false);
  }
  closeDocument();
}

void ClassicGame::close_fun() { closeDocument(); }

// The item whose document was open is shown again, or leaves the strip if its removeWhen flag is
// now set. zomMc is cleared either way, before the jump back to cframe or, without one, the first
// main view.
void ClassicGame::closeDocument() {
  if (content_->isDocumentView(currentLabel())) {
    if (DisplayObject* item = strip_->zomMc.get()) {
      const DocumentRow* doc = content_->documentFor(item->name());
      if (doc && !doc->removeWhen.empty() && var().flag(doc->removeWhen)) remove_inv_item(item->name());
      else item->setVisible(true);
    }
    strip_->zomMc = {};
  }
  gotoView(var().cframe.value_or(firstMainView()));
}

// --- game over, end screen, play again ---------------------------------------------

double ClassicGame::scoreFor(double seconds) {
  // Guards the division. A faster game scores more: 300 seconds give 2000, and 7 give 85714 with
  // the fraction cut.
  if (seconds <= 0) return 0;
  return std::trunc(600000.0 / seconds);
}

// The score is taken from timeCount before the end view opens, because goverBgFun prints it there.
// gameEnd also makes timerFun and stag_press_fun ignore late calls.
void ClassicGame::goverFunc() {
  if (gameEnd) return;  // the game ends once
  context()->services().mixer.stopAll();
  timerInt.cancel();
  var().gameScore = scoreFor(timeCount);
  gameEnd = true;
  removeAllFun();
  gotoView(endLabel());
}

void ClassicGame::removeAllFun() {
  if (Stage* st = stage()) st->unbind(EventType::Press, this, &ClassicGame::stag_press_fun);
  strip_->removeAll();
}

void ClassicGame::endFrame() {
  stop();
  context()->services().mixer.stopAll();
  // The immediate variant also gives the pointer back, in case mouse_disable_fun had locked it.
  if (content_->variant.endScreenAtOnce) {
    goverBgFun();
    mouse_enable_fun();
  } else {
    context()->after(*this, 1, [this] { goverBgFun(); });
  }
}

void ClassicGame::goverBgFun() {
  // The cast yields null for a missing part as well as for one that is not text, so both are
  // skipped.
  if (auto* t = dynamic_cast<TextField*>(part("score_txt"))) {
    t->setText(std::to_string(static_cast<long long>(var().gameScore)));
  }
  // Beside the score, the time it came from (an end screen may leave it out).
  if (auto* t = dynamic_cast<TextField*>(part("playtime_txt"))) t->setText(clockText(timeCount));
  if (auto* b = part("playAgain")) {
    // The delay picks the handler: playagainfunc waits it out through goto_fun, goto_again jumps
    // at once.
    if (content_->variant.playAgainDelayMs > 0) b->bind(EventType::Press, this, &ClassicGame::playagainfunc);
    else b->bind(EventType::Press, this, &ClassicGame::goto_again);
  }
  if (auto* b = part("moregames")) {
    b->bind(content_->variant.moreGames == ButtonEvent::Press ? EventType::Press : EventType::Click, this,
            &ClassicGame::goto_links);
  }
}

void ClassicGame::goto_again() {
  playSound("button");
  if (auto* b = part("playAgain")) b->unbind(EventType::Press, this, &ClassicGame::goto_again);
  // Reset before the jump, so the scripts of the frame reached see fresh flags and counters.
  var().resetVar();
  gotoView(startLabel());
}

void ClassicGame::playagainfunc() {
  playSound("button");
  if (auto* b = part("playAgain")) b->unbind(EventType::Press, this, &ClassicGame::playagainfunc);
  var().resetVar();
  goto_fun(startLabel());
}

void ClassicGame::goto_fun(const std::string& label) {
  // The label is captured by value: the caller's string is a temporary, gone before the timer
  // fires.
  context()->after(*this, content_->variant.playAgainDelayMs, [this, label] { gotoView(label); });
}

std::string ClassicGame::moreGamesUrl(const std::string& storeBaseUrl, const std::string& developerId) {
  static const char* kHex = "0123456789ABCDEF";
  std::string id;
  // Read as unsigned, so bytes above 127 give valid indexes into kHex. Each byte is escaped by
  // itself.
  for (unsigned char c : developerId) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      id += static_cast<char>(c);
    } else {
      id += '%';
      // The high four bits come first: a space is 32, giving 2 and 0, so "A b" becomes "A%20b".
      id += kHex[c >> 4];
      id += kHex[c & 15];
    }
  }
  return storeBaseUrl + "/store/apps/developer?id=" + id + "&hl=en";
}

void ClassicGame::goto_links() {
  RuntimeServices& s = context()->services();
  s.device.openUrl(moreGamesUrl(s.settings.storeBaseUrl, s.settings.moreGamesDeveloperId));
}

void ClassicGame::playSound(const std::string& name) {
  PlayOptions o;
  o.repeats = 1;
  o.offsetMs = 1;
  context()->playSound(name, o);
}

// --- host calls -------------------------------------------------------------------

void ClassicGame::mouse_disable_fun() {
  // The clip's own switch matters beyond its children: lookAt tests it and ignores taps while it
  // is off.
  setPointerEnabled(false);
  setChildrenPointerEnabled(false);
}

void ClassicGame::mouse_enable_fun() {
  setPointerEnabled(true);
  setChildrenPointerEnabled(true);
}

// The strip keeps the held items; enterView hands over each clip its row offers through here.
void ClassicGame::add_list_fun(Clip& item) { strip_->add_list_fun(item); }

void ClassicGame::remove_inv_item(const std::string& name) { strip_->remove_inv_item(name); }

}  // namespace eq::classic
