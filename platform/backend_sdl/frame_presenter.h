#pragma once
// A bare window that shows rendered frames the way the app's window does (a streaming
// texture, the damaged rows uploaded, one copy and present), for benchmarks and tools
// that own their frame loop. SDL types stay in the .cpp.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/result.h"
#include "platform/render/renderer.h"

namespace eq {

class FramePresenter {
 public:
  enum class Path {
    Texture,        // the app's way: streaming texture, whole-window copy and present
    WindowSurface,  // no SDL renderer: damage copied into the window surface and shown alone
  };
  struct Options {
    Path path = Path::Texture;
    bool vsync = false;  // off, so a present costs only its own work (Texture path only)
  };

  // Opens a w x h window. On the Texture path SDL picks the render driver
  // (SDL_RENDER_DRIVER chooses one). Fails with a message when there is no display.
  static Result<std::unique_ptr<FramePresenter>> open(int width, int height, Options options);
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  // Uploads `damage` (output pixels, clipped to the texture) from `frame`, which must be
  // the window's drawable size, then presents. An empty damage re-presents the last frame.
  Status present(const PixelView& frame, const std::vector<Rect>& damage);
  // Handles pending window-system events so the window stays responsive between frames.
  void pumpEvents();

  // Drawable size in pixels (the renderer's output size).
  int width() const;
  int height() const;
  // The SDL render driver in use ("software", "opengl", ...; "surface" without one).
  const std::string& driverName() const;
  // The SDL video driver in use ("x11", "wayland"; "offscreen" or "dummy" show nothing).
  const std::string& videoDriverName() const;

 private:
  struct Impl;
  explicit FramePresenter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eq
