/*
 * Holds the slot table and finds a slot's number from one of its names. The strings are lookup
 * keys, so their uneven spelling has to stay as it is wherever they are used.
 */
#include "launcher/menu_slots.h"

namespace eq::launcher {

namespace {

// Which game lies in which file: Game1 Ostrel, Game2 Vantor, Game3 Pimbly, Game4 Quenby.
constexpr std::array<MenuSlot, kSlotCount> kSlots{{
    {1, "b1", "Firstload", "loader1", "myLoader", "Game1", "s1", "homefun1", "Ostrel"},
    {2, "b2", "Secondload", "loader2", "my2ndLoader", "Game2", "s2", "homefun2", "Vantor"},
    {3, "b3", "Thirdload", "loader3", "my3rdLoader", "Game3", "s3", "homefun3", "Pimbly"},
    {4, "b4", "Forthload", "loader4", "my4rdLoader", "Game4", "s4", "homefun4", "Quenby"},
    {5, nullptr, "Fifthload", "loader5", "my5rdLoader", "Game5", "s5", "homefun5", "Game 5"},
    {6, nullptr, "Sixload", "loader6", "my6rdLoader", "Game6", "s6", "homefun6", "Game 6"},
    {7, nullptr, "Sevenload", "loader7", "my7rdLoader", "Game7", "s7", "homefun7", "Game 7"},
    {8, nullptr, "Eightload", "loader8", "my8rdLoader", "Game8", "s8", "homefun8", "Game 8"},
    {9, nullptr, "Nineload", "loader9", "my9rdLoader", "Game9", "s9", "homefun9", "Game 9"},
    {10, nullptr, "Tenload", "loader10", "my10rdLoader", "Game10", "s10", "homefun10", "Game 10"},
}};

}  // namespace

const std::array<MenuSlot, kSlotCount>& menuSlots() { return kSlots; }

// Searches seven name columns row by row and leaves out `gameName`: "Game5" and "my5rdLoader" both
// give 5, while the display text "Game 5" gives 0.
int slotNamed(std::string_view name) {
  for (const MenuSlot& s : kSlots) {
    for (const char* n : {s.button, s.clickHandler, s.loadOperation, s.loaderField, s.movieFile,
                          s.hostingLabel, s.homeOperation}) {
      // The null test must come first: slots 5 to 10 have no button, and comparing a string_view
      // with a null pointer is undefined.
      if (n && name == n) return s.number;
    }
  }
  return 0;
}

}  // namespace eq::launcher
