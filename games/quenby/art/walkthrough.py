"""The walkthrough shown in the pause panel, page by page (title, text). It follows the
order of the playthrough script (walk_script.py)."""

PAGES = [
    ("How to play",
     "Tap a part of a room to look closer; Back returns to the room. Tap a thing to take it: it flies into the "
     "strip at the bottom. Drag an item from the strip onto the place where it belongs. Some things in the strip "
     "open when you tap them. A lock that shows a padlock is not awake yet: find its code first (it is drawn in "
     "the lock's own colour and sign), then come back to the lock. The map at the top right shows the places you "
     "have found: tap one to go there."),
    ("The house",
     "Living room: read Grandpa's note on the mantel, and take the sleepy bee from the window sill.\n"
     "Loft (up the stairs): take the owl from the toy shelf.\n"
     "Kitchen: open the wall cupboard and take the little pot. The recipe on the table and the honey jar by the "
     "stove are hints for later."),
    ("The greenhouse",
     "Go through the kitchen's glass door. Take the strawberry from its planter. Lift the cold frame's glass lid "
     "and take the flower.\n"
     "At the hive, drag the bee first: the hive wakes. Then drag the flower onto it: the bees visit it and the "
     "honey drawer slides out. Take the golden flower. The flower comes back to your strip."),
    ("Two codes",
     "Kitchen: drag the flower onto the carved flower in the dresser. The panel slides up on a blue snowflake "
     "tile: 8 2 4 5, the code of the blue box at the pond. The flower is used up now.\n"
     "Living room: put the golden flower into the cuckoo clock. The bird brings a red heart: 1 3 4 2, the code "
     "of the red chest in the loft. Take the green ball from the clock's case."),
    ("The cellar",
     "Go down the kitchen's trapdoor. It is dark: tap the lamp switch beside the cupboard, then open the "
     "cupboard. Its purple board shows the order: snowflake, moon, star, bell.\n"
     "On the trunk press snowflake, moon, star and bell, in that order. A wrong first press jams the lock: step "
     "back and come in again. Take the puzzle piece."),
    ("Loft and porch",
     "Loft: set the red chest to 1 3 4 2 and take the fox and the eye.\n"
     "Porch (out of the front door): take the red ball from the lantern's hook, and open the mailbox: a paper "
     "star. Tap the paper star in the strip: it unfolds, take the gold star inside and close it.\n"
     "Loft: put the gold star into the gap in the skylight's stars. The hatch opens: take the butterfly."),
    ("The pond",
     "Take the carved reindeer lying by the ice hole. In the fishing hut, Grandpa's green sampler counts: one "
     "pine, two hares, three stars, four birds, five snowflakes.\n"
     "Set the blue box to 8 2 4 5 and take the key.\n"
     "Loft: the blue music box takes the key, the owl and the fox. Its drawer holds the second reindeer."),
    ("Woodshed and forest",
     "Woodshed: one puzzle piece lies among the chips by the chopping block, another hangs in the tool cabinet. "
     "Put both reindeer before the toy sleigh: its seat opens on a magic ball.\n"
     "Forest: take the mushroom and the acorn by the stump. The green box on the big pine counts like the "
     "sampler: pine 1, hare 2, star 3, bird 4, snowflake 5. Take the pupa and the ladybird."),
    ("The last codes",
     "Woodshed: the carved squirrel takes its two pieces and the acorn; its little door slides open on 2 3 1.\n"
     "Porch: set the acorn box on the bench to 2 3 1 and take the puzzle piece and the beetle.\n"
     "Greenhouse: the life-cycle board takes both puzzle pieces, the pupa and the butterfly. Its drawer holds "
     "a firefly."),
    ("The pot, the tree, the gate",
     "Tap the pot in the strip. Drag the mushroom and the strawberry onto its card: 1 4 and 3 2. The lid "
     "wakes: set it to 1 4 3 2 and take the diamond. (The loft's jewel box takes the diamond too: it shows the red chest's code while the chest is shut.)\n"
     "Living room: hang the seven ornaments on the tree, each on its shape: two glass balls, the eye, the magic "
     "ball, the ladybird, the beetle, the firefly. The gift opens: take the last piece and put it into the "
     "gate's carved lock. The road is open."),
]
