# Shared pieces of the workshop's rooms and close-ups.
from svgkit import *
from palette import *

def room_defs(p):
    return [
        f'<pattern id="{p}paper" width="64" height="64" patternUnits="userSpaceOnUse"><rect width="64" height="64" fill="#f1dfb8"/><path d="M16 10 l2.4 5 5.4 0.6 -4 3.6 1.2 5.4 -5 -2.8 -5 2.8 1.2 -5.4 -4 -3.6 5.4 -0.6z" fill="#e6cc98"/><circle cx="48" cy="44" r="3.2" fill="#e6cc98"/><circle cx="48" cy="12" r="1.6" fill="#e6cc98"/><circle cx="16" cy="48" r="1.6" fill="#e6cc98"/></pattern>',
        f'<pattern id="{p}planks" width="800" height="30" patternUnits="userSpaceOnUse"><rect width="800" height="30" fill="#a8693a"/><rect width="800" height="2" fill="#6e4020"/><rect x="120" y="2" width="2" height="28" fill="#7a4826"/><rect x="430" y="2" width="2" height="28" fill="#7a4826"/><rect x="690" y="2" width="2" height="28" fill="#7a4826"/></pattern>',
        f'<pattern id="{p}wains" width="80" height="90" patternUnits="userSpaceOnUse"><rect width="80" height="90" fill="#6f9a7a"/><rect x="8" y="10" width="64" height="70" rx="4" fill="none" stroke="#557d60" stroke-width="3"/><rect x="10" y="12" width="60" height="66" rx="3" fill="none" stroke="#86b092" stroke-width="1.5"/></pattern>',
    ]

def walls(p, wall_to=300):
    """Wallpaper, a green panelled wainscot and plank floor; the floor starts at wall_to."""
    return '\n'.join([
        rect(0, 0, 800, wall_to, fill=f'url(#{p}paper)'),
        rect(0, 0, 800, 22, fill='url(#darkWood)'),
        rect(0, 22, 800, 5, fill='#3a200c', fill_opacity=0.35),
        rect(0, wall_to - 90, 800, 90, fill=f'url(#{p}wains)'),
        rect(0, wall_to - 96, 800, 10, fill='url(#woodV)'),
        rect(0, wall_to, 800, 410 - wall_to, fill=f'url(#{p}planks)'),
        rect(0, wall_to, 800, 410 - wall_to, fill='url(#floorShade)'),
        rect(0, wall_to - 4, 800, 8, fill='url(#darkWood)'),
    ])

def vignette():
    return rect(0, 0, 800, 410, fill='url(#vignette)')

def board(x, y, w, h, fill='url(#woodV)', rx=4, sw=3):
    return rect(x, y, w, h, rx=rx, fill=fill, stroke=INK, stroke_width=sw)

def grain(x, y, w, h, n=4, col='#5a3418', op=0.25):
    out = []
    for k in range(n):
        yy = y + h * (k + 1) / (n + 1)
        out.append(path(f'M{x + 6} {yy:.1f} Q{x + w * 0.4:.1f} {yy - 3:.1f} {x + w * 0.7:.1f} {yy + 1:.1f} T{x + w - 6} {yy:.1f}', fill='none', stroke=col, stroke_width=1.2, stroke_opacity=op))
    return '\n'.join(out)

def lamp(cx, y0, y1):
    return '\n'.join([
        line(cx, y0, cx, y1 - 20, stroke=INK, stroke_width=2),
        ellipse(cx, y1 + 60, 120, 70, fill='url(#lampGlow)'),
        path(f'M{cx - 26} {y1} L{cx - 14} {y1 - 22} L{cx + 14} {y1 - 22} L{cx + 26} {y1} Z', fill='url(#greenV)', stroke=INK, stroke_width=2.5),
        ellipse(cx, y1, 26, 5, fill='#fff3c4', stroke=INK, stroke_width=1.5),
    ])

def dial_face(cx, cy, r, ring, labels, pointer=0, n=6, label_kind='num'):
    """A round knob with `n` marks around it; the pointer shows position `pointer` (0-based)."""
    import math
    out = [circle(cx, cy + 3, r + 8, fill='#2a1608', fill_opacity=0.3),
           circle(cx, cy, r + 8, fill=ring, stroke=INK, stroke_width=2.5),
           circle(cx, cy, r, fill='#fbf2dc', stroke=INK, stroke_width=2)]
    for k in range(n):
        a = math.radians(-90 + k * 360 / n)
        tx, ty = cx + (r - 11) * math.cos(a), cy + (r - 11) * math.sin(a)
        out.append(text(tx, ty + 5, labels[k], size=14, fill=INK))
    a = math.radians(-90 + pointer * 360 / n)
    out.append(circle(cx, cy, r * 0.42, fill='url(#brass)', stroke=INK, stroke_width=2))
    px, py = cx + (r - 22) * math.cos(a), cy + (r - 22) * math.sin(a)
    out.append(line(cx, cy, px, py, stroke=INK, stroke_width=5, stroke_linecap='round'))
    out.append(circle(cx, cy, 4, fill=INK))
    return '\n'.join(out)
