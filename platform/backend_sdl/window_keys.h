#pragma once
// The keys the window keeps for itself, decided without SDL types so they are tested
// without a window. Keys are SDL's key names ("F11", "Return", "Q").
#include <string>

namespace eq::sdl {

enum class WindowKey {
  PassOn,                  // the app's (Escape resumes from the pause panel, ...)
  ToggleFullscreen,        // F11, Alt+Enter
  LeaveFullscreenPassOn,   // Escape in fullscreen: leaves it, and the app still hears it
  Quit,                    // Ctrl+Q: as closing the window
  Ignore,                  // auto-repeats of the window's own keys
};

struct KeyMods {
  bool ctrl = false, alt = false, shift = false;
};

WindowKey windowKeyFor(const std::string& keyName, KeyMods mods, bool repeat, bool fullscreen);

}  // namespace eq::sdl
