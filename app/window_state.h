#pragma once
// The window remembered between runs: its size, place and fullscreen and maximised
// states, kept in the record "window" of the data folder and written when the window
// closes. The command line's --width, --height and --fullscreen win over it.
#include <optional>

#include "app/command_line.h"
#include "platform/backend_sdl/sdl_backend.h"
#include "platform/backend_sdl/window_placement.h"
#include "platform/storage/local_store.h"

namespace eq::app {

inline constexpr const char* kWindowRecord = "window";

// The remembered window, or none when nothing usable is kept (a first run, or a record
// that is damaged: the store sets an unreadable file aside, and a value out of range is
// logged in one line and left out).
std::optional<sdl::WindowPlacement> loadWindowPlacement(LocalStore& store);
// Writes `placement` out (atomically, keeping the last good copy); failures are logged.
Status saveWindowPlacement(LocalStore& store, const sdl::WindowPlacement& placement);

// The window to open: the remembered one, under whatever the command line gives.
void applyWindowPlacement(const AppOptions& options, const std::optional<sdl::WindowPlacement>& remembered,
                          BackendOptions& window);

}  // namespace eq::app
