// The chrome of a classic game: clock, pause, mute, background loop, menu panel,
// walkthrough window with its scroll bar, and the touch effect.
#include <algorithm>
#include <cmath>

#include "classic/classic_game.h"
#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"

namespace eq::classic {

namespace {
// Pads but never cuts: 7 gives "07" and 123 stays "123", so minutes past 99 still print whole.
std::string twoDigits(long long v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}
}  // namespace

// Drops the fraction and has no hours: 3725.9 becomes 3725, which is 62 minutes and 5 seconds,
// "62:05".
std::string ClassicGame::clockText(double seconds) {
  long long whole = static_cast<long long>(seconds);
  return twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}

// Runs on the 1000 ms timer that Init starts. Ticks that fall in a pause or after the end are
// dropped while the timer itself keeps running, so timeCount holds played seconds only.
void ClassicGame::timerFun() {
  if (var().Pause || gameEnd) return;
  timeCount += 1;
  long long whole = static_cast<long long>(timeCount);
  min = twoDigits(whole / 60);
  sec = twoDigits(whole % 60);
  if (auto* t = dynamic_cast<TextField*>(part("time_txt"))) t->setText(min + ":" + sec);
}

// Does not look at soundStatus: callers do that first. bgSnd must be set by then, which titleFrame
// does.
void ClassicGame::startBgLoop() {
  PlayOptions o;
  o.repeats = 10000;
  o.offsetMs = 1;
  bgChannel = context()->playSound(bgSnd, o);
}

// Frame 1 is the look for sound on, frame 2 for muted. The kind check is what makes the cast to
// Clip valid.
void ClassicGame::setMuteLook(int frame) {
  DisplayObject* m = part("walkBg", "mute");
  if (m && m->kind() == ObjectKind::Clip) static_cast<Clip*>(m)->gotoAndStop(frame);
}

// Moves along one axis: useX takes x and ignores y, otherwise the reverse. A null target is
// accepted, so callers can hand over part() unchecked.
void ClassicGame::slide(DisplayObject* target, double x, double y, bool useX, double ms, bool bounce) {
  if (!target) return;
  TweenSpec spec;
  spec.to = {useX ? std::make_pair(TweenProperty::X, x) : std::make_pair(TweenProperty::Y, y)};
  spec.durationMs = ms;
  spec.easing = bounce ? Easing::BounceOut : Easing::QuadOut;
  context()->tween(*target, spec);
}

// One handler for both ways. The clock stops only because timerFun reads Pause. soundStatus is
// left as it was, so on resuming it tells whether the loop may start again; a muted game stays
// muted.
void ClassicGame::pause_fun() {
  Var& v = var();
  if (!v.Pause) {
    v.Pause = true;
    if (auto* p = part("pauseMc")) p->setVisible(true);
    slide(part("walkBg"), 0, -500, false, 500, false);
    setMuteLook(2);
    context()->services().mixer.stopAll();
  } else {
    v.Pause = false;
    if (auto* p = part("pauseMc")) p->setVisible(false);
    if (soundStatus == 1) {
      setMuteLook(1);
      startBgLoop();
    }
  }
}

// soundStatus is the lasting choice that pause_fun and Init consult; stopping the mixer alone
// would let either of them bring the loop back.
void ClassicGame::mute_fun() {
  if (soundStatus == 1) {
    soundStatus = 0;
    context()->services().mixer.stopAll();
    setMuteLook(2);
  } else {
    soundStatus = 1;
    setMuteLook(1);
    startBgLoop();
  }
}

// The menu panel rests at y 0 and hides at y -500; the walkthrough rests at x 0 and hides at x
// -850.
void ClassicGame::walkFunc() { slide(part("walkBg"), 0, 0, false, 1000, true); }
void ClassicGame::closePanelFun() { slide(part("walkBg"), 0, -500, false, 500, false); }
void ClassicGame::textBtnFun() {
  slide(part("walkBg"), 0, -500, false, 500, false);
  slide(part("walk"), 0, 0, true, 1000, true);
}
void ClassicGame::closeWalkFun() { slide(part("walk"), -850, 0, true, 500, false); }

void ClassicGame::armChrome() {
  if (auto* b = part("walkBg", "mute")) b->bind(EventType::Press, this, &ClassicGame::mute_fun);
  if (auto* b = part("walkthrough")) b->bind(EventType::Click, this, &ClassicGame::walkFunc);
  if (auto* b = part("walkBg", "pauseBtn")) b->bind(EventType::Click, this, &ClassicGame::pause_fun);
  if (auto* b = part("pauseMc", "btn")) b->bind(EventType::Click, this, &ClassicGame::pause_fun);
  if (auto* b = part("walkBg", "closeBtn")) b->bind(EventType::Click, this, &ClassicGame::closePanelFun);
  if (auto* b = part("walkBg", "textBtn")) b->bind(EventType::Click, this, &ClassicGame::textBtnFun);
  if (auto* b = part("walk", "closeBtn")) b->bind(EventType::Click, this, &ClassicGame::closeWalkFun);
  setUpScroll();
}

// Looks the parts up on each call, so no pointer to them is kept between events. Use `out` only
// after true: on false some members may be null.
bool ClassicGame::walkParts(WalkParts& out) const {
  DisplayObject* walk = part("walk");
  if (!walk) return false;
  out = {walk, walk->childByName("track"), walk->childByName("thumb"), walk->childByName("content"),
         walk->childByName("window")};
  return out.track && out.thumb && out.content && out.window;
}

// Measures once what the later handlers divide by. A track at y 50 with height 300 gives top 50
// and bottom 350; content of 1000 in a window of 400 gives a contentRange of 600.
void ClassicGame::setUpScroll() {
  WalkParts w;
  if (!walkParts(w)) return;
  scroll_.top = w.track->y();
  scroll_.range = w.track->height();
  scroll_.bottom = scroll_.top + scroll_.range;
  // Text shorter than the window does not scroll.
  scroll_.contentRange = std::max(0.0, w.content->height() - w.window->height());
  w.content->setMask(w.window);
  w.thumb->bind(EventType::Press, this, &ClassicGame::thumbPressFun);
  w.walk->bind(EventType::Press, this, &ClassicGame::walkPressFun);
  w.walk->bind(EventType::Wheel, this, &ClassicGame::walkWheelFun);
}

// The thumb's place is the only record of the scroll position. With the track at 50 and a range of
// 300, a thumb at 125 means 0.25.
double ClassicGame::scrollFraction() const {
  WalkParts w;
  if (!walkParts(w) || scroll_.range <= 0) return 0;
  return (w.thumb->y() - w.track->y()) / scroll_.range;
}

// Thumb and text move together: the thumb within the track, the text within the window.
void ClassicGame::scrollTo(double fraction) {
  WalkParts w;
  if (!walkParts(w)) return;
  // Clamping here lets paging, swiping and the wheel pass fractions beyond either end.
  fraction = std::clamp(fraction, 0.0, 1.0);
  w.thumb->setY(scroll_.top + fraction * scroll_.range);
  // The text moves against the thumb: at 0.25 of a 600 range it sits 150 above the window's top.
  w.content->setY(w.window->y() - fraction * scroll_.contentRange);
}

// Keeps the distance between pointer and thumb, so the thumb does not jump on the first move. Move
// and Release are bound on the stage, so the drag goes on when the pointer leaves the thumb.
void ClassicGame::thumbPressFun(Event& e) {
  WalkParts w;
  Stage* st = stage();
  if (!walkParts(w) || !st) return;
  thumbOffset_ = w.walk->stageToLocal(e.stagePoint).y - w.thumb->y();
  thumbFollowing_ = true;
  st->bind(EventType::Move, this, &ClassicGame::thumbMoveFun);
  st->bind(EventType::Release, this, &ClassicGame::thumbReleaseFun);
}

void ClassicGame::thumbMoveFun(Event& e) {
  WalkParts w;
  if (!walkParts(w)) return;
  if (thumbFollowing_) {
    double y = std::clamp(w.walk->stageToLocal(e.stagePoint).y - thumbOffset_, scroll_.top, scroll_.bottom);
    scrollTo(scroll_.range > 0 ? (y - w.track->y()) / scroll_.range : 0);
  }
}

// Ends both kinds of drag, so it clears both flags and both Move handlers.
void ClassicGame::thumbReleaseFun() {
  thumbFollowing_ = false;
  swiping_ = false;
  if (Stage* st = stage()) {
    st->unbind(EventType::Move, this, &ClassicGame::thumbMoveFun);
    st->unbind(EventType::Move, this, &ClassicGame::swipeMoveFun);
    st->unbind(EventType::Release, this, &ClassicGame::thumbReleaseFun);
  }
}

void ClassicGame::walkPressFun(Event& e) {
  WalkParts w;
  Stage* st = stage();
  // Presses on the thumb, the close button and the like are theirs.
  if (!walkParts(w) || !st || e.target != w.walk || thumbFollowing_ || scroll_.contentRange <= 0) return;
  // Bounds are taken in stage coordinates, to compare with the stage point of the press.
  Rect track = w.track->boundsIn(nullptr);
  // Widens a thin track for fingers: one 10 narrower than kTrackTapWidth gains 5 on each side, a
  // wider one gains nothing.
  const double reach = std::max(0.0, (kTrackTapWidth - track.w) / 2);
  Rect thumb = w.thumb->boundsIn(nullptr);
  Point p = e.stagePoint;
  if (p.x >= track.x - reach && p.x <= track.right() + reach && p.y >= track.y && p.y <= track.bottom()) {
    // A tap pages by one window height: 400 over a range of 600 is two thirds. A tap level with
    // the thumb scrolls nothing, yet still starts no swipe.
    const double page = w.window->height() / scroll_.contentRange;
    if (p.y < thumb.y) scrollTo(scrollFraction() - page);
    else if (p.y > thumb.bottom()) scrollTo(scrollFraction() + page);
    return;
  }
  if (!w.window->boundsIn(nullptr).contains(p)) return;
  swipeFromY_ = p.y;
  swipeFromFraction_ = scrollFraction();
  swiping_ = true;
  st->bind(EventType::Move, this, &ClassicGame::swipeMoveFun);
  st->bind(EventType::Release, this, &ClassicGame::thumbReleaseFun);
}

// The text follows the finger: dragging up shows what comes further down.
void ClassicGame::swipeMoveFun(Event& e) {
  if (!swiping_ || scroll_.contentRange <= 0) return;
  // Measured from where the press began, not from the last move. A drag 60 up over a range of 600
  // adds 0.1.
  scrollTo(swipeFromFraction_ - (e.stagePoint.y - swipeFromY_) / scroll_.contentRange);
}

void ClassicGame::walkWheelFun(Event& e) {
  if (scroll_.contentRange <= 0) return;
  scrollTo(scrollFraction() + e.wheel * kWheelStepPx / scroll_.contentRange);
}

// lookAt comes first, because the touch effect returns early when its clip is missing.
void ClassicGame::stag_press_fun(Event& e) {
  if (gameEnd) return;
  lookAt(e);
  DisplayObject* fx = part("effect_mc");
  if (!fx || fx->kind() != ObjectKind::Clip || !fx->parent()) return;
  Point p = fx->parent()->stageToLocal(e.stagePoint);
  fx->setPosition(p.x, p.y);
  static_cast<Clip*>(fx)->gotoAndPlay(2);
}

// Only a tap on the view's own picture counts: the pressed object lies in an unnamed
// placement of the main clip (art) and nothing on the way takes taps (no hand cursor).
void ClassicGame::lookAt(const Event& e) {
  if (!pointerEnabled() || !e.target) return;  // input locked: a clip is animating
  const ViewRow* row = content_->view(currentLabel());
  if (!row || row->looks.empty()) return;
  // The pointer's target is the clip that took it: this clip itself for plain art.
  const DisplayObject* o = e.target;
  // Climbs to the direct child of this clip. Ending on null means the target lies outside it.
  for (; o && o != this && o->parent() != this; o = o->parent()) {
    if (o->handCursor()) return;
  }
  if (!o || (o != this && (!o->name().empty() || o->handCursor()))) return;
  const Point p = stageToLocal(e.stagePoint);
  // Where areas overlap, the earlier row wins.
  for (const LookRow& look : row->looks) {
    if (look.contains(p.x, p.y)) {
      showLook(look.text);
      return;
    }
  }
}

void ClassicGame::showLook(const std::string& text) {
  Clip* box = clipPart("lookMc");
  DisplayObject* words = box ? box->childByName("txt") : nullptr;
  if (!words || words->kind() != ObjectKind::Text) {
    logError("content: view \"", currentLabel(), "\" has words for a tap, but no text lookMc.txt to show them in");
    return;
  }
  static_cast<TextField*>(words)->setText(text);
  box->setVisible(true);
  // Without the cancel, the timer of an earlier tap would hide the new words too soon.
  lookTimer_.cancel();
  lookTimer_ = context()->after(*this, kLookMs, [this] {
    if (DisplayObject* b = part("lookMc")) b->setVisible(false);
  });
}

}  // namespace eq::classic
