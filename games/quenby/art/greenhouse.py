"""main5, the greenhouse against the kitchen: the winter beehive (board1), the life-cycle
board (board9), the cold frame where a flower grows (door7) and the strawberry planter."""
from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import sparkle, star
import common as C
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Views, Thing, both, item_both, room_tap, door_clip, CLIPS
import items as I

K = 5
HIVE = Thing((96, 150, 0.4), (230, 10, 1.0))        # canonical 340 x 380
BOARD = Thing((276, 70, 0.34), (170, 30, 1.0))      # canonical 460 x 330
FRAME = Thing((448, 248, 0.36), (170, 80, 1.0))     # canonical 460 x 220 (the cold frame)
BERRY = Thing((640, 176, 0.42), (250, 20, 1.1))     # canonical 300 x 330
DARK = "#3a2010"


def glass_walls(d, w=800, h=400, seed=15):
    out = [rect(0, 0, w, h, fill="#27405a")]
    out += C.outside_night(d, 0, 0, w, int(h * 0.8), seed=seed)
    out += [rect(0, 0, w, h, fill="#9fe0c8", fo=0.12)]
    for x in range(0, w + 1, 100):
        out.append(rect(x - 3, 0, 6, h, fill="#e8eef2", fo=0.9))
    for y in (0, 110, 220):
        out.append(rect(0, y, w, 6, fill="#e8eef2", fo=0.9))
    return out


def hive_body(d):
    wood = d.grad("hiveWood", [(0, "#f2d28a"), (1, "#c08a3a")], 0, 0, 1, 1)
    return [C.shadow(170, 376, 150, 8, 0.3),
            rect(60, 300, 14, 76, fill="#5a3418"), rect(266, 300, 14, 76, fill="#5a3418"),
            rect(40, 290, 260, 16, fill="#6e4325"),
            rect(50, 70, 240, 220, fill=wood, stroke="#6b4510", sw=3, rx=4),
            line(50, 140, 290, 140, stroke="#6b4510", sw=3), line(50, 210, 290, 210, stroke="#6b4510", sw=3),
            poly([(30, 74), (170, 10), (310, 74)], fill="#c0392b", stroke="#5a1212", sw=3),
            rect(70, 150, 200, 50, fill="#3a2408", rx=4),                       # behind the honey drawer
            rect(130, 262, 80, 16, fill="#1e0e06", rx=6),                      # the entrance
            rect(110, 276, 120, 10, fill="#8a6a3a", rx=2)]                    # landing board


def honey_drawer(d):
    return [rect(0, 0, 200, 50, fill=d.grad("hiveDrawer", [(0, "#f6dca0"), (1, "#c8924a")], 0, 0, 0, 1), stroke="#6b4510", sw=3, rx=4),
            *[path(f"M{20 + i * 34} 14 l10 -6 l10 6 l0 12 l-10 6 l-10 -6 Z", fill="#e0a020", stroke="#8a5a10", sw=1.5) for i in range(5)]]


def small_bee(x, y, s=0.35):
    return at(x, y, I.bee(None) if False else [], s=s)


def board_body(d):
    from shapes import silhouette
    from svg import _flat
    wood = d.grad("lcWood", [(0, "#8ac46a"), (1, "#3f7a3a")], 0, 0, 1, 1)
    out = [rect(0, 0, 460, 330, fill=wood, stroke="#1f4a22", sw=4, rx=12),
           rect(16, 16, 428, 298, fill="#f3ecd6", stroke="#1f4a22", sw=2, rx=8)]
    # four hollows in a ring, arrows between them: egg on a leaf, caterpillar, pupa, butterfly
    spots = [(110, 100), (350, 100), (350, 240), (110, 240)]
    for (x, y), n in zip(spots, (11, 12, 9, 10)):
        out.append(circle(x, y, 52, fill="#d8ccae", stroke="#8a7a5a", sw=2, stroke_dasharray="6 4"))
        out.append(at(x - 48, y - 48, silhouette("".join(_flat(I.draw_item(d, n))), "#6a5a3a", 0.3), s=1.5))
    out += [path("M170 100 L290 100 M350 160 L350 180 M290 240 L170 240 M110 180 L110 160", fill="none", stroke="#6a8a4a", sw=5,
                 stroke_linecap="round"),
            poly([(290, 90), (306, 100), (290, 110)], fill="#6a8a4a"), poly([(340, 180), (350, 196), (360, 180)], fill="#6a8a4a"),
            poly([(170, 230), (154, 240), (170, 250)], fill="#6a8a4a"), poly([(100, 160), (110, 144), (120, 160)], fill="#6a8a4a"),
            rect(190, 150, 80, 40, fill="#6e4628", stroke=DARK, sw=2, rx=4)]           # the little drawer's opening
    return out


def board_drawer(d):
    return [rect(0, 0, 80, 40, fill=d.grad("lcDrawer", [(0, "#8ac46a"), (1, "#4f8a4a")], 0, 0, 0, 1), stroke="#1f4a22", sw=2.5, rx=4),
            circle(40, 20, 5, fill="#c99a3a")]


def frame_body(d):
    wood = d.grad("cfWood", [(0, "#a8784a"), (1, "#6e4628")], 0, 0, 0, 1)
    return [C.shadow(230, 216, 230, 8, 0.3), rect(0, 40, 460, 170, fill=wood, stroke=DARK, sw=3, rx=6),
            rect(20, 56, 420, 140, fill="#3a2a18", rx=4), rect(20, 150, 420, 46, fill="#5a3a1e"),
            *[path(f"M{60 + i * 80} 150 C{50 + i * 80} 120 {70 + i * 80} 110 {64 + i * 80} 96", fill="none", stroke="#3f8a3a", sw=4)
              for i in range(5) if i != 2]]


def frame_lid(d):
    return [rect(0, 0, 420, 140, fill="#dff2ea", fo=0.55, stroke="#e8eef2", sw=6, rx=4),
            line(210, 0, 210, 140, stroke="#e8eef2", sw=5), path("M20 20 L80 20 L40 60 Z", fill="#fff", fo=0.5),
            rect(190, 110, 40, 12, fill="#c99a3a", rx=4)]


def berry_body(d):
    pot = d.grad("potTerra", [(0, "#e0784a"), (1, "#9a3a1e")], 0, 0, 1, 0)
    out = [C.shadow(150, 326, 110, 8, 0.3), path("M60 220 L240 220 L220 320 L80 320 Z", fill=pot, stroke="#5a1a0a", sw=3),
           rect(50, 206, 200, 22, fill="#c0582e", stroke="#5a1a0a", sw=3, rx=4)]
    for x, y, r in [(90, 150, 46), (150, 110, 56), (210, 150, 46), (120, 190, 40), (190, 190, 40)]:
        out.append(ellipse(x, y, r, r * 0.7, fill="#3f8a3a", stroke="#1f4a22", sw=2))
    out += [path("M100 140 L104 180 M200 140 L196 184", stroke="#1f4a22", sw=2),
            *[circle(x, y, 8, fill="#fff", stroke="#c9c9c9", sw=1) for x, y in [(80, 126), (230, 140), (120, 92)]],
            *[circle(x, y, 3, fill="#ffd24a") for x, y in [(80, 126), (230, 140), (120, 92)]]]
    return out


def room(m):
    d = m.docs["rooms"][0]
    out = glass_walls(d)
    out += [rect(0, 300, 800, 100, fill=d.grad("ghFloor", [(0, "#8a8a80"), (1, "#5a5a52")], 0, 0, 0, 1))]
    out += [rect(i * 60, 300 + (j % 2) * 0, 58, 48, fill="#9a9a90", fo=0.5) for i in range(14) for j in range(1)]
    out += [rect(0, 294, 800, 10, fill="#5a3418")]
    # the door back to the kitchen, a warm lamp, hanging plants
    out += [rect(0, 90, 70, 210, fill="#6e4628", stroke=DARK, sw=2), rect(8, 100, 54, 80, fill="#ffd88a", fo=0.8),
            line(400, 0, 400, 40, stroke="#2a2a2a", sw=2), path("M380 40 L420 40 L410 56 L390 56 Z", fill="#2a6a4a"),
            C.warm_glow(d, 400, 70, 200, "#ffe6a0", 0.25, "ghLamp")]
    for x in (560, 740):
        out += [line(x, 0, x, 50, stroke="#5a3418", sw=2), path(f"M{x - 24} 50 L{x + 24} 50 L{x + 16} 78 L{x - 16} 78 Z", fill="#c0582e"),
                ellipse(x, 48, 34, 14, fill="#3f8a3a"), path(f"M{x - 20} 60 Q{x - 34} 100 {x - 26} 130 M{x + 18} 60 Q{x + 30} 96 {x + 24} 120",
                                                            fill="none", stroke="#3f8a3a", sw=4)]
    out.append(HIVE.room_art(hive_body(d)))
    out.append(BOARD.room_art(board_body(d)))
    out.append(FRAME.room_art(frame_body(d)))
    out.append(BERRY.room_art(berry_body(d)))
    out.append(C.vignette(d, strength=0.3))
    return m.piece("rooms", "room_main5", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    # board1: the hive. Stage one, the bee goes in and the hive wakes ("s1"); stage two, the
    # flower on the landing board, the bees visit it and the honey drawer slides out.
    m.piece("clips", "honey_drawer", 200, 50, honey_drawer(d))
    m.piece("clips", "hive_bees", 220, 100, *[at(x, y, I.bee(d), s=0.55) for x, y in [(0, 40), (80, 0), (150, 50)]])
    bee = m.art("item1", 170 - 32, 240 - 32, alpha=0, keys=[{"frame": 2, "alpha": 0, "tween": True},
                                                          {"frame": 3, "alpha": 1, "y": 232, "tween": True},
                                                          {"frame": 5, "alpha": 0, "y": 262, "scale": 0.4, "x": 157}])
    flower = m.art("item2", 170 - 35, 226 - 40, scale=1.1, alpha=0,
                   keys=[{"frame": 7, "alpha": 0, "tween": True}, {"frame": 9, "alpha": 1}, {"frame": 13, "alpha": 1, "tween": True},
                         {"frame": 15, "alpha": 0}])
    kids = [{"hit": {"box": [30, 10, 280, 290]}, "pointer": False},
            span(m.art("honey_drawer", 70, 150, keys=[{"frame": 10, "x": 70, "tween": True}, {"frame": 14, "x": 250}]), [1, 15]),
            span(nopointer(m.art("honey_drawer", 250, 150)), 16),
            span(nopointer(bee), [2, 5]),
            span(nopointer(m.art("hive_bees", 70, 196)), [6, 8]),
            span(nopointer(m.art("hive_bees", 70, 150, keys=[{"frame": 9, "y": 150, "tween": True}, {"frame": 13, "y": 100}])), [9, 16]),
            span(nopointer(flower), [7, 15])]
    m.symbol(CLIPS, "QuenbyBoard1", clip(kids, frames=16, labels={"s1": 6, "end": 16}, cls="TwoStageTarget"))
    # board9: the life-cycle board takes the pupa, the butterfly and two pieces
    m.piece("clips", "lc_drawer", 80, 40, board_drawer(d))
    spots = {11: (110, 100), 12: (350, 100), 9: (350, 240), 10: (110, 240)}
    kids = [{"hit": {"box": [0, 0, 460, 330]}, "pointer": False}]
    for n, (x, y) in spots.items():
        kids.append(m.art(f"item{n}", x - 48, y - 48, scale=1.5, name=f"b{n}"))
    kids += [span(m.art("lc_drawer", 190, 150, keys=[{"frame": 2, "y": 150, "tween": True}, {"frame": 5, "y": 196}]), [1, 5]),
             span(nopointer(m.art("lc_drawer", 190, 196)), 6)]
    m.symbol(CLIPS, "QuenbyBoard9", clip(kids, frames=6, labels={"end": 6}, cls="SetTarget"))
    # door7: the cold frame's glass lid
    m.piece("clips", "frame_lid", 420, 140, frame_lid(d))
    m.piece("clips", "frame_lid_open", 420, 16, rect(0, 0, 420, 16, fill="#dff2ea", fo=0.7, stroke="#e8eef2", sw=4, rx=3))
    door_clip(m, "QuenbyDoor7", 7, 6, "frame_lid", (20, 56), "frame_lid_open", (20, 40), (20, 56, 420, 140), axis="y")


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    v = Views(m)
    out, room_kids, add = v.out, v.room, v.backdrop

    def walls(seed):
        return glass_walls(d, seed=seed) + [rect(0, 330, 800, 70, fill="#6a6a62")]
    add(3, walls(53) + [HIVE.zoom_art(hive_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(HIVE, 3, K, 3, 170, 175, 0.9), both(HIVE, 3, K, "QuenbyBoard1", "board1"))
    out += caption("A sleepy hive. The bees wake when one of their own comes home.", 30, 150, 170, 76, F(3))
    add(25, walls(55) + [BOARD.zoom_art(board_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(BOARD, 25, K, 25, 230, 170, 0.9), both(BOARD, 25, K, "QuenbyBoard9", "board9"))
    out.append(text("From egg to wing", 300, 24, size=15, color="#1f4a22", font="DejaVu Serif", x=250, y=58, frames=F(25)))
    add(26, walls(56) + [FRAME.zoom_art(frame_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(FRAME, 26, K, 2, 230, 120, 1.3), both(FRAME, 26, K, "QuenbyDoor7", "door7"))
    add(27, walls(57) + [BERRY.zoom_art(berry_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(BERRY, 27, K, 17, 160, 150, 0.9))
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main5", 0, 0, frames=f)] + extra
    out += [room_tap(HIVE, "zoom3", K, 30, 10, 280, 370), room_tap(BOARD, "zoom25", K, 0, 0, 460, 330),
            room_tap(FRAME, "zoom26", K, 0, 30, 460, 190), room_tap(BERRY, "zoom27", K, 40, 50, 220, 280),
            nav_button(m, "main2", 40, 186, "left", "Kitchen", f)]
    return out
