/*
 * Gives each pair of file and element id one page handle and remembers what was asked of the page,
 * so that repeated calls cost little. A caller takes a handle, wants it, then polls until it is
 * settled; releasing it returns the record to its unasked state.
 */
#include "platform/backend_web/svg_pieces.h"

#include "platform/backend_web/web_api.h"

namespace eq {

int SvgPieces::handleFor(const SvgArt& art) {
  auto seen = byArt_.find(&art);
  if (seen != byArt_.end()) {
    const Known& k = known_[static_cast<size_t>(seen->second)];
    if (k.file == art.file && k.id == art.elementId) return seen->second;
  }
  std::string key = art.file + "#" + art.elementId;
  auto it = handles_.find(key);
  int handle;
  if (it != handles_.end()) {
    handle = it->second;
  } else {
    handle = eqw_svg_piece(art.file.c_str(), art.elementId.c_str(), art.bounds.x, art.bounds.y, art.bounds.w,
                           art.bounds.h);
    handles_.emplace(std::move(key), handle);
    if (known_.size() <= static_cast<size_t>(handle)) known_.resize(static_cast<size_t>(handle) + 1);
    known_[static_cast<size_t>(handle)] = Known{art.file, art.elementId};
  }
  byArt_[&art] = handle;
  return handle;
}

bool SvgPieces::settled(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= known_.size()) return true;
  Known& k = known_[static_cast<size_t>(handle)];
  // Once true, the answer is kept and the page is not asked again until a release clears it.
  if (!k.settled) k.settled = eqw_svg_settled(handle) != 0;
  return k.settled;
}

void SvgPieces::want(int handle, ArtNeed need) {
  if (handle < 0 || static_cast<size_t>(handle) >= known_.size()) return;
  Known& k = known_[static_cast<size_t>(handle)];
  // A lower number is more pressing: a piece wanted at 2 can move up to 0, but one at 0 ignores a
  // later 1.
  if (k.settled || static_cast<int>(need) >= k.wanted) return;
  k.wanted = static_cast<int>(need);
  eqw_svg_want(handle, k.wanted);
}

void SvgPieces::release(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= known_.size()) return;
  Known& k = known_[static_cast<size_t>(handle)];
  if (!k.settled && k.wanted == 3) return;
  k.settled = false;
  k.wanted = 3;
  eqw_svg_release(handle);
}

SvgPieces& svgPieces() {
  static SvgPieces pieces;
  return pieces;
}

}  // namespace eq
