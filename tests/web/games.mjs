// The games the browser tests play. One line a game: its play-through scripts (run in the
// page one after the other, as the desktop's script tests do) and the line of the first
// script after which one of its rooms shows, where the page's screen is compared with the
// desktop renderer's. Paths are from the repository's root.
export const games = [
  {name: 'Ostrel', scripts: ['tests/games/ostrel/scripts/walkthrough.eqs', 'tests/games/ostrel/scripts/play_again.eqs'], roomAfter: 'expect hit1 visible true'},
  {name: 'Vantor', scripts: ['tests/games/vantor/scripts/walkthrough.eqs', 'tests/games/vantor/scripts/play_again.eqs'], roomAfter: 'expect hit1 visible true'},
  {name: 'Pimbly', scripts: ['tests/games/pimbly/scripts/walkthrough.eqs', 'tests/games/pimbly/scripts/play_again.eqs'], roomAfter: 'expect hit1 visible true'},
  {name: 'Quenby', scripts: ['tests/games/quenby/scripts/walkthrough.eqs', 'tests/games/quenby/scripts/play_again.eqs'], roomAfter: 'expect gameMc label main1'},
];
