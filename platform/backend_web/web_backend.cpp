#include "platform/backend_web/web_backend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/backend_web/web_api.h"
#include "platform/base/log.h"
#include "platform/base/value_json.h"
#include "platform/movie/movie_data.h"

namespace eq {
namespace {
WebBackend* current = nullptr;
// A frame may run this much before its due time, so animation frames on a 60 Hz grid
// keep the stage's rate on average instead of falling a whole grid step behind.
constexpr double kFrameSlackMs = 4;
// Work ahead on a still screen, per animation frame: a small part of a 60 Hz frame, so
// a tap is still answered at once.
constexpr double kAheadSliceMs = 5;

// The handles of a movie's SVG pieces, sorted.
std::vector<int> piecesOf(const MovieData& movie) {
  std::vector<int> out;
  for (const auto& [name, symbol] : movie.symbols) {
    if (symbol.svg) out.push_back(svgPieces().handleFor(*symbol.svg));
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool holds(const std::vector<int>& sorted, int handle) { return std::binary_search(sorted.begin(), sorted.end(), handle); }
}  // namespace

WebBackend* webBackend() { return current; }

WebBackend::WebBackend(bool scripted) : scripted_(scripted) { eqw_attach_stage(); }

void WebBackend::attach(Runtime& rt) {
  rt_ = &rt;
  current = this;
  frameDue_ = rt.clock().now();
  if (MovieContext* root = rt.rootContext()) {
    rootPieces_ = piecesOf(root->movie());
    for (int h : rootPieces_) svgPieces().want(h, ArtNeed::Now);
  }
  if (scripted_) {
    ScreenshotFn shot = [this](const Stage& stage, const std::string& path) -> Status {
      int w = std::max(1, static_cast<int>(std::lround(stage.stageWidth())));
      int h = std::max(1, static_cast<int>(std::lround(stage.stageHeight())));
      return renderer_.renderToPng(stage, w, h, path);
    };
    driver_ = std::make_unique<ScriptDriver>(rt, driverOut_, shot);
  }
}

void WebBackend::followHostedMovie() {
  MovieContext* hosted = rt_->hostedContext();
  if (hosted == rt_->rootContext()) hosted = nullptr;
  const uint64_t id = hosted ? hosted->id() : 0;
  if (id == hostedId_) return;
  hostedId_ = id;
  std::vector<int> now = hosted ? piecesOf(hosted->movie()) : std::vector<int>{};
  for (int h : gamePieces_) {
    if (!holds(now, h) && !holds(rootPieces_, h)) svgPieces().release(h);
  }
  // The frames on screen ask for theirs first (ArtNeed::Now); the rest follows in the background.
  for (int h : now) svgPieces().want(h, ArtNeed::Later);
  gamePieces_ = std::move(now);
  notShownYet_ = hosted ? hosted->movie().name : "";
}

void WebBackend::draw() {
  if (!rt_ || cssW_ <= 0) return;
  followHostedMovie();
  renderer_.render(rt_->stage());
  if (!notShownYet_.empty() && !renderer_.waitingForArt()) {
    eqw_note_shown(notShownYet_.c_str());
    notShownYet_.clear();
  }
  bool hand = rt_->stage().wantsHandCursor();
  if (hand != handShown_) eqw_set_cursor(handShown_ = hand);
}

void WebBackend::artArrived() { renderer_.artArrived(); }

double WebBackend::tick() {
  if (!rt_) return -2;
  Runtime& rt = *rt_;
  if (scripted_) {
    draw();
    return -2;
  }
  // A frame whose art is still decoding is not over: as behind a slow frame on the desktop,
  // nothing runs and input waits until it is drawn. The page wakes the loop when art arrives.
  if (renderer_.waitingForArt()) {
    draw();
    if (renderer_.waitingForArt()) return -2;
  }
  auto moving = [&rt] { return rt.needsFrames() || !rt.mixer().channels().empty(); };
  TimeMs now = rt.clock().now();
  TimeMs timerAt = rt.nextTimerTime();
  bool timerDue = timerAt >= 0 && timerAt <= now;
  bool anim = moving();
  if ((anim && now + kFrameSlackMs >= frameDue_) || (!anim && timerDue)) {
    // On a still screen a timer gets a whole frame, so whatever it changed is drawn.
    rt.runFrame();
    frameDue_ = std::max(frameDue_ + rt.frameIntervalMs(), now);
  } else if (timerDue) {
    rt.runDueTimers();
  }
  draw();
  if (moving()) return -1;
  frameDue_ = rt.clock().now();
  if (renderer_.workingAhead() && !renderer_.waitingForArt()) {
    renderer_.workAhead(kAheadSliceMs);
    if (renderer_.workingAhead()) return -1;
  }
  timerAt = rt.nextTimerTime();
  if (timerAt < 0) return -2;
  return std::max(0.0, timerAt - rt.clock().now());
}

void WebBackend::pointer(int kind, double x, double y, bool touch) {
  if (!rt_ || cssW_ <= 0 || cssH_ <= 0) return;
  const Stage& stage = rt_->stage();
  Point p{x * stage.stageWidth() / cssW_, y * stage.stageHeight() / cssH_};
  switch (kind) {
    case 0:
      if (touch && !fingerDown_) return;
      rt_->pointerMove(p);
      break;
    case 1:
      if (touch) fingerDown_ = true;
      rt_->pointerDown(p);
      break;
    case 2:
      rt_->pointerUp(p);
      // No finger hovers after a tap.
      if (touch) {
        fingerDown_ = false;
        rt_->pointerLeave();
      }
      break;
    default:
      fingerDown_ = false;
      rt_->pointerLeave();
      break;
  }
}

void WebBackend::wheel(double x, double y, double notches) {
  if (!rt_ || cssW_ <= 0 || cssH_ <= 0 || !std::isfinite(notches)) return;
  const Stage& stage = rt_->stage();
  Point p{x * stage.stageWidth() / cssW_, y * stage.stageHeight() / cssH_};
  rt_->pointerWheel(p, notches);
}

void WebBackend::resize(double cssW, double cssH, double ratio) {
  cssW_ = cssW, cssH_ = cssH;
  int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
  int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
  renderer_.setOutputSize(w, h);
  logDebug("page: drawing at ", w, "x", h, " pixels");
}

void WebBackend::setActive(bool active) {
  if (!rt_ || scripted_ || active == active_) return;
  active_ = active;
  if (active) {
    rt_->activate();
  } else {
    rt_->deactivate();
  }
}

const std::string& WebBackend::driverLine(const std::string& line) {
  if (!driver_) {
    reply_ = "error: the page runs without the driver; open it with #driver";
    return reply_;
  }
  driverOut_.str("");
  Status s = driver_->runLine(line, ++driverLineNo_);
  reply_ = driverOut_.str();
  reply_ += s ? std::string("ok") : "error: " + s.error().message();
  draw();
  // Between lines as on a still screen: a slice of work ahead.
  if (renderer_.workingAhead()) renderer_.workAhead(kAheadSliceMs);
  return reply_;
}

}  // namespace eq

// --- the page's entry points --------------------------------------------------------
extern "C" {
EMSCRIPTEN_KEEPALIVE double eq_web_tick() { return eq::current ? eq::current->tick() : -2; }
EMSCRIPTEN_KEEPALIVE void eq_web_pointer(int kind, double x, double y, int touch) {
  if (eq::current) eq::current->pointer(kind, x, y, touch != 0);
}
EMSCRIPTEN_KEEPALIVE void eq_web_wheel(double x, double y, double notches) {
  if (eq::current) eq::current->wheel(x, y, notches);
}
EMSCRIPTEN_KEEPALIVE void eq_web_resize(double cssW, double cssH, double ratio) {
  if (eq::current) eq::current->resize(cssW, cssH, ratio);
}
EMSCRIPTEN_KEEPALIVE void eq_web_art_arrived() {
  if (eq::current) eq::current->artArrived();
}
// The renderer's counters from its last frame, as JSON (tests and figures).
EMSCRIPTEN_KEEPALIVE const char* eq_web_render_stats() {
  static std::string reply;
  if (!eq::current) return "{}";
  const eq::RenderStats s = eq::current->renderer().stats();
  nlohmann::json j = {{"piecesDrawn", s.piecesDrawn}, {"cacheHits", s.cacheHits}, {"cacheMisses", s.cacheMisses},
                      {"liveDraws", s.liveDraws}, {"cacheBytes", s.cacheBytes}, {"cacheBudget", s.cacheBudget},
                      {"prepared", s.prepared}, {"waitingForArt", eq::current->renderer().waitingForArt()},
                      {"workingAhead", eq::current->renderer().workingAhead()}};
  reply = j.dump();
  return reply.c_str();
}
EMSCRIPTEN_KEEPALIVE void eq_web_active(int active) {
  if (eq::current) eq::current->setActive(active != 0);
}
// Whether the runtime is in the foreground, as its last activation said.
EMSCRIPTEN_KEEPALIVE int eq_web_is_active() {
  return eq::current && eq::current->runtime() && eq::current->runtime()->active() ? 1 : 0;
}
// The storage service's records as the page sees them: a key set (a JSON value) and
// written out, or read back as JSON ("null" for no value); "error: ..." on a refusal.
EMSCRIPTEN_KEEPALIVE const char* eq_web_record(const char* record, const char* key, const char* json) {
  static std::string reply;
  eq::WebBackend* backend = eq::current;
  if (!backend || !backend->runtime()) return "error: the app has not started";
  eq::Result<eq::Record*> opened = backend->runtime()->storage().open(record);
  if (!opened) return (reply = "error: " + opened.error().message()).c_str();
  eq::Record& r = *opened.value();
  if (json && *json) {
    nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
    if (value.is_discarded()) return "error: not JSON";
    r.set(key, eq::valueFromJson(value));
    eq::Status written = r.writeOut();
    reply = written ? "ok" : "error: " + written.error().message();
  } else {
    reply = eq::toJson(r.get(key)).dump();
  }
  return reply.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* eq_web_driver(const char* line) {
  static const char* none = "error: the app has not started";
  return eq::current ? eq::current->driverLine(line).c_str() : none;
}
}
