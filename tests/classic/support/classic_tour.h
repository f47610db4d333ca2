#pragma once
// The table tour: a classic game's own content tables played through its movie with a
// player's taps, so that every row is pinned, not only the rows a walkthrough script
// happens to pass. Each game's tests run it on the game's real movie and module:
//
//   eq::test::TestRuntime rt(moviesFolder, modules);
//   rt.start("Game2");
//   eq::classic::test::tourClassicTables(rt);
//
// Failures are gtest failures naming the view, the hotspot or the row.
#include "classic/classic_game.h"
#include "tests/support/test_runtime.h"

namespace eq::classic::test {

// From the title: every main view, reached with the arrows, and each of its hotspots in
// turn: tap it, expect the close-up the Hotspot table (or zoomArray) names, take the
// items it offers, expect its flags set, tap back and expect the main view the Back table
// gives. The close-ups a main view opens must be its back list, in order. Pictures of
// taken items are hidden on the main views; held frames hold once their flag is set.
// Then each document view opens from its item in the strip and closes back to the view
// it was opened from. Needs a fresh game on its title screen.
void tourClassicTables(eq::test::TestRuntime& rt);

// Gives the strip `items` items (stand-ins drawn like the game's own) and holds Lbtn until
// the row stops: the row's target x, which is the scroll limit. Call on a game view.
double stripLimitWith(eq::test::TestRuntime& rt, int items);

// The game's main clip (the root clip), failing the test when it is none.
ClassicGame& mainClip(eq::test::TestRuntime& rt);

}  // namespace eq::classic::test
