#pragma once
// The app in a browser page: frames paced by the page's animation frames at the stage's
// rate, timers between them, pointer input (touch and mouse as one path), the page's
// visibility and focus as activation, and the driver for scripts. The page (web/shell.js)
// calls the exports below; everything browser-specific stays in this folder.
//
// Order of life: make the backend, make the Runtime with device(), audio() and
// storageFiles(), start the root movie, then attach() it; the page then runs it.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend_web/canvas_renderer.h"
#include "platform/backend_web/web_audio_output.h"
#include "platform/backend_web/web_device_services.h"
#include "platform/driver/script_driver.h"
#include "platform/runtime/runtime.h"

namespace eq {

class WebBackend {
 public:
  // `scripted`: the runtime runs on a virtual clock and moves only by driver lines.
  explicit WebBackend(bool scripted);

  DeviceServices& device() { return device_; }
  AudioOutput& audio() { return audio_; }
  CanvasRenderer& renderer() { return renderer_; }
  bool scripted() const { return scripted_; }
  Runtime* runtime() const { return rt_; }

  // Hands the running runtime to the page's loop. Lives as long as the page. The root
  // movie's art is asked for at once; the page decodes it before the first frame.
  void attach(Runtime& runtime);

  // --- what the page calls ------------------------------------------------------------
  // Runs what is due and draws. Returns the delay in ms until the next call is needed, -1
  // for the next animation frame, or -2 when nothing is scheduled until input.
  double tick();
  // kind: 0 move, 1 down, 2 up, 3 leave; x, y in CSS pixels of the stage element.
  void pointer(int kind, double x, double y, bool touch);
  // The wheel turned `notches` (positive toward the user) at x, y in CSS pixels.
  void wheel(double x, double y, double notches);
  void resize(double cssWidth, double cssHeight, double pixelRatio);
  void setActive(bool active);
  // One driver line; the reply is its output lines, then "ok" or "error: ...".
  const std::string& driverLine(const std::string& line);
  // SVG pieces finished decoding.
  void artArrived();

 private:
  void draw();
  // A game loaded or unloaded: its art is asked for, and the last one's let go.
  void followHostedMovie();

  bool scripted_;
  WebDeviceServices device_;
  WebAudioOutput audio_;
  CanvasRenderer renderer_;
  Runtime* rt_ = nullptr;
  std::unique_ptr<ScriptDriver> driver_;
  std::ostringstream driverOut_;
  std::string reply_;
  int driverLineNo_ = 0;
  double cssW_ = 0, cssH_ = 0;
  double frameDue_ = 0;
  uint64_t hostedId_ = 0;
  std::vector<int> rootPieces_, gamePieces_;  // sorted handles
  std::string notShownYet_;  // a hosted movie whose first frame is still to be drawn
  bool active_ = true;
  bool fingerDown_ = false;
  bool handShown_ = false;
};

// The backend the page's exports reach (one a page).
WebBackend* webBackend();

}  // namespace eq
