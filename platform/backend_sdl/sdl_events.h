#pragma once
// SDL's events in the backend's own terms: pointer events for the PointerTranslator and
// window states for the ActivityTracker. Kept apart from the window so tests can feed
// events made by hand.
#include <optional>

#include "platform/backend_sdl/pointer_input.h"

union SDL_Event;

namespace eq {
class Runtime;
}

namespace eq::sdl {

// The pointer event in `e`, if it is one (mouse, finger, or the mouse leaving the window).
std::optional<RawPointer> rawPointerOf(const SDL_Event& e);
// The activity signal in `e`, if it is one.
std::optional<ActivitySignal> activityOf(const SDL_Event& e);

// Passes the pointer event in `e`, if it is one, through `translator` to the runtime's
// pointer input. The window is windowW x windowH in window units (mouse coordinates).
void deliverPointerEvent(const SDL_Event& e, PointerTranslator& translator, double windowW, double windowH,
                         Runtime& rt);

}  // namespace eq::sdl
