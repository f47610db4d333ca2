"""The study's four walls ("p1" to "p4"): art, hotspots and the pictures of items lying there."""
import math

import bodies as B
import items as I
import looks as L
import objects as O
import parts as P
from movie_parts import place, svg
from palette import *  # noqa: F401,F403
from svg import circle, drawn_at, ellipse, g, gear, line, path, poly, rect, shadow, text


def at(draw, tx, ty, s):
    """A piece of furniture drawn small in a room."""
    with drawn_at(s):
        return g(draw(), tx=tx, ty=ty, s=s)

# Hotspot boxes (x, y, w, h) by number, and the view each lies on.
HOTSPOTS = {
    "p1": {1: (84, 84, 160, 116), 2: (96, 214, 136, 118), 3: (272, 52, 224, 168), 4: (286, 236, 176, 70), 5: (540, 64, 180, 272)},
    "p2": {6: (92, 60, 160, 160), 7: (84, 226, 176, 112), 8: (290, 60, 116, 116), 9: (528, 206, 100, 132), 10: (290, 186, 226, 70),
           11: (598, 118, 126, 132)},
    "p3": {12: (328, 44, 156, 296), 13: (190, 236, 128, 102), 14: (506, 150, 150, 188), 15: (510, 64, 110, 76), 16: (196, 64, 116, 130),
           17: (72, 104, 114, 96)},
    "p4": {18: (82, 222, 126, 116), 19: (536, 66, 110, 132), 20: (298, 170, 78, 56), 21: (202, 92, 72, 68), 22: (296, 250, 128, 88),
           23: (432, 244, 92, 94), 24: (78, 62, 128, 140), 25: (430, 150, 84, 76), 26: (540, 220, 136, 118)},
}

# Pictures of the items that lie in close-ups, drawn in the room they open from (x, y, scale).
PICTURES = {"p1": {"tor1": (356, 244, 0.55)}, "p2": {"rect3": (148, 262, 0.6), "ice1": (556, 200, 0.5)},
            "p4": {"hammer1": (108, 96, 0.62), "round3": (312, 176, 0.52), "stone1": (462, 186, 0.4)}}


# The close-ups' clips a room shows small (symbol, instance name, x, y, scale).
COPIES = {
    "p1": [("HammerClueAnimation", "anim1", 96, 100, 0.38),
           ("Anim9Target", "anim9", 280, 58, 0.45), ("Anim5Target", "anim5", 524, 66, 0.58)],
    "p2": [("Anim3Target", "anim3", 96, 60, 0.42), ("Anim8Target", "anim8", 600, 150, 0.3)],
    "p3": [("Rect1Dial5Lock", "lock", 78, 120, 0.22),
           ("RingSwapPuzzle", "anim10", 364, 128, 0.2), ("KnifeSequenceLock", "lock", 512, 68, 0.28),
           ("Anim6Target", "anim6", 506, 150, 0.42)],
    "p4": [("Anim2Target", "anim2", 436, 248, 0.28), ("Anim7Target", "anim7", 546, 70, 0.36)],
}

# Clips a room draws in pictures of their states (name, view, x, y, scale, one drawing a
# frame); the views' holdFrame rows in vantor_tables.json pick the frame from the flags.
STATES = [
    ("drumCabinet", "p1", 118, 218, 0.36, [lambda st=st: L.drum_cabinet(st) for st in L.LOCK_STATES]),
    ("gearDesk", "p3", 196, 238, 0.3, [lambda st=st: L.gear_desk(st) for st in L.LOCK_STATES]),
    ("ironSafe", "p4", 88, 226, 0.34, [lambda st=st: L.safe(st) for st in L.LOCK_STATES]),
    ("calculator", "p4", 544, 232, 0.3, [lambda: L.calculator(False), lambda: L.calculator(True)]),
]


def bookshelf(w=200, h=130, books=True):
    out = shadow(w / 2, h, w / 2, 6)
    out += rect(0, 0, w, h, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    cols = ["#7a2e2e", "#2e4f7a", "#6a6a2a", "#3f6a4a", "#7a5a2e", "#5a3a6a", "#8a3a2a", "#2e6a6a"]
    for shelf in range(2):
        y0 = 8 + shelf * 62
        out += rect(8, y0, w - 16, 54, fill="#1c110a")
        x = 12
        k = shelf * 3
        while books and x < w - 30:
            bw = 10 + (k * 7) % 9
            bh = 40 + (k * 5) % 12
            if shelf == 1 and 50 < x < 110:
                x += 16
                k += 1
                continue
            out += rect(x, y0 + 54 - bh, bw, bh, fill=cols[k % len(cols)], stroke="#120b06", stroke_width=1)
            out += rect(x + 2, y0 + 54 - bh + 6, bw - 4, 3, fill="#d9a441", fill_opacity=0.6)
            x += bw + 2
            k += 1
        out += rect(4, y0 + 54, w - 8, 6, fill=WOOD_LIGHT)
    return out


def mantel_clocks(hours=(2, 3, 4, 5, 6), w=240, h=80, faces=True):
    out = rect(0, h - 16, w, 16, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=2)
    for k, hour in enumerate(hours):
        cx = 24 + k * 48
        out += rect(cx - 18, h - 56, 36, 42, rx=8, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=1.5)
        out += circle(cx, h - 40, 16, fill=FIVE[k], stroke="#2a1a10", stroke_width=1.5)
        out += circle(cx, h - 40, 12, fill="url(#rFace)")
        if faces:
            # One hand, as on the cabinet's dials.
            a = math.radians(hour * 30 - 90)
            out += line(cx, h - 40, cx + 10 * math.cos(a), h - 40 + 10 * math.sin(a), stroke=INK, w=2.6, stroke_linecap="round")
            out += circle(cx, h - 40, 1.8, fill=BRASS_DARK)
    return out


def ice_table(w=110, h=140, ice=True):
    out = shadow(w / 2, h - 2, w / 2 - 6, 6)
    out += rect(4, 60, w - 8, 12, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=2)
    out += rect(w / 2 - 6, 72, 12, h - 84, fill=WOOD_DARK) + rect(w / 2 - 30, h - 14, 60, 8, rx=3, fill=WOOD_DARK)
    out += path("M20 10 L%s 10 L%s 60 L28 60 Z" % (w - 20, w - 28), fill="url(#gSteel)", stroke="#4a565e", stroke_width=2)
    out += rect(16, 6, w - 32, 8, rx=3, fill="url(#gSteel)", stroke="#4a565e", stroke_width=1.5)
    return out


def diagram_frame(w=110, h=110):
    out = O.frame_box(0, 0, w, h, inner="#f3e6c8")
    cell = (w - 24) / 5
    for r in range(5):
        for c in range(5):
            out += rect(12 + c * cell, 12 + r * cell, cell, cell, fill="#c99a5c" if (r + c) % 2 == 0 else "#8a5a30")
    out += rect(12 + cell, 12 + cell, 3 * cell, 3 * cell, fill="none", stroke=BRASS_DARK, stroke_width=2)
    # As the close-up shows it: pearl on the rising diagonal, lime on the other corners.
    for r, c, fill in ((1, 3, PEARL), (2, 2, PEARL), (3, 1, PEARL), (1, 1, LIME), (3, 3, LIME)):
        out += circle(12 + (c + 0.5) * cell, 12 + (r + 0.5) * cell, cell * 0.36, fill=fill, stroke="#4a3a2a", stroke_width=1)
    return out


def blueprint(w=120, h=130, detail=False):
    out = rect(0, 0, w, h, fill="url(#gBlueprint)", stroke="#d8e8f4", stroke_width=2)
    out += circle(6, 6, 3, fill="#b8432e") + circle(w - 6, 6, 3, fill="#b8432e")
    for k, (teeth, fill) in enumerate([(4, COPPER), (5, STEEL), (8, GOLD)]):
        out += gear(24 + k * 36, 50, 14, teeth, fill=fill, stroke="#d8e8f4", hole=3, w=1)
    for k in range(4):
        out += line(12, 86 + k * 10, w - 12, 86 + k * 10, stroke="#d8e8f4", w=1, stroke_opacity=0.5)
    return out


def framed_card(w=84, h=62):
    """The card as its close-up shows it: sun, moon, star in a row."""
    out = O.frame_box(0, 0, w, h, inner="#fbf3dc", border=5)
    for k, sym in enumerate(("sun", "moon", "star")):
        out += circle(18 + k * 24, 26, 9, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1) + P.symbol_mark(sym, 18 + k * 24, 26, 5.5, "#f3d37a")
    out += path("M30 44 l-0 0", stroke="none")
    out += g(path("M4 20 L40 8 Q56 4 60 8 Q50 16 30 20 Z", fill="#6a3a10") + rect(4, 18, 26, 8, rx=4, fill="#6a3a10"), tx=27, ty=36, s=0.45)
    return out


def pegboard(w=130, h=140):
    """The pegboard: only the hammer hangs there (other tools would look like things to take)."""
    out = rect(0, 0, w, h, rx=6, fill="#b98a52", stroke=WOOD_DARK, stroke_width=3)
    for r in range(8):
        for c in range(7):
            out += circle(10 + c * 18, 10 + r * 17, 2, fill="#6a4820")
    out += rect(22, 40, 10, 6, rx=2, fill=BRASS_DARK) + rect(52, 40, 10, 6, rx=2, fill=BRASS_DARK)  # the hammer's pegs
    return out


def window(w=220, h=180):
    out = rect(-8, -8, w + 16, h + 30, rx=6, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(0, 0, w, h, fill="url(#gSky)")
    out += circle(w * 0.72, h * 0.3, 16, fill="#fff3c4", fill_opacity=0.9)
    for x, r in ((30, 30), (90, 24), (170, 34)):
        out += circle(x, h - 10, r, fill="#6f8f5a")
    out += rect(w / 2 - 4, 0, 8, h, fill=WOOD_DARK) + rect(0, h / 2 - 4, w, 8, fill=WOOD_DARK)
    out += rect(-14, h + 8, w + 28, 16, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=2)  # the sill
    out += path("M-20 -14 Q20 60 -4 %s" % (h + 6), fill="#7a2e2e", stroke="#4a1a1a", stroke_width=2)
    out += path("M%s -14 Q%s 60 %s %s" % (w + 20, w - 20, w + 4, h + 6), fill="#7a2e2e", stroke="#4a1a1a", stroke_width=2)
    return out


def flowerpot(w=70, h=74):
    out = path("M10 30 L60 30 L52 72 L18 72 Z", fill="#b8653a", stroke="#6a3018", stroke_width=2)
    out += rect(6, 24, 58, 10, rx=3, fill="#c8754a", stroke="#6a3018", stroke_width=2)
    out += path("M35 24 C30 6 20 4 14 0 M35 24 C40 8 52 6 58 2 M35 24 V0", stroke="#4f8a3a", stroke_width=4, stroke_linecap="round")
    for x in (18, 30, 46):
        out += ellipse(x, 26, 7, 4, fill="url(#gStone)", stroke="#4e4a44", stroke_width=1)
    return out


def desk_lamp(w=80, h=120):
    out = rect(w / 2 - 24, h - 12, 48, 10, rx=4, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.5)
    out += line(w / 2, h - 12, w / 2 - 6, 40, stroke=BRASS_DARK, w=5)
    out += path("M4 44 Q%s 4 %s 44 Z" % (w / 2, w - 4), fill="url(#gGreenLamp)", stroke="#1e4a2c", stroke_width=2)
    return out


def rug(w=420, h=60):
    out = ellipse(w / 2, h / 2, w / 2, h / 2, fill="#6a2a2a", stroke="#3a1414", stroke_width=3)
    out += ellipse(w / 2, h / 2, w / 2 - 16, h / 2 - 8, fill="none", stroke="#d9a441", stroke_width=2, stroke_dasharray="10 6")
    return out


def sconce(x, y):
    return g(rect(-6, 0, 12, 30, rx=4, fill="url(#gBrass)") + path("M-16 -26 Q0 -40 16 -26 L10 0 L-10 0 Z", fill="#f3e6c8",
                                                                     stroke=BRASS_DARK, stroke_width=1.5), tx=x, ty=y) + O.lamp_glow(x, y - 16, 50)


def bench(w=300, h=110):
    out = shadow(w / 2, h - 2, w / 2 - 10, 6)
    out += rect(0, 0, w, 22, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(14, 22, 18, h - 26, fill=WOOD_DARK) + rect(w - 32, 22, 18, h - 26, fill=WOOD_DARK)
    # A plain apron under the top: no drawer to look for.
    out += rect(40, 22, w - 80, 12, fill=WOOD_DARK, fill_opacity=0.6)
    return out


def tray(w=170, h=50):
    out = rect(0, 8, w, h - 8, rx=6, fill="url(#gWoodH)", stroke=WOOD_DARK, stroke_width=2)
    out += rect(8, 14, w - 16, h - 20, rx=4, fill="#6a1e1e")
    return out


def grand_door(w=150, h=290):
    out = rect(-10, -10, w + 20, h + 10, rx=4, fill=PANEL_DARK)
    out += path("M0 %s L0 60 Q0 0 %s 0 Q%s 0 %s 60 L%s %s Z" % (h, w / 2, w, w, w, h), fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += path("M16 %s L16 66 Q16 16 %s 16 Q%s 16 %s 66 L%s %s Z" % (h - 16, w / 2, w - 16, w - 16, w - 16, h - 16), fill="none",
                stroke=WOOD_LIGHT, stroke_width=2)
    out += circle(w - 20, h * 0.62, 6, fill="url(#gBrass)")
    return out


def stand(x, y, w, h):
    """A plain stand for a machine: a top, an apron and four legs, with nothing to open (a
    chest of drawers or a cabinet door under a lock would look like a place to search)."""
    out = shadow(x + w / 2, y + h - 2, w / 2, 5)
    for lx in (x + 8, x + 26, x + w - 36, x + w - 18):
        out += rect(lx, y + 20, 10, h - 22, rx=3, fill="url(#gWoodH)" if lx in (x + 8, x + w - 18) else WOOD_DARK, stroke=WOOD_DARK,
                    stroke_width=1.5)
    out += rect(x + 4, y + 12, w - 8, 14, fill=WOOD_DARK)
    out += rect(x, y, w, 14, rx=3, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=2.5)
    out += rect(x + 8, y + h - 34, w - 16, 6, rx=2, fill=WOOD_DARK)  # a low stretcher between the legs
    return out


def games_table():
    """The small table with the board lying on it, seen from the side."""
    out = shadow(360, 338, 70, 6)
    out += rect(300, 290, 120, 12, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=2)
    out += rect(314, 302, 10, 34, fill=WOOD_DARK) + rect(396, 302, 10, 34, fill=WOOD_DARK)
    # The board in perspective: five rows of five squares narrowing away from us.
    top, bottom = 262, 292
    for r in range(5):
        y0 = top + (bottom - top) * r / 5
        y1 = top + (bottom - top) * (r + 1) / 5
        def xs(y):
            t = (y - top) / (bottom - top)
            return 320 - 14 * t, 400 + 14 * t
        l0, r0 = xs(y0)
        l1, r1 = xs(y1)
        for c in range(5):
            a0, a1 = l0 + (r0 - l0) * c / 5, l0 + (r0 - l0) * (c + 1) / 5
            b0, b1 = l1 + (r1 - l1) * c / 5, l1 + (r1 - l1) * (c + 1) / 5
            out += poly([(a0, y0), (a1, y0), (b1, y1), (b0, y1)], fill="#c99a5c" if (r + c) % 2 == 0 else "#8a5a30")
    return out


# The board's pieces by row and column: as they start, and as the solved puzzle leaves them.
BOARD_START = {1: {1: "p", 3: "l"}, 2: {2: "p"}, 3: {1: "l", 3: "p"}}
BOARD_SOLVED = {1: {1: "l", 3: "p"}, 2: {2: "p"}, 3: {1: "p", 3: "l"}}


def board_pieces(layout):
    """The pieces on the games table's board, in its perspective (the clip "boardPieces"
    shows the start, and the solved layout once the board's puzzle is solved)."""
    top, bottom = 262, 292
    out = ""
    for r, cols in layout.items():
        y0, y1 = top + (bottom - top) * r / 5, top + (bottom - top) * (r + 1) / 5
        t = (y0 - top) / (bottom - top)
        l0, r0 = 320 - 14 * t, 400 + 14 * t
        for c, kind in cols.items():
            out += ellipse(l0 + (r0 - l0) * (c + 0.5) / 5, (y0 + y1) / 2, 7, 3.2, fill=PEARL if kind == "p" else LIME,
                           stroke="#4a3a2a", stroke_width=0.8)
    return out


def room_p1():
    out = O.room_shell()
    out += g(rug(), tx=220, ty=350)
    out += sconce(258, 110)
    # left shelving: the automaton above, the drum cabinet below
    out += rect(76, 70, 176, 270, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(84, 78, 160, 124, fill="#1c110a") + rect(84, 208, 160, 124, fill="#1c110a")
    out += rect(80, 200, 168, 8, fill=WOOD_LIGHT)
    # the gear board on the wall, the bench below with its tray
    out += g(bench(), tx=270, ty=254, s=0.77)
    out += g(tray(), tx=300, ty=232, s=0.8)
    out += g(desk_lamp(), tx=470, ty=180, s=0.65)
    return out


def room_p2():
    out = O.room_shell()
    out += g(bookshelf(), tx=82, ty=214, s=0.9)
    out += g(diagram_frame(), tx=296, ty=64)
    # the mantel with its five small clocks over a cold fireplace
    out += rect(300, 256, 200, 82, fill="#3a2a20", stroke="#1c110a", stroke_width=3) + rect(330, 276, 140, 62, fill="#120b06")
    out += g(mantel_clocks(), tx=286, ty=178, s=0.96)
    out += g(ice_table(), tx=524, ty=200)
    out += stand(598, 246, 124, 92)
    out += sconce(560, 100)
    return out


def room_p3():
    out = O.room_shell()
    out += stand(72, 186, 112, 152)
    out += g(blueprint(), tx=196, ty=66)
    out += rect(186, 326, 136, 12, fill=WOOD_DARK)
    out += g(grand_door(), tx=330, ty=48)
    return out


def room_p4():
    out = O.room_shell()
    out += g(window(), tx=290, ty=34)
    out += g(pegboard(), tx=80, ty=64)
    out += g(framed_card(), tx=208, ty=104, s=0.74)
    out += g(flowerpot(), tx=436, ty=148)
    out += games_table()
    out += rect(536, 300, 150, 38, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=2)
    return out


def state_look(frames):
    """A clip of pictures, one a frame: it stands on its first frame until the view's
    holdFrame rows send it on (a LatchButton stops on its first frame and its last)."""
    return {"clip": {"frames": len(frames), "class": "LatchButton", "children": frames}}


def build(M, rdoc):
    from movie import frame_of, hotspot
    art, out = [], []
    draw = {"p1": room_p1, "p2": room_p2, "p3": room_p3, "p4": room_p4}
    for view, fn in draw.items():
        piece = rdoc.piece("room-" + view, 800, 410, fn())  # the vignette is laid over it (movie.py)
        frames = [3, 4] if view == "p1" else frame_of(view)
        art.append(place(svg(piece), frames=frames))
    # The close-ups' own clips, small and untappable: they restore from the flags as they
    # do in their close-ups, so a room shows what was opened, fed or taken there.
    for view, copies in COPIES.items():
        for symbol, name, x, y, s in copies:
            out.append(place(symbol, name=name, frames=frame_of(view), x=x, y=y, scale=s, pointer=False))
    for name, view, x, y, sc, drawings in STATES:
        frames = [place(svg(rdoc.piece("%s-%d" % (name, k + 1), 200, 160, at(d, 0, 0, sc))), frames=k + 1)
                  for k, d in enumerate(drawings)]
        out.append(place(state_look(frames), name=name, frames=frame_of(view), x=x, y=y, pointer=False))
    # The board's pieces lie in perspective, so the room draws them itself.
    layouts = [rdoc.piece("board-pieces-" + k, 110, 40, g(board_pieces(lay), tx=-300, ty=-258))
               for k, lay in (("start", BOARD_START), ("solved", BOARD_SOLVED))]
    out.append(place(state_look([place(svg(layouts[0]), frames=1), place(svg(layouts[1]), frames=2)]), name="boardPieces",
                     frames=frame_of("p4"), x=300, y=258, pointer=False))
    for view, pics in PICTURES.items():
        for item, (x, y, s) in pics.items():
            out.append(place("Item_" + item, name=item, frames=frame_of(view), x=x, y=y, scale=s, pointer=False))
    k = 0
    for view, spots in HOTSPOTS.items():
        for n, box in spots.items():
            k += 1
            out.append(hotspot(M, n, view, box, k % 4 + 1))
    return art, out
