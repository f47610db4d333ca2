#pragma once
// The app's window: an SDL2 window showing the stage stretched to its size, the frame
// loop that paces a Runtime on the real clock, and the device's input, audio and services.
// SDL types stay inside the .cpp files of this folder.
//
// Order of life: open the backend, make the Runtime with device() and audio(), run(),
// then audio().detach() and destroy the Runtime (its movies unload) before the backend.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/backend_sdl/sdl_audio_output.h"
#include "platform/backend_sdl/sdl_device_services.h"
#include "platform/backend_sdl/window_placement.h"
#include "platform/time/clock.h"

namespace eq {

class Renderer;
class Runtime;

struct BackendOptions {
  int width = 960, height = 576;  // window size in window units
  bool fullscreen = false;
  // The window as the last run left it: its place, frame and maximised state are used,
  // kept on the screens there are now (width, height and fullscreen above say the rest).
  // With `sizeRemembered` the size is the remembered one too, shrunk to fit a smaller screen.
  std::optional<sdl::WindowPlacement> remembered;
  bool sizeRemembered = false;
  std::string title = "Escape Quartet";
  // The window's icon: a whole SVG document (empty: the system's icon). Read at open().
  std::string_view iconSvg;
  // Every key press the backend does not keep for itself, by key name ("Escape",
  // "Space", "A", "Left"). F11 and Alt+Enter toggle fullscreen and Ctrl+Q quits as
  // closing the window does; these are not passed on. Escape leaves fullscreen and is
  // passed on.
  std::function<void(const std::string& key)> onKey;
  // Measures "first frame presented after N ms" from its zero (the process start).
  const ClockSource* startClock = nullptr;
  // After every present: how long the render and the copy-and-show took, in real ms
  // (the render is 0 when the window only showed its last picture again).
  std::function<void(double renderMs, double presentMs)> onPresented;
};

class SdlBackend {
 public:
  // Opens the window (landscape, resizable, hi-dpi aware) and its renderer.
  static Result<std::unique_ptr<SdlBackend>> open(const BackendOptions& options);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  DeviceServices& device();
  SdlAudioOutput& audio();

  // Runs frames at the stage's frame rate on the runtime's clock, timers between frames,
  // and sleeps while nothing moves, until the window is closed or quit() is called.
  void run(Runtime& runtime, Renderer& renderer);

  // Runs the window around an outside driver (a script on virtual time): `step` is
  // called when the delay it last returned (in real ms) has passed, and returns the next
  // delay, or a negative number when done. Pointer and focus input are left to the
  // driver; keys and window events still work.
  using Step = std::function<double()>;
  void runDriven(Runtime& runtime, Renderer& renderer, Step step);

  // Ends run() or runDriven() after the current step.
  void quit();
  bool quitRequested() const;
  bool fullscreen() const;
  void setFullscreen(bool on);
  // The window as it is now, to be remembered: its size and place out of fullscreen and
  // unmaximised, and whether it is fullscreen or maximised.
  sdl::WindowPlacement placement() const;

 private:
  struct Impl;
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eq
