# Close-ups of the paint corner: p13 easel tiles, p14 abacus, p15 tin robot, p16 colour chart.
import math
from svgkit import *
from palette import *
from mv import *
from views import bg_wall, bg_table
from roomkit import grain
import toys
from toys import T
from cu_p1 import padlock_at, ring_emblem
from puzzles import dim_backing

TILE = 100
TILE_COLS = {1: '#4f8fd0', 2: '#c9905a', 3: '#d9473a'}

def tile_picture(n):
    """Picture n of the easel tiles: 1 a boat, 2 a teddy, 3 a rocket (100 x 100)."""
    bg = TILE_COLS[n]
    b = [rect(0, 0, TILE, TILE, rx=8, fill=bg), rect(0, 0, TILE, TILE, rx=8, fill='url(#pz_tileShine)'),
         circle(50, 50, 38, fill='#fff', fill_opacity=0.22)]
    if n == 1: b.append(T(toys.boat(1.25), 50, 66))
    if n == 2: b.append(T(toys.teddy(1.0, '#8a5a34'), 50, 40))
    if n == 3: b.append(T(toys.rocket(1.35), 50, 56))
    b.append(rect(1.5, 1.5, TILE - 3, TILE - 3, rx=8, fill='none', stroke=INK, stroke_width=3))
    return '\n'.join(b)

def abacus(w, h, rows, counts, beads=6):
    """A red abacus: rows of beads, `counts[r]` of them slid to the left."""
    b = [rect(0, 0, w, h, rx=10, fill='url(#redV)', stroke=INK, stroke_width=4),
         rect(24, 24, w - 48, h - 48, rx=4, fill='#fbf2dc', stroke=INK, stroke_width=2)]
    bw = 44
    for r, (col, n) in enumerate(zip(rows, counts)):
        y = 24 + (h - 48) * (r + 0.5) / len(rows)
        b.append(line(24, y, w - 24, y, stroke=WOOD_D, stroke_width=4))
        for k in range(beads):
            x = 40 + k * (bw + 4) if k < n else w - 40 - (beads - k) * (bw + 4) + bw / 2 + 4
            x = x if k < n else x
            b.append(ellipse(x + bw / 2, y, bw / 2, 22, fill=col, stroke=INK, stroke_width=2.5))
            b.append(ellipse(x + bw / 2 - 7, y - 9, 8, 5, fill='#fff', fill_opacity=0.45))
    return '\n'.join(b)

def build(c):
    pz = c.pz
    pz.doc.add_defs(lin('pz_tileShine', [(0, '#fff', 0.25), (1, '#000', 0.15)]))
    # ---------------- p13: the easel's tile picture (TileSwapPuzzle) ------------------
    easel = [bg_wall('v_', 340, True),
             line(210, 0, 150, 410, stroke=WOOD_D, stroke_width=18, stroke_linecap='round'),
             line(590, 0, 650, 410, stroke=WOOD_D, stroke_width=18, stroke_linecap='round'),
             rect(200, 372, 400, 18, rx=4, fill='url(#woodV)', stroke=INK, stroke_width=3)]
    c.view_bg('p13', '\n'.join(easel))
    pics = [pz.piece(f'swaptile-{n}', TILE, TILE, tile_picture(n)) for n in (1, 2, 3)]
    tile = pz.sym('PimblySwapTile', clip([pz.art(pics[k], frames=k + 1) for k in range(3)] + [hit(TILE, TILE)], frames=3))
    frame = [rect(0, 0, 360, 360, rx=10, fill='url(#pz_brass)', stroke=INK, stroke_width=4),
             rect(14, 14, 332, 332, rx=6, fill='#5a3418', stroke=INK, stroke_width=2)]
    pz.piece('swap-frame', 360, 360, '\n'.join(frame))
    pz.piece('swap-glow', 360, 360, rect(4, 4, 352, 352, rx=10, fill='none', stroke='#fff3a0', stroke_width=8))
    pz.piece('easel-drawer', 120, 50, rect(0, 0, 120, 50, rx=6, fill='url(#pz_woodV)', stroke=INK, stroke_width=3) + rect(42, 20, 36, 10, rx=5, fill='url(#pz_brass)', stroke=INK, stroke_width=1.5))
    pz.piece('easel-drawer-in', 120, 26, rect(0, 0, 120, 26, fill='#2a1608'))
    ch = [pz.art('swap-frame', x=0, y=0)]
    for k in range(9):
        r, col = divmod(k, 3)
        ch.append(dim_backing(pz, 24 + col * (TILE + 6), 24 + r * (TILE + 6), TILE, TILE, round_=False))
        ch.append(place(tile, f'b{k + 1}', x=24 + col * (TILE + 6), y=24 + r * (TILE + 6)))
    ch += [pz.art('swap-glow', frames=[2, 15], alpha=0, tween=True, keys=[key(4, alpha=1, tween=True), key(9, alpha=0.5)]),
           pz.art('easel-drawer-in', frames=[6, 15], x=380, y=282),
           place('Item_screw1', 'screw1', [8, 15], 405, 262, alpha=0, tween=True, keys=[key(12, alpha=1, y=240)]),
           pz.art('easel-drawer', x=380, y=280, tween=True, keys=[key(6, tween=True), key(11, x=372, y=300, scaleX=1.12)]),
           padlock_at(pz, 160, -24)]
    pz.sym('TileSwapPuzzle', clip(ch, frames=15, cls='TileSwapPuzzle'))
    c.put('p13', 'TileSwapPuzzle', 'puzzle', 220, 22)

    # ---------------- p14: the abacus, clue of the money box ---------------------------
    b = [bg_wall('v_', 360, True), shadow(400, 378, 220, 10, 0.25),
         T(abacus(460, 300, [YELLOW, GREEN, BLUE, PURPLE], [2, 4, 6, 2]), 170, 62),
         rect(300, 14, 200, 52, rx=8, fill='url(#redV)', stroke=INK, stroke_width=3),
         ring_emblem(334, 40, 1.1),
         text(420, 47, 'PIMBLY BANK', size=17, fill='#fff6de'),
         line(400, 0, 400, 14, stroke=INK, stroke_width=2)]
    c.view_bg('p14', '\n'.join(b))

    # ---------------- p15: the tin robot (screw1hit_mc) --------------------------------
    c.view_bg('p15', bg_table(300))
    pz.piece('robot-body', 180, 280, g(toys.robot(2.0), transform='translate(90,272)'))
    # The hatch is the chest panel: its three lights as the room shows them.
    pz.piece('robot-hatch', 90, 64, rect(2, 2, 86, 60, rx=6, fill='#c94a3a', stroke=INK, stroke_width=3) + circle(14, 32, 4, fill='url(#pz_brass)', stroke=INK, stroke_width=1) +
             ''.join(circle(45 + 20 * k, 47, 8, fill=col, stroke=INK, stroke_width=2) for k, col in ((-1, YELLOW), (0, GREEN), (1, BLUE))))
    pz.piece('robot-hatch-in', 90, 64, rect(2, 2, 86, 60, rx=6, fill='#2a1608'))
    pz.piece('robot-slot', 20, 30, rect(2, 2, 16, 26, rx=4, fill=INK) + rect(7, 6, 6, 18, rx=3, fill='#000'))
    key_pid = pz.piece('robot-key', 100, 80, '\n'.join([
        rect(0, 34, 36, 12, fill='url(#pz_brass)', stroke=INK, stroke_width=2),
        rect(30, 24, 18, 32, rx=4, fill='url(#pz_brass)', stroke=INK, stroke_width=2),
        ellipse(72, 21, 24, 18, fill='url(#pz_brass)', stroke=INK, stroke_width=2.5), ellipse(74, 21, 9, 7, fill='#7a5010'),
        ellipse(72, 59, 24, 18, fill='url(#pz_brass)', stroke=INK, stroke_width=2.5), ellipse(74, 59, 9, 7, fill='#7a5010')]))
    wind = pz.sym('PimblyRobotKey', clip([pz.art(key_pid, x=0, y=-40)]))
    # The robot walks 220 to the right between frames 30 and 86, bobbing at each step; every
    # piece follows it through keyframes sampled every two frames.
    def rx(f): return 220 + 220 * min(1, max(0, (f - 30) / 56))
    def ry(f): return 300 - (8 if 30 < f < 86 and ((f - 30) // 6) % 2 == 0 else 0)
    def follow(px, py, own=lambda f: {}, start=1):
        keys = []
        for f in range(start + 1, 113, 2):
            k = key(f, x=round(rx(f) + px, 1), y=round(ry(f) + py, 1), tween=True)
            k.update(own(f))
            keys.append(k)
        keys[-1].pop('tween', None)
        first = dict(x=round(rx(start) + px, 1), y=round(ry(start) + py, 1))
        first.update({k: v for k, v in own(start).items()})
        return dict(first, keys=keys)
    def hatch(f): return {'scaleX': 1 if f < 92 else max(0.08, 1 - (f - 92) / 8)}
    # The card stays inside until frame 105 and lands on the table as the input comes back
    # (frame 111), so the first tap on it finds it takeable.
    def paper(f):
        t = min(1, max(0, f - 105) / 6)
        return {'alpha': 0 if f < 105 else 1, 'x': round(rx(f) - 35 - 130 * t, 1), 'y': round(ry(f) - 140 + 150 * t * t - 40 * t * (1 - t), 1)}
    def turn(f): return {'scaleY': 0.15 if f < 88 and (f // 4) % 2 else 1}
    ch = [pz.art('robot-body', **follow(-90, -272)),
          pz.art('robot-slot', **follow(38, -188)),
          pz.art('robot-hatch-in', **follow(-45, -140)),
          place('Item_paper2', 'paper2', [96, 112], **follow(-35, -140, paper, 96)),
          pz.art('robot-hatch', **follow(-45, -140, hatch)),
          place(wind, frames=[2, 112], **follow(50, -173, turn, 2)),
          hit(400, 290, x=140, y=10, frames=1)]
    pz.sym('PimblyRobotTarget', clip(ch, frames=112, cls='SingleDropTarget'))
    c.put('p15', 'PimblyRobotTarget', 'screw1hit_mc', 0, 0)

    # ---------------- p16: the colour chart, clue of the marble board ------------------
    b = [bg_wall('v_', 370, True),
         rect(166, 20, 468, 372, rx=6, fill='#2a1608', fill_opacity=0.25),
         rect(160, 14, 468, 372, rx=6, fill='url(#paper)', stroke='#b89a6a', stroke_width=2),
         circle(394, 28, 8, fill=RED, stroke=INK, stroke_width=2),
         text(394, 66, 'The marble board', size=26, fill=INK, family='DejaVu Serif'),
         rect(246, 84, 296, 196, rx=14, fill='url(#woodV)', stroke=INK, stroke_width=3)]
    for r, col in enumerate([G1, G2, G3, G4]):
        y = 100 + r * 44
        b.append(rect(296, y - 4, 196, 40, rx=8, fill=col, fill_opacity=0.25, stroke=col, stroke_width=2))
        for k in range(4):
            b.append(circle(318 + k * 50, y + 16, 15, fill=col, stroke=INK, stroke_width=2))
    b.append(circle(266, 116, 13, fill='#1e0e04')); b.append(circle(522, 116, 13, fill='#1e0e04'))
    b.append(text(394, 316, 'One colour to a row, in this order.', size=17, fill=INK, weight='normal'))
    b.append(text(394, 344, 'Every marble must leave its hole at least once;', size=17, fill=RED_D))
    b.append(text(394, 368, 'the two side pockets end up empty.', size=17, fill=INK, weight='normal'))
    c.view_bg('p16', '\n'.join(b))
