/*
 * Chooses what a key press does from its name, its modifiers and the window's state, testing the
 * window's own keys before Escape and the rest.
 */
#include "platform/backend_sdl/window_keys.h"

namespace eq::sdl {

WindowKey windowKeyFor(const std::string& key, KeyMods mods, bool repeat, bool fullscreen) {
  bool enter = key == "Return" || key == "Keypad Enter";
  bool toggle = key == "F11" || (mods.alt && enter);
  bool quit = mods.ctrl && !mods.alt && key == "Q";
  if (toggle || quit) return repeat ? WindowKey::Ignore : toggle ? WindowKey::ToggleFullscreen : WindowKey::Quit;
  // Any other held key also counts once.
  if (repeat) return WindowKey::Ignore;
  if (key == "Escape" && fullscreen) return WindowKey::LeaveFullscreenPassOn;
  return WindowKey::PassOn;
}

}  // namespace eq::sdl
