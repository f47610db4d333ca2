"""The inner windows, opened from the strip: "iner1", the paper star unfolded (the gold star
inside), and "iner2", the little copper pot (board12 takes a mushroom and a strawberry; its
card then shows the lid's code, lock 7; inside, the diamond)."""
from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt, _flat
from shapes import star, star_points, sparkle, silhouette
import common as C
import world
import items as I
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Thing, digit_lock, CLIPS
from pickups import pickup

COPPER = "#b8602e"
POT = Thing((0, 0, 1), (76, 104, 0.85))     # canonical 500 x 340


def window_bg(d, pid_seed):
    return [rect(0, 0, 800, 400, fill=d.grad("inerBg", [(0, "#1e2a4a"), (1, "#0e1428")], 0, 0, 0, 1)),
            *C.snowfall(0, 0, 800, 400, seed=pid_seed, n=50, fo=0.3),
            rect(60, 50, 680, 320, fill="#000", fo=0.3, rx=24), rect(56, 44, 680, 320, fill="#2a3a60", stroke="#f3e2b3", sw=3, rx=24)]


def pot_body(d):
    cop = d.grad("potBig", [(0, "#f0a870"), (0.5, "#b8602e"), (1, "#6e3216")], 0, 0, 1, 0)
    return [C.shadow(250, 334, 210, 10, 0.35),
            path("M20 150 C-14 150 -14 200 24 200 M480 150 C514 150 514 200 476 200", fill="none", stroke="#5a2a10", sw=14,
                 stroke_linecap="round"),
            path("M30 130 L470 130 L440 300 C430 330 70 330 60 300 Z", fill=cop, stroke="#4a200a", sw=4),
            rect(16, 110, 468, 34, fill="#8e4a22", stroke="#4a200a", sw=3, rx=12),
            rect(70, 150, 360, 140, fill="#2a1408", rx=10),                     # inside, behind the lid's front
            path("M60 160 C60 240 80 280 110 300", fill="none", stroke="#fff", sw=6, so=0.25, stroke_linecap="round")]


def pot_plate(d):
    return [rect(0, 0, 360, 140, fill=d.grad("potPlate", [(0, "#e89a62"), (1, "#8e4a22")], 0, 0, 0, 1), stroke="#4a200a", sw=3, rx=10),
            at(160, 2, I.mushroom(d), s=0.62)]


def recipe(d):
    return [rect(0, 0, 240, 300, fill="#fbf4e0", stroke=COPPER, sw=4, rx=10), rect(10, 10, 220, 280, fill="none", stroke=COPPER, sw=1.5,
                                                                                rx=6),
            at(104, 10, I.mushroom(d), s=0.5),
            circle(72, 120, 46, fill="#efe4c8", stroke="#a89878", sw=2, stroke_dasharray="6 4"),
            circle(72, 228, 46, fill="#efe4c8", stroke="#a89878", sw=2, stroke_dasharray="6 4"),
            rect(128, 100, 96, 40, fill="#efe4c8", rx=8), rect(128, 208, 96, 40, fill="#efe4c8", rx=8),
            at(72 - 38.4, 120 - 40, silhouette("".join(_flat(I.mushroom(d))), "#8a7a5a", 0.35), s=1.2), at(72 - 38.4, 228 - 42, silhouette("".join(_flat(I.strawberry(d))), "#8a7a5a", 0.35), s=1.2)]


def build(m):
    d = m.docs["zooms"][0]
    dc = m.docs["clips"][0]
    out = []
    # --- iner1: the paper star, unfolded
    bg = window_bg(d, 111)
    pts = star_points(400, 210, 150, 64)
    bg += [poly([(x + 6, y + 10) for x, y in pts], fill="#000", fo=0.25),
           poly(pts, fill=d.grad("bigPaper", [(0, "#fff6e6"), (1, "#f0c9a0")], 0, 0, 1, 1), stroke="#a8603a", sw=3)]
    for i in range(5):
        tip, left = pts[i * 2], pts[(i * 2 - 1) % 10]
        bg += [poly([(400, 210), tip, left], fill="#d9734a", fo=0.35), line(400, 210, tip[0], tip[1], stroke="#a8603a", sw=1.5)]
    bg += [circle(400, 214, 44, fill="#8a3a1e", fo=0.5), circle(400, 210, 40, fill="#fbe8d0", stroke="#a8603a", sw=2)]
    m.piece("zooms", "iner1", 800, 400, bg)
    f = world.INER["iner1"]
    out += [m.art("iner1", 0, 0, frames=f), pickup(28, 400, 210, scale=1.1, frame=f)]
    out += caption("The paper star unfolds. Something shines in its heart.", 90, 300, 200, 40, f)
    # --- iner2: the copper pot
    bg = window_bg(d, 112) + [POT.zoom_art(pot_body(d))]
    m.piece("zooms", "iner2", 800, 400, bg)
    f2 = world.INER["iner2"]
    out += [m.art("iner2", 0, 0, frames=f2), pickup(26, *POT.z(250, 220), scale=1.3, frame=f2)]
    # lock7: the lid's front, four copper dials
    m.piece("clips", "pot_plate", 360, 140, pot_plate(dc))
    m.piece("clips", "pot_plate_open", 360, 20, rect(0, 0, 360, 20, fill="#8e4a22", stroke="#4a200a", sw=3, rx=8))
    dials = [(70 + 30 + i * 80, 150 + 70) for i in range(4)]
    sym = digit_lock(m, "QuenbyLock7", 4, COPPER, "pot_plate", (70, 150), dials, [1, 4, 3, 2], "pot_plate_open", (70, 130),
                     (70, 150, 360, 140), dial_h=60)
    out.append({"symbol": sym, "name": "lock7", "x": POT.zoom[0], "y": POT.zoom[1], "scale": POT.zoom[2], "frames": f2})
    # board12: the recipe card; each ingredient put on it shows half of the lid's code
    m.piece("clips", "recipe", 200, 300, recipe(dc))
    b16 = inline([m.art("item16", 72 - 38.4, 120 - 40, scale=1.2), text("1  4", 96, 40, size=28, color="#7a3a12", x=128, y=100)],
                 name="b16")
    b17 = inline([m.art("item17", 72 - 38.4, 228 - 42, scale=1.2), text("3  2", 96, 40, size=28, color="#7a3a12", x=128, y=208)],
                 name="b17")
    m.symbol(CLIPS, "QuenbyBoard12", clip([m.art("recipe", 0, 0), b16, b17], cls="SetTarget"))
    out.append({"symbol": "QuenbyBoard12", "name": "board12", "x": 540, "y": 124, "scale": 0.78, "frames": f2})
    out += caption("Fill the pot as its card shows: once both are in, its lid wakes up.", 96, 58, 400, 36, f2)
    return out
