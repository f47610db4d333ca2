"""main9, the pine forest: the green box nailed to the big pine (lock 3, five dials marked
with the sampler's signs), the stump where a mushroom and an acorn lie, the bird feeder."""
from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import acorn, pine_d, snowflake
import common as C
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Views, Thing, both, item_both, room_tap, digit_lock, CLIPS
from pond import icon, ICONS

K = 9
PINEBOX = Thing((330, 150, 0.3), (130, 40, 1.0))    # canonical 540 x 300 (the box on the trunk)
STUMP = Thing((96, 270, 0.34), (180, 60, 1.0))      # canonical 440 x 300
FEEDER = Thing((600, 140, 0.34), (260, 10, 1.0))    # canonical 280 x 400
GREEN = "#2f7a4a"


def box_body(d):
    bark = d.grad("bark", [(0, "#6a4a30"), (1, "#3a2618")], 0, 0, 1, 0)
    return [rect(200, -40, 140, 380, fill=bark),
            *[path(f"M{210 + i * 24} -40 q 6 190 0 380", fill="none", stroke="#2a1a10", sw=2, so=0.6) for i in range(6)],
            rect(0, 20, 540, 260, fill=d.grad("greenBox", [(0, "#4a9a5a"), (1, "#1f5a32")], 0, 0, 0, 1), stroke="#0e3a1e", sw=4, rx=10),
            rect(-6, 8, 552, 20, fill="#f2f7fc", rx=8), rect(20, 60, 500, 200, fill="#0a1a10", rx=6),
            circle(30, 40, 5, fill="#9aa0a8"), circle(510, 40, 5, fill="#9aa0a8")]


def box_plate(d):
    return [rect(0, 0, 500, 200, fill=d.grad("gPlate", [(0, "#5ab06a"), (1, "#2a6a3a")], 0, 0, 0, 1), stroke="#0e3a1e", sw=3, rx=6),
            path(pine_d(250, 42, 40, 40), fill="#f6f0dc")]


def stump_body(d):
    return [C.shadow(220, 290, 200, 10, 0.25), rect(110, 120, 220, 160, fill="#7a5234", stroke="#3a2618", sw=3, rx=12),
            ellipse(220, 120, 110, 34, fill="#d8b48a", stroke="#3a2618", sw=3),
            *[ellipse(220, 120, 110 - i * 22, 34 - i * 7, fill="none", stroke="#a87a4a", sw=2) for i in range(1, 5)],
            path("M100 120 Q110 60 180 90 Q220 70 260 92 Q330 60 340 120", fill="#f2f7fc"),
            path("M110 280 C80 270 60 286 40 296 M330 280 C360 270 380 286 400 296", fill="none", stroke="#5a3a22", sw=10,
                 stroke_linecap="round")]


def feeder_body(d):
    return [rect(130, 160, 20, 240, fill="#6e4325"), C.shadow(140, 396, 60, 6, 0.25),
            rect(40, 150, 200, 20, fill="#8a5a34", stroke="#3a2010", sw=2),
            poly([(20, 80), (140, 20), (260, 80)], fill="#c0392b", stroke="#5a1212", sw=3), poly([(26, 74), (140, 14), (254, 74), (140, 34)],
                                                                                               fill="#f2f7fc"),
            rect(50, 80, 10, 72, fill="#8a5a34"), rect(220, 80, 10, 72, fill="#8a5a34"),
            *[circle(80 + i * 14, 146 - (i % 3) * 3, 4, fill="#e0c070") for i in range(9)],
            # two birds
            at(90, 126, icon("bird", 0, 0, 16, "#c0392b")), at(190, 122, icon("bird", 0, 0, 14, "#2a6ab0"))]


def room(m):
    d = m.docs["rooms"][0]
    out = C.dusk_sky(d, 0, 0, 800, 260, seed=19)
    out += C.hills(d, 0, 180, 800, seed=19)
    for px, h, dk in [(40, 260, True), (160, 200, False), (560, 240, True), (700, 280, False), (780, 220, True), (250, 180, True)]:
        out += C.pine(d, px, 280, h * 0.45, h, dark=dk)
    out += C.snow_ground(d, 0, 260, 800, 140, seed=19)
    # the big pine with the green box
    out += C.pine(d, 400, 300, 300, 300)
    out.append(PINEBOX.room_art(box_body(d)))
    out.append(STUMP.room_art(stump_body(d)))
    out.append(FEEDER.room_art(feeder_body(d)))
    out += [path(f"M{x} {y} l6 -8 l6 8" , fill="none", stroke="#7a90b8", sw=2) for x, y in [(300, 360), (330, 350), (360, 362), (480, 372)]]
    out += C.snowfall(0, 0, 800, 400, seed=19, n=90)
    out.append(C.vignette(d, strength=0.35))
    return m.piece("rooms", "room_main9", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    m.piece("clips", "pine_plate", 500, 200, box_plate(d))
    m.piece("clips", "pine_plate_open", 24, 210, rect(0, 0, 24, 210, fill="#2a6a3a", stroke="#0e3a1e", sw=3, rx=4))
    dials = [(20 + 40 + i * 88, 60 + 100) for i in range(5)]
    colors = ["#f6f0dc", "#e8c89a", "#ffd24a", "#ff8a7a", "#cfe6ff"]
    labels = [at(x + 28, y - 22, icon(k, 0, 0, 12, c)) for (x, y), k, c in zip(dials, ICONS, colors)]
    # each dial's sign, part of the clue: large enough to read, clear of the dials below
    m.piece("clips", "pine_signs", 500, 44, *[at(40 + 28 + i * 88, 22, icon(k, 0, 0, 17, c)) for i, (k, c) in enumerate(zip(ICONS, colors))],
            frame=True)
    digit_lock(m, "QuenbyLock3", 5, GREEN, "pine_plate", (20, 60), dials, [1, 2, 3, 4, 5], "pine_plate_open", (16, 56),
               (20, 60, 500, 200), labels_under=[m.art("pine_signs", 20, 60 + 52)])
    _ = labels


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    v = Views(m)
    out, room_kids, add = v.out, v.room, v.backdrop

    def woods(seed):
        o = C.dusk_sky(d, 0, 0, 800, 300, seed=seed) + C.hills(d, 0, 220, 800, seed=seed)
        for px, h in [(60, 300), (740, 320), (650, 220)]:
            o += C.pine(d, px, 320, h * 0.45, h, dark=True)
        return o + C.snow_ground(d, 0, 300, 800, 100, seed=seed)
    add(23, woods(93) + [PINEBOX.zoom_art(box_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(PINEBOX, 23, K, 9, 170, 170, 1.5), item_both(PINEBOX, 23, K, 23, 370, 170, 1.4),
                    both(PINEBOX, 23, K, "QuenbyLock3", "lock3"))
    add(24, woods(94) + [STUMP.zoom_art(stump_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(STUMP, 24, K, 16, 170, 96, 1.3), item_both(STUMP, 24, K, 15, 300, 270, 1.1))
    add(31, woods(95) + [FEEDER.zoom_art(feeder_body(d)), C.vignette(d, strength=0.4)])
    out += caption("A tag on the feeder: \u201cSquirrels like nuts more than seeds.\u201d", 560, 200, 200, 58, F(31))
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main9", 0, 0, frames=f)] + extra
    out += [room_tap(PINEBOX, "zoom23", K, 0, 10, 540, 280), room_tap(STUMP, "zoom24", K, 60, 40, 320, 260),
            room_tap(FEEDER, "zoom31", K, 20, 10, 240, 390),
            nav_button(m, "main8", 52, 200, "left", "Pond", f),
            nav_button(m, "main10", 748, 200, "right", "Gate", f)]
    return out
