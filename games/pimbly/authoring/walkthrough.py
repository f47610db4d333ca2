# The instructions screen and the walkthrough shown in the game's menu.
HOW_TO_PLAY = (
    "Old Pimbly has gone home and locked his toy workshop with you inside. Find the key to the shop door.\n\n"
    "\u2022  Tap things to look closer; the arrow button in the bar steps back.\n"
    "\u2022  The side arrows walk along the workshop's five walls.\n"
    "\u2022  Tap an item to take it, then drag it from the bar onto the place where it belongs.\n"
    "\u2022  Tap a note in the bar to read it.\n"
    "\u2022  A padlock on a lock means its clue is still to be found somewhere.\n\n"
    "The quicker you get out, the higher your score."
)

TEXT = """PIMBLY: WALKTHROUGH

The workshop has five walls: the workbench, the toy shelves, the paint corner, the music corner and the shop front. The side arrows walk between them; the arrow button in the bar steps back from a close look. A lock that shows a padlock is waiting for its clue.

1. THREE JIGSAW PIECES
Workbench: tap the picture-block chest under the bench. Tap each block until it shows its own part of the picture on the lid (the balloon over the hills). The drawer opens: take the first jigsaw piece.
Music corner: tap the child's drawing and count: 4 ducks, 6 stars, 3 boats, 5 balloons.
Music corner: tap the blue safe and turn its dials to 4, 6, 3, 5 (duck, star, boat, balloon). Take the second piece.
Paint corner: tap the colour chart. The marble board sorts red, blue, purple, green from the top row down, and every marble must leave its hole at least once.
Toy shelves: tap the marble board. Tap a marble, then a glowing hole to move it. Sort the rows (the side pockets end up empty); a tick marks each marble that has moved, and leaving the board puts them all back. Take the third piece.
Shop front: tap the jigsaw on the wall and drag the three pieces into their gaps. Take the card from behind the frame.

2. THE WINDING KEY
Tap the card in the bar: the easel picture has boats on top, bears in the middle and rockets below.
Paint corner: tap the easel. Tap a tile, then a glowing neighbour to swap them, until the picture matches. Take the winding key from the drawer.
Paint corner: tap the tin robot and drag the winding key onto it. It walks, and its chest opens: take the drum song.

3. FIVE RINGS
Tap the drum song: beat the red drum 5 times, the yellow 8, the blue 6 and the green 9.
Workbench: tap the drums and play the song (if you miss a beat, step back and start again). Take the blue ring.
Toy shelves: tap the shelf cubby and take the orange ring.
Workbench: tap the shelf above the bench. Tap the jack-in-the-box (red ring) and the nesting doll (yellow ring).
Paint corner: tap the abacus: 2, 4, 6 and 2 beads are slid to the left on the yellow, green, blue and purple rows.
Workbench: tap the red money box and turn its yellow, green, blue and purple dials to 2, 4, 6, 2. Take the green ring.
Toy shelves: tap the ring toy and drag the five rings onto its peg. Take the blue xylophone bar from its drawer.

4. FIVE XYLOPHONE BARS
Shop front: tap the toy train in the window and take the red bar.
Music corner: tap the gift box and the dollhouse: an orange bar and a yellow bar.
Shop front: tap the dice in the window: red 4, yellow 1, blue 3, white 2.
Shop front: tap the green locker and set its red, yellow, blue and white dials to 4, 1, 3, 2 (leave the yellow one alone). Take the green bar.
Music corner: tap the xylophone and drag the five bars into their places. Take the door key from its drawer.

5. OUT
Shop front: tap the door and drag the key onto its lock.

The cuckoo clock only says hello."""
