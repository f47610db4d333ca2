/*
 * Checks windowKeyFor, which decides from a key's name, its modifiers, the repeat flag and the
 * fullscreen state what the window does with a key press. One table drives it, each row being a
 * single call that depends on no other row.
 */
#include "platform/backend_sdl/window_keys.h"

#include <gtest/gtest.h>

namespace eq::sdl {
namespace {

TEST(WindowKeys, TheWindowKeepsFullscreenAndQuitAndPassesTheRestOn) {
  // KeyMods is filled in the order ctrl, alt, shift. Shift makes no difference to Ctrl+Q, while
  // adding Alt hands the key to the app.
  const KeyMods none, ctrl{true, false, false}, alt{false, true, false}, ctrlShift{true, false, true},
      ctrlAlt{true, true, false};
  struct Case {
    const char* key;
    KeyMods mods;
    // Repeat outranks the key itself: even Space, which has no window action here, gives Ignore
    // when held.
    bool repeat, fullscreen;
    WindowKey want;
  } const cases[] = {
      {"F11", none, false, false, WindowKey::ToggleFullscreen},
      {"F11", none, false, true, WindowKey::ToggleFullscreen},
      {"Return", alt, false, false, WindowKey::ToggleFullscreen},
      {"Keypad Enter", alt, false, true, WindowKey::ToggleFullscreen},
      {"Return", none, false, false, WindowKey::PassOn},
      {"Q", ctrl, false, false, WindowKey::Quit},
      {"Q", ctrl, false, true, WindowKey::Quit},
      {"Q", ctrlShift, false, false, WindowKey::Quit},
      {"Q", ctrlAlt, false, false, WindowKey::PassOn},  // another shortcut, not ours
      {"Q", none, false, false, WindowKey::PassOn},
      {"W", ctrl, false, false, WindowKey::PassOn},
      {"Escape", none, false, true, WindowKey::LeaveFullscreenPassOn},
      {"Escape", none, false, false, WindowKey::PassOn},
      // A held key repeats: the window acts once, and the app hears the press once.
      {"F11", none, true, false, WindowKey::Ignore},
      {"Q", ctrl, true, false, WindowKey::Ignore},
      {"Escape", none, true, true, WindowKey::Ignore},
      {"Space", none, true, false, WindowKey::Ignore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.mods.ctrl ? " ctrl" : "") + (c.mods.alt ? " alt" : "") +
                 (c.repeat ? " repeat" : "") + (c.fullscreen ? " fullscreen" : ""));
    EXPECT_EQ(windowKeyFor(c.key, c.mods, c.repeat, c.fullscreen), c.want);
  }
}

}  // namespace
}  // namespace eq::sdl
