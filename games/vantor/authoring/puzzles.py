"""Vantor's puzzle and target clips (Game2.puzzles.json) and where they stand on their views.

Frame numbers the code relies on come from games/vantor/content/vantor_puzzles.json: the
input-off, input-on and last frames, the looping clue's loop and held frames, the ring's
wait frame. Everything between them is animation.
"""
import math

import objects as O
import parts as P
from movie_parts import clip, hit, label, place, svg
from palette import *  # noqa: F401,F403
from svg import circle, ellipse, g, gear, line, path, poly, rect, text

DIALS = P.DIAL_POSITIONS


def glint(reward_x, reward_y, last, scale=1.0):
    """The sparkle at a reward's corner (the row's "rewardGlint"): the clip shows it only
    while the reward waits to be taken, so no sparkle stays once it is gone. No taps."""
    x, y = reward_x + 62 * scale, reward_y + 8 * scale
    return place({"shape": {"items": [{"polygon": [[x, y - 14], [x + 3, y - 3], [x + 14, y], [x + 3, y + 3], [x, y + 14],
                                                   [x - 3, y + 3], [x - 14, y], [x - 3, y - 3]], "fill": "#fff6c8"}]}},
                 name="glint", frames=[last - 1, last], alpha=0, tween=True, keys=[{"frame": last, "alpha": 1}], pointer=False,
                 filters=[{"glow": {"color": "#ffe680", "alpha": 1, "blurX": 8, "blurY": 8, "strength": 2, "quality": 2}}])


def padlock_art():
    """A padlock in a 52 x 58 box."""
    art = rect(6, 22, 40, 32, rx=6, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2.5)
    art += path("M14 24 v-8 a12 12 0 0 1 24 0 v8", stroke="#cfd6da", stroke_width=6)
    art += circle(26, 35, 5, fill="#2a1a10") + rect(24, 36, 4, 10, fill="#2a1a10")
    return art


def gate_art(w, h):
    """A shade over a lock's controls (w x h) and a big padlock in their middle."""
    art = rect(0, 0, w, h, rx=8, fill="#0c0704", fill_opacity=0.5, stroke="#c9a24a", stroke_width=2, stroke_opacity=0.6)
    s = min(1.35, (h - 10) / 58)
    return art + g(padlock_art(), tx=w / 2 - 26 * s, ty=h / 2 - 29 * s, s=s)


def gate_sign(pdoc, key, x, y, w, h):
    """The gated look's sign over a lock's controls, shown while the clue it waits for is
    unseen. Taps go through it, to the controls below."""
    piece = pdoc.piece("gate-" + key, w, h, gate_art(w, h))
    return place(svg(piece), name="padlock", frames=1, x=x, y=y, pointer=False)


def reward(item, x, y, appear, last, scale=1.0):
    """The reward child: named like the item, fading in over the animation's last frames."""
    p = place("Item_" + item, name=item, frames=[appear, last], x=x, y=y + 12, alpha=0, tween=True,
              keys=[{"frame": min(appear + 4, last), "y": y, "alpha": 1}])
    if scale != 1:
        p["scale"] = scale
    return p


def door(piece, x, y, start, end, last):
    """A door that swings open (narrows to its hinge) between two frames and stays open."""
    return place(svg(piece), x=x, y=y, frames=[1, last], keys=[{"frame": start, "tween": True}, {"frame": end, "scaleX": 0.08}])


def dial_symbols(M, pdoc):
    """The dials' symbols: a face, a hit area and one reading per frame."""
    names = {}
    # Drums (the drum cabinet).
    face = pdoc.piece("dial-drum", DRUM_W_ + 10, DRUM_H_ + 10, P.drum_face())
    kids = [place(svg(face)), hit(DRUM_W_ + 10, DRUM_H_ + 10)]
    for k in range(1, DIALS + 1):
        kids.append(place(label(str(k), DRUM_W_, 44, 30, "#2a1a10", bold=True, font="DejaVu Serif"), frames=k, x=5, y=18))
    names["drum"] = M.add("VantorDrumDial", clip(kids, frames=DIALS), "puzzles")
    # Clock faces, one rim colour each (the five-dial cabinet).
    hand = pdoc.piece("dial-hand", 64, 64, P.clock_dial_hand())
    for i, rim in enumerate(FIVE):
        face = pdoc.piece("dial-clock%d" % (i + 1), 64, 64, P.clock_dial_face(rim))
        kids = [place(svg(face)), hit(64, 64)]
        for k in range(1, DIALS + 1):
            # The hand turns about the face's centre: placed at the centre, offset back.
            a = math.radians(k * 30)
            cx, cy = 32 - (32 * math.cos(a) - 32 * math.sin(a)), 32 - (32 * math.sin(a) + 32 * math.cos(a))
            kids.append(place(svg(hand), frames=k, x=cx, y=cy, rotation=k * 30, pointer=False))
        names["clock%d" % (i + 1)] = M.add("VantorClockDial%d" % (i + 1), clip(kids, frames=DIALS), "puzzles")
    # Gear knobs: copper, steel, gold (the writing desk).
    for i, (fill, dark) in enumerate([("url(#gCopper)", "#5a2a10"), ("url(#gSteel)", "#3a464e"), ("url(#gGold)", "#7a5008")]):
        face = pdoc.piece("dial-gear%d" % (i + 1), 72, 72, P.gear_dial_face(fill, dark, 12))
        kids = [place(svg(face)), hit(72, 72)]
        for k in range(1, DIALS + 1):
            kids.append(place(label(str(k), 40, 30, 22, "#2a1a10", bold=True), frames=k, x=16, y=22))
        names["gear%d" % (i + 1)] = M.add("VantorGearDial%d" % (i + 1), clip(kids, frames=DIALS), "puzzles")
    # Counter wheels (the safe; the calculating machine shows the same).
    face = pdoc.piece("dial-counter", 56, 66, P.counter_window())
    names["counter_face"] = face
    kids = [place(svg(face)), hit(56, 66)]
    for k in range(1, DIALS + 1):
        kids.append(place(label(str(k), 44, 40, 28 if k < 10 else 24, "#1c1c1c", bold=True), frames=k, x=6, y=14))
    names["counter"] = M.add("VantorCounterDial", clip(kids, frames=DIALS), "puzzles")
    return names


DRUM_W_, DRUM_H_ = O.DRUM_W, O.DRUM_H


def place_symbol(M, pdoc, item, w=74):
    """A counted target's place for one item: frame 1 its faint outline, frame 2 the item."""
    ring = pdoc.piece("place-ring-%d" % w, w, w, rect(2, 2, w - 4, w - 4, rx=12, fill="#000", fill_opacity=0.3, stroke="#f3e2b0",
                                                     stroke_width=2, stroke_opacity=0.7, stroke_dasharray="6 4")) \
        if ("place-ring-%d" % w) not in PLACE_RINGS else PLACE_RINGS["place-ring-%d" % w]
    PLACE_RINGS["place-ring-%d" % w] = ring
    k = min(1.0, (w - 4) / 70)
    off = (w - 70 * k) / 2
    name = "VantorPlace_" + item
    return M.add(name, clip([place(svg(ring)), place("Item_" + item, frames=1, x=off, y=off, alpha=0.25, scale=k),
                             place("Item_" + item, frames=2, x=off, y=off, scale=k)], frames=2), "puzzles")


PLACE_RINGS = {}


def build(M, pdoc):
    from puzzle_clips import build_all
    return build_all(M, pdoc)
