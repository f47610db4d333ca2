# Close-ups of the workbench room: p6 money box, p7 wall shelf, p8 block chest, p9 drums.
import math
from svgkit import *
from palette import *
from mv import *
from views import bg_wall, bg_table
from roomkit import grain, board
import toys, items
from puzzles import dial_symbol, press_button_symbol, wobble, dim_backing

DIAL_RINGS = [YELLOW, GREEN, BLUE, PURPLE]  # the money box; the abacus rows in the same order

def padlock(pz, pid='padlock-sign'):
    """The gated look's sign: a padlock over a tag that says what it waits for."""
    o = 32  # the padlock stands in the middle of the wider tag
    body = '\n'.join([
        path(f'M{o + 10} 20 L{o + 10} 12 Q{o + 10} 2 {o + 20} 2 Q{o + 30} 2 {o + 30} 12 L{o + 30} 20', fill='none', stroke='url(#pz_steel)', stroke_width=5),
        path(f'M{o + 10} 20 L{o + 10} 12 Q{o + 10} 2 {o + 20} 2 Q{o + 30} 2 {o + 30} 12 L{o + 30} 20', fill='none', stroke=INK, stroke_width=1.2),
        rect(o + 3, 18, 34, 26, rx=4, fill='url(#pz_brass)', stroke=INK, stroke_width=2),
        circle(o + 20, 29, 4, fill=INK), rect(o + 18, 30, 4, 8, fill=INK),
        rect(2, 47, 100, 18, rx=9, fill='#2a1608', fill_opacity=0.85),
        text(52, 60.5, 'find its clue', size=12, fill='#ffe7a0')])
    return pz.piece(pid, 104, 66, body)

def padlock_at(pz, x, y):
    """The sign named `padlock` on frame 1, its padlock's left edge at x."""
    return pz.art(padlock(pz), name='padlock', frames=1, x=x - 32, y=y)

def ring_emblem(cx, cy, s=1.0):
    return '\n'.join([ellipse(cx, cy, 16 * s, 8 * s, fill='url(#pz_brass)', stroke=INK, stroke_width=2),
                      ellipse(cx, cy, 6 * s, 3 * s, fill=RED_D, stroke=INK, stroke_width=1.5)])

def build(c):
    pz = c.pz
    # ---------------- p6: the red money box (FourDialRound4Lock) ----------------------
    c.view_bg('p6', bg_table(300) + '\n' + shadow(400, 350, 250, 16, 0.3))
    pz.piece('mb-inside', 440, 60, rect(0, 0, 440, 60, rx=4, fill='#3a1410') + rect(10, 40, 420, 20, fill='#2a0c08'))
    body = [rect(0, 0, 440, 250, rx=10, fill='url(#pz_redV)', stroke=INK, stroke_width=3),
            rect(10, 10, 420, 230, rx=8, fill='none', stroke=YELLOW, stroke_width=3, stroke_dasharray='2 8', stroke_linecap='round'),
            rect(150, 180, 140, 44, rx=8, fill='#fbf2dc', stroke=INK, stroke_width=2),
            text(220, 209, 'PIMBLY BANK', size=15, fill=RED_D),
            rect(190, 26, 60, 8, rx=4, fill=INK),
            ring_emblem(220, 58, 1.2)]
    pz.piece('mb-body', 440, 250, '\n'.join(body))
    pz.piece('mb-lid', 460, 64, '\n'.join([rect(0, 0, 460, 60, rx=10, fill='url(#pz_redV)', stroke=INK, stroke_width=3),
                                          rect(14, 8, 432, 10, rx=5, fill='#fff', fill_opacity=0.2),
                                          rect(214, 44, 32, 20, rx=3, fill='url(#pz_brass)', stroke=INK, stroke_width=2)]))
    dials = [dial_symbol(pz, f'PimblyMoneyDial{k + 1}', 40, DIAL_RINGS[k], ['1', '2', '3', '4', '5', '6']) for k in range(4)]
    ch = [pz.art('mb-inside', x=0, y=40, frames=[2, 15]),
          pz.art('mb-body', x=0, y=60),
          pz.art('mb-lid', x=-10, y=0, tween=True, keys=[key(2, tween=True), key(7, y=-18, scaleY=0.3)]),
          place('Item_round4', 'round4', [5, 15], 185, 40, alpha=0, tween=True, keys=[key(10, y=-6, alpha=1)])]
    for k in range(4):
        ch.append(dim_backing(pz, 1 + 112 * k, 125, 98, 98))
        ch.append(place(dials[k], f'b{k + 1}', x=0 + 112 * k, y=124))
    ch.append(padlock_at(pz, 200, 40))
    pz.sym('FourDialRound4Lock', clip(ch, frames=15, cls='FourDialRound4Lock'))
    c.put('p6', 'FourDialRound4Lock', 'lock', 180, 40)

    # ---------------- p7: the wall shelf with the jack-in-the-box and the doll ---------
    c.view_bg('p7', bg_wall('v_', 360, True) + '\n' + rect(60, 300, 680, 22, rx=3, fill='url(#woodV)', stroke=INK, stroke_width=3) +
              '\n' + path('M100 322 l0 40 l34 -40 Z M700 322 l0 40 l-34 -40 Z', fill='url(#darkWood)', stroke=INK, stroke_width=2.5) +
              '\n' + shadow(250, 300, 110, 8, 0.3) + '\n' + shadow(560, 300, 70, 8, 0.3))
    # jack-in-the-box: frame 1 closed (rocking a little), then the lid springs open
    s = 2.4
    pz.piece('jack-closed', 196, 160, g(toys.jack_box(False), transform=f'translate(10,18) scale({s})'))
    pz.piece('jack-open', 196, 150, g(toys.jack_box(True), transform=f'translate(10,8) scale({s})'))
    pz.piece('jack-lid', 164, 22, rect(2, 2, 158, 18, rx=4, fill='url(#pz_redV)', stroke=INK, stroke_width=3))
    pz.piece('jack-clown', 110, 170, g(toys.clown(2.0), transform='translate(55,90)') + '\n' +
             path('M46 174 q-16 -12 0 -24 q16 -12 0 -24 q-16 -12 0 -24', fill='none', stroke='#8a8a8a', stroke_width=5, transform='translate(8,-6)'))
    jack_hint = wobble(pz, 'PimblyJackRock', 'jack-closed', 196, 160, amp=2.5, period=30, pivot=(0.4, 1.0))
    ch = [place(jack_hint, frames=1, x=-6, y=0), hit(190, 160, frames=1),
          pz.art('jack-open', frames=[2, 10], x=-6, y=10),
          place(pz.sym('PimblyClownSpring', clip([pz.art('jack-clown', x=-55, y=-170)])), frames=[2, 10], x=80, y=70, scale=0.2, alpha=0, tween=True,
                keys=[key(3, scale=0.6, alpha=1, tween=True), key(6, scale=1.1, y=40, tween=True), key(8, scale=0.95, y=48, tween=True), key(10, scale=1.0, y=44)]),
          pz.art('jack-lid', frames=[2, 10], x=-2, y=10, tween=True, keys=[key(4, rotation=-115, x=-2, y=14)]),
          place('Item_round1', 'round1', [6, 10], 110, -30, alpha=0, tween=True, keys=[key(9, alpha=1)])]
    pz.sym('Round1TapReveal', clip(ch, frames=10, cls='Round1TapReveal'))
    c.put('p7', 'Round1TapReveal', 'jack', 150, 140)
    # the nesting doll: its top half lifts off and a ring sits inside
    pz.piece('doll-closed', 120, 180, g(toys.matryoshka(110, 170), transform='translate(5,5)'))
    pz.piece('doll-bottom', 120, 90, '\n'.join([
        path('M7 8 Q3 85 60 85 Q117 85 113 8 Z', fill='url(#pz_redV)', stroke=INK, stroke_width=2.5),
        ellipse(60, 48, 29, 20, fill=YELLOW, stroke=INK, stroke_width=1.5), circle(60, 48, 5, fill=RED),
        ellipse(60, 8, 53, 7, fill='#8a2a1a', stroke=INK, stroke_width=2)]))
    dtop = g([path('M7 98 Q7 5 60 5 Q113 5 113 98 Z', fill='url(#pz_redV)', stroke=INK, stroke_width=2.5),
              ellipse(60, 56, 33, 29, fill='#f8dcc4', stroke=INK, stroke_width=1.5),
              circle(51, 53, 3, fill=INK), circle(69, 53, 3, fill=INK),
              circle(44, 63, 5, fill='#f08a8a'), circle(76, 63, 5, fill='#f08a8a'),
              path('M52 70 Q60 76 68 70', fill='none', stroke=INK, stroke_width=2),
              path('M16 40 Q60 12 104 40', fill='none', stroke=YELLOW, stroke_width=5)])
    pz.piece('doll-top', 120, 100, dtop)
    doll_hint = wobble(pz, 'PimblyDollRock', 'doll-closed', 120, 180, amp=3, period=36, pivot=(0.5, 1.0))
    ch = [place(doll_hint, frames=1), hit(120, 180, frames=1),
          pz.art('doll-bottom', frames=[2, 10], x=0, y=90),
          place('Item_round3', 'round3', [4, 10], 25, 60, alpha=0, tween=True, keys=[key(8, alpha=1, y=44)]),
          pz.art('doll-top', frames=[2, 10], x=0, y=0, tween=True, keys=[key(5, y=-70, x=60, rotation=18, tween=True), key(8, y=-40, x=110, rotation=24)])]
    pz.sym('Round3TapReveal', clip(ch, frames=10, cls='Round3TapReveal'))
    c.put('p7', 'Round3TapReveal', 'doll', 500, 120)

    # ---------------- p8: the picture-block chest (Piece1TileLock inside it) -----------
    c.view_bg('p8', '\n'.join([rect(0, 0, 800, 410, fill='#3a2212'), rect(0, 300, 800, 110, fill='url(#v_planks)'),
                               rect(0, 0, 800, 40, fill='url(#woodV)'), rect(40, 0, 40, 410, fill='url(#darkWood)'), rect(720, 0, 40, 410, fill='url(#darkWood)'),
                               shadow(400, 398, 280, 12, 0.4)]))
    build_block_chest(c, pz)

    # ---------------- p9: the drum set (Round5CounterLock) -----------------------------
    c.view_bg('p9', bg_wall('v_', 300, True) + '\n' + shadow(400, 370, 340, 16, 0.35))
    drum_cols = [RED, YELLOW, BLUE, GREEN]
    drums = []
    for k, col in enumerate(drum_cols):
        pid = pz.piece(f'drum-{k + 1}', 150, 130, g(toys.drum(146, 126, col), transform='translate(2,2)'))
        drums.append(press_button_symbol(pz, f'PimblyDrum{k + 1}', pid, 150, 130))
    pz.piece('drumcase', 200, 90, '\n'.join([rect(0, 20, 200, 70, rx=6, fill='url(#pz_woodV)', stroke=INK, stroke_width=3),
                                             rect(12, 32, 176, 46, rx=4, fill='none', stroke=WOOD_D, stroke_width=2),
                                             text(100, 62, 'DRUM SONG', size=16, fill='#fff6de')]))
    pz.piece('drumcase-lid', 210, 24, rect(0, 0, 210, 22, rx=5, fill='url(#pz_woodV)', stroke=INK, stroke_width=3))
    pz.piece('drumcase-in', 200, 24, rect(0, 0, 200, 24, fill='#2a1608'))
    ch = [pz.art('drumcase-in', frames=[2, 4], x=300, y=20),
          pz.art('drumcase', x=300, y=0),
          pz.art('drumcase-lid', x=295, y=18, tween=True, keys=[key(2, tween=True), key(3, scaleY=0.35, y=10)]),
          place('Item_round5', 'round5', [3, 4], 365, -14, alpha=0.3, tween=True, keys=[key(4, alpha=1, y=-36)])]
    pz.piece('beat-plate', 64, 30, rect(1, 1, 62, 28, rx=8, fill='#2a170a', stroke='#d2a06a', stroke_width=2))
    for k in range(4):
        x, y = 25 + 180 * k, 150 + (0 if k in (0, 3) else -14)
        ch.append(place(drums[k], f'b{k + 1}', frames=[1, 4], x=x, y=y))
        # how many beats this drum has had since the view was entered
        ch.append(pz.art('beat-plate', x=x + 43, y=y + 126))
        ch.append(txt('0', 64, 26, 20, '#fff4d8', bold=True, name=f'n{k + 1}', x=x + 43, y=y + 127, pointer=False))
    # the counts belong to this visit: say so, since they start from 0 on the way back
    ch.append(txt('Each drum counts its beats.\nLeave, and they count from 0 again.', 250, 44, 13, '#4a2a14', wrap=True, x=530, y=-66, pointer=False))
    pz.sym('Round5CounterLock', clip(ch, frames=4, cls='Round5CounterLock'))
    c.put('p9', 'Round5CounterLock', 'lock', 0, 90)

BLOCK_NAMES = ['b1', 'b2', 'b3', 'b4', 'b5', 'b6', 'b9', 'b7', 'b8', 'b10', 'b11', 'b12']  # by cell, row by row
CELL, GAP = 78, 6

def block_picture():
    """The picture the twelve blocks make: a balloon over the hills (344 x 258)."""
    W, H = 4 * CELL, 3 * CELL
    b = [rect(0, 0, W, H, fill='url(#pz_blocksky)'),
         circle(300, 40, 26, fill='#ffd84a', stroke='#e0a020', stroke_width=3)]
    for k in range(8):
        a = math.radians(k * 45)
        b.append(line(300 + 32 * math.cos(a), 40 + 32 * math.sin(a), 300 + 40 * math.cos(a), 40 + 40 * math.sin(a), stroke='#e0a020', stroke_width=3, stroke_linecap='round'))
    b += [ellipse(130, 40, 30, 13, fill='#fff'), ellipse(150, 32, 22, 12, fill='#fff'), ellipse(110, 46, 18, 9, fill='#fff'),
          ellipse(200, 140, 26, 11, fill='#fff'), ellipse(216, 133, 18, 10, fill='#fff'),
          path('M30 40 q8 -8 16 0 q8 -8 16 0', fill='none', stroke=INK, stroke_width=2.5),
          path('M300 120 q6 -6 12 0 q6 -6 12 0', fill='none', stroke=INK, stroke_width=2)]
    # the balloon across cells 3 and 7
    b += [path('M215 95 Q215 20 258 20 Q301 20 301 95 Q301 125 272 150 L244 150 Q215 125 215 95 Z', fill=RED, stroke=INK, stroke_width=2.5),
          path('M244 24 Q236 80 250 150 M272 24 Q280 80 266 150', fill='none', stroke='#fff', stroke_width=8),
          line(246, 150, 250, 172, stroke=INK, stroke_width=2), line(270, 150, 266, 172, stroke=INK, stroke_width=2),
          rect(246, 170, 24, 18, rx=3, fill=WOOD, stroke=INK, stroke_width=2)]
    # kite in cell 5
    b += [poly([(40, 100), (62, 122), (40, 156), (18, 122)], fill=YELLOW, stroke=INK, stroke_width=2),
          path('M40 156 q10 20 -4 36 q-12 14 6 30', fill='none', stroke=INK, stroke_width=1.5)]
    # hills, a house, trees, a road and a windmill along the bottom row
    b += [path(f'M0 200 Q80 160 170 196 Q250 170 344 190 L344 258 L0 258 Z', fill='#6fb05a', stroke=GREEN_D, stroke_width=2),
          path(f'M0 236 Q120 210 200 232 Q280 250 344 226 L344 258 L0 258 Z', fill='#4e9a44'),
          path('M150 258 Q170 226 214 214 Q250 206 262 196', fill='none', stroke='#e8d4a0', stroke_width=10, stroke_linecap='round'),
          poly([(20, 206), (50, 182), (80, 206)], fill=RED_D, stroke=INK, stroke_width=2), rect(26, 206, 48, 34, fill='#f6e2b0', stroke=INK, stroke_width=2),
          rect(44, 220, 12, 20, fill=WOOD_D), rect(30, 212, 10, 8, fill='#a8d4f0', stroke=INK, stroke_width=1),
          circle(112, 200, 14, fill=GREEN_D, stroke=INK, stroke_width=1.5), rect(109, 212, 6, 16, fill=WOOD_D),
          circle(140, 206, 11, fill=GREEN_D, stroke=INK, stroke_width=1.5), rect(138, 215, 5, 12, fill=WOOD_D),
          rect(300, 176, 14, 44, fill='#f6e2b0', stroke=INK, stroke_width=2),
          *[line(307, 176, 307 + 26 * math.cos(math.radians(a)), 176 + 26 * math.sin(math.radians(a)), stroke=INK, stroke_width=4) for a in (20, 110, 200, 290)]]
    return '\n'.join(b)

def build_block_chest(c, pz):
    pz.doc.add_defs(lin('pz_blocksky', [(0, '#7fc0ea'), (1, '#cfe9f8')]))
    pz.doc.add_defs(f'<g id="pz_blockpic">{block_picture()}</g>')
    pz.doc.add_defs(f'<pattern id="pz_thumb" patternUnits="userSpaceOnUse" x="6" y="6" width="{4 * CELL}" height="{3 * CELL}" patternTransform="scale({84 / (4 * CELL):.4f})"><use xlink:href="#pz_blockpic"/></pattern>')
    frags = []
    for k in range(12):
        r, col = divmod(k, 4)
        # A rect filled with the picture, shifted: the block shows its own part of it.
        pz.doc.add_defs(f'<pattern id="pz_frag{k + 1}" patternUnits="userSpaceOnUse" x="{-col * CELL}" y="{-r * CELL}" width="{4 * CELL}" height="{3 * CELL}"><use xlink:href="#pz_blockpic"/></pattern>')
        body = (rect(0, 0, CELL - GAP, CELL - GAP, rx=6, fill=f'url(#pz_frag{k + 1})') +
                rect(1.5, 1.5, CELL - GAP - 3, CELL - GAP - 3, rx=6, fill='none', stroke=INK, stroke_width=3) +
                rect(5, 5, CELL - GAP - 10, 6, rx=3, fill='#fff', fill_opacity=0.3))
        frags.append(pz.piece(f'block-{k + 1}', CELL - GAP, CELL - GAP, body))
    tile = pz.sym('PimblyPictureBlock', clip([pz.art(frags[k], frames=k + 1) for k in range(12)] + [hit(CELL - GAP, CELL - GAP)], frames=12))
    # the lock: the twelve blocks, a frame, and the drawer that opens
    pz.piece('blocks-tray', 4 * CELL + 24, 3 * CELL + 24, rect(0, 0, 4 * CELL + 24, 3 * CELL + 24, rx=8, fill='#5a3418', stroke=INK, stroke_width=3))
    pz.piece('blocks-glow', 4 * CELL + 24, 3 * CELL + 24, rect(3, 3, 4 * CELL + 18, 3 * CELL + 18, rx=8, fill='none', stroke='#fff3a0', stroke_width=6))
    pz.piece('drawer', 160, 44, '\n'.join([rect(0, 0, 160, 44, rx=4, fill='url(#pz_woodV)', stroke=INK, stroke_width=3),
                                           rect(60, 16, 40, 10, rx=5, fill='url(#pz_brass)', stroke=INK, stroke_width=1.5)]))
    pz.piece('drawer-in', 160, 20, rect(0, 0, 160, 20, fill='#2a1608'))
    ch = [pz.art('blocks-tray', x=-12, y=-12)]
    for k in range(12):
        r, col = divmod(k, 4)
        ch.append(place(tile, BLOCK_NAMES[k], x=col * CELL, y=r * CELL))
    dx = 2 * CELL - 80
    ch += [pz.art('blocks-glow', frames=[2, 15], x=-12, y=-12, alpha=0, tween=True, keys=[key(4, alpha=1, tween=True), key(8, alpha=0.6)]),
           pz.art('drawer-in', frames=[6, 15], x=dx, y=3 * CELL + 20),
           place('Item_piece1', 'piece1', [8, 15], dx + 45, 3 * CELL - 10, alpha=0, tween=True, keys=[key(12, alpha=1, y=3 * CELL - 24)]),
           pz.art('drawer', x=dx, y=3 * CELL + 18, tween=True, keys=[key(6, tween=True), key(12, y=3 * CELL + 46, scaleX=1.08, x=dx - 6)])]
    pz.sym('Piece1TileLock', clip(ch, frames=15, cls='Piece1TileLock'))
    # the chest around it: open lid behind with the picture on it, front below
    pz.piece('chest-lid', 520, 56, '\n'.join([rect(0, 0, 520, 56, rx=8, fill='url(#pz_woodV)', stroke=INK, stroke_width=3),
                                              text(190, 36, 'PICTURE BLOCKS', size=20, fill='#fff6de', family='DejaVu Serif')]))
    pz.piece('chest-thumb', 96, 76, '\n'.join([rect(0, 0, 96, 76, rx=4, fill='#fbf2dc', stroke=INK, stroke_width=2),
                                               rect(6, 6, 84, 63, fill='url(#pz_thumb)')]))
    pz.piece('chest-box', 520, 350, '\n'.join([rect(0, 0, 520, 350, rx=8, fill='url(#pz_woodV)', stroke=INK, stroke_width=3),
                                              rect(10, 10, 500, 330, rx=6, fill='url(#pz_darkWood)'),
                                              rect(2, 300, 516, 46, rx=6, fill='url(#pz_woodV)', stroke=INK, stroke_width=3),
                                              text(260, 329, 'Tap a block to turn it: make the picture on the lid', size=14, fill='#fff6de', family='DejaVu Serif')]))
    chest = [pz.art('chest-lid', x=0, y=0), pz.art('chest-box', x=0, y=50),
             pz.art('chest-thumb', x=412, y=-6, rotation=4),
             place('Piece1TileLock', 'lock', x=104, y=72)]
    pz.sym('PimblyBlockChest', clip(chest))
    c.put('p8', 'PimblyBlockChest', 'chest', 140, 4)
