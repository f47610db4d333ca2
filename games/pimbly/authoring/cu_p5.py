# Close-ups of the shop front: p22 jigsaw, p23 the door, p24 green locker, p25 dice, p26 train.
import math
from svgkit import *
from palette import *
from mv import *
from views import bg_wall, bg_table
from roomkit import grain
import toys
from toys import T
from items import piece_art, jigsaw_path, PIECE_TABS, door_key
from cu_p1 import padlock_at
from puzzles import dial_symbol, dim_backing

HOLES = {1: (110, 40), 2: (150, 204), 3: (290, 128)}  # piece -> top-left in the frame (scale 2: 80 x 80)
DICE = [(4, RED, '#fff'), (1, YELLOW, INK), (3, BLUE, '#fff'), (2, '#f6f0e4', INK)]

def build(c):
    pz = c.pz
    # ---------------- p22: the jigsaw frame (piecehit_mc) -----------------------------
    c.view_bg('p22', bg_wall('v_', 380, True))
    def house(x, y, roof='#b84a32'):
        return [poly([(x - 6, y + 30), (x + 34, y), (x + 74, y + 30)], fill=roof, stroke=INK, stroke_width=2),
                rect(x, y + 30, 68, 50, fill='#f6e2b0', stroke=INK, stroke_width=2),
                rect(x + 26, y + 52, 16, 28, fill=WOOD_D), rect(x + 8, y + 40, 14, 12, fill='#a8d4f0', stroke=INK, stroke_width=1.2),
                rect(x + 46, y + 40, 14, 12, fill='#a8d4f0', stroke=INK, stroke_width=1.2)]
    def tree(x, y):
        return [rect(x - 4, y + 20, 8, 26, fill=WOOD_D), circle(x, y + 10, 20, fill='#2f7a2e', stroke=INK, stroke_width=2)]
    painting = [rect(20, 20, 480, 290, fill='#8fc8ee'),
           ellipse(290, 60, 44, 16, fill='#fff'), ellipse(320, 50, 30, 14, fill='#fff'), ellipse(440, 90, 30, 11, fill='#fff'),
           path('M20 310 L20 210 Q140 176 260 206 T500 196 L500 310 Z', fill='#6fb05a'),
           path('M20 310 L20 262 Q160 240 300 264 T500 254 L500 310 Z', fill='#4e9a44'),
           *house(40, 150), *house(400, 150, '#8a4fb0'), *tree(420, 250), *tree(480, 214), *tree(60, 262)]
    pic = [rect(0, 0, 520, 330, rx=8, fill='url(#pz_brass)', stroke=INK, stroke_width=4)] + painting
    for n, (x, y) in HOLES.items():
        pic.append(path(jigsaw_path(2.0, x, y, PIECE_TABS[n]), fill='#4a2a14', stroke=INK, stroke_width=2.5))
    pz.piece('jigsaw-picture', 520, 330, '\n'.join(pic))
    pz.piece('jigsaw-glow', 520, 330, rect(4, 4, 512, 322, rx=8, fill='none', stroke='#fff3a0', stroke_width=8))
    ch = [pz.art('jigsaw-picture', x=0, y=0)]
    for n, (x, y) in HOLES.items():
        # A placed piece is the painting cut out where its hole is, so the picture is whole.
        d = jigsaw_path(2.0, x, y, PIECE_TABS[n])
        pz.doc.add_defs(f'<clipPath id="jigsawCut{n}"><path d="{d}"/></clipPath>')
        cut = g([g(painting, clip_path=f'url(#jigsawCut{n})'), path(d, fill='none', stroke=INK, stroke_width=1.2, stroke_opacity=0.45)],
                transform=f'translate({25 - x},{25 - y})')
        pid = pz.piece(f'jigsaw-part-{n}', 130, 130, cut)
        ch.append(place(pz.sym(f'PimblyJigsawPart{n}', clip([pz.art(pid)])), f'piece{n}', x=x - 25, y=y - 25))
    ch += [pz.art('jigsaw-glow', frames=[2, 15], alpha=0, tween=True, keys=[key(4, alpha=1, tween=True), key(8, alpha=0.4)])]
    pz.sym('PimblyJigsaw', clip(ch, frames=15, cls='FlagCountDropTarget'))
    # the frame is held by a target clip that lifts it to show the note tucked behind
    pz.piece('jigsaw-wall', 520, 60, rect(0, 0, 520, 60, fill='#2a1608', fill_opacity=0.5))
    c.put('p22', 'PimblyJigsaw', 'piecehit_mc', 140, 20)
    # paper1 is the target's reward: it lies behind the frame's lower edge
    sym = c.pz.syms['PimblyJigsaw']
    # (the frame stays put: the card slides out from behind its lower edge)
    sym['children'].insert(0, place('Item_paper1', 'paper1', [6, 15], 225, 290, alpha=0, tween=True, keys=[key(7, alpha=1, tween=True), key(12, y=318)]))

    # ---------------- p23: the shop door (key1hit_mc, the exit) -----------------------
    c.view_bg('p23', rect(0, 0, 800, 410, fill='url(#v_paper)') + '\n' + rect(0, 300, 800, 110, fill='url(#v_wains)') + '\n' +
              rect(170, 0, 460, 410, fill='url(#darkWood)', stroke=INK, stroke_width=4))
    pz.piece('door-light', 420, 410, '\n'.join([rect(0, 0, 420, 410, fill='#fff3c4'), rect(0, 260, 420, 150, fill='#c8b890'),
                                               circle(300, 90, 50, fill='#fffbe8')]))
    # The sign in the door's window, as the room shows it.
    sign = '\n'.join([line(170, 30, 210, 90, stroke='#8a6a4a', stroke_width=2), line(250, 30, 210, 90, stroke='#8a6a4a', stroke_width=2),
                      rect(150, 88, 120, 40, rx=5, fill='#fffaf0', stroke=INK, stroke_width=2.5), text(162, 116, 'CLOSED', size=22, fill=RED_D, anchor='start')])  # start-anchored: it squashes with the door
    pz.piece('door-panel', 420, 410, '\n'.join([rect(0, 0, 420, 410, fill='url(#pz_greenV)', stroke=INK, stroke_width=4),
                                               rect(40, 30, 340, 150, rx=6, fill='url(#nightSky)', stroke=INK, stroke_width=3),
                                               line(210, 30, 210, 180, stroke=INK, stroke_width=4), line(40, 105, 380, 105, stroke=INK, stroke_width=4),
                                               rect(40, 210, 150, 180, rx=6, fill='none', stroke=GREEN_D, stroke_width=4),
                                               rect(230, 210, 150, 180, rx=6, fill='none', stroke=GREEN_D, stroke_width=4),
                                               rect(300, 200, 90, 150, rx=12, fill='url(#pz_brass)', stroke=INK, stroke_width=3),
                                               circle(345, 250, 18, fill=INK), rect(338, 254, 14, 40, rx=3, fill=INK),
                                               circle(330, 320, 14, fill='url(#pz_brass)', stroke=INK, stroke_width=2), sign]))
    # The key as it stands in the keyhole: tip in the hole, shaft and bow below it.
    pz.piece('door-key-in', 44, 76, '\n'.join([
        rect(17, 0, 10, 34, rx=2, fill='url(#pz_brass)', stroke=INK, stroke_width=2),
        circle(22, 52, 20, fill='url(#pz_brass)', stroke=INK, stroke_width=2.5),
        circle(22, 52, 8, fill='#5a3a10', stroke=INK, stroke_width=1.5)]))
    key_sym = pz.sym('PimblyDoorKey', clip([pz.art('door-key-in', x=-22, y=0)]))
    # 2-6 the key goes in, 6-11 it turns, 12-28 the door swings open on its left hinge.
    ch = [pz.art('door-light', x=0, y=0),
          pz.art('door-panel', x=0, y=0, keys=[key(12, scaleX=1, tween=True), key(28, scaleX=0.04)]),
          place(key_sym, frames=[2, 12], x=345, y=290, alpha=0, tween=True,
                keys=[key(3, alpha=1, y=290, tween=True), key(6, y=262, scaleX=1, tween=True), key(11, scaleX=0.3)]),
          hit(420, 410, frames=1)]
    pz.sym('PimblyShopDoor', clip(ch, frames=30, cls='SingleDropTarget'))
    c.put('p23', 'PimblyShopDoor', 'key1hit_mc', 190, 0)

    # ---------------- p24: the green locker (FourDialStick4Lock) ----------------------
    c.view_bg('p24', bg_wall('v_', 380, True) + '\n' + shadow(400, 384, 240, 10, 0.35))
    body = [rect(0, 0, 440, 350, rx=14, fill='url(#pz_greenV)', stroke=INK, stroke_width=4),
            rect(12, 12, 416, 326, rx=10, fill='none', stroke='#fff', stroke_width=2, stroke_opacity=0.3),
            rect(110, 18, 220, 44, rx=8, fill='#fffdf6', stroke=INK, stroke_width=2.5),
            text(190, 48, 'LOCKER', size=20, fill=GREEN_D, family='DejaVu Serif'),
            rect(262, 30, 56, 18, rx=5, fill=GREEN, stroke=INK, stroke_width=2),
            rect(140, 214, 160, 120, rx=8, fill='#173a20', stroke=INK, stroke_width=3)]
    pz.piece('locker-body', 440, 350, '\n'.join(body))
    pz.piece('locker-door', 160, 120, rect(0, 0, 160, 120, rx=8, fill='url(#pz_greenV)', stroke=INK, stroke_width=3) + rect(66, 50, 28, 20, rx=4, fill='url(#pz_brass)', stroke=INK, stroke_width=2) +
             ''.join(line(16, y, 144, y, stroke=GREEN_D, stroke_width=3) for y in (20, 32, 88, 100)))
    dials = [dial_symbol(pz, f'PimblyLockerDial{k + 1}', 40, DICE[k][1], [1, 2, 3, 4, 5, 6], label_kind='pips') for k in range(4)]
    ch = [pz.art('locker-body')]
    for k in range(4):
        ch.append(dim_backing(pz, 3 + 110 * k, 81, 98, 98))
        ch.append(place(dials[k], f'b{k + 1}', x=2 + 110 * k, y=80))
    ch += [place('Item_stick4', 'stick4', [3, 15], 185, 240, alpha=0, tween=True, keys=[key(9, alpha=1)]),
           pz.art('locker-door', x=140, y=214, tween=True, keys=[key(3, tween=True), key(8, scaleX=0.05)]),
           padlock_at(pz, 200, 250)]
    pz.sym('FourDialStick4Lock', clip(ch, frames=15, cls='FourDialStick4Lock'))
    c.put('p24', 'FourDialStick4Lock', 'lock', 180, 20)

    # ---------------- p25: the dice in the display window, clue of the locker ---------
    b = [rect(0, 0, 800, 410, fill='url(#woodV)'),
         rect(40, 20, 720, 250, fill='url(#nightSky)', stroke=INK, stroke_width=4),
         path('M40 270 L40 200 L140 170 L220 200 L320 160 L430 196 L560 166 L660 198 L760 180 L760 270 Z', fill='#241a3a'),
         circle(640, 80, 26, fill='#fff1bf'),
         rect(396, 20, 8, 250, fill='url(#woodV)'),
         rect(20, 264, 760, 30, rx=4, fill='url(#woodV)', stroke=INK, stroke_width=3),
         rect(0, 294, 800, 116, fill='url(#darkWood)')]
    for k, (n, col, pip) in enumerate(DICE):
        b.append(shadow(150 + 150 * k, 262, 58, 8, 0.4))
        b.append(toys.die_face(90 + 150 * k, 140, 120, n, col, pip))
    b += [rect(290, 312, 220, 64, rx=8, fill='#fffdf6', stroke=INK, stroke_width=2.5),
          rect(306, 330, 56, 20, rx=5, fill=GREEN, stroke=INK, stroke_width=2),
          text(434, 352, 'for the locker', size=17, fill=GREEN_D, family='DejaVu Serif'),
          line(400, 294, 400, 312, stroke=INK, stroke_width=2)]
    c.view_bg('p25', '\n'.join(b))

    # ---------------- p26: the toy train on the sill, with a xylophone bar ------------
    b = [rect(0, 0, 800, 410, fill='url(#woodV)'),
         rect(40, 20, 720, 250, fill='url(#nightSky)', stroke=INK, stroke_width=4),
         path('M40 270 L40 210 L180 180 L300 206 L460 170 L600 204 L760 186 L760 270 Z', fill='#241a3a'),
         rect(396, 20, 8, 250, fill='url(#woodV)'),
         rect(20, 264, 760, 30, rx=4, fill='url(#woodV)', stroke=INK, stroke_width=3),
         rect(0, 294, 800, 116, fill='url(#darkWood)'),
         shadow(400, 268, 230, 10, 0.4),
         T(toys.train(), 190, 140, 2.8)]
    c.view_bg('p26', '\n'.join(b))
    c.put('p26', 'Item_stick1', 'stick1', 460, 120, scale=1.5, hand=True)
