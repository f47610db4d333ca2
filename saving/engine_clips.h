#pragma once
// The clip classes the engine itself brings: the inventory slot `containermc` and the
// map's scene marker `MapMarker`.
#include <string>

#include "platform/display/clip.h"
#include "platform/display/leaves.h"

namespace eq::saving {

// One inventory slot: frame N shows item N; the child text field `txt` shows a stack's
// count. It stands still on whatever frame it is sent to.
class ContainerMc final : public Clip {
 public:
  explicit ContainerMc(const ClipInit& init);
  // The item name, "i" followed by the item number ("i27").
  std::string strName;
  // The count text field, or null when the movie gives the slot none.
  TextField* txt() const;
  // The count text ("" when none).
  std::string countText() const;
  void setCountText(const std::string& text);
  // The item number of `strName` (0 when it names none).
  int itemNumber() const;
};

// A scene marker of the map: frame 1 is idle (it stops there); frames 2.. an animation
// that loops back to frame 2.
class MapMarker final : public Clip {
 public:
  explicit MapMarker(const ClipInit& init);

 private:
  bool shown_ = false;
};

// The number after the "i" of an item or slot name ("i27" -> 27); 0 for anything else.
int numberAfterI(const std::string& name);

}  // namespace eq::saving
