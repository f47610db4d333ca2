"""main4, the porch and the yard in front of the cabin: the front door, the lantern with a
glass ball on its hook, the bench with the acorn box (lock 4), the mailbox (door6), the
snowman, and the paths to the woodshed, the pond and the gate."""
from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import acorn, star, sparkle
import common as C
import outside as O
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Views, Thing, both, item_both, room_tap, door_clip, digit_lock, CLIPS

K = 4
LANTERN = Thing((226, 150, 0.24), (290, 10, 1.0))   # canonical 220 x 380
BENCH = Thing((250, 258, 0.3), (180, 50, 1.0))       # canonical 440 x 290
MAILBOX = Thing((426, 196, 0.3), (270, 20, 1.05))    # canonical 250 x 360
AMBER = "#d9822b"
DARK = "#3a2010"


def lantern_body(d):
    return [rect(0, 0, 220, 20, fill="#4a2c18"), rect(100, 20, 10, 40, fill="#2a2a2a"),
            path("M60 60 L150 60 L140 80 L70 80 Z", fill="#2a2a2a"),
            rect(70, 80, 70, 110, fill="#ffe7a0", fo=0.85, stroke="#2a2a2a", sw=5),
            line(105, 80, 105, 190, stroke="#2a2a2a", sw=3), path("M92 150 C88 130 104 124 100 106 C114 124 118 136 112 150 Z",
                                                                   fill="#ff9a3a"),
            rect(64, 190, 82, 14, fill="#2a2a2a"), C.warm_glow(d, 105, 140, 110, "#ffcf7a", 0.5, "lanternGlow"),
            # the hook where the glass ball hangs
            path("M150 200 L170 200 L170 226", fill="none", stroke="#2a2a2a", sw=4, stroke_linecap="round")]


def bench_body(d):
    wood = d.grad("benchWood", [(0, "#a8784a"), (1, "#6e4628")], 0, 0, 0, 1)
    return [C.shadow(220, 286, 220, 8, 0.3),
            rect(0, 0, 440, 30, fill=wood, stroke=DARK, sw=3, rx=4), rect(0, 40, 440, 26, fill=wood, stroke=DARK, sw=3, rx=4),
            rect(20, 66, 400, 214, fill="#6e4628", stroke=DARK, sw=3, rx=6),
            rect(40, 86, 360, 180, fill="#1e0e06", rx=4),
            rect(-6, 270, 452, 14, fill="#5a3418", rx=3),
            path("M0 0 Q60 -16 120 -4 Q200 -18 280 -4 Q360 -16 440 0 L440 6 L0 6 Z", fill="#f2f7fc")]


def bench_plate(d):
    return [rect(0, 0, 360, 180, fill=d.grad("benchPlate", [(0, "#e09a4a"), (1, "#a8581e")], 0, 0, 0, 1), stroke="#5a2a0a", sw=3, rx=6),
            acorn(180, 44, 26, cap="#6e3a14", nut="#f0c070")]


def mailbox_body(d):
    return [rect(115, 150, 22, 210, fill="#5a3418"), C.shadow(126, 358, 60, 6, 0.3),
            rect(20, 40, 210, 120, fill="#2a5a8a", stroke="#123a6a", sw=3, rx=10),
            path("M20 60 Q125 -10 230 60", fill="#3a7ac8", stroke="#123a6a", sw=3),
            rect(36, 58, 178, 92, fill="#0e1a2a", rx=4),
            rect(224, 60, 10, 50, fill="#c0392b"), path("M234 60 L254 66 L234 74 Z", fill="#c0392b"),
            path("M20 50 Q125 -20 230 50", fill="none", stroke="#f2f7fc", sw=10, stroke_linecap="round")]


def mailbox_flap(d):
    return [rect(0, 0, 178, 92, fill=d.grad("flap", [(0, "#4a8ad8"), (1, "#2a5a8a")], 0, 0, 0, 1), stroke="#123a6a", sw=3, rx=4),
            rect(64, 36, 50, 10, fill="#123a6a", rx=4), circle(89, 70, 6, fill="#c99a3a")]


def room(m):
    d = m.docs["rooms"][0]
    out = C.dusk_sky(d, 0, 0, 800, 300, seed=14)
    out.append(circle(380, 46, 18, fill="#fff4d6", fo=0.9))
    out += C.hills(d, 0, 230, 800, seed=14)
    for px, h, dk in [(420, 150, True), (470, 120, False), (690, 170, True), (760, 140, False), (640, 110, False)]:
        out += C.pine(d, px, 250, h * 0.45, h, dark=dk)
    out += C.snow_ground(d, 0, 240, 800, 160, seed=14)
    # paths in the snow: to the woodshed (back), the gate (right), the pond (far right)
    out += [path("M150 400 C220 330 330 300 420 300 C520 300 580 260 610 236", fill="none", stroke="#c9d6e8", sw=26, so=0.7,
                 stroke_linecap="round"),
            path("M420 300 C560 310 680 290 800 300", fill="none", stroke="#c9d6e8", sw=22, so=0.7),
            path("M560 290 C620 260 660 240 700 232", fill="none", stroke="#c9d6e8", sw=14, so=0.6)]
    out.append(at(560, 168, O.shed(d), s=0.38))
    out += O.fence(d, 640, 212, 160, 36)
    out += [rect(684, 196, 10, 50, fill="#5a3418"), rect(726, 196, 10, 50, fill="#5a3418"),
            poly([(694, 206), (726, 202), (726, 240), (694, 240)], fill="#7a4e2c")]
    out.append(at(-20, 92, O.cabin(d), s=0.74))
    out.append(LANTERN.room_art(lantern_body(d)))
    out.append(BENCH.room_art(bench_body(d)))
    out.append(MAILBOX.room_art(mailbox_body(d)))
    out.append(at(500, 218, O.snowman(d), s=0.52))
    out += C.snowfall(0, 0, 800, 400, seed=14, n=90)
    out.append(C.vignette(d, strength=0.3))
    return m.piece("rooms", "room_main4", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    m.piece("clips", "bench_plate", 360, 180, bench_plate(d))
    m.piece("clips", "bench_plate_open", 24, 190, rect(0, 0, 24, 190, fill="#a8581e", stroke="#5a2a0a", sw=3, rx=4))
    dials = [(40 + 90 + i * 80, 86 + 96) for i in range(3)]
    digit_lock(m, "QuenbyLock4", 3, AMBER, "bench_plate", (40, 86), dials, [2, 3, 1], "bench_plate_open", (36, 82), (40, 86, 360, 180))
    m.piece("clips", "mail_flap", 178, 92, mailbox_flap(d))
    m.piece("clips", "mail_flap_open", 178, 14, rect(0, 0, 178, 14, fill="#2a5a8a", stroke="#123a6a", sw=2.5, rx=3))
    door_clip(m, "QuenbyDoor6", 10, 9, "mail_flap", (36, 58), "mail_flap_open", (36, 148), (36, 58, 178, 92), axis="y")


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    v = Views(m)
    out, room_kids, add = v.out, v.room, v.backdrop

    logs = lambda seed: [rect(0, 0, 800, 400, fill="#6e4325")] + C.log_wall(d, 0, 0, 800, 400, log=70, seed=seed)
    # zoom15: the lantern and its hook
    add(15, logs(45) + [LANTERN.zoom_art(lantern_body(d)), C.vignette(d, strength=0.45)])
    v.put(item_both(LANTERN, 15, K, 19, 170, 252, 1.2))
    # zoom14: the bench and its acorn box
    bg = C.dusk_sky(d, 0, 0, 800, 200, seed=44) + C.snow_ground(d, 0, 140, 800, 260, seed=44) + \
        [BENCH.zoom_art(bench_body(d)), C.vignette(d, strength=0.4)]
    add(14, bg)
    v.put(item_both(BENCH, 14, K, 11, 140, 190, 1.3), item_both(BENCH, 14, K, 24, 300, 190, 1.3),
                    both(BENCH, 14, K, "QuenbyLock4", "lock4"))
    # zoom11: the mailbox
    bg = C.dusk_sky(d, 0, 0, 800, 300, seed=41) + C.hills(d, 0, 260, 800, seed=41) + C.snow_ground(d, 0, 280, 800, 120, seed=41) + \
        [MAILBOX.zoom_art(mailbox_body(d)), C.vignette(d, strength=0.4)]
    bg += C.snowfall(0, 0, 800, 400, seed=41, n=60)
    add(11, bg)
    v.put(item_both(MAILBOX, 11, K, 27, 125, 104, 1.1), both(MAILBOX, 11, K, "QuenbyDoor6", "door6"))
    out += caption("Post for you? Some things you take open up when you tap them in your strip.", 560, 220, 210, 58, F(11))
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main4", 0, 0, frames=f)] + extra
    out += [room_tap(LANTERN, "zoom15", K, 40, 40, 170, 220), room_tap(BENCH, "zoom14", K, 0, 0, 440, 290),
            room_tap(MAILBOX, "zoom11", K, 0, 20, 250, 150),
            nav_button(m, "main1", 136, 222, "up", "Inside", f),
            nav_button(m, "main7", 598, 236, "up", "Woodshed", f),
            nav_button(m, "main10", 710, 140, "up", "Gate", f),
            nav_button(m, "main8", 748, 300, "right", "Pond", f)]
    return out
