"""main1, the living room: stairs to the loft, the fireplace with Grandpa's note, the front
door, the frosted window where a bee sleeps, the cuckoo clock and the Christmas tree."""
import random

from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt, _flat
from shapes import star, sparkle, heart_d, snowflake, silhouette
import common as C

# where the objects stand in the room, and their scale there (canonical = the close-up)
CLOCK_R = (578, 56, 0.33)      # cuckoo clock (canonical 220 x 330)
TREE_R = (646, 40, 0.52)       # tree (canonical 290 x 500)
WINDOW_R = (462, 70, 0.34)      # window (canonical 360 x 330)


# --- cuckoo clock (zoom4, board2) -------------------------------------------------------------
def clock_body(d):
    """The clock's housing in its canonical box (220 x 330): roof, face, the empty flower
    socket, the bird's door and the pendulum case (whose door the clip draws)."""
    wood = d.grad("clockWood", [(0, "#8a5230"), (1, "#5a3018")], 0, 0, 1, 1)
    dark = "#3a1e0e"
    out = [
        C.shadow(110, 326, 80, 6, 0.25),
        # roof with carved leaves
        poly([(4, 92), (110, 4), (216, 92), (200, 100), (110, 26), (20, 100)], fill="#6e3a1c", stroke=dark, sw=2),
        path("M30 88 C50 70 70 60 90 52 M190 88 C170 70 150 60 130 52", fill="none", stroke="#a8703a", sw=3, stroke_linecap="round"),
        circle(110, 24, 7, fill="#c99a3a", stroke=dark, sw=1.5),
        # body
        rect(26, 90, 168, 170, fill=wood, stroke=dark, sw=2.5, rx=6),
        # bird door frame (the clip draws its little door)
        rect(88, 100, 44, 40, fill="#2a140a", stroke="#c99a3a", sw=2, rx=4),
        # face
        circle(110, 178, 44, fill="#f6ecd6", stroke="#c99a3a", sw=4),
    ]
    for i in range(12):
        import math
        a = math.radians(i * 30)
        r0, r1 = (34, 40) if i % 3 else (30, 40)
        out.append(line(110 + r0 * math.sin(a), 178 - r0 * math.cos(a), 110 + r1 * math.sin(a), 178 - r1 * math.cos(a),
                        stroke="#3a2a1a", sw=3 if i % 3 == 0 else 1.5))
    out += [line(110, 178, 110, 146, stroke="#2a1a0e", sw=4, stroke_linecap="round"),
            line(110, 178, 134, 188, stroke="#2a1a0e", sw=3, stroke_linecap="round"),
            circle(110, 178, 4, fill="#c99a3a"),
            # flower socket below the face: a flower-shaped hollow, golden rim
            circle(110, 236, 17, fill="#2a140a", stroke="#c99a3a", sw=2)]
    for i in range(6):
        out.append(f'<ellipse transform="translate(110,236) rotate({i*60})" cx="0" cy="-12" rx="6" ry="9" '
                   f'fill="#2a140a" stroke="#c99a3a" stroke-width="1.5"/>')
    out += [circle(110, 236, 6, fill="#2a140a"),
            # pendulum case below: opening (the clip draws its door); the chains
            rect(70, 262, 80, 60, fill="#1e0e06", stroke=dark, sw=2.5, rx=4),
            line(40, 260, 40, 318, stroke="#9a8a6a", sw=2, stroke_dasharray="3 3"),
            line(180, 260, 180, 318, stroke="#9a8a6a", sw=2, stroke_dasharray="3 3"),
            path("M33 318 L47 318 L44 330 L36 330 Z M173 318 L187 318 L184 330 L176 330 Z", fill="#c99a3a", stroke=dark, sw=1),
            ]
    return out


def clock_room(d):
    x, y, s = CLOCK_R
    return at(x, y, clock_body(d), s=s)


# --- the tree (zoom34, board10) ----------------------------------------------------------------
TREE_SPOTS = {  # where each ornament hangs on the canonical tree, and its scale
    19: (86, 300), 20: (200, 250), 21: (146, 196), 22: (210, 372), 23: (108, 130), 24: (70, 392), 25: (170, 70),
}


def tree_body(d):
    """The bare tree in its pot, star on top (canonical 290 x 500)."""
    green = d.grad("treeG", [(0, "#3f7a52"), (1, "#1f4a32")], 0, 0, 1, 1)
    out = [C.shadow(145, 492, 110, 10, 0.3),
           rect(130, 420, 30, 40, fill="#5a3a22"),
           path("M92 446 L198 446 L188 496 L102 496 Z", fill="#9a2a2a", stroke="#5a1212", sw=2),
           rect(86, 440, 118, 12, fill="#c0392b", stroke="#5a1212", sw=2, rx=3)]
    tiers = [(145, 30, 150, 60), (145, 120, 200, 130), (145, 220, 250, 200), (145, 320, 290, 250)]
    for cx, top, w, bottom in [(145, 38, 120, 150), (145, 110, 190, 260), (145, 200, 250, 360), (145, 300, 290, 440)]:
        out.append(path(f"M{cx} {top} L{cx + w/2} {bottom} Q{cx} {bottom + 18} {cx - w/2} {bottom} Z", fill=green,
                        stroke="#173a26", sw=2))
        out.append(path(f"M{cx - w/2 + 10} {bottom - 4} Q{cx} {bottom + 10} {cx + w/2 - 10} {bottom - 4}", fill="none",
                        stroke="#5a9a6a", sw=3, so=0.6))
    _ = tiers
    # a garland
    out.append(path("M70 240 Q150 270 232 230 M52 340 Q150 380 250 330", fill="none", stroke="#e9c46a", sw=3, so=0.8))
    # star already on top
    out.append(star(145, 30, 24, 10, fill="#ffd23a", stroke="#8a5a0c", sw=2))
    return out


def tree_silhouettes():
    """Dark outlines where the seven ornaments hang (the player matches shapes)."""
    return []


def tree_room(d):
    x, y, s = TREE_R
    return at(x, y, tree_body(d), tree_marks(d), s=s)


# --- window with the sill (zoom1) ------------------------------------------------------------
def window_body(d, outside_seed=11):
    out = C.window(d, 40, 30, 280, 230, C.outside_night(d, 40, 30, 280, 230, seed=outside_seed), frame="#6e4325")
    # sill is drawn by C.window; a small candle stub and a folded cloth on it
    out += [rect(250, 252, 40, 14, fill="#d9c9a8", stroke="#8a7a5a", sw=1, rx=3),
            rect(56, 246, 12, 20, fill="#f6ecd6", stroke="#b8a888", sw=1, rx=2),
            path("M62 244 C58 238 62 234 62 230 C64 236 66 238 62 244 Z", fill="#ffc04a")]
    return out


def window_room(d):
    x, y, s = WINDOW_R
    return at(x, y, window_body(d), s=s)


# --- the room ----------------------------------------------------------------------------------
def stairs(d):
    """A staircase against the left wall, climbing to the loft's opening at the top left."""
    wood = d.grad("stairWood", [(0, "#a8784a"), (1, "#7a4e2c")], 0, 0, 0, 1)
    out = [rect(0, 0, 70, 96, fill="#24140a"),                     # the opening to the loft
           rect(0, 88, 80, 10, fill="#5a3418")]
    prof = [(0, 96)]
    x, y = 0, 96
    steps = []
    while y < 400:
        steps.append((x, y))
        x += 17
        prof += [(x, y)]
        y += 34
        prof += [(x, min(y, 400))]
    prof += [(0, 400)]
    out.append(poly(prof, fill="#4a2c18"))
    for sx, sy in steps:
        out.append(rect(0, sy, sx + 17, 7, fill=wood, stroke="#3a2010", sw=1))
        out.append(rect(0, sy + 7, sx + 17, 27, fill="#5e3a22", stroke="#3a2010", sw=0.8))
    # the stringer along the steps' edge
    out.append(line(8, 96, 164, 400, stroke="#6e4325", sw=12))
    out.append(line(8, 96, 164, 400, stroke="#3a2010", sw=1.5, so=0.6))
    # banister, balusters, newel post
    out.append(line(0, 40, 154, 300, stroke="#5a3418", sw=7, stroke_linecap="round"))
    for i in range(7):
        bx = 14 + i * 22
        by = 40 + (bx / 154) * 260
        out.append(line(bx, by, bx, by + 64, stroke="#7a4a2a", sw=4))
    out += [rect(146, 292, 18, 108, fill="#5a3418", rx=3), circle(155, 290, 10, fill="#7a4a2a", stroke="#3a2010", sw=2)]
    return out


def fireplace(d):
    stone = d.grad("fpStone", [(0, "#a9a49c"), (1, "#6b6660")], 0, 0, 1, 1)
    rnd = random.Random(3)
    out = [rect(182, 0, 116, 140, fill="#7a746c")]
    for yy in range(0, 140, 22):
        for xx in range(182 + (11 if (yy // 22) % 2 else 0), 298, 30):
            out.append(rect(xx + 1, yy + 1, min(28, 298 - xx - 1), 20, fill=stone, rx=5))
    out.append(rect(150, 138, 180, 16, fill="#6e4325", stroke="#3a2010", sw=2, rx=3))
    out.append(rect(160, 154, 160, 146, fill="#6b6660"))
    for yy in range(154, 300, 24):
        off = 12 if ((yy - 154) // 24) % 2 else 0
        for xx in range(160 + off, 320, 34):
            out.append(rect(xx + 1, yy + 1, min(32, 320 - xx - 1), 22, fill=stone, rx=6))
    # firebox
    out.append(path("M190 300 L190 210 Q240 176 290 210 L290 300 Z", fill="#1a0e08"))
    out.append(C.warm_glow(d, 240, 280, 70, "#ff9a3a", 0.55, "fireGlow"))
    out += [path("M214 296 C210 270 226 262 222 240 C236 254 240 232 236 220 C254 240 262 262 258 296 Z", fill="#ff7a1a"),
            path("M226 296 C224 278 234 270 232 256 C242 268 246 282 244 296 Z", fill="#ffd24a"),
            rect(200, 292, 80, 8, fill="#4a2a14", rx=3), rect(210, 286, 60, 8, fill="#5a3418", rx=3, t=None)]
    # mantel things: candles, the note (zoom2), a small framed picture
    out += [rect(166, 118, 8, 20, fill="#f6ecd6"), path("M170 116 C167 111 170 108 170 104 C172 109 174 112 170 116 Z", fill="#ffc04a"),
            rect(306, 122, 8, 16, fill="#f6ecd6"), path("M310 120 C307 115 310 112 310 108 C312 113 314 116 310 120 Z", fill="#ffc04a"),
            rect(258, 104, 34, 34, fill="#c99a3a", stroke="#5a3a12", sw=1.5), rect(262, 108, 26, 26, fill="#8ab0d8"),
            poly([(205, 138), (209, 112), (236, 110), (240, 138)], fill="#f3ead2", stroke="#a89878", sw=1),
            circle(222, 124, 4, fill="#c0392b")]
    # log basket
    out += [path("M120 300 L126 268 L176 268 L182 300 Z", fill="#8a6a3a", stroke="#4a3418", sw=1.5),
            circle(136, 266, 8, fill="#a8784a", stroke="#5a3a1e", sw=1.5), circle(152, 262, 8, fill="#a8784a", stroke="#5a3a1e", sw=1.5),
            circle(168, 266, 8, fill="#a8784a", stroke="#5a3a1e", sw=1.5)]
    _ = rnd
    return out


def front_door(d):
    wood = d.grad("doorWood", [(0, "#8a5a34"), (1, "#5e3a20")], 0, 0, 1, 0)
    out = [rect(338, 96, 114, 206, fill="#3a2010", rx=4),
           path("M346 300 L346 150 Q395 100 444 150 L444 300 Z", fill=wood, stroke="#2e1a0c", sw=2)]
    for xx in (368, 395, 422):
        out.append(line(xx, 120 if xx == 395 else 130, xx, 300, stroke="#3a2010", sw=1.5, so=0.7))
    out += [rect(346, 176, 98, 8, fill="#3a3a3a"), rect(346, 250, 98, 8, fill="#3a3a3a"),
            circle(395, 150, 16, fill="#2a3a5a", stroke="#c99a3a", sw=3),
            circle(395, 150, 13, fill="#cfe0f2", fo=0.6),
            circle(428, 230, 5, fill="#c99a3a", stroke="#5a3a12", sw=1),
            rect(340, 298, 110, 6, fill="#3a2010")]
    return out


def room(m):
    d = m.docs["rooms"][0]
    out = [rect(0, 0, 800, 400, fill="#6e4325")]
    out += C.log_wall(d, 0, 0, 800, 300, seed=1)
    out += [rect(0, 0, 800, 16, fill="#4a2a14")]
    for bx in (120, 360, 600):
        out.append(rect(bx, 0, 30, 26, fill="#5a3418", stroke="#2e1a0c", sw=1.5))
    out += C.planks(d, 0, 300, 800, 100)
    out.append(rect(0, 296, 800, 8, fill="#4a2a14"))
    out += C.rug(d, 420, 350, 170, 34)
    out += stairs(d)
    out += fireplace(d)
    out += front_door(d)
    out.append(window_room(d))
    out.append(clock_room(d))
    out.append(tree_room(d))
    out.append(C.warm_glow(d, 240, 240, 220, "#ffb45a", 0.16, "roomWarm"))
    out.append(C.vignette(d, strength=0.35))
    return m.piece("rooms", "room_main1", 800, 400, out)


# ============================================================================================
# Close-ups and clips
# ============================================================================================
import re

import kit
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, tap
from pickups import pickup
import items as I
from scene import look_spot

CLOCK_Z = (274, 12, 1.15)
TREE_Z = (286, 8, 0.78)
WINDOW_Z = (202, 18, 1.1)


def tree_marks(d):
    out = []
    for n, (x, y) in TREE_SPOTS.items():
        mk = "".join(_flat(I.draw_item(d, n)))
        # pale on the dark branches, so each shape reads from across the room
        out.append(at(x - 22.4, y - 22.4, silhouette(mk, color="#e8f6e4", fo=0.4), s=0.7))
    return out


def place(obj_t, cx, cy):
    """Canonical point -> scene point for an object placed at (x, y, scale)."""
    x, y, s = obj_t
    return x + cx * s, y + cy * s


def clips(m):
    d = m.docs["clips"][0]
    # --- board2: the cuckoo clock takes the golden flower and shows lock 1's code --------------
    m.piece("clips", "clock_birddoor", 44, 40, rect(0, 0, 44, 40, fill="#7a4424", stroke="#3a1e0e", sw=2, rx=4),
            path(heart_d(22, 20, 8), fill="#c0392b", stroke="#5a1212", sw=1), circle(37, 20, 2.5, fill="#c99a3a"))
    m.piece("clips", "clock_birddoor_open", 10, 40, rect(0, 0, 10, 40, fill="#5a3018", stroke="#3a1e0e", sw=1.5, rx=2))
    m.piece("clips", "clock_casedoor", 80, 60, rect(0, 0, 80, 60, fill=d.grad("caseDoor", [(0, "#8a5230"), (1, "#5a3018")], 0, 0, 1, 1),
                                                     stroke="#3a1e0e", sw=2.5, rx=4),
            rect(10, 10, 60, 40, fill="none", stroke="#c99a3a", sw=1.5, rx=3), circle(66, 30, 3.5, fill="#c99a3a"))
    m.piece("clips", "clock_casedoor_open", 14, 60, rect(0, 0, 14, 60, fill="#5a3018", stroke="#3a1e0e", sw=2, rx=3))
    m.piece("clips", "heart_plaque", 150, 128,
            path(heart_d(75, 66, 62), fill="#000", fo=0.25, t=None).replace("<path", '<path transform="translate(3,4)"'),
            path(heart_d(75, 64, 62), fill=d.grad("heartG", [(0, "#ff6a6a"), (1, "#b3141e")], 0, 0, 0, 1), stroke="#5a0a0a", sw=3),
            path(heart_d(75, 64, 52), fill="none", stroke="#ffd0c0", sw=1.5, so=0.6))
    plaque = inline([m.art("heart_plaque", -75, -64),
                     text("1 3 4 2", 130, 40, size=26, color="#fff6dc", x=-65, y=-20),
                     ], name="code", x=110, y=120, scale=0.2, alpha=0,
                    # out of the bird's door to hang beside the clock, clear of its face and flower
                    keys=[{"frame": 5, "x": 110, "y": 120, "scale": 0.2, "alpha": 0, "tween": True},
                          {"frame": 8, "x": 282, "y": 112, "scale": 0.85, "alpha": 1}])
    kids = [kit.drop_zone(220, 240, 0, 90),
            span(m.art("clock_birddoor", 88, 100), [1, 4]),
            span(m.art("clock_birddoor_open", 78, 100), [5, 10]),
            span(m.art("item3", 110 - 17.6, 236 - 17.6, scale=0.55, alpha=0.2,
                       keys=[{"frame": 2, "alpha": 0.2, "tween": True}, {"frame": 4, "alpha": 1}]), [2, 10]),
            span(m.art("clock_casedoor", 70, 262), [1, 7]),
            span(nopointer(m.art("clock_casedoor_open", 58, 262)), [8, 10]),
            span(nopointer(plaque), [5, 10])]
    m.symbol(kit.CLIPS, "QuenbyBoard2", clip(kids, frames=10, labels={"end": 10}, cls="SingleTarget"))

    # --- board10: the tree takes its seven ornaments; the gift under it opens ---------------------
    m.piece("clips", "gift_box", 84, 58, rect(0, 14, 84, 44, fill="#2a6ab0", stroke="#123a6a", sw=2, rx=3),
            rect(36, 14, 12, 44, fill="#ffd24a"))
    m.piece("clips", "gift_lid", 92, 22, rect(0, 0, 92, 22, fill="#3a7ac8", stroke="#123a6a", sw=2, rx=3),
            rect(40, 0, 12, 22, fill="#ffd24a"),
            path("M46 0 C30 -16 20 -6 40 0 M46 0 C62 -16 72 -6 52 0", fill="#ffd24a", stroke="#b8861e", sw=1.5))
    m.piece("clips", "tree_lights", 270, 420, *[circle(x, y, 4, fill=c, fo=0.95) for x, y, c in [
        (120, 90, "#ffe45a"), (170, 120, "#ff6a6a"), (90, 200, "#7ad0ff"), (200, 190, "#ffe45a"), (60, 300, "#ff6a6a"),
        (140, 260, "#7ad0ff"), (230, 300, "#ffe45a"), (110, 350, "#ffe45a"), (190, 360, "#ff6a6a"), (40, 400, "#7ad0ff"),
        (250, 395, "#ffe45a")]], frame=True)
    kids = [kit.drop_zone(290, 500, 0, 0)]
    for n, (x, y) in TREE_SPOTS.items():
        kids.append(m.art(f"item{n}", x - 22.4, y - 22.4, scale=0.7, name=f"b{n}"))
    kids += [span(nopointer(m.art("tree_lights", 10, 40, alpha=0,
                                  keys=[{"frame": 2, "alpha": 0, "tween": True}, {"frame": 5, "alpha": 1}])), [2, 6]),
             m.art("gift_box", 200, 440),
             span(m.art("gift_lid", 196, 430), [1, 3]),
             span(nopointer(m.art("gift_lid", 226, 392, rotation=-30)), [4, 6]),
             look_spot(m, "gift", 192, 416, 100, 84, "Tied fast. It opens once the tree wears all seven ornaments.",
                       (-192, -110, 290), size=18, frames=[1, 3]),  # the card within the tree's drop box
             # the last piece rises out of the open gift; it is taken from the tree's last frame
             span(pickup(29, 242, 440, scale=1.2), 6)]
    m.symbol(kit.CLIPS, "QuenbyBoard10", clip(kids, frames=6, labels={"end": 6}, cls="SetTarget"))


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    out = []
    # zoom1: the window sill, where the bee sleeps
    x, y, s = WINDOW_Z
    bg = [rect(0, 0, 800, 400, fill="#6e4325")] + C.log_wall(d, 0, 0, 800, 400, log=58, seed=21)
    bg += [at(x, y, window_body(d), s=s), C.warm_glow(d, 640, 330, 260, "#ffb45a", 0.18, "zWarm"), C.vignette(d, strength=0.4)]
    m.piece("zooms", "zoom1", 800, 400, bg)
    out += [m.art("zoom1", 0, 0, frames=F(1)), pickup(1, *place(WINDOW_Z, 175, 240), scale=1.1, frame=F(1)),
            look_spot(m, "wedge", 468, 284, 64, 36, "A wooden wedge that keeps the window shut.", (-170, -54, 340), frames=F(1)),
            look_spot(m, "candle", 244, 262, 50, 54, "A candle for the long evenings.", (-20, -54, 280), frames=F(1))]

    # zoom2: the mantel and Grandpa's note
    bg = [rect(0, 0, 800, 400, fill="#5f5a54")] + C.stone_wall(d, 0, 0, 800, 330, seed=22, size=70)
    bg += [rect(0, 318, 800, 30, fill=d.grad("mantelG", [(0, "#8a5a34"), (1, "#5a3820")], 0, 0, 0, 1), stroke="#2e1a0c", sw=3),
           rect(0, 348, 800, 52, fill="#3a2418"),
           rect(60, 250, 22, 70, fill="#f6ecd6", stroke="#b8a888", sw=1),
           path("M71 246 C62 232 71 224 71 212 C77 226 82 234 71 246 Z", fill="#ffc04a"),
           C.warm_glow(d, 71, 230, 90, "#ffcf7a", 0.35, "candleGlow"),
           rect(680, 200, 90, 118, fill="#c99a3a", stroke="#5a3a12", sw=3), rect(692, 212, 66, 94, fill="#8ab0d8"),
           path("M692 280 L720 250 L740 270 L758 254 L758 306 L692 306 Z", fill="#eef4fb"),
           rect(710, 262, 14, 18, fill="#8a3a2a"),
           # the note
           poly([(130, 74), (560, 66), (572, 330), (118, 336)], fill="#000", fo=0.25),
           poly([(120, 68), (550, 60), (560, 326), (110, 330)], fill=d.grad("noteG", [(0, "#fbf4e0"), (1, "#eadbb8")], 0, 0, 1, 1),
                stroke="#a89878", sw=1.5),
           circle(335, 72, 9, fill="#c0392b", stroke="#6e1212", sw=1.5),
           C.vignette(d, strength=0.35)]
    m.piece("zooms", "zoom2", 800, 400, bg)
    note = ("Snowed in! The gate will not open until its carved lock gets its last puzzle piece,"
            " and I hid that piece in the gift under our tree.\n\n"
            "The gift opens once the tree wears all seven of its ornaments: look for their shapes"
            " on the branches.\n\n"
            "Every lock in this house has its code somewhere near, in the lock's own colour and sign.")
    out += [m.art("zoom2", 0, 0, frames=F(2)),
            text("Dear snow-bound friend,", 390, 26, size=17, color="#5a3414", align="left", font="DejaVu Serif",
                 x=146, y=92, frames=F(2)),
            text(note, 390, 200, size=14, color="#4a2e18", align="left", wrap=True, bold=False, font="DejaVu Serif",
                 x=146, y=122, frames=F(2)),
            text("Grandpa", 200, 24, size=16, color="#5a3414", align="right", font="DejaVu Serif", x=336, y=294, frames=F(2))]

    # zoom4: the cuckoo clock
    x, y, s = CLOCK_Z
    bg = [rect(0, 0, 800, 400, fill="#6e4325")] + C.log_wall(d, 0, 0, 800, 400, log=58, seed=24)
    bg += [at(x, y, clock_body(d), s=s), C.warm_glow(d, 200, 300, 300, "#ffb45a", 0.16, "zWarm4"), C.vignette(d, strength=0.4)]
    m.piece("zooms", "zoom4", 800, 400, bg)
    out += [m.art("zoom4", 0, 0, frames=F(4)),
            pickup(22, *place(CLOCK_Z, 110, 292), scale=0.9, frame=F(4)),
            {"symbol": "QuenbyBoard2", "name": "board2", "x": x, "y": y, "scale": s, "frames": F(4)}]

    # zoom34: the tree with its ornament shapes
    x, y, s = TREE_Z
    bg = [rect(0, 0, 800, 400, fill="#6e4325")] + C.log_wall(d, 0, 0, 800, 330, log=58, seed=34)
    bg += C.planks(d, 0, 330, 800, 70, seed=34)
    bg += [at(x, y, tree_body(d), tree_marks(d), s=s), C.warm_glow(d, 150, 300, 300, "#ffb45a", 0.16, "zWarm34"),
           C.vignette(d, strength=0.4)]
    m.piece("zooms", "zoom34", 800, 400, bg)
    out += [m.art("zoom34", 0, 0, frames=F(34)),
            {"symbol": "QuenbyBoard10", "name": "board10", "x": x, "y": y, "scale": s, "frames": F(34)}]
    return out, []


def flame_clip(m):
    """The fire's flames, flickering on their own (a clip without a class plays and loops)."""
    if "QuenbyFlame" not in m.symbol_file:
        m.piece("clips", "flame", 52, 62, path("M4 60 C0 34 16 26 12 4 C26 18 30 0 26 -8 C44 12 52 34 48 60 Z", fill="#ff7a1a"),
                path("M16 60 C14 44 24 36 22 22 C32 34 36 48 34 60 Z", fill="#ffd24a"), frame=False)
        m.symbol(kit.CLIPS, "QuenbyFlame", clip([m.art("flame", -26, -62, keys=[
            {"frame": 1, "scaleY": 1.0, "scaleX": 1.0, "tween": True}, {"frame": 7, "scaleY": 1.1, "scaleX": 0.95, "tween": True},
            {"frame": 13, "scaleY": 0.94, "scaleX": 1.04, "tween": True}, {"frame": 19, "scaleY": 1.06, "scaleX": 0.97, "tween": True},
            {"frame": 24, "scaleY": 1.0, "scaleX": 1.0}][1:], scaleY=1.0)], frames=24))
    return "QuenbyFlame"


def room_children(m, extra):
    f = world.main(1)
    out = [m.art("room_main1", 0, 0, frames=f),
           {"symbol": flame_clip(m), "x": 236, "y": 294, "pointer": False, "frames": f}]
    # what the close-ups hold, shown where they stand (taps go to the close-ups)
    out.append(pickup(1, *place(WINDOW_R, 175, 240), scale=WINDOW_R[2], room=True, frame=f))
    out.append(pickup(22, *place(CLOCK_R, 110, 292), scale=CLOCK_R[2] * 0.9, room=True, frame=f))
    out.append({"symbol": "QuenbyBoard2", "name": "board2", "x": CLOCK_R[0], "y": CLOCK_R[1], "scale": CLOCK_R[2],
                "pointer": False, "frames": f})
    out.append({"symbol": "QuenbyBoard10", "name": "board10", "x": TREE_R[0], "y": TREE_R[1], "scale": TREE_R[2],
                "pointer": False, "frames": f})
    out += [tap("zoom1", 456, 64, 126, 130, f), tap("zoom2", 150, 96, 182, 56, f),
            tap("zoom4", 576, 52, 78, 126, f), tap("zoom34", 652, 40, 146, 262, f),
            nav_button(m, "main3", 44, 104, "up", "Loft", f),
            nav_button(m, "main4", 396, 196, "up", "Outside", f),
            nav_button(m, "main2", 748, 300, "right", "Kitchen", f)]
    return out
