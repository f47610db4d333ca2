# Close-ups of the music corner: p17 xylophone, p18 drawing, p19 blue safe, p20 gift box and
# dollhouse, p21 cuckoo clock.
import math
from svgkit import *
from palette import *
from mv import *
from views import bg_wall, bg_table, bg_tabletop
from roomkit import grain
import toys
from toys import T
from items import bar
from cu_p1 import padlock_at
from puzzles import dial_symbol, wobble, dim_backing
from rooms import jigsaw_emblem

BAR_X = [150, 250, 350, 450, 550]
BAR_LEN = [230, 206, 182, 158, 134]

def build(c):
    pz = c.pz
    # ---------------- p17: the xylophone (stickhit_mc) ---------------------------------
    c.view_bg('p17', bg_tabletop())
    frame = [poly([(90, 40), (710, 100), (710, 300), (90, 360)], fill='url(#pz_woodV)', stroke=INK, stroke_width=4),
             poly([(110, 70), (690, 118), (690, 282), (110, 330)], fill='#5a3418', fill_opacity=0.55)]
    for k in range(5):
        x, L = BAR_X[k], BAR_LEN[k]
        frame.append(rect(x, 200 - L / 2, 70, L, rx=10, fill=BARS[k], fill_opacity=0.15, stroke=BARS[k], stroke_width=3, stroke_dasharray='10 7'))
    frame.append(rect(280, 40, 240, 28, rx=6, fill='#fbf2dc', stroke=INK, stroke_width=2))
    frame.append(text(400, 60, 'PIMBLY XYLOPHONE', size=17, fill='#5a3418', family='DejaVu Serif'))
    pz.piece('xylo-frame', 800, 400, '\n'.join(frame))
    ch = [pz.art('xylo-frame', x=0, y=0)]
    for k in range(5):
        x, L = BAR_X[k], BAR_LEN[k]
        pid = pz.piece(f'xylo-bar-{k + 1}', 70, L, '\n'.join([
            rect(3, 5, 64, L - 5, rx=10, fill='#000', fill_opacity=0.3),
            rect(1.5, 1.5, 64, L - 5, rx=10, fill=BARS[k], stroke=INK, stroke_width=3),
            rect(10, 8, 10, L - 22, rx=5, fill='#fff', fill_opacity=0.3),
            circle(34, 18, 5, fill='#f6e6c8', stroke=INK, stroke_width=1.5), circle(34, L - 22, 5, fill='#f6e6c8', stroke=INK, stroke_width=1.5)]))
        part = pz.sym(f'PimblyBarPart{k + 1}', clip([pz.art(pid)]))
        ch.append(place(part, f'stick{k + 1}', x=x, y=200 - L / 2))
    pz.piece('mallet', 140, 40, '\n'.join([rect(0, 16, 110, 8, rx=4, fill='url(#pz_woodV)', stroke=INK, stroke_width=2), circle(120, 20, 17, fill=RED, stroke=INK, stroke_width=2.5)]))
    hits = []
    for k in range(5):
        f = 3 + 2 * k
        hits += [key(f, x=BAR_X[k] - 90, y=150, rotation=-20, tween=True), key(f + 1, x=BAR_X[k] - 90, y=176, rotation=0, tween=True)]
    hits.append(key(14, x=560, y=60, rotation=-30))
    ch += [pz.art('mallet', frames=[2, 15], x=40, y=150, alpha=1, tween=True, keys=hits),
           rect_piece(pz, 'xylo-drawer-in', 130, 24, '#2a1608', frames=[10, 15], x=335, y=326),
           place('Item_key1', 'key1', [11, 15], 365, 300, alpha=0, tween=True, keys=[key(14, alpha=1, y=280)])]
    pz.piece('xylo-drawer', 130, 40, rect(0, 0, 130, 40, rx=5, fill='url(#pz_woodV)', stroke=INK, stroke_width=3) + rect(47, 15, 36, 10, rx=5, fill='url(#pz_brass)', stroke=INK, stroke_width=1.5))
    ch.append(pz.art('xylo-drawer', x=335, y=320, tween=True, keys=[key(10, tween=True), key(14, y=346, x=330, scaleX=1.08)]))
    pz.sym('PimblyXylophone', clip(ch, frames=15, cls='FlagCountDropTarget'))
    c.put('p17', 'PimblyXylophone', 'stickhit_mc', 0, 4)

    # ---------------- p18: the child's drawing, clue of the blue safe -----------------
    b = [bg_wall('v_', 370, True),
         rect(150, 14, 500, 380, rx=4, fill='#fffdf6', stroke=BLUE, stroke_width=6),
         circle(400, 22, 8, fill=RED, stroke=INK, stroke_width=2),
         text(400, 62, 'How many?', size=28, fill=BLUE_D, family='DejaVu Serif'),
         g(jigsaw_emblem(600, 52, 0.9, '#8ab8ee')),
         ]
    for (x, y) in [(210, 110), (290, 150), (520, 104), (430, 210)]:
        b.append(T(toys.duck(1.3), x, y))
    for (x, y) in [(380, 110), (250, 210), (560, 170), (330, 250), (480, 150), (600, 240)]:
        b.append(T(toys.starshape(1.1), x, y))
    for (x, y) in [(230, 285), (420, 290), (560, 310)]:
        b.append(T(toys.boat(0.9), x, y))
    for (x, y, col) in [(190, 170, RED), (350, 170, ORANGE), (500, 250, PURPLE), (620, 120, GREEN), (290, 330, BLUE)]:
        b.append(T(toys.balloon(1.0, col), x, y))
    c.view_bg('p18', '\n'.join(b))

    # ---------------- p19: the blue safe (FourDialPiece2Lock) -------------------------
    c.view_bg('p19', bg_wall('v_', 380, True) + '\n' + rect(80, 346, 640, 26, rx=4, fill='url(#woodV)', stroke=INK, stroke_width=3) +
              '\n' + shadow(400, 348, 260, 10, 0.35))
    icons = [toys.duck(1.2), toys.starshape(1.1), toys.boat(0.75), toys.balloon(0.9, RED)]
    body = [rect(0, 0, 480, 310, rx=14, fill='url(#pz_blueV)', stroke=INK, stroke_width=4),
            rect(12, 12, 456, 286, rx=10, fill='none', stroke='#fff', stroke_width=2, stroke_opacity=0.35),
            jigsaw_emblem(240, 38, 0.8, '#fff6de')]
    for k in range(4):
        cx = 66 + 116 * k
        body.append(circle(cx, 92, 28, fill='#fffdf6', stroke=INK, stroke_width=2))
        body.append(T(icons[k], cx, 92 + (6 if k == 2 else 0)))
    body.append(rect(160, 230, 160, 64, rx=8, fill='#1c3a6a', stroke=INK, stroke_width=3))
    pz.piece('safe-body', 480, 310, '\n'.join(body))
    pz.piece('safe-door', 160, 64, rect(0, 0, 160, 64, rx=8, fill='url(#pz_blueV)', stroke=INK, stroke_width=3) + circle(138, 32, 8, fill='url(#pz_brass)', stroke=INK, stroke_width=2))
    dials = [dial_symbol(pz, 'PimblySafeDial', 40, BLUE_D, ['1', '2', '3', '4', '5', '6'])] * 4
    ch = [pz.art('safe-body')]
    for k in range(4):
        ch.append(dim_backing(pz, 17 + 116 * k, 125, 98, 98))
        ch.append(place(dials[k], f'b{k + 1}', x=16 + 116 * k, y=124))
    ch += [place('Item_piece2', 'piece2', [4, 10], 205, 228, alpha=0, tween=True, keys=[key(8, alpha=1)]),
           pz.art('safe-door', x=160, y=230, tween=True, keys=[key(2, tween=True), key(6, scaleX=0.06)]),
           padlock_at(pz, 220, 236)]
    pz.sym('FourDialPiece2Lock', clip(ch, frames=10, cls='FourDialPiece2Lock'))
    c.put('p19', 'FourDialPiece2Lock', 'lock', 160, 36)

    # ---------------- p20: the gift box and the dollhouse -----------------------------
    c.view_bg('p20', bg_wall('v_', 330, True) + '\n' + shadow(230, 380, 120, 10, 0.35) + '\n' + shadow(560, 384, 150, 10, 0.35))
    pz.piece('gift-closed', 200, 200, g(toys.gift_box(170, 150, PURPLE, YELLOW, True), transform='translate(15,46)'))
    pz.piece('gift-box', 200, 150, g(toys.gift_box(170, 150, PURPLE, YELLOW, False), transform='translate(15,-10)'))
    pz.piece('gift-lid', 200, 90, g(['<g transform="translate(15,46)">', rect(-5, 0, 180, 32, rx=4, fill=PURPLE, stroke=INK, stroke_width=2.5),
                                     rect(78, 0, 14, 32, fill=YELLOW, stroke=INK, stroke_width=1.5),
                                     path('M85 0 q-44 -44 -52 -8 q8 16 52 8 q44 8 52 -8 q-8 -36 -52 8', fill=YELLOW, stroke=INK, stroke_width=2), '</g>']))
    hint = wobble(pz, 'PimblyGiftRock', 'gift-closed', 200, 200, amp=2, period=28, pivot=(0.5, 1.0))
    ch = [place(hint, frames=1), hit(200, 200, frames=1),
          pz.art('gift-box', frames=[2, 15], x=0, y=86),
          place('Item_stick2', 'stick2', [3, 15], 65, 100, alpha=0, tween=True, keys=[key(6, alpha=1, tween=True), key(11, y=26)]),
          pz.art('gift-lid', frames=[2, 15], x=0, y=0, tween=True, keys=[key(5, x=120, y=-60, rotation=35, alpha=0.9, tween=True), key(9, x=230, y=40, rotation=80, alpha=0)])]
    pz.sym('Stick2TapReveal', clip(ch, frames=15, cls='Stick2TapReveal'))
    c.put('p20', 'Stick2TapReveal', 'gift', 120, 180)
    pz.piece('house-closed', 300, 300, g(toys.dollhouse(260, 260, 0.0), transform='translate(20,30) '))
    pz.piece('house-open', 300, 300, g(toys.dollhouse(260, 260, 1.0), transform='translate(20,30)'))
    # The door fills the doorway (32 x 44 at the house's 134, 246) and swings out on its left hinge.
    pz.piece('house-door', 32, 44, rect(0, 0, 32, 44, fill='url(#pz_greenV)', stroke=INK, stroke_width=2) + circle(26, 22, 2.5, fill='url(#pz_brass)'))
    hint = wobble(pz, 'PimblyHouseRock', 'house-closed', 300, 300, amp=1.2, period=40, pivot=(0.5, 1.0))
    ch = [place(hint, frames=1), hit(300, 300, frames=1),
          pz.art('house-open', frames=[2, 15]),
          place('Item_stick3', 'stick3', [4, 15], 118, 210, alpha=0, tween=True, keys=[key(8, alpha=1, tween=True), key(13, y=230, x=190)]),
          pz.art('house-door', frames=[2, 15], x=134, y=246, scaleX=1, tween=True, keys=[key(6, scaleX=-0.55)])]
    pz.sym('Stick3TapReveal', clip(ch, frames=15, cls='Stick3TapReveal'))
    c.put('p20', 'Stick3TapReveal', 'house', 420, 90)

    # ---------------- p21: the cuckoo clock (NoRewardTapReveal) -----------------------
    c.view_bg('p21', bg_wall('v_', 370, True))
    # At 1.7 the clock, its weights and pendulum stand clear of the bar.
    ck = 'translate(65,10) scale(1.7)'
    pz.piece('cuckoo-clock', 300, 380, g(toys.cuckoo_clock(False, pendulum=False, numerals=True), transform=ck))
    pz.piece('cuckoo-open', 300, 380, g(toys.cuckoo_clock(True, pendulum=False, numerals=True), transform=ck))
    pz.piece('cuckoo-bird', 110, 80, '\n'.join([ellipse(50, 44, 34, 24, fill='#6a8ad0', stroke=INK, stroke_width=2.5),
                                                circle(82, 30, 17, fill='#6a8ad0', stroke=INK, stroke_width=2.5),
                                                poly([(96, 28), (110, 34), (96, 38)], fill=ORANGE, stroke=INK, stroke_width=1.5),
                                                circle(86, 26, 3, fill=INK),
                                                path('M28 40 q-16 -12 -24 6 q12 2 24 4', fill='#4a6ab0', stroke=INK, stroke_width=2)]))
    pz.piece('cuckoo-bubble', 150, 60, rect(2, 2, 146, 46, rx=22, fill='#fffdf6', stroke=INK, stroke_width=2.5) + poly([(30, 46), (20, 58), (46, 46)], fill='#fffdf6', stroke=INK, stroke_width=2.5) + text(75, 34, 'Cuckoo!', size=22, fill=INK, family='DejaVu Serif'))
    pend = pz.sym('PimblyCuckooSwing', clip([place(pz.sym('PimblyPendulumBody', clip([pz.art(pz.piece('pendulum', 40, 96, line(20, 0, 20, 70, stroke=BRASS_D, stroke_width=4) + circle(20, 78, 14, fill='url(#pz_brass)', stroke=INK, stroke_width=2.5)), x=-20, y=0)])),
                                                  x=150, y=214, tween=True, keys=[key(12, rotation=14, tween=True), key(36, rotation=-14, tween=True), key(48, rotation=0)])], frames=48))
    # The bird comes out, calls, and goes back in; the last frame is the shut clock again.
    ch = [place(pend), pz.art('cuckoo-clock', frames=1), pz.art('cuckoo-clock', frames=14), hit(300, 330, frames=1),
          pz.art('cuckoo-open', frames=[2, 13]),
          pz.art('cuckoo-bird', frames=[3, 12], x=130, y=90, scale=0.2, alpha=0, tween=True,
                 keys=[key(5, x=112, y=50, scale=0.75, alpha=1, tween=True), key(7, x=116, y=54), key(10, x=116, y=54, scale=0.75, alpha=1, tween=True), key(12, x=130, y=90, scale=0.2, alpha=0)]),
          pz.art('cuckoo-bubble', frames=[6, 11], x=196, y=2, alpha=0, tween=True, keys=[key(7, alpha=1), key(10, alpha=1, tween=True), key(11, alpha=0)])]
    pz.sym('NoRewardTapReveal', clip(ch, frames=14, cls='NoRewardTapReveal'))
    c.put('p21', 'NoRewardTapReveal', 'cuckoo', 250, 16)

def rect_piece(pz, pid, w, h, col, **props):
    pz.piece(pid, w, h, rect(0, 0, w, h, fill=col))
    return pz.art(pid, **props)
