"""main7, the woodshed: the workbench with Grandpa's toy sleigh (board3, two reindeer), the
carved squirrel on the wall (board8, lock 4's code), the tool cabinet (door2) and the
chopping block with its chips (a puzzle piece among them)."""
from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt, _flat
from shapes import acorn, star, silhouette
import common as C
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Views, Thing, both, item_both, room_tap, door_clip, CLIPS
import items as I

K = 7
BENCH = Thing((196, 196, 0.42), (110, 40, 1.0))      # canonical 580 x 300 (workbench with the sleigh)
PLAQUE = Thing((450, 54, 0.3), (210, 20, 1.0))       # canonical 380 x 360
CABINET = Thing((616, 80, 0.42), (230, 20, 1.0))     # canonical 320 x 360
BLOCK = Thing((30, 250, 0.36), (200, 60, 1.0))       # canonical 400 x 300
DARK = "#3a2010"
AMBER = "#d9822b"


def planks_wall(d, x, y, w, h, seed=17):
    out = [rect(x, y, w, h, fill=d.grad("shedWall", [(0, "#9a7048"), (1, "#6e4a2c")], 0, 0, 0, 1))]
    xx = x
    import random
    rnd = random.Random(seed)
    while xx < x + w:
        pw = rnd.uniform(50, 80)
        out += [line(xx, y, xx, y + h, stroke="#4a2e18", sw=2.5), rect(xx + 4, y, 3, h, fill="#fff", fo=0.06)]
        xx += pw
    return out


def bench_body(d):
    wood = d.grad("wbWood", [(0, "#c09060"), (1, "#8a5a34")], 0, 0, 0, 1)
    return [rect(0, 170, 580, 30, fill=wood, stroke=DARK, sw=3), rect(20, 200, 30, 100, fill="#7a4e2c", stroke=DARK, sw=2),
            rect(530, 200, 30, 100, fill="#7a4e2c", stroke=DARK, sw=2), rect(20, 260, 540, 12, fill="#7a4e2c"),
            # tools on the bench: a saw, a plane, shavings
            path("M420 160 L560 150 L560 170 L420 170 Z", fill="#c9ccd2", stroke="#4a5462", sw=2),
            rect(500, 138, 50, 18, fill="#7a4a22", rx=4),
            *[path(f"M{60 + i * 26} 168 q 8 -14 16 0", fill="none", stroke="#e8c89a", sw=3) for i in range(4)]]


def sleigh(d):
    """The toy sleigh on the bench; its harness spots in front (canonical 580 x 300 coords)."""
    red = d.grad("sleighRed", [(0, "#e0503c"), (1, "#9a1e16")], 0, 0, 0, 1)
    return [path("M260 160 L500 160 C530 160 540 130 520 110 L500 120 C510 136 500 146 490 146 L270 146 Z", fill="#c99a3a",
                 stroke="#6b4510", sw=2),
            path("M280 146 L280 60 L480 60 L500 146 Z", fill=red, stroke="#5a0a0a", sw=3),
            rect(300, 80, 160, 50, fill="#3a0a08", rx=4),                     # the seat box (its lid is the clip's)
            path("M280 60 C250 60 240 30 260 20", fill="none", stroke="#c99a3a", sw=6, stroke_linecap="round"),
            # harness spots: two outlines on the bench in front of the sleigh
            ellipse(120, 166, 46, 8, fill="#5a3418", fo=0.6), ellipse(220, 166, 46, 8, fill="#5a3418", fo=0.6),
            *[at(x - 48, 166 - 84, silhouette("".join(_flat(I.draw_item(d, 7))), "#3a2010", 0.3), s=1.5) for x in (120, 220)],
            line(150, 120, 290, 110, stroke="#c0392b", sw=2.5), line(250, 126, 290, 116, stroke="#c0392b", sw=2.5)]


def plaque_body(d):
    wood = d.grad("sqWood", [(0, "#c9925a"), (1, "#8a5a34")], 0, 0, 1, 1)
    out = [rect(0, 0, 380, 360, fill=wood, stroke=DARK, sw=4, rx=16),
           rect(16, 16, 348, 240, fill="#e8d2a8", stroke="#8a5a34", sw=2, rx=8),
           path("M30 220 C100 200 200 210 350 190", fill="none", stroke="#6e4325", sw=12, stroke_linecap="round"),
           # the carved squirrel: body, with two square gaps (tail, head) and a nut-shaped gap in its paws
           # a sitting squirrel: body, haunch, paw on the branch
           path("M134 204 C120 170 136 130 180 124 C222 120 246 150 242 182 C240 200 230 206 216 206 Z", fill="#c0662a",
                stroke="#6b3512", sw=2),
           ellipse(210, 184, 30, 22, fill="#a8521e", stroke="#6b3512", sw=1.5),
           path("M196 204 C204 196 222 196 230 204 Z", fill="#8a3e14"),
           path("M150 150 C160 140 176 138 186 142", fill="none", stroke="#f0a060", sw=2, stroke_linecap="round"),
           rect(70, 96, 64, 64, fill="#5a3418", stroke="#3a2010", sw=2, rx=4, stroke_dasharray="5 3"),
           rect(196, 60, 64, 64, fill="#5a3418", stroke="#3a2010", sw=2, rx=4, stroke_dasharray="5 3"),
           ellipse(176, 168, 18, 22, fill="#5a3418", stroke="#3a2010", sw=2, stroke_dasharray="4 3"),
           rect(110, 272, 160, 72, fill="#2a160a", rx=8)]                  # behind the little door
    return out


def cabinet_body(d):
    return [rect(0, 0, 320, 360, fill="#5a3418", stroke=DARK, sw=4, rx=6), rect(20, 20, 280, 320, fill="#2a1a10", rx=4),
            # tools hanging inside
            path("M60 40 L60 200 M50 200 L70 200 L74 240 L46 240 Z", fill="#8a8a92", stroke="#3a3a42", sw=4),
            path("M120 40 L120 180", stroke="#7a4a22", sw=8), path("M104 176 L136 176 L140 210 L100 210 Z", fill="#9aa0a8"),
            path("M250 40 L250 150 M236 150 L264 150 L258 250 L242 250 Z", fill="#c9ccd2", stroke="#4a5462", sw=3),
            rect(160, 250, 120, 70, fill="#6e4325", stroke=DARK, sw=2), rect(40, 280, 100, 40, fill="#8a6a3a", stroke=DARK, sw=2)]


def block_body(d):
    return [C.shadow(200, 296, 190, 10, 0.3), rect(80, 120, 240, 170, fill="#a87a4a", stroke=DARK, sw=3, rx=10),
            ellipse(200, 120, 120, 36, fill="#e0b888", stroke=DARK, sw=3),
            *[ellipse(200, 120, 120 - i * 24, 36 - i * 7, fill="none", stroke="#a87a4a", sw=2) for i in range(1, 5)],
            path("M180 110 L260 60 L270 70 L196 120 Z", fill="#9aa0a8", stroke="#3a3a42", sw=2), line(260, 64, 330, 10, stroke="#7a4a22", sw=10,
                                                                                                  stroke_linecap="round"),
            *[path(f"M{x} {y} l 16 -4 l 4 8 l -16 4 Z", fill="#e8c89a", stroke="#8a5a34", sw=1) for x, y in
              [(20, 270), (60, 286), (330, 280), (360, 262), (300, 292), (110, 294), (250, 290), (20, 290)]]]


def room(m):
    d = m.docs["rooms"][0]
    out = planks_wall(d, 0, 0, 800, 310)
    out += [rect(0, 300, 800, 100, fill=d.grad("shedFloor", [(0, "#5a4a38"), (1, "#3a2e22")], 0, 0, 0, 1)),
            rect(0, 0, 800, 30, fill="#4a2e18"), rect(0, 296, 800, 8, fill="#3a2010")]
    # a small window with snow, the log pile on the right, a lamp
    out += C.window(d, 300, 60, 110, 80, C.outside_night(d, 300, 60, 110, 80, seed=71), frame="#4a2e18", sill=False)
    for i in range(12):
        out.append(circle(740 + (i % 3) * 22 - (i // 3) * 4, 290 - (i // 3) * 22, 11, fill="#c4945e", stroke="#6e4325", sw=2))
    out += [line(200, 0, 200, 40, stroke="#2a2a2a", sw=2), path("M184 40 L216 40 L210 54 L190 54 Z", fill="#3a3a3a"),
            C.warm_glow(d, 200, 80, 200, "#ffd88a", 0.22, "shedLamp")]
    out.append(BENCH.room_art(bench_body(d)))
    out.append(BENCH.room_art(sleigh(d)))
    out.append(PLAQUE.room_art(plaque_body(d)))
    out.append(CABINET.room_art(cabinet_body(d)))
    out.append(BLOCK.room_art(block_body(d)))
    out.append(C.vignette(d, strength=0.4))
    return m.piece("rooms", "room_main7", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    m.piece("clips", "acorn_mark", 36, 44, acorn(18, 16, 16, cap="#6e3a14", nut="#f0c070"))
    # board3: the sleigh waits for two reindeer; then its seat box opens
    m.piece("clips", "seat_lid", 160, 50, rect(0, 0, 160, 50, fill=d.grad("seatLid", [(0, "#f0c060"), (1, "#b07a22")], 0, 0, 0, 1),
                                                stroke="#5a3a0a", sw=3, rx=4), star(80, 25, 14, 6, fill="#c0392b"))
    kids = [{"hit": {"box": [60, 20, 480, 160]}, "pointer": False},
            m.art("item7", 120 - 48, 166 - 84, scale=1.5, name="b1"),
            m.art("item7", 220 - 48, 166 - 84, scale=1.5, name="b2"),
            span(m.art("seat_lid", 300, 80, keys=[{"frame": 2, "y": 80, "tween": True}, {"frame": 5, "y": 20}]), [1, 5]),
            span(nopointer(m.art("seat_lid", 300, 20)), 6)]
    m.symbol(CLIPS, "QuenbyBoard3", clip(kids, frames=6, labels={"end": 6}, cls="CountTarget"))
    # board8: the squirrel takes its two pieces and its nut; the little door shows lock 4's code
    m.piece("clips", "sq_door", 160, 72, rect(0, 0, 160, 72, fill=d.grad("sqDoor", [(0, "#b07a4a"), (1, "#7a4e2c")], 0, 0, 0, 1),
                                              stroke=DARK, sw=3, rx=8), acorn(80, 30, 16, cap="#6e3a14", nut="#f0c070"))
    kids = [{"hit": {"box": [0, 0, 380, 260]}, "pointer": False},
            m.art("item13", 102 - 38.4, 128 - 38.4, scale=1.2, name="b13"),
            m.art("item14", 228 - 38.4, 92 - 38.4, scale=1.2, name="b14"),
            m.art("item15", 176 - 25.6, 164 - 28, scale=0.8, name="b15"),
            span(m.art("sq_door", 110, 272, keys=[{"frame": 2, "y": 272, "scaleY": 1, "tween": True},
                                                  {"frame": 5, "y": 340, "scaleY": 0.05}]), [1, 5])]
    m.symbol(CLIPS, "QuenbyBoard8", clip(kids, frames=6, labels={"end": 6}, cls="SetTarget"))
    # door2: the tool cabinet
    m.piece("clips", "tc_door", 280, 320, rect(0, 0, 280, 320, fill=d.grad("tcDoor", [(0, "#8a5a34"), (1, "#5a3418")], 0, 0, 1, 1),
                                               stroke=DARK, sw=3, rx=4),
            rect(20, 20, 240, 280, fill="none", stroke="#c08a58", sw=2, so=0.6, rx=4), circle(256, 160, 9, fill="#9aa0a8", stroke=DARK, sw=2))
    m.piece("clips", "tc_door_open", 24, 330, rect(0, 0, 24, 330, fill="#7a4e2c", stroke=DARK, sw=2.5, rx=3))
    door_clip(m, "QuenbyDoor2", 8, 7, "tc_door", (20, 20), "tc_door_open", (-4, 15), (20, 20, 280, 320))


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    v = Views(m)
    out, room_kids, add = v.out, v.room, v.backdrop
    wall = lambda seed: planks_wall(d, 0, 0, 800, 400, seed=seed)
    add(8, wall(78) + [BENCH.zoom_art(bench_body(d)), BENCH.zoom_art(sleigh(d)), rect(0, 340, 800, 60, fill="#3a2e22"),
                       C.vignette(d, strength=0.45)])
    v.put(item_both(BENCH, 8, K, 21, 380, 100, 0.9), both(BENCH, 8, K, "QuenbyBoard3", "board3"))
    out += caption("Grandpa's toy sleigh. Its two reindeer are missing.", 120, 280 - 200, 220, 40, F(8))
    add(18, wall(88) + [PLAQUE.zoom_art(plaque_body(d)), C.vignette(d, strength=0.45)])
    cx, cy = PLAQUE.z(110, 272)
    out.append(text("2 3 1", 120, 50, size=34, color="#ffd88a", x=cx + 36, y=cy + 12, frames=F(18)))
    out.append(dict(m.art("acorn_mark", cx + 6, cy + 14), frames=F(18)))
    v.put(both(PLAQUE, 18, K, "QuenbyBoard8", "board8"))
    add(19, wall(89) + [CABINET.zoom_art(cabinet_body(d)), C.vignette(d, strength=0.45)])
    v.put(item_both(CABINET, 19, K, 14, 210, 140, 1.3), both(CABINET, 19, K, "QuenbyDoor2", "door2"))
    add(20, wall(90) + [rect(0, 300, 800, 100, fill="#3a2e22"), BLOCK.zoom_art(block_body(d)), C.vignette(d, strength=0.45)])
    v.put(item_both(BLOCK, 20, K, 13, 60, 250, 1.0))
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main7", 0, 0, frames=f)] + extra
    out += [room_tap(BENCH, "zoom8", K, 40, 10, 540, 200), room_tap(PLAQUE, "zoom18", K, 0, 0, 380, 360),
            room_tap(CABINET, "zoom19", K, 0, 0, 320, 360), room_tap(BLOCK, "zoom20", K, 0, 20, 400, 280),
            nav_button(m, "main4", 400, 318, "down", "Porch", f)]
    return out
