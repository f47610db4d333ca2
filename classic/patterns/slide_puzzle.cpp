/*
 * Moves tokens between slots of a neighbour table and plays on once each token carries its goal
 * mark. `setUp` builds `slots_` and `tokens_`, called by `restore` for a puzzle that waits on
 * frame 1 and by `arrived` for a later wait frame. In press mode `onTokenPress` lights the free
 * neighbours and `onSlotPress` starts the slide; in tap mode `onTokenTap` picks the slot itself.
 * Both routes end in `settle`, which records the move and runs `checkFunc`. From the start of a
 * slide until then, `moving_` turns new moves away.
 */
#include "classic/patterns/slide_puzzle.h"

#include "platform/base/log.h"
#include "platform/movie/movie_context.h"

namespace eq::classic::patterns {

namespace {

// A free neighbour's highlight: the white inner glow, or outside the slot in the colour
// of the pressed token's group.
Filter slotGlow(const SlidePuzzleConfig& config, const std::string& token) {
  Filter f = patterns::highlightGlow();
  auto group = config.groups.find(token);
  if (group != config.groups.end()) {
    auto& g = std::get<GlowFilter>(f);
    // Groups count from 1, so group 2 takes the colour at index 1; `at` throws for a number
    // outside the list.
    g.color = config.groupGlows.at(static_cast<size_t>(group->second - 1));
    g.inner = false;
  }
  return f;
}

}  // namespace

SlidePuzzle::SlidePuzzle(const ClipInit& init, std::shared_ptr<const SlidePuzzleConfig> config)
    : PuzzleClip(init), config_(std::move(config)) {
  usePlan(config_->plan, config_->final);
  useGate(config_->clue, config_->gatedLook);
}

std::vector<DisplayObject*> SlidePuzzle::controls() {
  std::vector<DisplayObject*> out;
  for (const auto& [name, slot] : config_->tokens) {
    if (DisplayObject* t = childByName(name)) out.push_back(t);
  }
  return out;
}

int SlidePuzzle::tokenSlot(const std::string& token) const {
  for (const Token& t : tokens_) {
    if (t.name == token) return t.num;
  }
  return 0;
}

// 0 has two meanings here: the token is unknown, or it carries no mark.
int SlidePuzzle::tokenAns(const std::string& token) const {
  for (const Token& t : tokens_) {
    if (t.name == token) return t.ans;
  }
  return 0;
}

Clip* SlidePuzzle::slotClip(int slot) { return part(config_->slotName(slot)); }
Clip* SlidePuzzle::tokenClip(const Token& t) { return part(t.name); }

void SlidePuzzle::restore() {
  if (config_->waitFrame == 1) {
    setUp();
    return;
  }
  // A puzzle inside a target waits on a later frame: it goes there once it has been fed.
  if (!config_->fedBy.empty() && flag(config_->fedBy + "Hitted")) gotoAndStop(config_->waitFrame);
}

void SlidePuzzle::arrived(int frame) {
  // `restore` sets up a puzzle that waits on frame 1, so arriving there must not do it again.
  if (frame != config_->waitFrame || frame == 1) return;
  stop();
  setUp();
}

void SlidePuzzle::setUp() {
  // The start lists: listed slots occupied, marks from the table, tokens with their start marks.
  slots_.assign(config_->slots, Slot{});
  for (int s = 1; s <= config_->slots; ++s) {
    slots_[s - 1].num = s;
    auto mark = config_->marks.find(s);
    slots_[s - 1].ans = mark == config_->marks.end() ? 0 : mark->second;
  }
  tokens_.clear();
  for (const auto& [name, slot] : config_->tokens) {
    auto start = config_->startMarks.find(name);
    tokens_.push_back(Token{name, slot, start == config_->startMarks.end() ? 0 : start->second});
    // Slot numbers count from 1 and `slots_` from 0: a token that starts in slot 3 occupies
    // `slots_[2]`.
    slots_[slot - 1].val = 1;
    showSign(name, config_->movedSign, false);
  }
  selected_ = -1;
  moving_ = false;
  // A solved puzzle's tokens are pictures: they take no presses on any later visit.
  if (flag(config_->solved)) {
    gotoAndStop(lastFrame());
    return;
  }
  const bool tap = config_->moves == SlidePuzzleConfig::Moves::Tap;
  for (const Token& t : tokens_) {
    if (Clip* c = tokenClip(t)) {
      c->setHandCursor(true);
      if (tap) c->bind(EventType::Click, this, &SlidePuzzle::onTokenTap);
      else c->bind(EventType::Press, this, &SlidePuzzle::onTokenPress);
    }
  }
}

bool SlidePuzzle::waiting() const { return currentFrame() == config_->waitFrame; }

void SlidePuzzle::showSign(const std::string& owner, const std::string& sign, bool on) {
  if (sign.empty()) return;
  DisplayObject* o = childByName(owner);
  // A missing sign is logged only when it should appear; hiding one that isn't there has nothing
  // to report.
  if (DisplayObject* s = o ? o->childByName(sign) : nullptr) s->setVisible(on);
  else if (o && on) logError("content: '", owner, "' of ", describe(), " has no sign '", sign, "'");
}

void SlidePuzzle::clearHighlights() {
  for (Slot& s : slots_) {
    if (!s.lit) continue;
    s.lit = false;
    if (DisplayObject* c = childByName(config_->slotName(s.num))) {
      c->setFilters({});
      c->setHandCursor(false);
      c->unbind(EventType::Press, this, &SlidePuzzle::onSlotPress);
    }
    showSign(config_->slotName(s.num), config_->litSign, false);
  }
  // The picked sign is found through `selected_`, so it has to be hidden before the index is
  // reset.
  if (selected_ >= 0) showSign(tokens_[static_cast<size_t>(selected_)].name, config_->pickedSign, false);
  selected_ = -1;
}

void SlidePuzzle::onTokenPress(Event& e) {
  if (!waiting() || moving_ || !e.currentTarget) return;
  // The former selection goes first, so slots lit for another token can't receive this one.
  clearHighlights();
  for (size_t i = 0; i < tokens_.size(); ++i) {
    if (tokens_[i].name != e.currentTarget->name()) continue;
    selected_ = static_cast<int>(i);
    showSign(tokens_[i].name, config_->pickedSign, true);
    // For a token in slot 2 with neighbours 1 and 3, where slot 1 is occupied, only slot 3 lights
    // up and listens.
    for (int n : config_->neighbours[tokens_[i].num - 1]) {
      Slot& s = slots_[n - 1];
      if (s.val != 0) continue;
      Clip* c = slotClip(n);
      if (!c) continue;
      s.lit = true;
      c->setFilters({slotGlow(*config_, tokens_[i].name)});
      c->setHandCursor(true);
      c->bind(EventType::Press, this, &SlidePuzzle::onSlotPress);
      showSign(config_->slotName(n), config_->litSign, true);
    }
    return;
  }
}

void SlidePuzzle::onTokenTap(Event& e) {
  if (!waiting() || moving_ || !e.currentTarget) return;
  for (size_t i = 0; i < tokens_.size(); ++i) {
    if (tokens_[i].name != e.currentTarget->name()) continue;
    for (int n : config_->neighbours[tokens_[i].num - 1]) {
      // The first free neighbour in table order wins: with neighbours 1, 3 and 5 and slot 1
      // occupied, the token goes to 3 even when 5 is free too.
      if (slots_[n - 1].val != 0) continue;
      Clip* slot = slotClip(n);
      Clip* token = tokenClip(tokens_[i]);
      MovieContext* ctx = context();
      if (!slot || !token || !ctx) return;
      moving_ = true;
      setChildrenPointerEnabled(false);
      TweenSpec spec;
      spec.to = {{TweenProperty::X, slot->x()}, {TweenProperty::Y, slot->y()}};
      spec.durationMs = kSlideMs;
      // The puzzle may be gone when the slide ends; the weak reference keeps `settle` from running
      // on a dead object.
      WeakRef<Clip> self(this);
      spec.onComplete = [this, self, i, n] {
        if (self) settle(i, n);
      };
      ctx->tween(*token, spec);
      return;
    }
    return;
  }
}

void SlidePuzzle::onSlotPress(Event& e) {
  if (!waiting() || moving_ || selected_ < 0 || !e.currentTarget) return;
  int slot = config_->slotNumber(e.currentTarget->name());
  // A number below 1 would index before the start of `slots_`, so it is refused ahead of the `lit`
  // lookup.
  if (slot < 1 || !slots_[slot - 1].lit) return;
  size_t token = static_cast<size_t>(selected_);
  Clip* ball = tokenClip(tokens_[token]);
  MovieContext* ctx = context();
  if (!ball || !ctx) return;
  moving_ = true;
  setChildrenPointerEnabled(false);  // the puzzle's own input only
  TweenSpec spec;
  spec.to = {{TweenProperty::X, e.currentTarget->x()}, {TweenProperty::Y, e.currentTarget->y()}};
  spec.durationMs = kSlideMs;
  ctx->tween(*ball, spec);
  ctx->after(*this, kSettleMs, [this, token, slot] { settle(token, slot); });
}

void SlidePuzzle::settle(size_t token, int slot) {
  setChildrenPointerEnabled(true);
  moving_ = false;
  Token& t = tokens_[token];
  // The old slot is freed through `t.num` before that is overwritten. A move from slot 2 to slot 3
  // sets `slots_[1].val` to 0, then `slots_[2].val` to 1, and the token takes over the mark of
  // slot 3, even if that is 0.
  slots_[t.num - 1].val = 0;
  t.num = slot;
  t.ans = slots_[slot - 1].ans;
  slots_[slot - 1].val = 1;
  showSign(t.name, config_->movedSign, true);
  // `checkFunc` can set the flag and play on, and the clip may not outlive that; the highlights
  // are cleared only if it did.
  WeakRef<Clip> self(this);
  checkFunc();
  if (self) clearHighlights();
}

void SlidePuzzle::checkFunc() {
  if (!waiting()) return;
  for (const Token& t : tokens_) {
    auto goal = config_->goal.find(t.name);
    // A token without an entry in the goal table blocks the solution just as a wrong mark does.
    if (goal == config_->goal.end() || t.ans != goal->second) return;
  }
  // The gate is asked only once the layout is right. If it refuses, the tokens stay where they are
  // and a later check can still succeed.
  if (!passesGate()) return;
  setFlag(config_->solved);
  gotoAndPlay(config_->waitFrame + 1);
}

}  // namespace eq::classic::patterns
