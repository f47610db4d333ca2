// The frame around play: the clock, pause, music and mute, effect sounds, the end of the
// game with its score, and play again.
#include <cmath>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"
#include "saving/game_mc.h"
#include "saving/slot_inventory.h"

namespace eq::saving {

namespace {
// The music loops for as long as it is left on.
constexpr int kMusicRepeats = 100000;
constexpr double kPlayAgainArmMs = 1;
}  // namespace

std::string GameMc::clockText(std::int32_t seconds) {
  auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  long long s = std::max<std::int32_t>(0, seconds);
  return two(s / 60) + ":" + two(s % 60);
}

std::int32_t GameMc::scoreFor(std::int32_t seconds) {
  if (seconds <= 0) return 0;
  return static_cast<std::int32_t>(std::ceil(1000000.0 / seconds));
}

void GameMc::interaction() {
  id.cancel();  // one clock, however often a game starts
  id = context()->every(*this, 1000, [this] { timerfun(); });
  // A continued game shows its saved time at once rather than the movie's placeholder.
  if (auto* t = dynamic_cast<TextField*>(part("timeText"))) {
    t->setText(sharedobj.present() ? clockText(data().timeCount) : "0:0");
  }
  if (DisplayObject* b = part("pausebut")) b->bind(EventType::Press, this, &GameMc::pauseGame);
}

void GameMc::timerfun() {
  if (pausevar) return;
  // Out first, then count: the stored seconds trail the shown ones by one.
  sharedobj.writeOut();
  Data& d = data();
  if (d.timeCount < kMaxTimeCount) ++d.timeCount;
  sharedobj.set("timeCount", Value(static_cast<double>(d.timeCount)));
  sharedobj.markSaved();
  std::string text = clockText(d.timeCount);
  size_t colon = text.find(':');
  min = text.substr(0, colon);
  sec = text.substr(colon + 1);
  if (auto* t = dynamic_cast<TextField*>(part("timeText"))) t->setText(text);
}

void GameMc::pauseGame() {
  pausevar = true;
  if (Clip* panel = clipPart("pauseMc"); panel && panel->currentFrame() == 1) panel->gotoAndStop(2);
  context()->services().mixer.stopAll();
  saveNow();
}

void GameMc::soundreset() {
  pausevar = false;
  Clip* mute = clipPart("btnMute");
  if (!mute || mute->currentFrame() != 2) {
    data().bgsoundon = false;
    soundActions();
  }
}

void GameMc::setMuteLook(int frame) {
  if (Clip* mute = clipPart("btnMute")) mute->gotoAndStop(frame);
}

void GameMc::soundActions() {
  Data& d = data();
  if (d.bgsoundon) {
    context()->services().mixer.stopAll();
    setMuteLook(2);
    d.bgsoundon = false;
  } else {
    PlayOptions o;
    o.repeats = kMusicRepeats;
    d.gsound = context()->playSound("soundBg", o);
    setMuteLook(1);
    d.bgsoundon = true;
  }
}

void GameMc::startMusic() {
  Data& d = data();
  PlayOptions o;
  o.repeats = kMusicRepeats;
  d.gsound = context()->playSound("soundBg", o);
  if (d.bgsoundon) {
    setMuteLook(1);
  } else {
    setMuteLook(2);
    context()->services().mixer.stopAll();
  }
}

void GameMc::playsound(const std::string& name) {
  Data& d = data();
  if (!d.bgsoundon) return;
  PlayOptions o;
  o.volume = d.volumse;
  context()->playSound(name, o);
}

void GameMc::playSound2(const std::string& name) { context()->playSound(name); }

bool GameMc::checkvariables(int first, int count, const std::string& prefix) const {
  if (count <= 0) return false;
  const Data& d = const_cast<GameMc*>(this)->data();
  for (int k = first; k < first + count; ++k) {
    const bool* f = d.flagField(prefix + std::to_string(k));
    if (!f || !*f) return false;
  }
  return true;
}

void GameMc::removel() {
  context()->services().mixer.stopAll();
  id.cancel();
  inventory_->removeAll();
  if (DisplayObject* b = part("pausebut")) b->unbind(EventType::Press, this, &GameMc::pauseGame);
  if (Stage* st = stage()) {
    st->unbind(EventType::Click, this, &GameMc::zoomFun);
    st->unbind(EventType::Deactivate, this, &GameMc::deactivated);
  }
}

void GameMc::endGame() {
  if (!inPlay_) return;  // the game ends once
  data().enabletrue();
  // Sealed first: nothing still on its way (a landing, a tick) may write again.
  sharedobj.seal();
  inPlay_ = false;
  removel();
  sharedobj.clearDurably();
  goToScene("cong");
}

void GameMc::congFrame() {
  stop();
  gameScore = scoreFor(data().timeCount);
  if (auto* t = dynamic_cast<TextField*>(part("score_txt"))) t->setText(std::to_string(gameScore));
  if (auto* t = dynamic_cast<TextField*>(part("time_txt"))) t->setText(clockText(data().timeCount));
  context()->after(*this, kPlayAgainArmMs, [this] { goverBgFun(); });
}

void GameMc::goverBgFun() {
  if (DisplayObject* b = part("playAgain")) b->bind(EventType::Press, this, &GameMc::goto_again);
}

void GameMc::goto_again() {
  if (DisplayObject* b = part("playAgain")) b->unbind(EventType::Press, this, &GameMc::goto_again);
  gotoAndStop(1);
}

}  // namespace eq::saving
