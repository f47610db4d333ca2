"""Each puzzle and target clip of Vantor, and its placement on its view."""
import math

import bodies as B
import objects as O
import parts as P
from movie_parts import clip, hit, label, place, svg
from palette import *  # noqa: F401,F403
from puzzles import DIALS, dial_symbols, door, gate_sign, glint, place_symbol, reward
from svg import circle, ellipse, g, gear, line, path, poly, rect, text


def frame_of(view):
    return int(view[1:]) + 3


def centred(piece, w, h):
    """An inline clip whose origin is the piece's centre, to turn it about its middle."""
    return {"clip": {"children": [place(svg(piece), x=-w / 2, y=-h / 2)]}}


def on(view, symbol, name, x, y):
    return place(symbol, name=name, frames=frame_of(view), x=x, y=y)


def hammer_clue(M, pdoc, items):
    """anim1 on "p9": the automaton's drums spin until the hammer jams its gear; then they
    read the drum cabinet's code."""
    body = pdoc.piece("automaton-body", 360, 250, O.automaton_body())
    gear_piece = pdoc.piece("automaton-gear", 88, 88, O.automaton_gear())
    # Spinning drums roll their numbers past the window, a glimpse of each (not blank cards).
    spin = [pdoc.piece("drum-spin%d" % k, O.DRUM_W, O.DRUM_H, O.rolling_drum(k)) for k in range(6)]
    spinners = [M.add("VantorDrumSpin%d" % (j + 1), clip([place(svg(spin[2 * j]), frames=1), place(svg(spin[2 * j + 1]), frames=2)],
                                                        frames=2), "puzzles") for j in range(3)]
    kids = [place(svg(body)), hit(360, 250)]
    for k in range(3):
        x = 60 + k * 88
        kids.append(place(spinners[k], frames=[1, 31], x=x, y=58))
        kids.append(place({"svg": svg(pdoc_drum(pdoc))["svg"]}, frames=32, x=x - 5, y=53))
        kids.append(place(label(str([3, 9, 7][k]), O.DRUM_W, 44, 34, "#2a1a10", bold=True, font="DejaVu Serif"), frames=32, x=x, y=70))
    # Held: the hammer wedged behind the gear, its head caught in the teeth above the axle
    # and its handle out below, so the gear itself stays in sight.
    kids.append(place(svg(items["hammer1"]), frames=32, x=292, y=146, rotation=8, scale=1.15, pointer=False))
    kids.append(place(centred(gear_piece, 88, 88), frames=[1, 32], x=344, y=164, keys=[
        {"frame": 2, "rotation": 0, "tween": True}, {"frame": 31, "rotation": 348},
        {"frame": 32, "rotation": 20}]))
    M.add("HammerClueAnimation", clip(kids, frames=32, cls="HammerClueAnimation"), "puzzles")
    return [on("p9", "HammerClueAnimation", "anim1", 200, 96)]


_DRUM = {}


def pdoc_drum(pdoc):
    if "face" not in _DRUM:
        _DRUM["face"] = pdoc.piece("automaton-drum-still", O.DRUM_W + 10, O.DRUM_H + 10, O.drum_window(5, 5, spinning=False))
    return _DRUM["face"]


def dial_lock(M, pdoc, cls, w, h, panel_h, dial_kids, reward_item, last, open_at=(2, 7), wood=True, band=None, extra=None):
    case = pdoc.piece("case-" + cls, w, h, B.lock_case(w, h, panel_h, wood, band))
    dw, dh = w - 28, h - panel_h - 46
    door_piece = pdoc.piece("door-" + cls, dw, dh, B.compartment_door(dw, dh, wood))
    kids = [place(svg(case))]
    kids += extra or []
    kids.append(reward(reward_item, w / 2 - 35, panel_h + 26 + dh / 2 - 35, open_at[0] + 2, last))
    kids.append(door(door_piece, 14, panel_h + 26, open_at[0], open_at[1], last))
    kids += dial_kids
    kids.append(gate_sign(pdoc, cls, 14, 12, w - 28, panel_h))
    kids.append(glint(w / 2 - 35, panel_h + 26 + dh / 2 - 35, last))
    M.add(cls, clip(kids, frames=last, cls=cls), "puzzles")


def locks(M, pdoc, dials):
    out = []
    # Rect2Dial3Lock ("p7"): the drum cabinet; its drums are the automaton's.
    kids = [place(dials["drum"], name="d%d" % (k + 1), x=52 + k * 78, y=30, hand=True) for k in range(3)]
    dial_lock(M, pdoc, "Rect2Dial3Lock", 300, 300, 100, kids, "rect2", 10, band=O.TEAL)
    out.append(on("p7", "Rect2Dial3Lock", "lock", 250, 70))
    # Rect1Dial5Lock ("p10"): five clock faces with coloured rims.
    kids = [place(dials["clock%d" % (k + 1)], name="d%d" % (k + 1), x=24 + k * 86, y=26, hand=True) for k in range(5)]
    dial_lock(M, pdoc, "Rect1Dial5Lock", 470, 300, 100, kids, "rect1", 10)
    out.append(on("p10", "Rect1Dial5Lock", "lock", 165, 70))
    # Paper1Dial3Lock ("p13"): the writing desk's drawer with three gear knobs.
    kids = [place(dials["gear%d" % (k + 1)], name="d%d" % (k + 1), x=48 + k * 110, y=26, hand=True) for k in range(3)]
    dial_lock(M, pdoc, "Paper1Dial3Lock", 400, 300, 110, kids, "paper1", 15, open_at=(2, 12))
    out.append(on("p13", "Paper1Dial3Lock", "lock", 200, 80))
    # Round2Dial3Lock ("p17"): the iron safe with three counter wheels.
    kids = [place(dials["counter"], name="d%d" % (k + 1), x=70 + k * 80, y=30, hand=True) for k in range(3)]
    dial_lock(M, pdoc, "Round2Dial3Lock", 340, 310, 110, kids, "round2", 10, wood=False)
    out.append(on("p17", "Round2Dial3Lock", "lock", 230, 74))
    return out


def knife_lock(M, pdoc):
    """KnifeSequenceLock ("p19"): three buttons, pressed sun, moon, star; b1 is the sun."""
    cls = "KnifeSequenceLock"
    syms = {}
    for name, mark in (("b1", "sun"), ("b2", "moon"), ("b3", "star")):
        off = pdoc.piece("button-%s" % mark, 64, 68, P.latch_button(mark, False))
        lit = pdoc.piece("button-%s-lit" % mark, 64, 68, P.latch_button(mark, True))
        syms[name] = M.add("VantorButton_" + mark, clip([
            place(svg(off), frames=[1, 2]), place(svg(lit), frames=[3, 4]), hit(64, 64)], frames=4, cls="LatchButton"), "puzzles")
    w, h, panel_h = 360, 300, 110
    # A knife engraved on the box: the card with the same knife tells the order.
    knife_mark = pdoc.piece("knife-mark", 70, 30, g(path("M4 20 L40 8 Q56 4 60 8 Q50 16 30 20 Z", fill="#f3d37a")
                                                       + rect(4, 18, 26, 8, rx=4, fill="#f3d37a"), tx=2, ty=0))
    kids = [place(svg(knife_mark), x=w / 2 - 35, y=panel_h - 10, pointer=False)]
    buttons = [place(syms["b2"], name="b2", x=50, y=28), place(syms["b1"], name="b1", x=148, y=28),
               place(syms["b3"], name="b3", x=246, y=28)]
    dial_lock(M, pdoc, cls, w, h, panel_h + 10, buttons, "knife1", 9, extra=kids)
    return [on("p19", cls, "lock", 220, 70)]


def diagonal_puzzle(M, pdoc):
    """DiagonalSwapPuzzle ("p25"): five pieces on a 5 x 5 board; pearl and lime trade diagonals."""
    cls = "DiagonalSwapPuzzle"
    rows = [[6, 7, 8, 9, 10], [11, 4, 12, 1, 13], [14, 15, 2, 16, 17], [18, 3, 19, 5, 20], [21, 22, 23, 24, 25]]
    cell, x0, y0 = 52, 24, 24
    board = 5 * cell + 2 * x0
    art = rect(0, 0, board, board + 70, rx=14, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    art += rect(x0 - 6, y0 - 6, 5 * cell + 12, 5 * cell + 12, rx=6, fill="#2a1a10")
    art += rect(x0 + cell - 3, y0 + cell - 3, 3 * cell + 6, 3 * cell + 6, fill="none", stroke=BRASS, stroke_width=4)
    # The drawer under the board, deep enough for the gear it holds.
    dx, dy, dw, dh = board / 2 - 70, board + 6, 140, 58
    art += rect(dx, dy, dw, dh, rx=6, fill="#120b06", stroke=BRASS_DARK, stroke_width=2)
    body = pdoc.piece("board-body", board, board + 70, art)
    drawer = pdoc.piece("board-drawer", dw + 10, dh + 4, B.drawer_front(dw + 10, dh + 4))
    # The picked piece wears a bright ring, and the squares it may go to show a dot (the
    # row's pickedSign and litSign), besides the glow.
    lit = pdoc.piece("square-lit", cell, cell, circle(cell / 2, cell / 2, 11, fill="#fff3a0", fill_opacity=0.9, stroke="#6a4a10",
                                                      stroke_width=2) + circle(cell / 2, cell / 2, 19, fill="none", stroke="#fff3a0",
                                                                                 stroke_width=2.5, stroke_dasharray="5 4"))
    ring = pdoc.piece("piece-picked", cell, cell, circle(cell / 2, cell / 2, 23.5, fill="none", stroke="#2a1a10", stroke_width=5)
                      + circle(cell / 2, cell / 2, 23.5, fill="none", stroke="#fff3a0", stroke_width=3))
    squares = [pdoc.piece("square-light", cell, cell, P.board_square(True)), pdoc.piece("square-dark", cell, cell, P.board_square(False))]
    lit_sign = place(svg(lit), name="lit", visible=False, pointer=False)
    sq_syms = [M.add("VantorSquareLight", clip([place(svg(squares[0])), lit_sign, hit(cell, cell)]), "puzzles"),
               M.add("VantorSquareDark", clip([place(svg(squares[1])), lit_sign, hit(cell, cell)]), "puzzles")]
    pearl = pdoc.piece("piece-pearl", cell, cell, g(P.piece("url(#gPearl)", "#8a7e8a"), tx=4, ty=6))
    lime = pdoc.piece("piece-lime", cell, cell, g(P.piece("url(#gLime)", "#6a7210"), tx=4, ty=6))
    picked = place(svg(ring), name="picked", visible=False, pointer=False)
    pearl_sym = M.add("VantorPiecePearl", clip([place(svg(pearl)), picked, hit(44, 44, 4, 4)]), "puzzles")
    lime_sym = M.add("VantorPieceLime", clip([place(svg(lime)), picked, hit(44, 44, 4, 4)]), "puzzles")
    kids = [place(svg(body))]
    gs = 0.72
    gx, gy = dx + (dw - 70 * gs) / 2, dy + (dh - 70 * gs) / 2
    kids.append(reward("circle1", gx, gy, 6, 15, gs))
    kids.append(place(svg(drawer), x=dx - 5, y=dy - 2, frames=[1, 10],
                      keys=[{"frame": 2, "tween": True}, {"frame": 10, "y": dy + 50, "alpha": 0}]))
    pos = {}
    for r, row in enumerate(rows):
        for c, n in enumerate(row):
            pos[n] = (x0 + c * cell, y0 + r * cell)
            kids.append(place(sq_syms[(r + c) % 2], name="b%d" % n, x=pos[n][0], y=pos[n][1]))
    inner = pdoc.piece("board-inner", 3 * cell + 8, 3 * cell + 8, rect(3, 3, 3 * cell + 2, 3 * cell + 2, fill="none", stroke=BRASS, stroke_width=5))
    kids.append(place(svg(inner), x=x0 + cell - 4, y=y0 + cell - 4, pointer=False))
    for token, slot, sym in (("a1", 4, pearl_sym), ("a2", 2, pearl_sym), ("a3", 5, pearl_sym), ("a4", 1, lime_sym), ("a5", 3, lime_sym)):
        kids.append(place(sym, name=token, x=pos[slot][0], y=pos[slot][1], hand=True))
    kids.append(gate_sign(pdoc, "board", x0 - 6, y0 - 6, 5 * cell + 12, 5 * cell + 12))
    kids.append(glint(gx, gy, 15, gs))
    M.add(cls, clip(kids, frames=15, cls=cls), "puzzles")
    return [on("p25", cls, "puzzle", 246, 24)]


def ring_puzzle(M, pdoc):
    """anim10 on "p31": the door's lock. Frame 1 waits for the double key; frame 2 is the
    ring of ten holes, gold-rimmed a1-a4 for the gold wheels; solved, the bolts draw back."""
    cls = "RingSwapPuzzle"
    w, h = 446, 330
    shut = pdoc.piece("plate-shut", w, h, B.lock_plate(w, h, False) + B.closed_plate_face(w, h))
    open_ = pdoc.piece("plate-open", w, h, B.lock_plate(w, h, True))
    holes = {m: pdoc.piece("hole-" + m, 64, 64, P.ring_hole(m)) for m in ("gold", "silver", "none")}
    hole_syms = {m: M.add("VantorHole_" + m, clip([place(svg(holes[m])), hit(64, 64)]), "puzzles") for m in holes}
    # A wheel's art is centred in a 64 box like its hole, so a slide to a hole's corner centres it there.
    tok = {True: pdoc.piece("wheel-gold", 64, 64, g(P.ring_token(True), tx=10, ty=10)),
           False: pdoc.piece("wheel-silver", 64, 64, g(P.ring_token(False), tx=10, ty=10))}
    tok_syms = {k: M.add("VantorWheel_" + ("gold" if k else "silver"), clip([place(svg(v)), hit(48, 48, 8, 8)]), "puzzles")
                for k, v in tok.items()}
    def mini_hole(cx, gold):
        return circle(cx, 17, 14, fill="url(#gGold)" if gold else "url(#gSteel)", stroke="#2a1a10", stroke_width=1.5) + circle(cx, 17, 7, fill="#1c120a")
    legend = pdoc.piece("ring-legend", 300, 34,
                        rect(0, 0, 300, 34, rx=8, fill="#f0dca4", stroke=BRASS_DARK, stroke_width=1.5)
                        + g(P.ring_token(True), tx=22, ty=4, s=0.6) + path("M56 17 h26 m-7 -6 l7 6 l-7 6", stroke=INK, stroke_width=2.5)
                        + mini_hole(104, True)
                        + g(P.ring_token(False), tx=170, ty=4, s=0.6) + path("M204 17 h26 m-7 -6 l7 6 l-7 6", stroke=INK, stroke_width=2.5)
                        + mini_hole(252, False))
    bolt = pdoc.piece("door-bolt", 90, 30, B.bolt())
    glow = pdoc.piece("door-light", 800, 410, rect(0, 0, 800, 410, fill="#fff3c4", fill_opacity=0.9))
    lit = pdoc.piece("ring-lit", 64, 64, circle(32, 32, 30, fill="none", stroke="#fff3a0", stroke_width=6))
    # The bolts lie behind the plate and draw back into the door when it opens.
    kids = [place(svg(bolt), frames=[1, 24], x=x0, y=h / 2 - 20,
                  keys=[{"frame": 12, "tween": True}, {"frame": 22, "x": x0 + (60 if x0 < 0 else -60)}]) for x0 in (-60, w - 34)]
    kids += [place(svg(shut), frames=1), place(svg(open_), frames=[2, 24])]
    kids.append(place(svg(legend), frames=[2, 24], x=w / 2 - 152, y=4, pointer=False))
    for name, (cx, cy) in B.RING.items():
        n = int(name[1:])
        mark = "gold" if n <= 4 else ("none" if n == 10 else "silver")
        kids.append(place(hole_syms[mark], name=name, frames=[2, 24], x=cx - 32, y=cy - 32))
    for k in range(1, 10):
        cx, cy = B.RING["a%d" % k]
        kids.append(place(tok_syms[k >= 6], name="b%d" % k, frames=[2, 24], x=cx - 32, y=cy - 32, hand=True))
    # Solved: the gold holes light up in turn, then the light of the open door floods in.
    for k in range(1, 5):
        cx, cy = B.RING["a%d" % k]
        kids.append(place(svg(lit), frames=[3 + k, 24], x=cx - 32, y=cy - 32, alpha=0, tween=True,
                          keys=[{"frame": 5 + k, "alpha": 1}], pointer=False))
    kids.append(place(svg(glow), frames=[18, 24], x=-180, y=-66, alpha=0, tween=True, keys=[{"frame": 24, "alpha": 1}], pointer=False))
    M.add(cls, clip(kids, frames=24, cls=cls), "puzzles")
    return [on("p31", cls, "anim10", 180, 66)]


def counted(M, pdoc, cls, items, label_end, body_kids, part_pos, reward_item, reward_xy, last, extra_kids=None, reward_scale=1.0):
    kids = list(body_kids)
    for item, (x, y) in zip(items, part_pos):
        kids.append(place(place_symbol(M, pdoc, item), name=item, x=x - 37, y=y - 37))
    kids += extra_kids or []
    kids.append(reward(reward_item, reward_xy[0], reward_xy[1], last - 5, last, reward_scale))
    kids.append(glint(reward_xy[0], reward_xy[1], last, reward_scale))
    M.add(cls, clip(kids, frames=last, labels={"end": last}, cls="CountedDropTarget"), "puzzles")


def targets(M, pdoc, dials, items):
    out = []
    # anim2 ("p14"): the parcel on the stool; the knife cuts its string.
    st = pdoc.piece("stool", 300, 150, B.stool())
    box = pdoc.piece("parcel-box", 220, 130, B.parcel_box())
    lid = pdoc.piece("parcel-lid", 236, 36, B.parcel_lid())
    string = pdoc.piece("parcel-string", 236, 170, B.parcel_string())
    kids = [hit(300, 320), place(svg(st), y=170), place(svg(box), x=40, y=50), reward("rect4", 115, 40, 16, 24),
            place(svg(lid), x=32, y=44, frames=[1, 17], keys=[{"frame": 11, "tween": True}, {"frame": 17, "y": -10, "x": 150, "rotation": 25,
                                                                                                    "alpha": 0}]),
            place(svg(string), x=32, y=10, frames=[1, 9], keys=[{"frame": 7, "tween": True}, {"frame": 9, "y": 40, "alpha": 0}]),
            place(svg(items["knife1"]), frames=[2, 10], x=260, y=-20, alpha=0, tween=True,
                  keys=[{"frame": 5, "x": 130, "y": 40, "alpha": 1, "rotation": -20, "tween": True}, {"frame": 10, "x": 240, "y": 20,
                                                                                                        "alpha": 0}])]
    kids.append(glint(115, 40, 24))
    M.add("Anim2Target", clip(kids, frames=24, cls="SingleDropTarget"), "puzzles")
    out.append(on("p14", "Anim2Target", "anim2", 250, 60))

    # anim3 ("p15"): the clock missing its four quarter plaques; full, its drawer opens.
    d = 300
    face = pdoc.piece("plaque-clock", d, d, B.plaque_clock(d))
    hands = pdoc.piece("plaque-clock-hands", d, d, B.clock_hands(d, 10, 10))
    drawer = pdoc.piece("clock-drawer", 180, 56, B.drawer_front(180, 56))
    shelf = pdoc.piece("clock-shelf", 240, 70, rect(0, 0, 240, 70, rx=6, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
                       + rect(20, 8, 200, 54, rx=4, fill="#120b06"))
    c = d / 2
    body = [place(svg(face), x=20), place(svg(shelf), x=50, y=d + 4)]
    extra = [place(centred(hands, d, d), x=20 + c, y=c, frames=[1, 9], keys=[{"frame": 2, "rotation": 0, "tween": True},
                                                                                 {"frame": 8, "rotation": 720}]),
             place(svg(drawer), x=80, y=d + 11, frames=[1, 8], keys=[{"frame": 4, "tween": True}, {"frame": 8, "y": d + 60, "alpha": 0}])]
    counted(M, pdoc, "Anim3Target", ["rect1", "rect2", "rect3", "rect4"], "end", body,
            [(20 + c, 52), (20 + d - 52, c), (20 + c, d - 52), (20 + 52, c)], "round1", (170 - 26, d + 13), 9, extra, 0.74)
    out.append(on("p15", "Anim3Target", "anim3", 230, 22))

    # anim4 ("p18"): the calculating machine reads the punched card; its wheels stop on 10 9 4.
    calc = pdoc.piece("calculator", 440, 300, B.calculator_body())
    crank = pdoc.piece("calculator-crank", 92, 92, B.crank())
    kids = [place(svg(calc)), hit(440, 300)]
    for k in range(3):
        x = 60 + k * 76
        kids.append(place(svg(dials["counter_face"]), x=x, y=107))
        readings = [(1, 1, "–")]
        for f in range(9, 21):
            readings.append((f, f, str((f * (k + 3)) % 10 + 1)))
        readings.append((21, 27, str([10, 9, 4][k])))
        readings.append((2, 8, "–"))
        for a, b, s in readings:
            kids.append(place(label(s, 44, 40, 28 if len(s) < 2 else 24, "#1c1c1c", bold=True), frames=[a, b], x=x + 6, y=121))
    kids.append(place(centred(crank, 92, 92), x=430, y=150, keys=[{"frame": 9, "rotation": 0, "tween": True}, {"frame": 20, "rotation": 720}]))
    kids.append(place(svg(items["paper1"]), frames=[2, 9], x=180, y=-40, alpha=0, tween=True,
                      keys=[{"frame": 4, "alpha": 1, "y": -10, "tween": True}, {"frame": 9, "y": 30, "alpha": 0}]))
    kids.append(place({"shape": {"items": [{"roundRect": [0, 0, 240, 90], "radius": 10, "fill": "#00000000", "stroke": "#ffe680",
                                            "strokeWidth": 4}]}}, x=48, y=95, frames=[21, 27], alpha=0, tween=True,
                      keys=[{"frame": 27, "alpha": 1}], pointer=False))
    M.add("Anim4Target", clip(kids, frames=27, cls="SingleDropTarget"), "puzzles")
    out.append(on("p18", "Anim4Target", "anim4", 160, 60))

    # anim5 ("p21"): the long-case clock waits for its three weights; going, its face swings open.
    gc = pdoc.piece("grandfather-clock", B.GF_W, B.GF_H, B.grandfather_clock())
    glass = pdoc.piece("grandfather-glass", B.GF_W - 148, B.GF_H - 208, B.grandfather_glass())
    face = pdoc.piece("grandfather-face", 112, 112, B.grandfather_face())
    pend = pdoc.piece("pendulum", 40, 150, g(B.pendulum(110), tx=16))
    # Going, the clock keeps going: on its last frame the pendulum is a clip of its own
    # that swings for as long as the view shows.
    bob = {"clip": {"children": [place(svg(pend), x=-20)]}}
    swing = M.add("VantorPendulumSwing", clip([place(bob, rotation=-9, tween=True, keys=[{"frame": 13, "rotation": 9, "tween": True},
                                                                 {"frame": 24, "rotation": -9}])], frames=24), "puzzles")
    body = [place(svg(gc)),
            place(bob, x=B.GF_W / 2, y=156, frames=[1, 8],
                  keys=[{"frame": 2, "rotation": -12, "tween": True}, {"frame": 4, "rotation": 12, "tween": True},
                        {"frame": 6, "rotation": -12, "tween": True}, {"frame": 8, "rotation": -9}]),
            place(swing, x=B.GF_W / 2, y=156, frames=9, pointer=False),
            place(svg(glass), x=74, y=154, pointer=False)]
    extra = [place(svg(face), x=B.GF_W / 2 - 56, y=20, frames=[1, 9], keys=[{"frame": 4, "tween": True}, {"frame": 8, "scaleX": 0.08}])]
    kids = list(body)
    for item, (x, y) in zip(["round1", "round2", "round3"], B.GF_WEIGHTS):
        kids.append(place(place_symbol(M, pdoc, item, 62), name=item, x=x - 31, y=y - 31))
    kids += extra
    kids.append(reward("bell1", B.GF_W / 2 - 35, 41, 4, 9))
    kids.append(glint(B.GF_W / 2 - 35, 41, 9))
    M.add("Anim5Target", clip(kids, frames=9, labels={"end": 9}, cls="CountedDropTarget"), "puzzles")
    out.append(on("p21", "Anim5Target", "anim5", 220, 24))

    # anim6 ("p23"): ice on the thermometer's bulb; in the cold the glass case unlatches.
    th = pdoc.piece("thermometer", 70, 320, B.thermometer())
    merc = pdoc.piece("mercury", 8, 220, B.mercury())
    case = pdoc.piece("glass-case", 260, 300, B.glass_case())
    gdoor = pdoc.piece("glass-door", 228, 230, B.glass_door())
    latch = pdoc.piece("case-latch", 18, 40 + B.LATCH_WIRE, B.case_latch())
    wire = pdoc.piece("latch-wire", 350, 126, B.latch_wire())
    kids = [hit(420, 330), place(svg(case), x=160), place(svg(items["bell2"]), frames=[1, 13], x=255, y=70, scale=1.4),
            reward("bell2", 255, 70, 14, 18, 1.4),
            place(svg(gdoor), x=176, y=16, frames=[1, 18], keys=[{"frame": 14, "tween": True}, {"frame": 17, "scaleX": 0.08}]),
            place(svg(latch), x=392, y=120 - B.LATCH_WIRE, frames=[1, 18], keys=[{"frame": 11, "tween": True},
                                                                                  {"frame": 13, "y": 80 - B.LATCH_WIRE}]),
            place(svg(th), x=10, y=0), place(svg(wire), x=66, y=-36),
            place({"clip": {"children": [place(svg(merc), y=-220)]}}, x=41, y=262, keys=[{"frame": 5, "tween": True},
                                                                                          {"frame": 11, "scaleY": 0.25}]),
            place(svg(items["ice1"]), frames=[2, 18], x=12, y=200, alpha=0, tween=True, keys=[{"frame": 5, "y": 236, "alpha": 1}])]
    kids.append(glint(255, 70, 18, 1.4))
    M.add("Anim6Target", clip(kids, frames=18, cls="SingleDropTarget"), "puzzles")
    out.append(on("p23", "Anim6Target", "anim6", 200, 50))

    # anim7 ("p27"): the wall clock's winding hole takes the key; wound, its door opens.
    kc = pdoc.piece("key-clock", 300, 340, B.key_clock())
    kdoor = pdoc.piece("key-clock-door", 220, 100, B.compartment_door(220, 100))
    kids = [place(svg(kc)), reward("circle2", 115, 230, 16, 21),
            place(svg(kdoor), x=40, y=214, frames=[1, 21], keys=[{"frame": 13, "tween": True}, {"frame": 19, "scaleX": 0.08}]),
            place({"clip": {"children": [place(svg(items["tor1"]), x=-62, y=-58)]}}, frames=[2, 13], x=260, y=60, alpha=0, tween=True,
                  keys=[{"frame": 6, "x": 150, "y": 162, "alpha": 1, "tween": True}, {"frame": 12, "x": 150, "y": 162, "rotation": 360},
                        {"frame": 13, "alpha": 0}])]
    kids.append(glint(115, 230, 21))
    M.add("Anim7Target", clip(kids, frames=21, cls="SingleDropTarget"), "puzzles")
    out.append(on("p27", "Anim7Target", "anim7", 250, 40))

    # anim8 ("p29"): the balance; the stone on the empty pan lifts the iron box and opens the drawer.
    stand = pdoc.piece("balance-stand", 400, 320, B.balance_stand())
    beam = pdoc.piece("balance-beam", 320, 20, g(B.balance_beam(320), ty=10))
    pan = pdoc.piece("balance-pan", 120, 120, B.balance_pan())
    wbox = pdoc.piece("weight-box", 64, 46, B.weight_box())
    bx, by, bw, bh = B.BALANCE_DRAWER
    bdrawer = pdoc.piece("balance-drawer", bw, bh, B.drawer_front(bw, bh))
    # The gear sits in the drawer, inside its frame.
    gs = 0.7
    gx, gy = bx + (bw - 70 * gs) / 2, by + (bh - 70 * gs) / 2
    kids = [hit(400, 320), place(svg(stand)), reward("circle3", gx, gy, 8, 12, gs),
            place(svg(bdrawer), x=bx, y=by, frames=[1, 11], keys=[{"frame": 8, "tween": True}, {"frame": 11, "y": by + 40, "alpha": 0}]),
            place({"clip": {"children": [place(svg(beam), x=-160, y=-10)]}}, x=200, y=56, keys=[{"frame": 4, "tween": True},
                                                                                               {"frame": 8, "rotation": 0}], rotation=12),
            place(svg(pan), x=-20, y=26, keys=[{"frame": 4, "tween": True}, {"frame": 8, "y": 60}]),
            place(svg(pan), x=300, y=92, keys=[{"frame": 4, "tween": True}, {"frame": 8, "y": 60}]),
            place(svg(wbox), x=328, y=142, keys=[{"frame": 4, "tween": True}, {"frame": 8, "y": 110}]),
            place(svg(items["stone1"]), frames=[2, 12], x=5, y=60, alpha=0, tween=True,
                  keys=[{"frame": 3, "y": 70, "alpha": 1, "tween": True}, {"frame": 4, "y": 76, "tween": True}, {"frame": 8, "y": 110}])]
    kids.append(glint(gx, gy, 12, gs))
    M.add("Anim8Target", clip(kids, frames=12, cls="SingleDropTarget"), "puzzles")
    out.append(on("p29", "Anim8Target", "anim8", 200, 50))

    # anim9 ("p30"): the gear board takes four gears; meshed, they turn and open its box.
    gb = pdoc.piece("gear-board", 460, 340, B.gear_board())
    drive = pdoc.piece("drive-wheel", 92, 92, B.drive_wheel())
    gdoor = pdoc.piece("gear-board-door", 130, 64, B.compartment_door(130, 64))
    body = [place(svg(gb)), place(centred(drive, 92, 92), x=56, y=230, keys=[{"frame": 2, "rotation": 0, "tween": True},
                                                                              {"frame": 9, "rotation": 360}])]
    extra = [place(svg(gdoor), x=300, y=250, frames=[1, 10], keys=[{"frame": 6, "tween": True}, {"frame": 9, "scaleX": 0.08}])]
    counted(M, pdoc, "Anim9Target", ["circle1", "circle2", "circle3", "circle4"], "end", body, B.GEAR_AXLES, "double1", (365 - 29.75, 253), 10,
            extra, 0.85)
    out.append(on("p30", "Anim9Target", "anim9", 170, 36))

    # board ("p33"): the carriage clock's empty cradle takes the small bell; it strikes and opens.
    cc = pdoc.piece("carriage-big", 340, 360, B.carriage_clock_big())
    ham = pdoc.piece("bell-hammer", 16, 48, g(B.bell_hammer(), tx=4, ty=8))
    cx, cy, cw, ch = B.CARRIAGE_DRAWER
    cdrawer = pdoc.piece("carriage-drawer", cw, ch, B.drawer_front(cw, ch))
    outline = pdoc.piece("bell-outline", 340, 70, B.bell_outline())
    gs = 0.7
    gx, gy = cx + (cw - 70 * gs) / 2, cy + (ch - 70 * gs) / 2
    waves = pdoc.piece("ring-waves", 200, 60, path("M10 50 Q100 -10 190 50 M40 56 Q100 14 160 56", stroke="#fff3c4", stroke_width=4,
                                                   stroke_linecap="round"))
    kids = [hit(340, 360), place(svg(cc)), place(svg(outline), frames=1, pointer=False), reward("circle4", gx, gy, 24, 30, gs),
            place(svg(cdrawer), x=cx, y=cy, frames=[1, 28], keys=[{"frame": 21, "tween": True}, {"frame": 28, "y": cy + 40, "alpha": 0}]),
            place(svg(items["bell1"]), frames=[2, 30], x=135, y=-40, alpha=0, tween=True,
                  keys=[{"frame": 6, "y": 4, "alpha": 1}]),
            place(svg(ham), frames=[8, 20], x=216, y=20, keys=[{"frame": 9, "rotation": -30, "tween": True}, {"frame": 11, "rotation": 0,
                                                                                                              "tween": True},
                                                                {"frame": 13, "rotation": -30, "tween": True}, {"frame": 15, "rotation": 0}]),
            place(svg(waves), frames=[10, 20], x=70, y=-60, alpha=0, tween=True, keys=[{"frame": 12, "alpha": 1, "tween": True},
                                                                                      {"frame": 20, "alpha": 0, "y": -80}], pointer=False)]
    kids.append(glint(gx, gy, 30, gs))
    M.add("BoardTarget", clip(kids, frames=30, cls="SingleDropTarget"), "puzzles")
    out.append(on("p33", "BoardTarget", "board", 230, 30))
    return out


def build_all(M, pdoc):
    from items import build as _unused  # noqa: F401
    items = ITEMS
    dials = dial_symbols(M, pdoc)
    out = hammer_clue(M, pdoc, items)
    out += locks(M, pdoc, dials)
    out += knife_lock(M, pdoc)
    out += diagonal_puzzle(M, pdoc)
    out += ring_puzzle(M, pdoc)
    out += targets(M, pdoc, dials, items)
    return out


ITEMS = {}
