#pragma once
// The window's icon, drawn from the app's SVG icon.
#include <string_view>

struct SDL_Window;

namespace eq::sdl {

// The pixel sizes the icon is drawn at; window systems that take several pick the one
// that suits their title bars, task bars and switchers.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Sets the icon of `window` from `svg` (a whole SVG document). SDL takes one picture, the
// 64 px one; on X11 every size is given. A document that cannot be drawn is logged and
// the window keeps the system's icon.
void setWindowIcon(SDL_Window* window, std::string_view svg);

}  // namespace eq::sdl
