"""The walkthrough, page by page: shown in the pause panel and written out in the README."""

PAGES = [
    ("How to play", "Tap a part of a room to look closer. Tap what you find to take it: it flies into the strip at the "
                    "bottom. Drag an item from the strip onto the place where it belongs. The map button shows the "
                    "places you have been; tap one to go there."),
]
