"""main8, the frozen pond: the fishing hut (inside, the green sampler: lock 3's code, the
view on frame 45), the fishing hole where a carved reindeer lies, and the blue ice-fishing
box with its snowflake lock (lock 2)."""
import random

from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import snowflake, star, pine_d
import common as C
import outside as O
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Views, Thing, both, item_both, room_tap, digit_lock, CLIPS

K = 8
HUT = Thing((60, 110, 0.42), (0, 0, 1.0))           # canonical: the hut from outside, 400 x 380
HOLE = Thing((330, 290, 0.34), (150, 80, 1.0))      # canonical 500 x 260
BOX = Thing((540, 246, 0.32), (160, 40, 1.0))       # canonical 460 x 310
BLUE = "#2a6ab0"
DARK = "#1e2a3a"
ICONS = ["pine", "hare", "star", "bird", "snow"]     # lock 3's dials, in order; the sampler counts 1..5 of them


def icon(kind, cx, cy, s, color):
    if kind == "pine":
        return path(pine_d(cx, cy + s, s * 1.3, s * 2), fill=color)
    if kind == "hare":
        return [ellipse(cx, cy + s * 0.35, s * 0.7, s * 0.55, fill=color), circle(cx + s * 0.55, cy - s * 0.15, s * 0.36, fill=color),
                ellipse(cx + s * 0.45, cy - s * 0.85, s * 0.13, s * 0.45, fill=color), ellipse(cx + s * 0.72, cy - s * 0.8, s * 0.13, s * 0.45,
                                                                                                  fill=color),
                circle(cx - s * 0.7, cy + s * 0.3, s * 0.2, fill=color)]
    if kind == "star":
        return star(cx, cy, s, s * 0.45, fill=color)
    if kind == "bird":
        return [ellipse(cx, cy, s * 0.75, s * 0.5, fill=color), circle(cx + s * 0.6, cy - s * 0.35, s * 0.32, fill=color),
                poly([(cx + s * 0.9, cy - s * 0.4), (cx + s * 1.2, cy - s * 0.3), (cx + s * 0.9, cy - s * 0.2)], fill=color),
                poly([(cx - s * 0.6, cy), (cx - s * 1.2, cy - s * 0.4), (cx - s * 1.1, cy + s * 0.2)], fill=color)]
    return snowflake(cx, cy, s, stroke=color, sw=max(1.5, s * 0.2))


def hut_outside(d):
    wood = d.grad("hutWood", [(0, "#9a5a3a"), (1, "#6a3a22")], 0, 0, 0, 1)
    return [C.shadow(200, 376, 190, 10, 0.25), rect(40, 130, 320, 250, fill=wood, stroke="#3a1e10", sw=3),
            *[line(40, 130 + i * 28, 360, 130 + i * 28, stroke="#3a1e10", sw=2, so=0.5) for i in range(1, 9)],
            poly([(10, 140), (200, 30), (390, 140)], fill="#4a2a18"), poly([(18, 132), (200, 24), (382, 132), (200, 48)], fill="#f2f7fc"),
            rect(150, 220, 100, 160, fill="#2a160a"), rect(150, 220, 60, 160, fill="#7a4a2a", stroke="#3a1e10", sw=2),
            rect(270, 180, 60, 50, fill="#ffd88a", fo=0.8, stroke="#3a1e10", sw=3),
            path("M160 300 L120 380 M250 300 L290 380", stroke="#f2f7fc", sw=0.1)]


def hole_body(d):
    return [ellipse(250, 150, 220, 90, fill="#cfe6f5", fo=0.6), ellipse(250, 150, 90, 42, fill="#1e3a5a", stroke="#e8f4ff", sw=6),
            ellipse(250, 146, 70, 30, fill="#0e2038"),
            line(330, 20, 300, 140, stroke="#7a4a22", sw=6), line(330, 20, 250, 160, stroke="#cfd8e0", sw=1.2),
            path("M300 140 L340 150 L336 170 L296 160 Z", fill="#c0392b"),
            path("M60 200 l30 -6 l6 12 l-30 6 Z M420 210 l24 -10 l8 10 l-24 10 Z", fill="#e8f4ff")]


def box_body(d):
    blue = d.grad("iceBox", [(0, "#4a8ad8"), (1, "#1e4a8a")], 0, 0, 0, 1)
    return [C.shadow(230, 306, 220, 8, 0.3), rect(0, 40, 460, 260, fill=blue, stroke="#0e2a5a", sw=4, rx=10),
            rect(-8, 26, 476, 28, fill="#f2f7fc", rx=10), rect(30, 80, 400, 200, fill="#0a1a30", rx=6)]


def box_plate(d):
    return [rect(0, 0, 400, 200, fill=d.grad("icePlate", [(0, "#6aa8f0"), (1, "#2a5aa8")], 0, 0, 0, 1), stroke="#0e2a5a", sw=3, rx=6),
            circle(200, 50, 34, fill="#123a7a", stroke="#cfe6ff", sw=3), snowflake(200, 50, 24, stroke="#ffffff", sw=3.5)]


def room(m):
    d = m.docs["rooms"][0]
    out = C.dusk_sky(d, 0, 0, 800, 260, seed=18)
    out += C.hills(d, 0, 200, 800, seed=18)
    for px, h, dk in [(420, 140, True), (480, 110, False), (620, 160, True), (700, 120, False), (770, 150, True)]:
        out += C.pine(d, px, 230, h * 0.45, h, dark=dk)
    out += C.snow_ground(d, 0, 220, 800, 180, seed=18)
    out += [ellipse(480, 320, 330, 64, fill=d.grad("ice", [(0, "#e0f0fb"), (1, "#9ac4e4")], 0, 0, 0, 1)),
            path("M200 320 Q320 300 420 330 M500 300 Q600 320 700 300", fill="none", stroke="#fff", sw=2, so=0.6)]
    out.append(HUT.room_art(hut_outside(d)))
    out.append(HOLE.room_art(hole_body(d)))
    out.append(BOX.room_art(box_body(d)))
    out += C.snowfall(0, 0, 800, 400, seed=18, n=80)
    out.append(C.vignette(d, strength=0.3))
    return m.piece("rooms", "room_main8", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    m.piece("clips", "ice_plate", 400, 200, box_plate(d))
    m.piece("clips", "ice_plate_open", 24, 210, rect(0, 0, 24, 210, fill="#2a5aa8", stroke="#0e2a5a", sw=3, rx=4))
    dials = [(30 + 48 + i * 80, 80 + 112) for i in range(4)]
    digit_lock(m, "QuenbyLock2", 4, BLUE, "ice_plate", (30, 80), dials, [8, 2, 4, 5], "ice_plate_open", (26, 76), (30, 80, 400, 200))


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    v = Views(m)
    out, room_kids, add = v.out, v.room, v.backdrop
    # zoom16: inside the fishing hut, the green sampler (showing it marks clue 3)
    wood = d.grad("hutIn", [(0, "#8a5a3a"), (1, "#5a3422")], 0, 0, 0, 1)
    bg = [rect(0, 0, 800, 400, fill=wood)] + [line(0, y, 800, y, stroke="#3a1e10", sw=3, so=0.5) for y in range(30, 400, 44)]
    bg += [rect(180, 20, 440, 330, fill="#2f7a4a", stroke="#173a26", sw=5, rx=12),
           rect(200, 40, 400, 290, fill="#f6f0dc", stroke="#173a26", sw=2, rx=6),
           path(pine_d(400, 78, 40, 44), fill="#2f7a4a")]
    for row, kind in enumerate(ICONS):
        y = 104 + row * 46
        for i in range(row + 1):
            bg.append(icon(kind, 250 + i * 56, y, 15, "#2f7a4a" if kind == "pine" else ["#5a3a22", "#e0a020", "#c0392b", "#2a6ab0"][row - 1]))
    bg += [rect(40, 250, 100, 120, fill="#6e4325", stroke="#3a1e10", sw=2), ellipse(90, 250, 50, 10, fill="#8a5a34"),
           line(700, 40, 700, 360, stroke="#7a4a22", sw=6), line(700, 40, 660, 300, stroke="#cfd8e0", sw=1),
           C.warm_glow(d, 400, 180, 360, "#ffd88a", 0.15, "hutGlow"), C.vignette(d, strength=0.45)]
    add(16, bg)
    out += caption("Grandpa's sampler: count each row.", 640, 140, 140, 40, F(16))
    # zoom21: the fishing hole, a carved reindeer dropped on the ice
    bg = [rect(0, 0, 800, 400, fill=d.grad("iceZ", [(0, "#e8f4fb"), (1, "#a8cce8")], 0, 0, 0, 1))]
    bg += [path(f"M{x} {y} l 60 10 l 40 -14", fill="none", stroke="#fff", sw=3, so=0.7) for x, y in [(40, 60), (500, 40), (600, 330),
                                                                                                   (60, 320)]]
    bg += [HOLE.zoom_art(hole_body(d)), C.vignette(d, strength=0.35)]
    add(21, bg)
    v.put(item_both(HOLE, 21, K, 7, 110, 170, 1.5))
    # zoom22: the ice-fishing box
    bg = C.dusk_sky(d, 0, 0, 800, 160, seed=82) + [rect(0, 140, 800, 260, fill=d.grad("iceZ2", [(0, "#e0f0fb"), (1, "#9ac4e4")], 0, 0, 0,
                                                                                           1))]
    bg += [BOX.zoom_art(box_body(d)), C.vignette(d, strength=0.4)]
    add(22, bg)
    v.put(item_both(BOX, 22, K, 4, 230, 180, 1.4), both(BOX, 22, K, "QuenbyLock2", "lock2"))
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main8", 0, 0, frames=f)] + extra
    out += [room_tap(HUT, "zoom16", K, 40, 30, 330, 350), room_tap(HOLE, "zoom21", K, 20, 20, 460, 220),
            room_tap(BOX, "zoom22", K, 0, 20, 460, 290),
            nav_button(m, "main4", 52, 300, "left", "Porch", f),
            nav_button(m, "main9", 748, 250, "right", "Forest", f)]
    return out
