# Close-ups of the toy shelves: p10 ring toy, p11 marble board, p12 the cubby with a ring.
import math
from svgkit import *
from palette import *
from mv import *
from views import bg_wall, bg_table, bg_tabletop
from roomkit import grain
import toys, items
from items import ring, shade
from cu_p1 import padlock_at

RING_W = [300, 260, 220, 180, 140]
RING_Y = [300, 252, 204, 156, 108]
G = [G1, G2, G3, G4]
START = {1: 3, 2: 7, 3: 12, 4: 13, 5: 5, 6: 8, 7: 11, 8: 14, 9: 1, 10: 6, 11: 9, 12: 16, 13: 2, 14: 4, 15: 10, 16: 15}

def slot_xy(m):
    if m == 18: return (150, 36)
    if m == 17: return (574, 36)
    r, c = divmod(m - 1, 4)
    return (244 + 78 * c, 36 + 78 * r)

def build(c):
    pz = c.pz
    # ---------------- p10: the ring toy (roundhit_mc) ---------------------------------
    c.view_bg('p10', bg_wall('v_', 320, True) + '\n' + shadow(400, 392, 230, 14, 0.35))
    pz.piece('ringtoy-base', 420, 80, '\n'.join([rect(0, 10, 420, 60, rx=14, fill='url(#pz_woodV)', stroke=INK, stroke_width=3),
                                                 rect(14, 20, 392, 10, rx=5, fill='#fff', fill_opacity=0.18)]))
    pz.piece('ringtoy-peg', 40, 300, '\n'.join([rect(4, 0, 32, 300, rx=14, fill='url(#pz_woodH)', stroke=INK, stroke_width=3)]))
    ghosts = []
    for k in range(5):
        w = RING_W[k]
        ghosts.append(ellipse(210, RING_Y[k] - 10, w / 2, 24, fill=RINGS[k], fill_opacity=0.12, stroke=RINGS[k], stroke_width=3, stroke_dasharray='10 7'))
    pz.piece('ringtoy-ghosts', 420, 340, '\n'.join(ghosts))
    pz.piece('ringtoy-knob', 64, 64, circle(32, 32, 28, fill='url(#pz_redV)', stroke=INK, stroke_width=3) + circle(24, 22, 7, fill='#fff', fill_opacity=0.4))
    pz.piece('ringtoy-drawer', 120, 40, rect(0, 0, 120, 40, rx=5, fill='url(#pz_woodV)', stroke=INK, stroke_width=3) + rect(44, 15, 32, 10, rx=5, fill='url(#pz_brass)', stroke=INK, stroke_width=1.5))
    pz.piece('ringtoy-drawer-in', 120, 24, rect(0, 0, 120, 24, fill='#2a1608'))
    ch = [pz.art('ringtoy-ghosts', x=0, y=0), pz.art('ringtoy-peg', x=190, y=50)]
    for k in range(5):
        w = RING_W[k]
        pid = pz.piece(f'ringpart-{k + 1}', w + 10, 70, ring(w / 2 + 5, 30, w, RINGS[k], 48))
        part = pz.sym(f'PimblyRingPart{k + 1}', clip([pz.art(pid)]))
        ch.append(place(part, f'round{k + 1}', x=210 - w / 2 - 5, y=RING_Y[k] - 40))
    ch += [pz.art('ringtoy-knob', x=178, y=20, tween=True, keys=[key(2, tween=True), key(5, y=-30, rotation=20, tween=True), key(8, y=8, rotation=0)]),
           pz.art('ringtoy-base', x=0, y=320),
           pz.art('ringtoy-drawer-in', frames=[4, 10], x=150, y=346),
           place('Item_stick5', 'stick5', [6, 10], 176, 300, alpha=0, tween=True, keys=[key(9, alpha=1, y=286)]),
           pz.art('ringtoy-drawer', x=150, y=340, tween=True, keys=[key(4, tween=True), key(8, y=360, scaleX=1.06, x=146)])]
    pz.sym('PimblyRingToy', clip(ch, frames=10, cls='FlagCountDropTarget'))
    c.put('p10', 'PimblyRingToy', 'roundhit_mc', 190, 0)

    # ---------------- p11: the marble board (ColourSortPuzzle) -------------------------
    c.view_bg('p11', bg_tabletop())
    board = [rect(120, 10, 560, 340, rx=24, fill='#2a1608', fill_opacity=0.35, transform='translate(6,8)'),
             rect(120, 10, 560, 340, rx=24, fill='url(#pz_woodV)', stroke=INK, stroke_width=3),
             rect(134, 24, 532, 312, rx=18, fill='none', stroke='#fff', stroke_width=2, stroke_opacity=0.25)]
    for r in range(4):
        board.append(rect(236, 30 + 78 * r, 318, 76, rx=14, fill=G[r], fill_opacity=0.22, stroke=G[r], stroke_width=2.5, stroke_opacity=0.6))
        board.append(circle(226 if r else 226, 68 + 78 * r, 0, fill='none'))
    for m in (17, 18):
        x, y = slot_xy(m)
        board.append(rect(x - 6, y - 6, 76, 76, rx=16, fill=WOOD_D, stroke=INK, stroke_width=2.5))
    # The board's rule where it is played: the chart's words, the tick each moved marble
    # shows, and that leaving puts the marbles back.
    for k, line_ in enumerate(['Sort the colours into their rows;', 'the two side pockets end empty.']):
        board.append(text(164, 364 + 16 * k, line_, size=12.5, fill='#fff6de', family='DejaVu Serif'))
    for k, line_ in enumerate(['Every marble must leave its hole once \u2714;', 'leave the board and they go back.']):
        board.append(text(632, 364 + 16 * k, line_, size=12.5, fill='#fff6de', family='DejaVu Serif'))
    pz.piece('marble-board', 800, 392, '\n'.join(board))
    pz.piece('marble-hole', 64, 64, circle(32, 32, 27, fill='#3a200c', stroke=INK, stroke_width=2) + circle(32, 35, 23, fill='#1e0e04'))
    hole = pz.sym('PimblyHole', clip([pz.art('marble-hole'), hit(64, 64)]))
    pz.piece('marble-moved', 22, 22, circle(11, 11, 9.5, fill='#fffbe8', stroke=INK, stroke_width=1.5) +
             path('M6 11.5 L9.5 15 L16 7.5', fill='none', stroke='#2f7a32', stroke_width=2.6, stroke_linecap='round', stroke_linejoin='round'))
    marbles = []
    for gi, col in enumerate(G):
        pid = pz.piece(f'marble-{gi + 1}', 64, 64, '\n'.join([
            circle(34, 36, 26, fill='#000', fill_opacity=0.3),
            circle(32, 32, 26, fill=col, stroke=INK, stroke_width=2.5),
            circle(32, 32, 26, fill='url(#pz_ballShine)'),
            ellipse(24, 22, 8, 5, fill='#fff', fill_opacity=0.7)]))
        marbles.append(pz.sym(f'PimblyMarble{gi + 1}', clip([pz.art(pid), pz.art('marble-moved', name='moved', x=42, y=0, visible=False, pointer=False), hit(64, 64)])))
    pz.piece('marble-drawer', 160, 36, rect(0, 0, 160, 36, rx=5, fill='url(#pz_woodV)', stroke=INK, stroke_width=3) + rect(62, 13, 36, 10, rx=5, fill='url(#pz_brass)', stroke=INK, stroke_width=1.5))
    pz.piece('marble-drawer-in', 160, 20, rect(0, 0, 160, 20, fill='#2a1608'))
    ch = [pz.art('marble-board')]
    for m in range(1, 19):
        x, y = slot_xy(m)
        ch.append(place(hole, f'm{m}', x=x, y=y))
    for b in range(1, 17):
        x, y = slot_xy(START[b])
        ch.append(place(marbles[(b - 1) // 4], f'a{b}', x=x, y=y))
    ch += [pz.art('marble-drawer-in', frames=[3, 10], x=320, y=352),
           place('Item_piece3', 'piece3', [5, 10], 365, 318, alpha=0, tween=True, keys=[key(9, alpha=1, y=304)]),
           pz.art('marble-drawer', x=320, y=348, tween=True, keys=[key(3, tween=True), key(7, y=368, scaleX=1.06, x=315)]),
           padlock_at(pz, 158, 150)]
    pz.sym('ColourSortPuzzle', clip(ch, frames=10, cls='ColourSortPuzzle'))
    c.put('p11', 'ColourSortPuzzle', 'puzzle', 0, 20)

    # ---------------- p12: the shelf cubby where a ring lies ---------------------------
    cub = [rect(0, 0, 800, 410, fill='url(#darkWood)'),
           rect(90, 40, 620, 330, rx=6, fill='#3a200c', stroke=INK, stroke_width=3),
           rect(90, 300, 620, 70, fill='#5a3418'),
           rect(90, 40, 620, 30, fill='#000', fill_opacity=0.3),
           rect(60, 20, 40, 370, fill='url(#woodV)', stroke=INK, stroke_width=3),
           rect(700, 20, 40, 370, fill='url(#woodV)', stroke=INK, stroke_width=3),
           rect(40, 360, 720, 30, fill='url(#woodV)', stroke=INK, stroke_width=3),
           rect(40, 0, 720, 30, fill='url(#woodV)', stroke=INK, stroke_width=3),
           g(toys.boat(1.6, GREEN), transform='translate(600,300)') if False else '']
    c.view_bg('p12', '\n'.join(cub))
    c.put('p12', 'Item_round2', 'round2', 330, 228, scale=2.0, hand=True)  # on the cubby's floor
