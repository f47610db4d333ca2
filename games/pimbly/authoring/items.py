# The seventeen items, each drawn in a 70 x 70 box.
from svgkit import *
from palette import *
from mv import clip, hit, svgchild

def shade(c, k):
    c = c.lstrip('#'); r, g_, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    f_ = lambda v: max(0, min(255, int(v * k if k < 1 else v + (255 - v) * (k - 1))))
    return '#%02x%02x%02x' % (f_(r), f_(g_), f_(b))

def ring(cx, cy, w, col, h=None):
    """A stacking ring seen a little from above: a thick elliptical band."""
    h = h or w * 0.42
    return '\n'.join([
        ellipse(cx, cy + 3, w / 2, h / 2, fill=shade(col, 0.55), stroke=INK, stroke_width=2.5),
        ellipse(cx, cy, w / 2, h / 2, fill=col, stroke=INK, stroke_width=2.5),
        ellipse(cx, cy - 1, w / 2 - 6, h / 2 - 4, fill='none', stroke='#fff', stroke_width=2, stroke_opacity=0.35),
        ellipse(cx, cy, w * 0.18, h * 0.2, fill=shade(col, 0.35), stroke=INK, stroke_width=2),
    ])

def bar(cx, cy, length, col, thick=16):
    x = cx - length / 2
    return '\n'.join([
        rect(x, cy - thick / 2 + 3, length, thick, rx=5, fill=shade(col, 0.55)),
        rect(x, cy - thick / 2, length, thick, rx=5, fill=col, stroke=INK, stroke_width=2.5),
        rect(x + 4, cy - thick / 2 + 3, length - 8, 4, rx=2, fill='#fff', fill_opacity=0.35),
        circle(x + 8, cy, 2.6, fill='#f6e6c8', stroke=INK, stroke_width=1.2),
        circle(x + length - 8, cy, 2.6, fill='#f6e6c8', stroke=INK, stroke_width=1.2),
    ])

def jigsaw_path(s=1.0, ox=0, oy=0, tabs=(1, 1, -1, 0)):
    """A jigsaw piece in a 40 x 40 square (tabs out on top/right/bottom/left: 1 out, -1 in, 0 flat)."""
    def side(x0, y0, dx, dy, t):
        # along the side, with a knob at the middle pointing outwards (normal rotated left)
        nx, ny = dy, -dx
        L = 40
        def P(a, b):
            return f'{ox + s * (x0 + dx * a + nx * b):.1f} {oy + s * (y0 + dy * a + ny * b):.1f}'
        if t == 0:
            return f'L {P(L, 0)} '
        k = 11 * t
        return (f'L {P(14, 0)} C {P(14, k * 0.3)} {P(10, k)} {P(20, k)} '
                f'C {P(30, k)} {P(26, k * 0.3)} {P(26, 0)} L {P(L, 0)} ')
    top, right, bottom, left = tabs
    d = f'M {ox:.1f} {oy:.1f} '
    d += side(0, 0, 1, 0, top)
    d += side(40, 0, 0, 1, right)
    d += side(40, 40, -1, 0, bottom)
    d += side(0, 40, 0, -1, left)
    return d + 'Z'

PIECE_TABS = {1: (1, 0, -1, 1), 2: (-1, 1, 1, 0), 3: (0, -1, 1, 1)}
PIECE_COLS = {1: ('#7fc0ea', '#3f88c0'), 2: ('#7cc46a', '#3e8a36'), 3: ('#f08a6a', '#b84a32')}

def piece_art(n, s, ox, oy):
    c1, c2 = PIECE_COLS[n]
    d = jigsaw_path(s, ox, oy, PIECE_TABS[n])
    deco = {1: [ellipse(ox + 18 * s, oy + 18 * s, 9 * s, 5 * s, fill='#fff', fill_opacity=0.9), ellipse(ox + 25 * s, oy + 15 * s, 7 * s, 5 * s, fill='#fff', fill_opacity=0.9)],
            2: [poly([(ox + 20 * s, oy + 6 * s), (ox + 30 * s, oy + 26 * s), (ox + 10 * s, oy + 26 * s)], fill='#2f6a2a'), rect(ox + 18 * s, oy + 26 * s, 4 * s, 7 * s, fill='#6a4222')],
            3: [poly([(ox + 8 * s, oy + 22 * s), (ox + 20 * s, oy + 10 * s), (ox + 32 * s, oy + 22 * s)], fill='#8a2a1a'), rect(ox + 11 * s, oy + 22 * s, 18 * s, 12 * s, fill='#f6e2b0'), rect(ox + 17 * s, oy + 26 * s, 6 * s, 8 * s, fill='#6a4222')]}[n]
    return '\n'.join([path(d, fill='#2a1608', fill_opacity=0.3, transform=f'translate({2*s:.1f},{3*s:.1f})'),
                      path(d, fill=c1, stroke=INK, stroke_width=2.2)] + deco +
                     [path(d, fill='none', stroke=c2, stroke_width=1.2, stroke_opacity=0.7)])

def winding_key(cx, cy, s=1.0, rot=0):
    b = []
    b.append(ellipse(cx - 16 * s, cy, 13 * s, 17 * s, fill='url(#i_brass)', stroke=INK, stroke_width=2.2))
    b.append(ellipse(cx - 16 * s, cy, 5 * s, 8 * s, fill='#7a5010'))
    b.append(ellipse(cx + 16 * s, cy, 13 * s, 17 * s, fill='url(#i_brass)', stroke=INK, stroke_width=2.2))
    b.append(ellipse(cx + 16 * s, cy, 5 * s, 8 * s, fill='#7a5010'))
    b.append(rect(cx - 6 * s, cy - 8 * s, 12 * s, 16 * s, rx=3 * s, fill='url(#i_brass)', stroke=INK, stroke_width=2))
    b.append(rect(cx - 4 * s, cy + 8 * s, 8 * s, 22 * s, fill='url(#i_brass)', stroke=INK, stroke_width=2))
    for k in range(4):
        y = cy + (11 + 5 * k) * s
        b.append(line(cx - 4 * s, y, cx + 4 * s, y + 2 * s, stroke=INK, stroke_width=1.4))
    return g(b, transform=f'rotate({rot} {cx} {cy})') if rot else '\n'.join(b)

def door_key(cx, cy, s=1.0):
    return '\n'.join([
        circle(cx - 18 * s, cy, 13 * s, fill='url(#i_brass)', stroke=INK, stroke_width=2.4),
        circle(cx - 18 * s, cy, 6 * s, fill='#5a3a10', stroke=INK, stroke_width=1.5),
        rect(cx - 7 * s, cy - 4 * s, 36 * s, 8 * s, rx=2, fill='url(#i_brass)', stroke=INK, stroke_width=2.2),
        rect(cx + 18 * s, cy + 3 * s, 6 * s, 10 * s, fill='url(#i_brass)', stroke=INK, stroke_width=2),
        rect(cx + 26 * s, cy + 3 * s, 5 * s, 7 * s, fill='url(#i_brass)', stroke=INK, stroke_width=2),
        poly(star(cx - 18 * s, cy, 4 * s, 1.6 * s, 4), fill='#fff3b0'),
    ])

def card(icon):
    return '\n'.join([
        rect(10, 10, 52, 54, rx=3, fill='#2a1608', fill_opacity=0.3),
        rect(7, 6, 52, 54, rx=3, fill='url(#i_paper)', stroke='#8a6a3a', stroke_width=2),
        path('M47 6 L59 18 L47 18 Z', fill='#e2cfa6', stroke='#8a6a3a', stroke_width=1.5),
        icon])

def build(doc):
    doc.add_defs(lin('i_brass', [(0, '#fbe08a'), (0.55, BRASS), (1, BRASS_D)], 0, 0, 1, 1))
    doc.add_defs(lin('i_paper', [(0, '#fffaf0'), (1, '#efe0c0')]))
    syms = {}
    def add(name, body):
        doc.piece('item-' + name, 70, 70, body)
        syms['Item_' + name] = clip([svgchild(doc, 'item-' + name), hit(70, 70)])
    for k in range(1, 6):
        add(f'round{k}', ring(35, 34, 66 - 3 * k, RINGS[k - 1], 36))
    for k in range(1, 6):
        add(f'stick{k}', bar(35, 34, 68 - 4 * k, BARS[k - 1], 20))
    for k in range(1, 4):
        add(f'piece{k}', piece_art(k, 1.2, 11, 11))
    # paper1: the easel picture's card (a 3 x 3 grid of boats, bears and rockets)
    grid = []
    for r, c in [(0, '#4f8fd0'), (1, '#b8794a'), (2, '#d9473a')]:
        for k in range(3):
            grid.append(rect(14 + 12 * k, 22 + 12 * r, 10, 10, rx=2, fill=c, stroke=INK, stroke_width=1))
    add('paper1', card('\n'.join(grid + [rect(13, 11, 30, 6, rx=2, fill=BRASS)])))
    # paper2: the drum song (notes over a drum)
    notes = []
    for k, (x, y) in enumerate([(18, 30), (28, 24), (38, 30), (48, 22)]):
        notes.append(ellipse(x, y + 8, 4, 3, fill=INK))
        notes.append(line(x + 3.5, y + 8, x + 3.5, y - 4, stroke=INK, stroke_width=1.6))
    notes += [line(13, 40, 55, 40, stroke='#8a6a4a', stroke_width=1), line(13, 16, 55, 16, stroke='#8a6a4a', stroke_width=1)]
    drum = [ellipse(33, 50, 13, 4, fill=RED, stroke=INK, stroke_width=1.5), rect(20, 50, 26, 7, fill=RED, stroke=INK, stroke_width=1.5), ellipse(33, 50, 13, 4, fill='#f6ead4', stroke=INK, stroke_width=1.5)]
    add('paper2', card('\n'.join(notes + drum)))
    add('screw1', winding_key(35, 26, 1.0))
    add('key1', door_key(36, 35, 0.95))
    return syms
