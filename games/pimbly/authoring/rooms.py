# The five rooms of the workshop (800 x 410 each) and their hotspots.
import math
from svgkit import *
from palette import *
from common_defs import wood_defs
from roomkit import *
import toys
from toys import T
from mv import svgsym

HOT = {}  # hit number -> (view, x, y, w, h)

# symbol, room, x, y, scaleX, scaleY: where each close-up clip stands in its room, from the
# close-up's drawing of the toy against the room's (jack: box origin 4,18 at 2.4 in the
# clip, 492,84 at 1 in the room).
ROOM_COPIES = [
    ('Round1TapReveal', 'p1', 492 - 4 / 2.4, 84 - 18 / 2.4, 1 / 2.4, 1 / 2.4),
    ('Round3TapReveal', 'p1', 596 - 5 * 40 / 110, 78 - 5 * 62 / 170, 40 / 110, 62 / 170),
    ('FourDialRound4Lock', 'p1', 112, 176 - 60 * 90 / 440, 90 / 440, 90 / 440),
    ('PimblyRingToy', 'p2', 80, 388 - 400 * 0.32, 0.32, 0.32),
    ('PimblyXylophone', 'p4', 364 - 90 * 0.274, 250 - 40 * 0.12, 0.274, 0.12),
    ('Stick2TapReveal', 'p4', 84 - 15 * 76 / 170, 326 - 46 * 62 / 150, 76 / 170, 62 / 150),
    ('ColourSortPuzzle', 'p2', 262 - 120 * 0.225, 294 - 20 * 0.12 - 350 * 0.12, 0.225, 0.12),
    ('TileSwapPuzzle', 'p3', 82, 86, 136 / 360, 136 / 360),
    ('PimblyJigsaw', 'p5', 84, 36, 144 / 520, 108 / 330),
    ('FourDialPiece2Lock', 'p4', 592, 122, 96 / 480, 78 / 310),
    ('FourDialStick4Lock', 'p5', 604, 172, 104 / 440, 104 / 440),
    ('Stick3TapReveal', 'p4', 176 - 20 * 120 / 260, 270 - 30 * 124 / 260, 120 / 260, 124 / 260),
]

def hot(n, x, y, w, h):
    HOT[n] = (x, y, w, h)

def window_night(x, y, w, h):
    return '\n'.join([
        rect(x - 8, y - 8, w + 16, h + 16, rx=4, fill='url(#woodV)', stroke=INK, stroke_width=3),
        rect(x, y, w, h, fill='url(#nightSky)'),
        circle(x + w * 0.72, y + h * 0.3, 12, fill='#fff1bf'),
        circle(x + w * 0.76, y + h * 0.26, 10, fill='#2b2a55'),
        *[poly(star(x + w * a, y + h * b, 3.5, 1.5), fill='#fff4c0') for a, b in [(0.2, 0.2), (0.4, 0.45), (0.15, 0.6), (0.55, 0.15)]],
        path(f'M{x} {y + h} L{x} {y + h * 0.7} L{x + w * 0.2} {y + h * 0.6} L{x + w * 0.35} {y + h * 0.72} L{x + w * 0.55} {y + h * 0.55} L{x + w * 0.8} {y + h * 0.7} L{x + w} {y + h * 0.62} L{x + w} {y + h} Z', fill='#241a3a'),
        rect(x + w / 2 - 3, y, 6, h, fill='url(#woodV)'),
        rect(x, y + h / 2 - 3, w, 6, fill='url(#woodV)'),
        rect(x - 14, y + h + 6, w + 28, 10, rx=2, fill='url(#woodV)', stroke=INK, stroke_width=2.5),
    ])

def pegboard(x, y, w, h):
    b = [rect(x, y, w, h, rx=4, fill='#c89a64', stroke=INK, stroke_width=3)]
    for i in range(int(w // 20)):
        for j in range(int(h // 20)):
            b.append(circle(x + 10 + i * 20, y + 10 + j * 20, 1.8, fill='#7a5a34'))
    # hammer, saw, screwdriver, pliers
    b += [rect(x + 22, y + 20, 8, 70, rx=3, fill='url(#woodV)', stroke=INK, stroke_width=2),
          rect(x + 8, y + 14, 36, 14, rx=3, fill='url(#steel)', stroke=INK, stroke_width=2),
          path(f'M{x + 60} {y + 20} L{x + 100} {y + 20} L{x + 100} {y + 96} L{x + 60} {y + 60} Z', fill='url(#steel)', stroke=INK, stroke_width=2),
          rect(x + 56, y + 14, 18, 26, rx=6, fill=RED, stroke=INK, stroke_width=2),
          rect(x + 122, y + 18, 10, 36, rx=4, fill=YELLOW, stroke=INK, stroke_width=2),
          rect(x + 125, y + 54, 4, 40, fill='url(#steel)', stroke=INK, stroke_width=1.5),
          path(f'M{x + 150} {y + 20} q-6 40 4 70 M{x + 166} {y + 20} q6 40 -4 70', fill='none', stroke=BLUE, stroke_width=6, stroke_linecap='round'),
          circle(x + 158, y + 24, 6, fill='url(#steel)', stroke=INK, stroke_width=1.5)]
    return '\n'.join(b)

def shelf_plank(x, y, w):
    return '\n'.join([rect(x, y, w, 12, rx=2, fill='url(#woodV)', stroke=INK, stroke_width=2.5),
                      path(f'M{x + 14} {y + 12} l0 18 l16 -18 Z', fill='url(#darkWood)', stroke=INK, stroke_width=2),
                      path(f'M{x + w - 14} {y + 12} l0 18 l-16 -18 Z', fill='url(#darkWood)', stroke=INK, stroke_width=2)])

def money_box(x, y, s=1.0):
    b = [rect(0, 8, 90, 58, rx=6, fill='url(#redV)', stroke=INK, stroke_width=2.5),
         rect(-4, 0, 98, 14, rx=4, fill='url(#redV)', stroke=INK, stroke_width=2.5),
         rect(30, 4, 30, 5, rx=2, fill=INK),
         *[circle(16 + 19 * k, 40, 7, fill='#fbf2dc', stroke=INK, stroke_width=1.5) for k in range(4)],
         ellipse(45, 58, 8, 4, fill='none', stroke=YELLOW, stroke_width=2)]
    return T(b, x, y, s)

def safe_box(x, y, w, h, fillg, emblem=''):
    b = [rect(x, y, w, h, rx=6, fill=fillg, stroke=INK, stroke_width=2.5),
         rect(x + 6, y + 6, w - 12, h - 12, rx=4, fill='none', stroke='#fff', stroke_width=1.5, stroke_opacity=0.4),
         *[circle(x + w * (k + 1) / 5, y + h * 0.62, min(w, h) * 0.08, fill='#fbf2dc', stroke=INK, stroke_width=1.5) for k in range(4)],
         emblem]
    return '\n'.join(b)

def jigsaw_emblem(cx, cy, s, col='#fff6de'):
    from items import jigsaw_path
    return path(jigsaw_path(s, cx - 20 * s, cy - 20 * s, (1, 1, -1, 0)), fill=col, stroke=INK, stroke_width=1.5)

def build(doc, fr):
    for d in wood_defs() + room_defs('r_'):
        doc.add_defs(d)
    doc.add_defs(lin('nightSky', [(0, '#1e1c44'), (1, '#5a4a7a')]))
    doc.add_defs(lin('floorShade', [(0, '#000', 0.0), (1, '#000', 0.35)]))
    doc.add_defs(lin('glass', [(0, '#a8d4f0'), (1, '#5a88b0')], 0, 0, 1, 1))
    syms, children = {}, []

    # ---------- p1: the workbench -------------------------------------------------------
    b = [walls('r_')]
    b.append(window_night(60, 46, 130, 100))
    b.append(pegboard(224, 40, 190, 120))
    b.append(shelf_plank(470, 140, 200))
    # (the jack-in-the-box and the nesting doll are the close-up's clips, drawn small: ROOM_COPIES)
    b.append(lamp(448, 22, 112))
    # workbench
    b.append(shadow(310, 398, 280, 10, 0.3))
    b.append(board(70, 246, 24, 150, 'url(#darkWood)'))
    b.append(board(526, 246, 24, 150, 'url(#darkWood)'))
    b.append(board(60, 232, 500, 20))
    b.append(grain(60, 232, 500, 20, 2))
    b.append(board(78, 330, 464, 10, 'url(#darkWood)'))
    # vise at the left end
    b.append(rect(30, 214, 40, 22, rx=3, fill='url(#steel)', stroke=INK, stroke_width=2))
    b.append(rect(20, 222, 12, 8, fill='url(#steel)', stroke=INK, stroke_width=1.5))
    # tools on the bench
    b.append(rect(240, 222, 60, 8, rx=2, fill='url(#woodV)', stroke=INK, stroke_width=1.5))
    b.append(rect(300, 223, 26, 6, fill='url(#steel)', stroke=INK, stroke_width=1.5))
    b.append(T(toys.teddy(0.55, '#d8a068'), 420, 206))
    # the picture-block chest under the bench
    b.append(shadow(336, 392, 96, 8, 0.35))
    b.append(board(250, 300, 172, 90, 'url(#woodV)'))
    b.append(board(244, 292, 184, 16))
    b.append(rect(296, 318, 80, 54, rx=2, fill='#fbf2dc', stroke=INK, stroke_width=2))
    for k in range(4):
        for j in range(3):
            b.append(rect(300 + k * 18.5, 322 + j * 15.5, 17, 14, fill=['#7fc0ea', '#9fd4f4', '#6cb0e0'][(k + j) % 3] if j < 2 else '#6fb05a', stroke='#fff', stroke_width=0.8))
    b.append(ellipse(336, 336, 10, 12, fill=RED, stroke=INK, stroke_width=1.2))
    b.append(rect(326, 380, 20, 8, rx=2, fill='url(#brass)', stroke=INK, stroke_width=1.5))
    # the drums, in the close-up's order: red, yellow, blue, green
    b.append(shadow(656, 394, 74, 8, 0.35))
    b.append(T(toys.drum(66, 58, YELLOW), 654, 276))
    b.append(T(toys.drum(66, 58, GREEN), 654, 334))
    b.append(T(toys.drum(66, 58, RED), 588, 276))
    b.append(T(toys.drum(66, 58, BLUE), 588, 334))
    b.append(T(toys.drum(80, 44, WOOD), 614, 234))
    b.append(vignette())
    doc.piece('room-p1', 800, 410, '\n'.join(b), cell=(0, 0))
    hot(1, 100, 160, 112, 78); hot(2, 478, 66, 190, 88); hot(3, 240, 286, 192, 110); hot(4, 590, 222, 132, 176)

    # ---------- p2: the toy shelves -----------------------------------------------------
    b = [walls('r_')]
    # tall shelving unit
    b.append(board(420, 36, 300, 270, 'url(#darkWood)'))
    b.append(rect(432, 48, 276, 250, fill='#5a3418'))
    for y in (110, 176, 242):
        b.append(rect(432, y, 276, 10, fill='url(#woodV)', stroke=INK, stroke_width=1.5))
    b.append(rect(556, 176, 8, 66, fill='url(#woodV)', stroke=INK, stroke_width=1.5))
    b.append(rect(648, 176, 8, 66, fill='url(#woodV)', stroke=INK, stroke_width=1.5))
    b.append(T(toys.boat(1.0), 480, 98)); b.append(T(toys.boat(0.8, GREEN), 560, 102)); b.append(T(toys.rocket(1.0), 650, 94))
    b.append(T(toys.teddy(0.7), 470, 140)); b.append(T(toys.teddy(0.6, '#e0b080'), 530, 146))
    b.append(rect(580, 140, 40, 30, rx=4, fill=GREEN, stroke=INK, stroke_width=2)); b.append(circle(588, 172, 6, fill='#3a3a3a')); b.append(circle(612, 172, 6, fill='#3a3a3a'))
    b.append(T(toys.gift_box(40, 32, BLUE, YELLOW), 654, 138))
    b.append(T(toys.duck(1.0), 490, 226)); b.append(T(toys.balloon(0.9, ORANGE), 676, 220))
    b.append(T(toys.train(False), 450, 264, 0.9)); b.append(T(toys.drum(40, 30, PURPLE), 600, 266)); b.append(T(toys.drum(34, 26, ORANGE), 650, 270))
    b.append(rect(566, 186, 80, 52, fill='#3a200c'))
    b.append(rect(566, 232, 80, 6, fill='#000', fill_opacity=0.3))
    # the ring toy on the floor (its peg stands empty)
    b.append(shadow(146, 392, 66, 8, 0.35))
    # the marble board on a little table
    b.append(shadow(324, 394, 86, 8, 0.3))
    b.append(board(262, 304, 14, 88, 'url(#darkWood)')); b.append(board(374, 304, 14, 88, 'url(#darkWood)'))
    b.append(board(248, 296, 154, 14))
    b.append(vignette())
    doc.piece('room-p2', 800, 410, '\n'.join(b), cell=(810, 0))
    hot(5, 76, 206, 144, 192); hot(6, 244, 250, 164, 84); hot(7, 556, 176, 100, 66)

    # ---------- p3: the paint corner ----------------------------------------------------
    b = [walls('r_')]
    # easel with the tile picture
    b.append(line(110, 60, 80, 396, stroke=WOOD_D, stroke_width=10, stroke_linecap='round'))
    b.append(line(190, 60, 222, 396, stroke=WOOD_D, stroke_width=10, stroke_linecap='round'))
    b.append(line(150, 50, 150, 370, stroke=WOOD_DD, stroke_width=8, stroke_linecap='round'))
    b.append(rect(86, 222, 128, 10, rx=2, fill='url(#woodV)', stroke=INK, stroke_width=2))
    # abacus on the wall (red frame)
    b.append(rect(270, 60, 124, 92, rx=4, fill='url(#redV)', stroke=INK, stroke_width=3))
    b.append(rect(280, 70, 104, 72, fill='#fbf2dc'))
    for r, (c, n) in enumerate(zip([YELLOW, GREEN, BLUE, PURPLE], [2, 4, 6, 2])):
        y = 80 + r * 17
        b.append(line(280, y, 384, y, stroke=INK, stroke_width=1.5))
        for k in range(6):
            x = 288 + k * 10 if k < n else 330 + k * 8
            b.append(circle(x, y, 4.5, fill=c, stroke=INK, stroke_width=1))
    # table with the tin robot
    b.append(shadow(510, 396, 100, 8, 0.3))
    b.append(board(424, 284, 16, 110, 'url(#darkWood)')); b.append(board(584, 284, 16, 110, 'url(#darkWood)'))
    b.append(board(412, 272, 200, 16))
    b.append(T(toys.robot(0.82), 506, 272))
    # colour chart pinned on the wall
    b.append(rect(626, 64, 96, 110, rx=3, fill='#fffaf0', stroke=INK, stroke_width=2))
    for r, c in enumerate([G1, G2, G3, G4]):
        b.append(rect(636, 78 + r * 22, 76, 16, rx=3, fill=c, stroke=INK, stroke_width=1))
    b.append(circle(674, 68, 4, fill=RED, stroke=INK, stroke_width=1))
    # paint pots and brushes
    for k, c in enumerate([RED, BLUE, YELLOW, GREEN]):
        x = 252 + k * 34
        b.append(rect(x, 360, 28, 30, rx=3, fill='url(#steel)', stroke=INK, stroke_width=2))
        b.append(ellipse(x + 14, 360, 14, 5, fill=c, stroke=INK, stroke_width=1.5))
    b.append(rect(380, 330, 22, 40, rx=3, fill='#a8d4f0', stroke=INK, stroke_width=2, fill_opacity=0.8))
    for k in range(3):
        b.append(line(384 + k * 6, 336, 380 + k * 9, 300, stroke=WOOD_D, stroke_width=3))
    b.append(ellipse(330, 400, 20, 4, fill=BLUE, fill_opacity=0.6)); b.append(ellipse(700, 380, 16, 4, fill=RED, fill_opacity=0.5))
    b.append(vignette())
    doc.piece('room-p3', 800, 410, '\n'.join(b), cell=(0, 420))
    hot(8, 78, 80, 148, 160); hot(9, 262, 52, 140, 108); hot(10, 462, 164, 90, 112); hot(11, 618, 58, 112, 124)

    # ---------- p4: the music corner ----------------------------------------------------
    b = [walls('r_')]
    b.append(T(toys.cuckoo_clock(), 86, 34))
    # the child's counting drawing
    b.append(rect(228, 58, 118, 90, rx=2, fill='#fffaf0', stroke=BLUE, stroke_width=3))
    b.append(circle(287, 60, 4, fill=RED, stroke=INK, stroke_width=1))
    for k, (x, y) in enumerate([(250, 80), (268, 90), (300, 76), (318, 96)]):
        b.append(T(toys.duck(0.4), x, y))
    for k, (x, y) in enumerate([(246, 122), (262, 130), (280, 118), (300, 132), (318, 120), (334, 134)]):
        b.append(T(toys.starshape(0.35), x, y))
    # the blue safe on a wall shelf
    b.append(shelf_plank(570, 200, 140))
    # (the blue safe is its close-up's clip, drawn small: ROOM_COPIES)
    # low table with the xylophone
    b.append(shadow(450, 396, 110, 8, 0.3))
    b.append(board(360, 292, 14, 100, 'url(#darkWood)')); b.append(board(524, 292, 14, 100, 'url(#darkWood)'))
    b.append(board(346, 280, 206, 16))
    b.append(line(540, 270, 500, 242, stroke=WOOD_D, stroke_width=4, stroke_linecap='round')); b.append(circle(500, 242, 6, fill=RED, stroke=INK, stroke_width=1.5))
    # gift box and dollhouse on the floor
    b.append(shadow(190, 396, 120, 8, 0.35))
    # a sign to the fifth wall, by the right arrow
    b.append(line(640, 22, 648, 44, stroke=INK, stroke_width=2)); b.append(line(716, 22, 708, 44, stroke=INK, stroke_width=2))
    b.append(path('M604 44 L716 44 L746 64 L716 84 L604 84 Z', fill='url(#woodV)', stroke=INK, stroke_width=2.5))
    b.append(text(662, 70, 'TO THE SHOP', size=13, fill='#fff6de'))
    b.append(vignette())
    doc.piece('room-p4', 800, 410, '\n'.join(b), cell=(810, 420))
    hot(12, 344, 228, 212, 74); hot(13, 220, 50, 134, 106); hot(14, 582, 112, 116, 96); hot(15, 72, 262, 236, 136); hot(16, 76, 26, 126, 208)

    # ---------- p5: the shop front ------------------------------------------------------
    b = [walls('r_', 310)]
    # jigsaw frame on the wall, three pieces missing
    # the display window with its sill
    b.append(rect(62, 160, 330, 150, rx=4, fill='url(#woodV)', stroke=INK, stroke_width=3))
    b.append(rect(74, 172, 306, 100, fill='url(#nightSky)'))
    b.append(path('M74 272 L74 236 L110 224 L140 240 L190 214 L240 236 L290 220 L330 238 L380 226 L380 272 Z', fill='#241a3a'))
    for (x, y) in [(120, 236), (200, 228), (300, 232)]:
        b.append(rect(x, y, 8, 10, fill='#ffd77a'))
    b.append(circle(320, 192, 10, fill='#fff1bf'))
    b.append(rect(225, 172, 6, 100, fill='url(#woodV)'))
    b.append(board(54, 272, 346, 14))
    b.append(T('\n'.join([toys.die_face(0, 0, 22, 4, RED), toys.die_face(24, 0, 22, 1, YELLOW), toys.die_face(48, 0, 22, 3, BLUE), toys.die_face(72, 0, 22, 2, '#f6f0e4', INK)]), 100, 250))
    b.append(T(toys.train(), 232, 228))
    b.append(rect(62, 286, 330, 22, fill='url(#darkWood)', stroke=INK, stroke_width=2))
    # the shop door
    b.append(rect(420, 30, 150, 374, rx=4, fill='url(#darkWood)', stroke=INK, stroke_width=3))
    b.append(rect(432, 42, 126, 360, rx=3, fill='url(#greenV)', stroke=INK, stroke_width=2.5))
    b.append(rect(446, 56, 98, 120, rx=3, fill='url(#nightSky)', stroke=INK, stroke_width=2.5))
    b.append(line(495, 56, 495, 176, stroke=INK, stroke_width=3)); b.append(line(446, 116, 544, 116, stroke=INK, stroke_width=3))
    b.append(rect(446, 196, 98, 80, rx=3, fill='none', stroke=GREEN_D, stroke_width=3))
    b.append(rect(446, 296, 98, 92, rx=3, fill='none', stroke=GREEN_D, stroke_width=3))
    b.append(line(462, 34, 495, 90, stroke='#8a6a4a', stroke_width=1.5)); b.append(line(528, 34, 495, 90, stroke='#8a6a4a', stroke_width=1.5))
    b.append(rect(462, 90, 66, 24, rx=3, fill='#fffaf0', stroke=INK, stroke_width=2))
    b.append(text(495, 108, 'CLOSED', size=14, fill=RED_D))
    b.append(rect(528, 210, 30, 64, rx=6, fill='url(#brass)', stroke=INK, stroke_width=2.5))
    b.append(circle(543, 230, 7, fill=INK)); b.append(rect(540, 232, 6, 14, fill=INK))
    b.append(circle(536, 262, 6, fill='url(#brass)', stroke=INK, stroke_width=1.5))
    b.append(path('M566 40 q10 0 10 10 l0 6', fill='none', stroke=INK, stroke_width=2))
    b.append(path('M566 56 q10 -8 20 0 l-4 10 l-12 0 Z', fill='url(#brass)', stroke=INK, stroke_width=1.5))
    # the green station locker
    # its lock panel is the close-up's clip, drawn small over the top (ROOM_COPIES)
    b.append(rect(604, 172, 104, 150, rx=6, fill='url(#greenV)', stroke=INK, stroke_width=2.5))
    b.append(rect(612, 262, 88, 52, rx=4, fill='none', stroke=GREEN_D, stroke_width=2))
    b.append(shadow(656, 402, 60, 6, 0.35))
    b.append(vignette())
    doc.piece('room-p5', 800, 410, '\n'.join(b), cell=(0, 840))
    hot(17, 80, 30, 152, 120); hot(18, 424, 30, 146, 372); hot(19, 596, 164, 120, 166); hot(20, 92, 238, 104, 48); hot(21, 224, 222, 162, 60)

    for v in range(1, 6):
        name = f'PimblyRoom_p{v}'
        syms[name] = svgsym(doc, f'room-p{v}')
        children.append({"symbol": name, "frames": [3, 4] if v == 1 else fr(f'p{v}')})
    # The close-ups' own clips, small and untappable where the room draws them: the room
    # shows what was opened, placed or taken (each clip restores itself from the flags).
    # A target finds its row by its instance name, so a target's copy bears it too.
    targets = {'PimblyRingToy': 'roundhit_mc', 'PimblyXylophone': 'stickhit_mc', 'PimblyJigsaw': 'piecehit_mc'}
    for sym_, view, x, y, sx, sy in ROOM_COPIES:
        copy = {"symbol": sym_, "frames": fr(view), "x": round(x, 2), "y": round(y, 2), "scaleX": round(sx, 4), "scaleY": round(sy, 4), "pointer": False}
        if sym_ in targets: copy["name"] = targets[sym_]
        children.append(copy)
    # pictures of the two items that lie in close-ups (hidden once taken)
    children.append({"symbol": "Item_round2", "name": "round2", "frames": fr('p2'), "x": 585, "y": 196, "scale": 0.6})
    children.append({"symbol": "Item_stick1", "name": "stick1", "frames": fr('p5'), "x": 302, "y": 222, "scale": 0.42, "rotation": 25})
    # hotspots, with a twinkle at their corner
    tw = {}
    for k in range(4):
        tw[k] = f'PimblyTwinkle{k + 1}'
        syms[tw[k]] = {"type": "clip", "frames": 48, "children": [
            {"shape": {"items": [{"polygon": [[0, -9], [2.2, -2.2], [9, 0], [2.2, 2.2], [0, 9], [-2.2, 2.2], [-9, 0], [-2.2, -2.2]], "fill": "#fff8dc"}, {"circle": [0, 0, 3], "fill": "#ffffff"}]},
             "alpha": 0, "scale": 0.3, "keys": [{"frame": 4 + k * 10, "alpha": 0, "scale": 0.3, "tween": True}, {"frame": 10 + k * 10, "alpha": 1, "scale": 1.1, "rotation": 45, "tween": True}, {"frame": 16 + k * 10, "alpha": 0, "scale": 0.3, "rotation": 90}]}]}
    views = {1: 'p1', 2: 'p1', 3: 'p1', 4: 'p1', 5: 'p2', 6: 'p2', 7: 'p2', 8: 'p3', 9: 'p3', 10: 'p3', 11: 'p3'}
    for n in range(12, 17): views[n] = 'p4'
    for n in range(17, 22): views[n] = 'p5'
    for n, (x, y, w, h) in sorted(HOT.items()):
        children.append({"clip": {"children": [{"hit": {"box": [0, 0, w, h]}}, {"symbol": tw[n % 4], "x": w - 8, "y": 8, "pointer": False}]},
                         "name": f"hit{n}", "frames": fr(views[n]), "x": x, "y": y, "hand": True})
    return children, syms
