#pragma once
// SVG pieces as the page holds them: each one cut from its document and decoded by the
// browser, which takes tens of milliseconds a piece, so a piece is decoded only when asked
// for and in order of need: what a frame must show first, then what the player can reach
// next, then the rest of the movie on screen. A movie's pieces are let go when it goes.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/art.h"

namespace eq {

enum class ArtNeed { Now = 0, Soon = 1, Later = 2 };

class SvgPieces {
 public:
  // The page's handle for the piece, registering it (nothing is decoded yet).
  int handleFor(const SvgArt& art);
  // Whether the piece draws as it should: decoded, or known to draw nothing (a bad piece,
  // logged once by the page).
  bool settled(int handle);
  // Asks the page to decode it, sooner than before if `need` is more pressing.
  void want(int handle, ArtNeed need);
  // The page lets its picture go; asked for again, it is decoded again.
  void release(int handle);
  size_t size() const { return known_.size(); }

 private:
  struct Known {
    std::string file, id;
    bool settled = false;
    int wanted = 3;  // an ArtNeed, or 3: not asked for
  };
  std::map<std::string, int> handles_;
  std::unordered_map<const SvgArt*, int> byArt_;  // checked against the names: addresses are reused
  std::vector<Known> known_;
};
SvgPieces& svgPieces();

}  // namespace eq
