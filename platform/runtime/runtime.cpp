/*
 * Puts the parts together, tears them down in a set order, and moves queued input and load
 * requests through each frame. Calls from outside only append to queues; runFrame drains them, so
 * pointer handlers and load completions run inside a frame. Loaded movies stay in a cache by name,
 * and each root or hosted movie gets its own context over the one shared services_ bundle. start
 * must succeed before there is a root clip or root context.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/sound/null_audio_output.h"

namespace eq {

namespace {
std::unique_ptr<ClockSource> orReal(std::unique_ptr<ClockSource> c) {
  return c ? std::move(c) : std::make_unique<RealClockSource>();
}
}  // namespace

// Members are built in the order the header declares them, not the order listed here. services_
// dereferences stage_, device_, ads_ and storage_, so it must stay declared after them. A null
// device, ads or audio pointer in the config makes the runtime own a default; otherwise the
// caller's object is used and not owned. The 800 by 480 stage at 24 fps holds until start applies
// the movie's size.
Runtime::Runtime(RuntimeConfig config)
    : assets_(config.assets ? config.assets : std::make_shared<DiskAssetFolder>(config.movieFolder)),
      clock_(orReal(std::move(config.clock))),
      modules_(config.modules ? config.modules : std::make_shared<ModuleRegistry>()),
      ownedDevice_(config.device ? nullptr : std::make_unique<RecordingDeviceServices>()),
      ownedAds_(config.ads ? nullptr : std::make_unique<NullAdService>()),
      ownedAudio_(config.audio ? nullptr : std::make_unique<NullAudioOutput>()),
      device_(config.device ? config.device : ownedDevice_.get()),
      ads_(config.ads ? config.ads : ownedAds_.get()),
      audio_(config.audio ? config.audio : ownedAudio_.get()),
      settings_(config.settings),
      svgMeasure_(std::move(config.svgMeasure)),
      storage_(std::make_unique<LocalStore>(config.dataFolder, std::move(config.storageFiles))),
      stage_(std::make_unique<Stage>(800, 480, 24)),
      services_{clock_, timers_, tweens_, mixer_, *stage_, *device_, *ads_, *storage_, settings_, *this, prefetch_} {
  audio_->attach(mixer_);
  lastFrameTime_ = clock_.now();
  note_ = std::make_unique<StageNote>(*stage_, clock_, timers_);
  // Set after note_ exists, because the handler dereferences it whenever a link fails.
  device_->setLinkFailedHandler([this](const std::string&) { note_->show(kLinkFailedNote); });
}

Runtime::~Runtime() {
  device_->setLinkFailedHandler(nullptr);  // the device may outlive the runtime
  mixer_.stopAll();
  // The tree goes before the contexts its objects point at.
  if (Clip* root = rootClip_.get()) stage_->removeChild(root).reset();
  stage_->removeAllChildren();
  stage_->disposeParked();
  rootContext_.reset();
}

// The name is checked before it becomes part of a file name. Only successful loads enter the
// cache, so a failed name is read again on the next call.
Result<std::shared_ptr<const MovieData>> Runtime::movieByName(const std::string& movieName) {
  if (!isValidMovieName(movieName))
    return Error{"movie '" + movieName + "'", "is not a movie name (letters, digits, '_' and '-' only)"};
  auto cached = movieCache_.find(movieName);
  if (cached != movieCache_.end()) return cached->second;
  auto movie = loadMovieFile(*assets_, movieName + kMovieExtension, svgMeasure_);
  if (!movie) return movie.error();
  movieCache_[movieName] = movie.value();
  return movie.value();
}

Status Runtime::start(const std::string& movieName) {
  auto movie = movieByName(movieName);
  if (!movie) return movie.error();
  const MovieData& m = *movie.value();
  stage_->setDesignSize(m.width, m.height, m.frameRate);
  rootContext_ = std::make_unique<MovieContext>(movie.value(), modules_->classesOf(m.module), services_);
  std::unique_ptr<Clip> main = rootContext_->createMain();
  if (!main) return Error{m.path, "its main clip could not be made"};
  // Taken before the move below, which leaves main null; the stage owns the clip from then on.
  rootClip_ = WeakRef<Clip>(main.get());
  stage_->addChild(std::move(main));  // construction done; the first frame arrives now
  // Restarts the frame baseline, so time spent loading is not passed to the audio output as
  // elapsed time by the first frame.
  lastFrameTime_ = clock_.now();
  return okStatus();
}

void Runtime::pointerMove(Point p) { input_.push_back({PointerInput::Kind::Move, p}); }
void Runtime::pointerDown(Point p) { input_.push_back({PointerInput::Kind::Down, p}); }
void Runtime::pointerUp(Point p) { input_.push_back({PointerInput::Kind::Up, p}); }
void Runtime::pointerLeave() { input_.push_back({PointerInput::Kind::Leave, {}}); }
void Runtime::pointerWheel(Point p, double notches) { input_.push_back({PointerInput::Kind::Wheel, p, notches}); }
void Runtime::activate() { input_.push_back({PointerInput::Kind::Activate, {}}); }
void Runtime::deactivate() { input_.push_back({PointerInput::Kind::Deactivate, {}}); }

void Runtime::dispatchInput(const PointerInput& in) {
  switch (in.kind) {
    case PointerInput::Kind::Move: stage_->pointerMove(in.p); break;
    case PointerInput::Kind::Down: stage_->pointerDown(in.p); break;
    case PointerInput::Kind::Up: stage_->pointerUp(in.p); break;
    case PointerInput::Kind::Leave: stage_->pointerLeave(); break;
    case PointerInput::Kind::Wheel: stage_->pointerWheel(in.p, in.notches); break;
    case PointerInput::Kind::Activate:
      // Set before the dispatch, so handlers that ask active() get the new state.
      active_ = true;
      stage_->dispatchActivation(true);
      break;
    case PointerInput::Kind::Deactivate:
      active_ = false;
      stage_->dispatchActivation(false);
      break;
  }
}

void Runtime::requestLoad(Loader& loader, const std::string& movieName) {
  // Keeps a weak reference and the request's id, so completeLoads can tell if the loader has died
  // or moved on to another request.
  pendingLoads_.push_back({WeakRef<Loader>(&loader), loader.requestId(), movieName});
}

void Runtime::completeLoads() {
  // The queue is emptied first, so a load requested while these complete waits for the next frame
  // and cannot disturb this loop.
  std::vector<PendingLoad> pending = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (PendingLoad& p : pending) {
    Loader* loader = p.loader.get();
    // For example, an entry queued with id 3 is skipped once its loader reports id 4.
    if (!loader || loader->requestId() != p.requestId || !loader->loading()) continue;  // abandoned
    auto movie = movieByName(p.movieName);
    if (!movie) {
      logError("load: ", movie.error().message(), "; the holder stays empty");
      loader->completeLoad(p.requestId, nullptr);
      continue;
    }
    auto classes = modules_->classesOf(movie.value()->module);
    if (!movie.value()->module.empty() && !modules_->has(movie.value()->module))
      logError("load: movie '", p.movieName, "' asks for class module '", movie.value()->module,
               "', which this build does not have; its clips run without code");
    auto ctx = std::make_unique<MovieContext>(movie.value(), std::move(classes), services_);
    loaders_.emplace_back(loader);
    loader->completeLoad(p.requestId, std::move(ctx));
  }
}

// Searches from the newest entry back, passing over loaders that are gone or hold no context.
// Returns null if nothing is hosted and start has not made a root.
MovieContext* Runtime::hostedContext() {
  for (auto it = loaders_.rbegin(); it != loaders_.rend(); ++it) {
    Loader* l = it->get();
    if (l && l->loadedContext()) return l->loadedContext();
  }
  return rootContext_.get();
}

void Runtime::runDueTimers() {
  timers_.runDue(clock_.now());
  stage_->disposeParked();
}

void Runtime::runFrame() {
  TimeMs now = clock_.now();
  // A clock that steps back counts as no time passed, so audio never advances by a negative
  // amount.
  TimeMs elapsed = std::max<TimeMs>(0, now - lastFrameTime_);
  lastFrameTime_ = now;
  stage_->beginFrame();

  // Events queued by a handler during this loop are dispatched in the same frame.
  while (!input_.empty()) {
    PointerInput in = input_.front();
    input_.pop_front();
    dispatchInput(in);
  }
  completeLoads();
  timers_.runDue(now);
  stage_->dispatchEnterFrame();
  stage_->advanceTimelines();
  tweens_.update(now);
  audio_->advance(elapsed);
  mixer_.takeFinished();
  stage_->refreshHover();
  stage_->disposeParked();
  // Follows the disposal, so loaders freed in this frame are dropped as well.
  loaders_.erase(std::remove_if(loaders_.begin(), loaders_.end(), [](const WeakRef<Loader>& l) { return !l; }),
                 loaders_.end());
  if (frameEnd_) frameEnd_();
}

// Waiting timers do not count here; the loop learns of them from nextTimerTime.
bool Runtime::needsFrames() const {
  return !input_.empty() || !pendingLoads_.empty() || tweens_.busy() || stage_->hasPlayingClips();
}

}  // namespace eq
