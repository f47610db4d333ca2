#include "classic/patterns/puzzle_clip.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/movie/movie_context.h"

namespace eq::classic::patterns {

Filter highlightGlow() {
  GlowFilter g;
  g.color = Color::rgb(0xffffff);
  g.alpha = 1;
  g.blurX = g.blurY = 10;
  g.strength = 2;
  g.quality = 2;
  g.inner = true;
  return g;
}

PuzzleClip::PuzzleClip(const ClipInit& init) : Clip(init) {
  // One dispatcher per frame: the plan is known only at the first arrival for clips
  // configured by instance name.
  for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this, f] { arrive(f); });
}

int PuzzleClip::lastFrame() const {
  return planned_ && plan_.last > 0 ? std::min(plan_.last, totalFrames()) : totalFrames();
}

std::string PuzzleClip::describe() const { return "'" + pathOf(*this) + "' (" + className() + ")"; }

void PuzzleClip::usePlan(const FramePlan& plan, const FinalAction& final) {
  plan_ = plan;
  final_ = final;
  planned_ = true;
  int needed = std::max({plan.inputOff, plan.inputOn, plan.last});
  if (needed > totalFrames()) {
    logError("content: clip ", describe(), " has ", totalFrames(), " frames; its table row needs frame ", needed);
  }
}

ClassicHost* PuzzleClip::host() {
  ClassicHost* h = hostOf(*this);
  if (!h && !warnedNoGame_) {
    warnedNoGame_ = true;
    logWarn("content: clip ", describe(), " stands outside a classic game; it cannot reach the game");
  }
  return h;
}

Var* PuzzleClip::var() {
  Var* v = varOf(*this);
  if (!v && !warnedNoGame_) {
    warnedNoGame_ = true;
    logWarn("content: clip ", describe(), " has no classic store; it cannot read or keep its state");
  }
  return v;
}

bool PuzzleClip::flag(const std::string& name) {
  Var* v = var();
  return v && v->flag(name);
}

void PuzzleClip::setFlag(const std::string& name) {
  if (Var* v = var()) v->setFlag(name);
}

double PuzzleClip::counter(const std::string& name) {
  Var* v = var();
  return v ? v->counter(name) : 0;
}

Clip* PuzzleClip::part(const std::string& name) {
  DisplayObject* o = childByName(name);
  Clip* c = o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
  if (!c) logError("content: clip ", describe(), " has no child clip '", name, "' on frame ", currentFrame());
  return c;
}

void PuzzleClip::useGate(std::string clue, GatedLook look) {
  gateClue_ = std::move(clue);
  gateLook_ = std::move(look);
}

void PuzzleClip::watchStore() {
  if (watching_) return;
  Var* v = var();
  if (!v) return;
  watching_ = true;
  v->watch(*this, [this] {
    showGate();
    showGlint();
  });
}

// Once the reward is taken its sparkle goes too, now and on every later visit.
void PuzzleClip::showGlint() {
  if (final_.glint.empty() || final_.reward.empty()) return;
  if (DisplayObject* glint = childByName(final_.glint)) glint->setVisible(!flag(final_.reward + "Taken"));
}

// The sparkle is drawn over the reward: every tap on it must reach the reward below.
void PuzzleClip::passGlint() {
  if (final_.glint.empty()) return;
  if (DisplayObject* glint = childByName(final_.glint)) glint->setHitTestable(false);
}

void PuzzleClip::showGate() {
  if (!gateLook_.any() || gateClue_.empty()) return;
  Var* v = var();
  if (!v) return;
  watchStore();
  const bool shut = currentFrame() == 1 && !v->flag(gateClue_);
  if (gateLook_.dim && shut != gateShut_) {
    if (shut) {
      for (DisplayObject* c : controls()) {
        dimmed_.emplace_back(WeakRef<DisplayObject>(c), c->alpha());
        c->setAlpha(c->alpha() * kGatedAlpha);
      }
    } else {
      for (auto& [ref, alpha] : dimmed_) {
        if (DisplayObject* c = ref.get()) c->setAlpha(alpha);
      }
      dimmed_.clear();
    }
  }
  gateShut_ = shut;
  if (gateLook_.sign.empty()) return;
  // Only frames that carry the sign have it; its absence on the others is no fault.
  if (DisplayObject* sign = childByName(gateLook_.sign)) sign->setVisible(shut);
  else if (shut) logError("content: clip ", describe(), " has no sign '", gateLook_.sign, "' for its gated look");
}

bool PuzzleClip::passesGate() {
  if (gateClue_.empty() || flag(gateClue_)) return true;
  refuseTooEarly();
  return false;
}

namespace {
// The strip's refused red, outside the art so a small sign shows it too.
Filter refusedGlow() { return GlowFilter{.color = Color::rgb(0xe03020), .blurX = 10, .blurY = 10, .strength = 3}; }
// Offsets of the sign from home, as fractions of kRefusedShakePx; the last lands home.
constexpr double kShake[] = {1, -1, 0.7, -0.5, 0.25, 0};
constexpr size_t kShakeSteps = sizeof kShake / sizeof kShake[0];
}  // namespace

void PuzzleClip::refuseTooEarly() {
  DisplayObject* sign = gateLook_.sign.empty() ? nullptr : childByName(gateLook_.sign);
  if (sign && sign->visible()) showRefused({sign}, sign);
  else showRefused(controls(), nullptr);
}

void PuzzleClip::showRefused(const std::vector<DisplayObject*>& what, DisplayObject* shaken) {
  if (ClassicHost* h = host()) h->playSound("dropfail");
  if (!refused_.empty()) return;  // the cue is still showing: the sound alone answers
  for (DisplayObject* o : what) {
    refused_.emplace_back(o);
    o->setFilters({refusedGlow()});
  }
  MovieContext* ctx = context();
  if (!ctx) return;
  if (shaken) {
    signHomeX_ = shaken->x();
    shakeSign(WeakRef<DisplayObject>(shaken), 0);
  }
  ctx->after(*this, kRefusedMs, [this] {
    for (auto& ref : refused_) {
      if (DisplayObject* o = ref.get()) o->setFilters({});
    }
    refused_.clear();
  });
}

void PuzzleClip::shakeSign(const WeakRef<DisplayObject>& ref, size_t step) {
  DisplayObject* sign = ref.get();
  MovieContext* ctx = context();
  if (!sign || !ctx || step >= kShakeSteps) return;
  TweenSpec spec;
  spec.to = {{TweenProperty::X, signHomeX_ + kShake[step] * kRefusedShakePx}};
  spec.durationMs = kRefusedMs / kShakeSteps;
  spec.easing = Easing::Linear;
  spec.onComplete = [this, ref, step] { shakeSign(ref, step + 1); };
  ctx->tween(*sign, spec);
}

void PuzzleClip::arrive(int frame) {
  passGlint();
  if (frame == 1) {
    stop();
    WeakRef<Clip> self(this);
    restore();
    if (self) showGate();
    return;
  }
  showGate();
  if (planned_) {
    if (frame == plan_.inputOff) {
      if (ClassicHost* h = host()) h->mouse_disable_fun();
    }
    if (frame == plan_.inputOn) {
      if (ClassicHost* h = host()) h->mouse_enable_fun();
    }
  }
  arrived(frame);
  if (planned_ && frame == lastFrame()) {
    stop();
    runFinalAction();
  }
}

void PuzzleClip::runFinalAction() {
  if (!final_.flag.empty()) setFlag(final_.flag);
  ClassicHost* h = host();
  if (!final_.reward.empty()) {
    if (Clip* reward = part(final_.reward)) {
      if (h) h->add_list_fun(*reward);
    }
    if (!final_.glint.empty()) {
      watchStore();
      showGlint();
    }
  }
  if (!final_.endGame || !h) return;
  if (final_.endDelayMs <= 0) {
    h->goverFunc();  // may leave the view: nothing of this clip is touched after it
    return;
  }
  // Tied to this clip: leaving the view within the delay discards the clip and drops the
  // call; the next entry comes back solved and starts the delay again.
  if (MovieContext* ctx = context()) {
    ctx->after(*this, final_.endDelayMs, [this] {
      if (ClassicHost* later = host()) later->goverFunc();
    });
  }
}

}  // namespace eq::classic::patterns
