#pragma once
// The game menu's ten slots: one row per slot with the names its handlers, fields,
// file and frame go by. Only slots 1 to 4 have a button on the menu.
#include <array>
#include <string_view>

namespace eq::launcher {

struct MenuSlot {
  int number;                    // 1..10
  const char* button;            // "b1".."b4", or null: nothing on the menu leads here
  const char* clickHandler;      // "Firstload"..
  const char* loadOperation;     // "loader1"..
  const char* loaderField;       // "myLoader", "my2ndLoader"..
  const char* movieFile;         // "Game1"..
  const char* hostingLabel;      // "s1"..
  const char* homeOperation;     // "homefun1"..
  const char* gameName;          // what the player reads on the button and the card
};

inline constexpr int kSlotCount = 10;
inline constexpr int kMenuFrame = 2;

// Slot 1 first.
const std::array<MenuSlot, kSlotCount>& menuSlots();
// The slot (1..10) whose row holds `name` in any name column, or 0.
int slotNamed(std::string_view name);
// Hosting frame of a slot: slot + 2.
inline constexpr int hostingFrame(int slot) { return slot + kMenuFrame; }

}  // namespace eq::launcher
