"""How some close-ups' clips look in their rooms, one picture a state, for the clips whose
own parts a room cannot show small (their dials' numerals would be too small to read, so
the room leaves them out). A room shows each as a clip whose frames are these pictures,
held on the frame that the flags call for (the views' holdFrame rows)."""
import bodies as B
import items as I
import objects as O
import parts as P
import puzzles
from palette import *  # noqa: F401,F403
from svg import g, rect, text

# A lock's pictures: frame 1 shut under a padlock (its clue unseen, as its close-up shows
# it), 2 shut, 3 open on its reward, 4 open and emptied.
LOCK_STATES = ("waiting", "shut", "open", "empty")


def _stretched(body, tx, ty, sx):
    return '<g transform="translate(%s,%s) scale(%s,1)">%s</g>' % (tx, ty, sx, body)


def lock_state(w, h, dials, panel_h, state, reward, band=None, wood=True):
    """A dial lock: its case and dials, and its compartment shut, open on its reward or
    open and empty, as the close-up's clip shows it."""
    out = B.lock_case(w, h, panel_h, wood, band)
    dw, dh = w - 28, h - panel_h - 46
    door = B.compartment_door(dw, dh, wood)
    if state in ("waiting", "shut"):
        out += g(door, tx=14, ty=panel_h + 26)
    else:
        if state == "open":
            out += g(I.body(reward), tx=w / 2 - 35, ty=panel_h + 26 + dh / 2 - 35)
        out += _stretched(door, 14, panel_h + 26, 0.08)  # swung back on its hinge
    for x, y, face in dials:
        out += g(face, tx=x, ty=y)
    if state == "waiting":
        out += g(puzzles.gate_art(w - 28, panel_h), tx=14, ty=12)
    return out


def drum_cabinet(state):
    """Rect2Dial3Lock: its drums read 1 1 1 while shut and the code once open."""
    digits = (3, 9, 7) if state in ("open", "empty") else (1, 1, 1)
    dials = [(52 + k * 78, 30, O.drum_window(5, 5, digit=digits[k])) for k in range(3)]
    return lock_state(300, 300, dials, 100, state, "rect2", band=O.TEAL)


def gear_desk(state):
    """Paper1Dial3Lock, the writing desk's gear knobs."""
    dials = [(48 + k * 110, 26, P.gear_dial_face(*f, 12)) for k, f in enumerate([("url(#gCopper)", "#5a2a10"), ("url(#gSteel)", "#3a464e"),
                                                                              ("url(#gGold)", "#7a5008")])]
    return lock_state(400, 300, dials, 110, state, "paper1")


def safe(state):
    """Round2Dial3Lock, the iron safe's counter wheels."""
    dials = [(70 + k * 80, 30, P.counter_window()) for k in range(3)]
    return lock_state(340, 310, dials, 110, state, "round2", wood=False)


def calculator(read):
    """The calculating machine: waiting for its card, or done reading it (its wheels framed
    in gold, as the clip's last frame shows them)."""
    out = B.calculator_body()
    # Numerals big enough to read in the room (12 px there), unlike the close-up's own.
    for k, reading in enumerate(("10", "9", "4") if read else ("–",) * 3):
        out += g(P.counter_window(), tx=60 + k * 76, ty=107)
        out += text(60 + k * 76 + 28, 157, reading, size=40, fill="#1c1c1c", weight="bold")
    out += g(B.crank(), tx=384, ty=104)
    if read:
        out += rect(46, 93, 244, 94, rx=10, fill="none", stroke="#ffe680", stroke_width=9)
    return out
