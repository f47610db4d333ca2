#pragma once
// The app's engine room: owns the stage, the clock, timers, tweens, the mixer and the
// root movie, and runs one display frame in a fixed order:
//
//   1. input        queued pointer and activation events, dispatched in arrival order
//   2. loads        pending movie loads complete (the movie's first frame arrives)
//   3. timers       every timer due by now, in due order
//   4. enter-frame  the per-frame event, to every object bound to it
//   5. timelines    playing clips advance one frame; frame scripts run
//   6. tweens       running tweens step; completions run
//   7. sound        the audio output advances; hover state is refreshed
//   8. disposal     objects discarded during the frame are freed
//   9. render       (the backend draws the stage if its revision changed)
//
// Timers may also run between frames (runDueTimers), so 1 ms timers keep their
// resolution at a 24 fps frame rate.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/result.h"
#include "platform/display/stage.h"
#include "platform/movie/art_prefetch.h"
#include "platform/movie/asset_folder.h"
#include "platform/movie/class_registry.h"
#include "platform/movie/loader.h"
#include "platform/movie/movie_context.h"
#include "platform/services/ad_service.h"
#include "platform/services/device_services.h"
#include "platform/services/settings.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/mixer.h"
#include "platform/runtime/stage_note.h"
#include "platform/storage/local_store.h"
#include "platform/time/clock.h"
#include "platform/time/timer_queue.h"
#include "platform/tween/tween_engine.h"

namespace eq {

struct RuntimeConfig {
  std::string movieFolder;                 // where movie files are looked up
  std::shared_ptr<const AssetFolder> assets;  // or, when set, where they are read from instead
  std::unique_ptr<ClockSource> clock;      // real for the app, virtual for tests
  std::shared_ptr<const ModuleRegistry> modules;
  DeviceServices* device = nullptr;        // defaults to a recording one
  AdService* ads = nullptr;                // defaults to the null service
  AudioOutput* audio = nullptr;            // defaults to the null output
  std::string dataFolder;                  // local storage; empty: a store that cannot write out
  std::unique_ptr<StorageFiles> storageFiles;  // the store's file steps; null: the disk's
  AppSettings settings;
  SvgMeasure svgMeasure;                   // fills in SVG bounds the movie leaves out
};

class Runtime final : public MovieHost {
 public:
  // Shown at the top of the stage when no browser could be started for a link.
  static constexpr const char* kLinkFailedNote = "No web browser could be opened for this link.";

  explicit Runtime(RuntimeConfig config);
  ~Runtime() override;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Loads the root movie (the launcher, or one game for content work) synchronously,
  // sizes the stage from it and shows its first frame.
  Status start(const std::string& movieName);

  // --- input (queued; dispatched in the next frame's input phase) ---------------
  void pointerMove(Point stagePoint);
  void pointerDown(Point stagePoint);
  void pointerUp(Point stagePoint);
  void pointerLeave();
  // The mouse wheel at a stage point; positive notches turn toward the user.
  void pointerWheel(Point stagePoint, double notches);
  void activate();
  void deactivate();
  bool active() const { return active_; }

  // --- the loop ---------------------------------------------------------------
  void runFrame();
  void runDueTimers();
  // When the next frame is due, given the frame rate.
  TimeMs nextFrameTime() const { return lastFrameTime_ + frameIntervalMs(); }
  TimeMs frameIntervalMs() const { return 1000.0 / stage_->frameRate(); }
  // Earliest time something scheduled must happen (a timer), or negative if none.
  TimeMs nextTimerTime() const { return timers_.nextDue(); }
  // Whether frames must keep running: clips play, tweens run, loads or input pend.
  bool needsFrames() const;
  // Runs at the end of every frame, in the render phase; headless runs that render
  // every frame (--frame-log) draw here. A window draws from its own loop instead.
  void setFrameEndHook(std::function<void()> hook) { frameEnd_ = std::move(hook); }

  // --- MovieHost ---------------------------------------------------------------
  void requestLoad(Loader& loader, const std::string& movieName) override;
  // Loads (or returns the cached) movie by name; errors name the file and the reason.
  Result<std::shared_ptr<const MovieData>> movieByName(const std::string& movieName);

  // --- parts ---------------------------------------------------------------------
  Stage& stage() { return *stage_; }
  Clock& clock() { return clock_; }
  TimerQueue& timers() { return timers_; }
  TweenEngine& tweens() { return tweens_; }
  Mixer& mixer() { return mixer_; }
  LocalStore& storage() { return *storage_; }
  DeviceServices& device() { return *device_; }
  AdService& ads() { return *ads_; }
  const AppSettings& settings() const { return settings_; }
  RuntimeServices& services() { return services_; }
  // Where engines say what comes next; the app points it at the renderer.
  ArtPrefetch& prefetch() { return prefetch_; }
  MovieContext* rootContext() const { return rootContext_.get(); }
  Clip* rootClip() const { return rootClip_.get(); }
  // The most recently loaded movie still shown by a loader (the hosted game), or the root.
  MovieContext* hostedContext();
  uint64_t framesRun() const { return stage_->frameNumber(); }
  // The note at the top of the stage (a link that could not be opened).
  StageNote& note() { return *note_; }

 private:
  struct PointerInput {
    enum class Kind { Move, Down, Up, Leave, Wheel, Activate, Deactivate } kind;
    Point p;
    double notches = 0;
  };
  struct PendingLoad {
    WeakRef<Loader> loader;
    uint64_t requestId;
    std::string movieName;
  };
  void dispatchInput(const PointerInput& in);
  void completeLoads();

  std::shared_ptr<const AssetFolder> assets_;
  Clock clock_;
  std::shared_ptr<const ModuleRegistry> modules_;
  std::unique_ptr<DeviceServices> ownedDevice_;
  std::unique_ptr<AdService> ownedAds_;
  std::unique_ptr<AudioOutput> ownedAudio_;
  DeviceServices* device_;
  AdService* ads_;
  AudioOutput* audio_;
  AppSettings settings_;
  SvgMeasure svgMeasure_;
  TimerQueue timers_;
  TweenEngine tweens_;
  Mixer mixer_;
  std::unique_ptr<LocalStore> storage_;
  std::unique_ptr<Stage> stage_;
  ArtPrefetch prefetch_;
  RuntimeServices services_;
  std::unique_ptr<StageNote> note_;
  std::map<std::string, std::shared_ptr<const MovieData>> movieCache_;
  std::unique_ptr<MovieContext> rootContext_;
  WeakRef<Clip> rootClip_;
  std::deque<PointerInput> input_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<WeakRef<Loader>> loaders_;  // loaders that received a movie, newest last
  TimeMs lastFrameTime_ = 0;
  bool active_ = true;
  std::function<void()> frameEnd_;
};

}  // namespace eq
