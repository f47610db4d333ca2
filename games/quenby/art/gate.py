"""main10, the gate at the end of the road, shut by the snow and a carved lock that lacks
its last piece (board11, the end), and the signpost."""
from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import snowflake, star, jigsaw_d
import common as C
import outside as O
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Thing, both, item_both, room_tap, CLIPS

K = 10
GATE = Thing((250, 120, 0.5), (70, 40, 0.9))        # canonical 600 x 390: two gate leaves and the carved panel
SIGN = Thing((650, 160, 0.36), (270, 20, 1.0))      # canonical 300 x 370
DARK = "#3a2010"


def gate_posts(d):
    return [rect(0, 0, 50, 390, fill="#5a3418", stroke=DARK, sw=3), rect(550, 0, 50, 390, fill="#5a3418", stroke=DARK, sw=3),
            rect(-6, -10, 62, 20, fill="#f2f7fc", rx=8), rect(544, -10, 62, 20, fill="#f2f7fc", rx=8)]


def gate_leaf(d, flip=False):
    wood = d.grad("gateWood", [(0, "#9a6a3e"), (1, "#6e4628")], 0, 0, 1, 0)
    out = [rect(0, 40, 250, 330, fill=wood, stroke=DARK, sw=3)]
    out += [line(0 + i * 50, 40, 0 + i * 50, 370, stroke=DARK, sw=2, so=0.6) for i in range(1, 5)]
    out += [rect(0, 80, 250, 16, fill="#4a4a4a"), rect(0, 300, 250, 16, fill="#4a4a4a"),
            path("M0 40 Q125 10 250 40", fill="#f2f7fc")]
    return out


def panel(d):
    """The carved lock on the gate: a round board of eight pieces around a snowflake sun."""
    out = [circle(100, 100, 98, fill="#2a4a7a", stroke="#ffd24a", sw=5)]
    for i in range(3):
        for j in range(3):
            if (i, j) == (2, 1):
                continue
            out.append(path(jigsaw_d(28 + j * 48, 28 + i * 48, 48, (0, 0, 0, 0)), fill="#3a6ab0", stroke="#13306a", sw=2))
    out += [rect(28 + 48, 28 + 96, 48, 48, fill="#0a1428", stroke="#ffd24a", sw=2, stroke_dasharray="5 3"),
            circle(100, 76, 22, fill="#ffd24a", stroke="#9a6a10", sw=2), snowflake(100, 76, 15, stroke="#fff", sw=2.5)]
    return out


def sign_body(d):
    return [rect(140, 60, 20, 310, fill="#6e4325"), C.shadow(150, 368, 60, 6, 0.25),
            poly([(20, 80), (250, 80), (290, 120), (250, 160), (20, 160)], fill="#b07a4a", stroke=DARK, sw=3),
            poly([(280, 190), (50, 190), (10, 230), (50, 270), (280, 270)], fill="#b07a4a", stroke=DARK, sw=3),
            path("M20 80 Q140 60 250 80", fill="#f2f7fc")]


def room(m):
    d = m.docs["rooms"][0]
    out = C.dusk_sky(d, 0, 0, 800, 260, seed=20)
    out += C.hills(d, 0, 200, 800, seed=20)
    out += C.snow_ground(d, 0, 240, 800, 160, seed=20)
    out += [path("M300 400 L370 250 L430 250 L500 400 Z", fill="#d8e4f0")]
    for px, h, dk in [(40, 240, True), (140, 200, False), (720, 260, True), (780, 200, False)]:
        out += C.pine(d, px, 300, h * 0.45, h, dark=dk)
    out += O.fence(d, 0, 270, 250, 40) + O.fence(d, 550, 270, 250, 40)
    out.append(GATE.room_art(gate_posts(d)))
    out.append(at(*GATE.r(50, 0), gate_leaf(d), s=GATE.room[2]))
    out.append(at(*GATE.r(300, 0), gate_leaf(d), s=GATE.room[2]))
    out.append(at(*GATE.r(200, 110), panel(d), s=GATE.room[2]))
    out.append(SIGN.room_art(sign_body(d)))
    out += [rect(340, 330, 120, 40, fill="#fff", fo=0.7, rx=20)]
    out += C.snowfall(0, 0, 800, 400, seed=20, n=90)
    out.append(C.vignette(d, strength=0.3))
    return m.piece("rooms", "room_main10", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    # board11: the last piece goes in, the lock shines, the gate swings open
    m.piece("clips", "gate_leaf_l", 250, 370, gate_leaf(d))
    m.piece("clips", "gate_leaf_r", 250, 370, gate_leaf(d))
    m.piece("clips", "gate_panel", 200, 200, panel(d))
    m.piece("clips", "gate_glow", 240, 240, circle(120, 120, 116, fill=d.grad("gateGlow", [(0, "#fff6c0", 0.9), (1, "#ffd24a", 0)],
                                                                              radial=True)))
    m.piece("clips", "valley", 500, 370, rect(0, 0, 500, 370, fill=d.grad("valley", [(0, "#f0b8a0"), (1, "#ffe0a0")], 0, 0, 0, 1)),
            circle(250, 250, 50, fill="#fff2c0"), path("M0 300 Q250 240 500 300 L500 370 L0 370 Z", fill="#e8f0f8"),
            path("M200 370 L240 270 L260 270 L300 370 Z", fill="#d9c9a8", fo=0.7))
    piece = m.art("item29", 100 - 32 + 6, 148 - 32 + 90, alpha=0, keys=[{"frame": 2, "alpha": 0, "y": 300, "tween": True},
                                                                        {"frame": 5, "alpha": 1, "y": 148 - 32 + 110 - 2}])
    kids = [{"hit": {"box": [50, 40, 500, 330]}, "pointer": False},
            span(nopointer(m.art("valley", 50, 10)), [13, 23]),
            span(m.art("gate_leaf_l", 50, 0, keys=[{"frame": 13, "scaleX": 1, "tween": True}, {"frame": 21, "scaleX": 0.15}]), [1, 23]),
            span({"clip": {"children": [m.art("gate_leaf_r", -250, 0)]}, "x": 550, "y": 0,
                  "keys": [{"frame": 13, "scaleX": 1, "tween": True}, {"frame": 21, "scaleX": 0.15}]}, [1, 23]),
            span({"clip": {"children": [m.art("gate_panel", -100, -100)]}, "x": 300, "y": 210,
                  "keys": [{"frame": 11, "alpha": 1, "tween": True}, {"frame": 13, "alpha": 0}]}, [1, 13]),
            span(nopointer(piece), [2, 13]),
            span(nopointer(m.art("gate_glow", 180, 90, alpha=0, keys=[{"frame": 6, "alpha": 0, "tween": True}, {"frame": 9, "alpha": 1,
                                                                                                                 "tween": True},
                                                                     {"frame": 13, "alpha": 0}])), [5, 13])]
    m.symbol(CLIPS, "QuenbyBoard11", clip(kids, frames=23, labels={"end": 23}, cls="EndTarget"))


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    out = []
    bg = C.dusk_sky(d, 0, 0, 800, 300, seed=100) + C.hills(d, 0, 230, 800, seed=100) + C.snow_ground(d, 0, 300, 800, 100, seed=100)
    bg += [GATE.zoom_art(gate_posts(d)), C.vignette(d, strength=0.35)]
    m.piece("zooms", "zoom35", 800, 400, bg)
    out += [m.art("zoom35", 0, 0, frames=F(35)),
            {"symbol": "QuenbyBoard11", "name": "board11", "x": GATE.zoom[0], "y": GATE.zoom[1], "scale": GATE.zoom[2],
             "frames": F(35)}]
    out += caption("The gate's carved lock is missing one piece.", 630, 200, 150, 58, F(35))
    bg = C.dusk_sky(d, 0, 0, 800, 300, seed=101) + C.hills(d, 0, 230, 800, seed=101) + C.snow_ground(d, 0, 300, 800, 100, seed=101)
    bg += [SIGN.zoom_art(sign_body(d)), C.vignette(d, strength=0.35)]
    m.piece("zooms", "zoom32", 800, 400, bg)
    out += [m.art("zoom32", 0, 0, frames=F(32)),
            text("VALLEY 3 km", 230, 40, size=22, color="#3a2010", font="DejaVu Serif",
                 x=SIGN.z(30, 98)[0], y=SIGN.z(30, 98)[1], frames=F(32)),
            text("CABIN", 230, 40, size=22, color="#3a2010", font="DejaVu Serif", x=SIGN.z(40, 208)[0], y=SIGN.z(40, 208)[1],
                 frames=F(32))]
    out += caption("Someone has scratched under the arrow: \u201cThe gate opens for the sun's last piece.\u201d", 580, 240, 190, 76,
                   F(32))
    # the gate in the room is drawn as art; the clip is not copied (its end frame ends the game)
    return out, []


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main10", 0, 0, frames=f)] + extra
    out += [room_tap(GATE, "zoom35", K, 0, 0, 600, 390), room_tap(SIGN, "zoom32", K, 0, 60, 300, 310),
            nav_button(m, "main4", 52, 300, "left", "Porch", f),
            nav_button(m, "main9", 748, 300, "right", "Forest", f)]
    return out
