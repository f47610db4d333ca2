"""Frame numbers of the game clip's screens."""

TITLE, SETUP, CONG = 1, 18, 77
INER = {"iner1": 67, "iner2": 68}


def main(k):
    return 18 + k


def zoom(k):
    return 29 + k


LABELS = {"start": TITLE, "game": SETUP, "cong": CONG, **INER}
LABELS.update({f"main{k}": main(k) for k in range(1, 11)})
LABELS.update({f"zoom{k}": zoom(k) for k in range(1, 36)})
GAME_FRAMES = (SETUP, 75)       # the chrome lives from the set-up frame to the last inner window
MAIN_FRAMES = (main(1), main(10))
ZOOM_FRAMES = (zoom(1), zoom(35))
