#pragma once
// The app's icon (packaging/escape-quartet.svg, the desktop entry's icon), compiled in so
// the window carries it wherever the app runs from.
#include <string_view>

namespace eq::app {

std::string_view appIconSvg();

}  // namespace eq::app
