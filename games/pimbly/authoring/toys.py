# Small toy drawings shared by rooms and close-ups (local coordinates, scaled by s).
import math
from svgkit import *
from palette import *

def T(body, x, y, s=1.0, rot=0):
    tr = f'translate({x:.1f},{y:.1f})' + (f' scale({s})' if s != 1 else '') + (f' rotate({rot})' if rot else '')
    return g(body, transform=tr)

def sw(s): return 2.5

def jack_box(open_=False):
    """Jack-in-the-box, box 0..60 x 0..56 (origin top-left of box); crank on the right."""
    b = [rect(0, 0, 60, 56, rx=4, fill='url(#redV)', stroke=INK, stroke_width=2.5),
         rect(6, 6, 48, 44, rx=3, fill='none', stroke=YELLOW, stroke_width=2.5),
         poly(star(30, 28, 12, 5), fill=YELLOW, stroke=INK, stroke_width=1.5),
         rect(60, 24, 8, 6, fill='url(#steel)', stroke=INK, stroke_width=1.5),
         rect(66, 14, 6, 22, rx=2, fill='url(#steel)', stroke=INK, stroke_width=1.5),
         circle(69, 12, 5, fill=BLUE, stroke=INK, stroke_width=1.5)]
    if not open_:
        b.insert(0, rect(-3, -6, 66, 8, rx=2, fill='url(#redV)', stroke=INK, stroke_width=2.5))
    return '\n'.join(b)

def matryoshka(w=44, h=70, top_off=0):
    """A nesting doll 0..w x 0..h; its top half lifted by top_off."""
    cx = w / 2
    body = [path(f'M{cx - w / 2 + 2} {h * 0.55} Q{cx - w / 2 - 2} {h} {cx} {h} Q{cx + w / 2 + 2} {h} {cx + w / 2 - 2} {h * 0.55} Z', fill='url(#redV)', stroke=INK, stroke_width=2.5),
            ellipse(cx, h * 0.78, w * 0.26, h * 0.12, fill=YELLOW, stroke=INK, stroke_width=1.5),
            circle(cx, h * 0.78, 3, fill=RED)]
    top = [path(f'M{cx - w / 2 + 2} {h * 0.55} Q{cx - w / 2 + 2} 0 {cx} 0 Q{cx + w / 2 - 2} 0 {cx + w / 2 - 2} {h * 0.55} Z', fill='url(#redV)', stroke=INK, stroke_width=2.5),
           ellipse(cx, h * 0.3, w * 0.3, h * 0.17, fill='#f8dcc4', stroke=INK, stroke_width=1.5),
           circle(cx - 4, h * 0.28, 1.8, fill=INK), circle(cx + 4, h * 0.28, 1.8, fill=INK),
           circle(cx - 7, h * 0.34, 2.4, fill='#f08a8a'), circle(cx + 7, h * 0.34, 2.4, fill='#f08a8a'),
           path(f'M{cx - w / 2 + 3} {h * 0.2} Q{cx} {h * 0.05} {cx + w / 2 - 3} {h * 0.2}', fill='none', stroke=YELLOW, stroke_width=3)]
    return '\n'.join(body + [g(top, transform=f'translate(0,{-top_off})')])

def drum(w, h, col, skin='#f6ead4'):
    """A toy drum seen from the front, 0..w x 0..h (the top skin an ellipse)."""
    ry = h * 0.16
    zig = ' '.join(f'L{w * k / 8:.1f} {(ry + 6 if k % 2 else h - ry - 6):.1f}' for k in range(9))
    return '\n'.join([
        path(f'M0 {ry} L0 {h - ry} Q{w / 2} {h + ry} {w} {h - ry} L{w} {ry} Z', fill=col, stroke=INK, stroke_width=2.5),
        polyline([(w * k / 8, ry + 4 if k % 2 else h - ry - 4) for k in range(9)], fill='none', stroke=BRASS, stroke_width=2),
        path(f'M0 {h - ry - 2} Q{w / 2} {h + ry - 2} {w} {h - ry - 2}', fill='none', stroke=WOOD_DD, stroke_width=4),
        ellipse(w / 2, ry, w / 2, ry, fill=skin, stroke=INK, stroke_width=2.5),
        ellipse(w / 2, ry, w / 2 - 4, ry - 3, fill='none', stroke=WOOD_D, stroke_width=2),
    ])

def teddy(s=1.0, col='#b8794a'):
    b = [circle(0, 22, 20, fill=col, stroke=INK, stroke_width=2.5), circle(-16, 38, 8, fill=col, stroke=INK, stroke_width=2.5), circle(16, 38, 8, fill=col, stroke=INK, stroke_width=2.5),
         circle(0, -4, 15, fill=col, stroke=INK, stroke_width=2.5), circle(-12, -16, 6, fill=col, stroke=INK, stroke_width=2.5), circle(12, -16, 6, fill=col, stroke=INK, stroke_width=2.5),
         ellipse(0, 1, 6, 4.5, fill='#e8c39a'), circle(0, -1, 2, fill=INK), circle(-5, -7, 1.8, fill=INK), circle(5, -7, 1.8, fill=INK),
         ellipse(0, 24, 10, 9, fill='#e8c39a', fill_opacity=0.8)]
    return g(b, transform=f'scale({s})')

def boat(s=1.0, hull=BLUE, sail='#fff6de'):
    b = [path('M-30 0 L30 0 L22 12 L-22 12 Z', fill=hull, stroke=INK, stroke_width=2.5),
         line(0, 0, 0, -40, stroke=WOOD_DD, stroke_width=3),
         path('M2 -38 L24 -4 L2 -4 Z', fill=sail, stroke=INK, stroke_width=2),
         path('M-2 -32 L-18 -4 L-2 -4 Z', fill=RED, stroke=INK, stroke_width=2)]
    return g(b, transform=f'scale({s})')

def rocket(s=1.0):
    b = [path('M0 -34 Q12 -20 12 6 L-12 6 Q-12 -20 0 -34 Z', fill='#f4f0e8', stroke=INK, stroke_width=2.5),
         circle(0, -12, 5, fill=BLUE, stroke=INK, stroke_width=2),
         path('M-12 -2 L-20 12 L-12 8 Z', fill=RED, stroke=INK, stroke_width=2),
         path('M12 -2 L20 12 L12 8 Z', fill=RED, stroke=INK, stroke_width=2),
         path('M-6 6 L0 18 L6 6 Z', fill=ORANGE, stroke=INK, stroke_width=1.5)]
    return g(b, transform=f'scale({s})')

def duck(s=1.0):
    b = [ellipse(0, 6, 16, 10, fill=YELLOW, stroke=INK, stroke_width=2),
         circle(10, -6, 8, fill=YELLOW, stroke=INK, stroke_width=2),
         path('M17 -7 L25 -4 L17 -2 Z', fill=ORANGE, stroke=INK, stroke_width=1.5),
         circle(12, -8, 1.6, fill=INK),
         path('M-8 4 Q0 10 8 4', fill='none', stroke=YELLOW_D, stroke_width=2)]
    return g(b, transform=f'scale({s})')

def balloon(s=1.0, col=RED):
    b = [ellipse(0, -8, 11, 14, fill=col, stroke=INK, stroke_width=2),
         path('M-3 6 L3 6 L0 3 Z', fill=col, stroke=INK, stroke_width=1.5),
         path('M0 6 Q-5 14 0 20 T0 32', fill='none', stroke=INK, stroke_width=1.5),
         ellipse(-4, -13, 3, 5, fill='#fff', fill_opacity=0.5)]
    return g(b, transform=f'scale({s})')

def starshape(s=1.0, col=YELLOW):
    return g([poly(star(0, 0, 14, 6), fill=col, stroke=INK, stroke_width=2, stroke_linejoin='round')], transform=f'scale({s})')

def sailboat_icon(s=1.0):
    return boat(s * 0.8)

def die_face(x, y, sz, n, col, pip='#fff'):
    out = [rect(x, y, sz, sz, rx=sz * 0.18, fill=col, stroke=INK, stroke_width=2.5),
           rect(x + 4, y + 4, sz - 8, sz * 0.3, rx=sz * 0.12, fill='#fff', fill_opacity=0.18)]
    q = sz / 4
    spots = {1: [(2, 2)], 2: [(1, 1), (3, 3)], 3: [(1, 1), (2, 2), (3, 3)], 4: [(1, 1), (3, 1), (1, 3), (3, 3)],
             5: [(1, 1), (3, 1), (2, 2), (1, 3), (3, 3)], 6: [(1, 1), (3, 1), (1, 2), (3, 2), (1, 3), (3, 3)]}[n]
    for a, b in spots:
        out.append(circle(x + a * q, y + b * q, sz * 0.09, fill=pip, stroke=INK, stroke_width=1))
    return '\n'.join(out)

def robot(s=1.0, key=False, hatch_open=0.0):
    """The tin robot, feet at y 0, about 70 wide x 110 tall; a key slot on its chest side."""
    b = [rect(-22, -18, 14, 18, rx=3, fill='url(#steel)', stroke=INK, stroke_width=2.5),
         rect(8, -18, 14, 18, rx=3, fill='url(#steel)', stroke=INK, stroke_width=2.5),
         rect(-30, -70, 60, 54, rx=6, fill='url(#steel)', stroke=INK, stroke_width=2.5),
         rect(-22, -62, 44, 30, rx=4, fill='#c94a3a', stroke=INK, stroke_width=2),
         circle(-10, -47, 4, fill=YELLOW, stroke=INK, stroke_width=1.5), circle(0, -47, 4, fill=GREEN, stroke=INK, stroke_width=1.5), circle(10, -47, 4, fill=BLUE, stroke=INK, stroke_width=1.5),
         rect(-40, -66, 10, 34, rx=4, fill='url(#steel)', stroke=INK, stroke_width=2.5),
         rect(30, -66, 10, 34, rx=4, fill='url(#steel)', stroke=INK, stroke_width=2.5),
         rect(-20, -104, 40, 34, rx=6, fill='url(#steel)', stroke=INK, stroke_width=2.5),
         circle(-8, -90, 5, fill='#fff6c8', stroke=INK, stroke_width=2), circle(8, -90, 5, fill='#fff6c8', stroke=INK, stroke_width=2),
         circle(-8, -90, 2, fill=INK), circle(8, -90, 2, fill=INK),
         rect(-8, -80, 16, 4, rx=2, fill=INK),
         line(0, -104, 0, -114, stroke=INK, stroke_width=2.5), circle(0, -116, 4, fill=RED, stroke=INK, stroke_width=1.5),
         rect(-4, -24, 8, 6, fill=INK, fill_opacity=0.6)]
    return g(b, transform=f'scale({s})')

def clown(s=1.0):
    b = [path('M-10 30 q-8 -10 0 -20 q8 -10 0 -20', fill='none', stroke='#8a8a8a', stroke_width=3),
         path('M-16 10 L16 10 L12 34 L-12 34 Z', fill=BLUE, stroke=INK, stroke_width=2),
         circle(0, -2, 14, fill='#f8dcc4', stroke=INK, stroke_width=2),
         circle(0, 1, 4, fill=RED),
         circle(-5, -6, 1.8, fill=INK), circle(5, -6, 1.8, fill=INK),
         path('M-6 6 Q0 11 6 6', fill='none', stroke=INK, stroke_width=1.6),
         path('M-12 -12 L0 -34 L12 -12 Z', fill=YELLOW, stroke=INK, stroke_width=2),
         circle(0, -35, 4, fill=RED, stroke=INK, stroke_width=1.5),
         circle(-14, -4, 5, fill=ORANGE), circle(14, -4, 5, fill=ORANGE)]
    return g(b, transform=f'scale({s})')

def gift_box(w=90, h=70, col=PURPLE, ribbon=YELLOW, lid=True):
    b = [rect(0, 10, w, h - 10, rx=3, fill=col, stroke=INK, stroke_width=2.5),
         rect(w / 2 - 7, 10, 14, h - 10, fill=ribbon, stroke=INK, stroke_width=1.5)]
    if lid:
        b += [rect(-5, 0, w + 10, 16, rx=3, fill=col, stroke=INK, stroke_width=2.5),
              rect(w / 2 - 7, 0, 14, 16, fill=ribbon, stroke=INK, stroke_width=1.5),
              path(f'M{w / 2} 0 q-22 -22 -26 -4 q4 8 26 4 q22 4 26 -4 q-4 -18 -26 4', fill=ribbon, stroke=INK, stroke_width=1.8)]
    return '\n'.join(b)

def dollhouse(w=120, h=120, door_open=0.0):
    b = [poly([(-8, h * 0.4), (w / 2, 0), (w + 8, h * 0.4)], fill=RED, stroke=INK, stroke_width=2.5),
         rect(0, h * 0.38, w, h * 0.62, fill='#f6e2b0', stroke=INK, stroke_width=2.5),
         rect(12, h * 0.48, 26, 22, fill='#a8d4f0', stroke=INK, stroke_width=2),
         rect(w - 38, h * 0.48, 26, 22, fill='#a8d4f0', stroke=INK, stroke_width=2),
         line(25, h * 0.48, 25, h * 0.48 + 22, stroke=INK, stroke_width=1.5), line(w - 25, h * 0.48, w - 25, h * 0.48 + 22, stroke=INK, stroke_width=1.5),
         rect(w / 2 - 16, h - 44, 32, 44, fill='#3a2212'),
         ]
    if door_open < 1:
        b.append(rect(w / 2 - 16, h - 44, 32 * (1 - door_open), 44, fill='url(#greenV)', stroke=INK, stroke_width=2))
        if door_open == 0:
            b.append(circle(w / 2 + 10, h - 22, 2.5, fill=BRASS))
    b.append(rect(w / 2 - 14, h * 0.12, 28, 22, rx=11, fill='#a8d4f0', stroke=INK, stroke_width=2))
    return '\n'.join(b)

def cuckoo_clock(doors_open=False, pendulum=True, numerals=False):
    """The cuckoo clock, 0..100 x 0..140, pendulum and cones below; it shows three o'clock.
    A close-up swings a pendulum of its own (pendulum=False) and can number the face."""
    b = [line(30, 120, 30, 190, stroke=INK, stroke_width=1.5), line(70, 120, 70, 175, stroke=INK, stroke_width=1.5),
         ellipse(30, 200, 7, 13, fill='url(#darkWood)', stroke=INK, stroke_width=2), ellipse(70, 185, 7, 13, fill='url(#darkWood)', stroke=INK, stroke_width=2)]
    if pendulum:
        b += [line(50, 120, 50, 160, stroke=BRASS_D, stroke_width=2.5), circle(50, 164, 8, fill='url(#brass)', stroke=INK, stroke_width=2)]
    b += [poly([(-8, 44), (50, 0), (108, 44)], fill='url(#darkWood)', stroke=INK, stroke_width=2.5),
          rect(4, 40, 92, 84, rx=3, fill='url(#woodV)', stroke=INK, stroke_width=2.5),
          circle(50, 86, 24, fill='#fbf2dc', stroke=INK, stroke_width=2.5)]
    for k in range(12):
        a = math.radians(k * 30)
        b.append(line(50 + 19 * math.cos(a), 86 + 19 * math.sin(a), 50 + 22 * math.cos(a), 86 + 22 * math.sin(a), stroke=INK, stroke_width=1.5))
    if numerals:
        for n, (dx, dy) in {12: (0, -12.5), 3: (13.5, 0), 6: (0, 13.5), 9: (-13.5, 0)}.items():
            b.append(text(50 + dx, 86 + dy + 2.6, str(n), size=7, fill=INK))
    # a long minute hand on 12, a short thick hour hand on 3
    b += [line(50, 86, 50, 67, stroke=INK, stroke_width=2, stroke_linecap='round'), line(50, 86, 59, 86, stroke=INK, stroke_width=3.5, stroke_linecap='round'),
          circle(50, 86, 2.2, fill=INK)]
    b.append(rect(38, 46, 24, 16, fill='#2a1608'))
    if not doors_open:
        b += [rect(38, 46, 12, 16, fill=GREEN_D, stroke=INK, stroke_width=1.5), rect(50, 46, 12, 16, fill=GREEN_D, stroke=INK, stroke_width=1.5)]
    for lx in (8, 92):
        b.append(path(f'M{lx} 122 q{(-6 if lx < 50 else 6)} 8 0 14', fill='none', stroke=GREEN, stroke_width=3))
    return '\n'.join(b)

def xylophone(w=170, bars=True):
    """Toy xylophone on its frame, 0..w x 0..60."""
    b = [poly([(0, 14), (w, 22), (w, 40), (0, 52)], fill='url(#woodV)', stroke=INK, stroke_width=2.5)]
    if bars:
        for k in range(5):
            x = 14 + k * (w - 28) / 5
            L = 50 - k * 6
            b.append(rect(x, 26 - L / 2 + 8, (w - 28) / 5 - 6, L, rx=3, fill=BARS[k], stroke=INK, stroke_width=2))
    return '\n'.join(b)

def train(wagon_item=True):
    """Toy engine and one wagon, 0..150 x 0..50 (wheels at the bottom)."""
    b = [rect(0, 14, 56, 24, rx=3, fill=RED, stroke=INK, stroke_width=2.5),
         rect(30, 0, 24, 18, rx=2, fill=RED_D, stroke=INK, stroke_width=2.5),
         rect(6, 4, 10, 12, fill=INK),
         rect(4, 0, 14, 5, fill=INK),
         rect(66, 20, 80, 18, rx=3, fill=BLUE, stroke=INK, stroke_width=2.5),
         line(56, 30, 66, 30, stroke=INK, stroke_width=3)]
    for x in (12, 42, 80, 130):
        b += [circle(x, 42, 8, fill='#3a3a3a', stroke=INK, stroke_width=2), circle(x, 42, 3, fill=BRASS)]
    return '\n'.join(b)
