"""The study's furniture and machines, each drawn in its own box from (0, 0).

A room draws an object small; the close-up it opens draws the same function large, so
the two always match. Functions that a puzzle clip animates come in parts (body, moving
pieces) so the clip can move them.
"""
import math

from palette import *  # noqa: F401,F403
from svg import circle, ellipse, f, g, gear, line, path, poly, polyline, rect, shadow, text

# --- small shared bits -----------------------------------------------------------------


def screw(x, y, r=3):
    return circle(x, y, r, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=0.8) + line(x - r * 0.7, y, x + r * 0.7, y, stroke=BRASS_DARK, w=0.8)


def plank(x, y, w, h, rx=4, grain=True):
    out = rect(x, y, w, h, fill="url(#gWood)", rx=rx, stroke=WOOD_DARK, stroke_width=2)
    if grain:
        for k in range(1, 4):
            yy = y + h * k / 4
            out += path("M%s %s q %s %s %s 0" % (x + 6, yy, w / 2 - 6, 3, w - 12), stroke=WOOD_DARK, stroke_width=1,
                        stroke_opacity=0.35)
    return out


def clock_face(cx, cy, r, rim=BRASS, numerals="arabic", hour=None, minute=None, ticks=True, hand="#2a1a10"):
    out = circle(cx, cy, r, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=max(1, r * 0.04))
    out += circle(cx, cy, r * 0.86, fill="url(#rFace)", stroke=rim, stroke_width=max(1.2, r * 0.09))
    if ticks:
        for k in range(12):
            a = math.radians(k * 30 - 90)
            r1, r2 = r * 0.74, r * 0.8
            out += line(cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r2 * math.cos(a), cy + r2 * math.sin(a),
                        stroke=INK, w=max(0.8, r * 0.03))
    if numerals == "arabic" and r * 0.18 >= 12:  # numerals no smaller than 12 px
        for k in range(1, 13):
            a = math.radians(k * 30 - 90)
            out += text(cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a) + r * 0.07, str(k), size=r * 0.18,
                        fill=INK, weight="bold")
    if hour is not None:
        a = math.radians(hour * 30 - 90)
        out += line(cx, cy, cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), stroke=hand, w=max(1.5, r * 0.09),
                    stroke_linecap="round")
    if minute is not None:
        a = math.radians(minute * 6 - 90)
        out += line(cx, cy, cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a), stroke=hand, w=max(1, r * 0.05),
                    stroke_linecap="round")
    out += circle(cx, cy, max(1.5, r * 0.06), fill=BRASS_DARK)
    return out


def frame_box(x, y, w, h, inner="#f3e6c8", border=6):
    return (rect(x + 4, y + 5, w, h, fill="#000", fill_opacity=0.3, rx=3) + rect(x, y, w, h, fill="url(#gBrass)", rx=3, stroke=BRASS_DARK, stroke_width=1.5)
            + rect(x + border, y + border, w - 2 * border, h - 2 * border, fill=inner, stroke=BRASS_DARK, stroke_width=1))


# --- wallpaper and floorboards ----------------------------------------------------------
# Drawn out as shapes, one path for all the repeats: the SVG library draws a <pattern>
# ten times slower where a tile is not a whole number of pixels (most screen sizes).
# Tiles start at the piece's origin, as the patterns' did.

WALL_TILE = (40, 48)
PLANK_TILE = (120, 30)


def wallpaper(w, h):
    """The wallpaper over (0, 0, w, h). A motif cut by the bottom edge is drawn whole:
    every wall here has its rail or its table drawn over that edge."""
    tw, th = WALL_TILE
    leaves, dots = [], []
    for ty in range(0, h, th):
        for tx in range(0, w, tw):
            leaves.append("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
                tx + 20, ty + 6, tx + 26, ty + 14, tx + 26, ty + 18, tx + 20, ty + 24,
                tx + 14, ty + 18, tx + 14, ty + 14, tx + 20, ty + 6))
            if ty + 30 < h:  # the half leaves at the tile's sides and its dot, where they show
                leaves.append("M%d %d C%d %d %d %d %d %d Z" % (tx, ty + 30, tx + 6, ty + 38, tx + 6, ty + 42, tx, ty + 48))
                leaves.append("M%d %d C%d %d %d %d %d %d Z" % (tx + 40, ty + 30, tx + 34, ty + 38, tx + 34, ty + 42, tx + 40, ty + 48))
                dots.append("M%s %d a1.6 1.6 0 1 0 3.2 0 a1.6 1.6 0 1 0 -3.2 0 Z" % (f(tx + 18.4), ty + 36))
    return rect(0, 0, w, h, fill=WALL) + path(" ".join(leaves + dots), fill=WALL_MOTIF)


def floorboards(y, w, h):
    """The floorboards over (0, y, w, h): each tile's top seam (half of its 2-unit line
    falls outside the tile), its middle seam and its two joints, as bands."""
    tw, th = PLANK_TILE
    bands = []

    def band(x0, y0, x1, y1):
        x0, y0, x1, y1 = max(x0, 0), max(y0, y), min(x1, w), min(y1, y + h)
        if x1 > x0 and y1 > y0:
            bands.append("M%s %s H%s V%s H%s Z" % (f(x0), f(y0), f(x1), f(y1), f(x0)))

    for ty in range(y - y % th, y + h, th):
        band(0, ty, w, ty + 1.5)
        band(0, ty + 14.5, w, ty + 16.5)
        for tx in range(0, w, tw):
            band(tx + 39, ty, tx + 41, ty + 15)
            band(tx + 99, ty + 15, tx + 101, ty + 30)
    return rect(0, y, w, h, fill="#3f2918") + path(" ".join(bands), fill="#2a1a0e")


# --- room shell ------------------------------------------------------------------------


def room_shell(w=800, h=410, dado=255, floor=335):
    out = wallpaper(w, dado)
    out += rect(0, 0, w, dado, fill="url(#gWall)", fill_opacity=0.55)
    out += rect(0, 0, w, 18, fill=PANEL_DARK) + rect(0, 18, w, 6, fill=PANEL_LIGHT)
    out += rect(0, dado - 6, w, 10, fill=PANEL_LIGHT, stroke=PANEL_DARK, stroke_width=1.5)
    out += rect(0, dado + 4, w, floor - dado - 4, fill="url(#gPanel)")
    for x in range(10, w, 130):
        out += rect(x, dado + 16, 110, floor - dado - 30, fill="none", stroke=PANEL_DARK, stroke_width=2.5, rx=3)
        out += rect(x + 3, dado + 19, 104, floor - dado - 36, fill="none", stroke=PANEL_LIGHT, stroke_width=1, rx=2, stroke_opacity=0.6)
    out += rect(0, floor - 4, w, 6, fill=PANEL_DARK)
    out += floorboards(floor + 2, w, h - floor)
    out += rect(0, floor + 2, w, h - floor, fill="url(#gFloor)", fill_opacity=0.55)
    return out


def closeup_wall(w=800, h=410):
    """The wallpaper seen up close, with the panelling's rail low down."""
    out = wallpaper(w, h) + rect(0, 0, w, h, fill="url(#gWall)", fill_opacity=0.5)
    out += rect(0, 372, w, 12, fill=PANEL_LIGHT, stroke=PANEL_DARK, stroke_width=2) + rect(0, 384, w, 26, fill="url(#gPanel)")
    return out


def closeup_table(w=800, h=410, top=250):
    """The wall with a wooden table top across the lower part."""
    out = wallpaper(w, top) + rect(0, 0, w, top, fill="url(#gWall)", fill_opacity=0.5)
    out += rect(0, top, w, h - top, fill="url(#gWood)") + rect(0, top, w, 8, fill=WOOD_LIGHT)
    for k in range(1, 5):
        y = top + 20 + k * 30
        out += path("M0 %d C 200 %d 500 %d 800 %d" % (y, y + 6, y - 6, y), stroke=WOOD_DARK, stroke_width=1.2, stroke_opacity=0.4)
    return out


def vignette(w=800, h=410):
    return rect(0, 0, w, h, fill="url(#rVignette)")


def lamp_glow(cx, cy, r):
    return circle(cx, cy, r, fill="url(#rLamp)")


# --- the machines (each also a puzzle clip's body) --------------------------------------
# Natural sizes are those of the close-up; rooms draw them scaled down.

DRUM_W, DRUM_H = 46, 62


def drum_window(x, y, digit=None, spinning=False, roll=0):
    """One drum of the automaton and of the drum cabinet's lock: a brass frame round a
    rolling white drum."""
    out = rect(x - 5, y - 5, DRUM_W + 10, DRUM_H + 10, rx=6, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    out += rect(x, y, DRUM_W, DRUM_H, rx=4, fill="url(#gPaper)", stroke="#6a4a20", stroke_width=1.5)
    out += rect(x, y, DRUM_W, 9, fill="#000", fill_opacity=0.25) + rect(x, y + DRUM_H - 9, DRUM_W, 9, fill="#000", fill_opacity=0.25)
    out += rect(x - 8, y + DRUM_H / 2 - 2, 4, 4, fill="#b8432e") + rect(x + DRUM_W + 4, y + DRUM_H / 2 - 2, 4, 4, fill="#b8432e")
    if spinning:
        out += g(rolling_numbers(roll), tx=x, ty=y)
    elif digit is not None:
        out += text(x + DRUM_W / 2, y + DRUM_H / 2 + 12, str(digit), size=34, fill=INK, weight="bold", family="DejaVu Serif")
    return out


def rolling_numbers(k):
    """A drum's numbers rolling past: one leaving at the top, the next coming in below,
    both foreshortened, and a blur between them."""
    a, b = [(4, 8), (6, 2), (1, 5), (9, 3), (7, 0), (2, 6)][k % 6]

    def squashed(digit, y):
        return '<g transform="translate(%s,%s) scale(1,0.45)">%s</g>' % (
            DRUM_W // 2, y, text(0, 0, str(digit), size=34, fill=INK, weight="bold", family="DejaVu Serif", fill_opacity=0.7))

    out = squashed(a, 20) + squashed(b, DRUM_H - 6)
    for j in range(3):
        out += line(8, 27 + j * 5, DRUM_W - 8, 27 + j * 5, stroke="#6a5a40", w=2, stroke_opacity=0.35)
    return out


def rolling_drum(k):
    """The paper of a spinning drum, as the automaton's clip shows it frame by frame."""
    return rect(0, 0, DRUM_W, DRUM_H, rx=4, fill="url(#gPaper)") + rolling_numbers(k)


# Teal band: the mark the automaton shares with the drum cabinet.
TEAL = "#2f8a8a"


def automaton_body(w=360, h=250):
    out = shadow(w / 2, h - 2, w / 2 - 10, 10)
    out += rect(10, 20, w - 20, h - 40, rx=14, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=3)
    out += rect(24, 34, w - 48, 104, rx=10, fill="#2a1a10", stroke=BRASS_DARK, stroke_width=2)
    out += rect(24, 34, w - 48, 12, rx=6, fill=TEAL)
    for k in range(3):
        out += rect(60 + k * 88 - 5, 58 - 5, DRUM_W + 10, DRUM_H + 10, rx=6, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    # The engraved plate: a little drawing of the drum cabinet, the lock this machine's drums open.
    out += rect(w / 2 - 66, 150, 132, 56, rx=6, fill="#f0dca4", stroke=BRASS_DARK, stroke_width=1.5)
    out += rect(w / 2 - 56, 157, 40, 42, rx=3, fill=WOOD, stroke=WOOD_DARK, stroke_width=1.5)
    out += rect(w / 2 - 52, 164, 32, 6, fill=TEAL)
    for k in range(3):
        out += rect(w / 2 - 51 + k * 11, 173, 8, 12, fill="#fbf6ea", stroke=INK, stroke_width=0.8)
    out += path("M%s 178 h34 m-8 -6 l8 6 l-8 6" % (w / 2 - 6), stroke=INK, stroke_width=2)
    out += text(w / 2 + 44, 184, "?", size=18, fill=INK, weight="bold", family="DejaVu Serif")
    out += rect(0, h - 32, w, 14, rx=4, fill=BRASS_DARK)
    # Beside the gear, an engraving of a hammer in its teeth: what stops it.
    out += g(rect(0, 0, 6, 30, rx=2, fill="none", stroke=BRASS_LIGHT, stroke_width=2)
             + rect(-8, -6, 22, 9, rx=2, fill="none", stroke=BRASS_LIGHT, stroke_width=2), tx=w - 50, ty=70, rot=-30)
    for x in (24, w - 24):
        out += screw(x, 30, 4) + screw(x, h - 44, 4)
    return out


def automaton_gear(r=44):
    return gear(r, r, r, 14, fill="url(#gCopper)", stroke="#5a2a10", hole=7, spokes=5, w=2) + circle(r, r, 6, fill=BRASS_DARK)


def automaton(digits=None, spinning=True):
    """The whole machine as the room shows it."""
    out = automaton_body()
    out += g(automaton_gear(), tx=300, ty=120)
    for k in range(3):
        out += drum_window(60 + k * 88, 58, digit=None if digits is None else digits[k], spinning=spinning, roll=2 * k)
    return out


def drum_cabinet_body(w=320, h=280):
    out = shadow(w / 2, h - 4, w / 2 - 6, 10)
    out += rect(6, 0, w - 12, h - 8, rx=8, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(20, 14, w - 40, h - 36, rx=4, fill=WOOD_DARK)
    return out


def drum_cabinet_door(w=280, h=244):
    out = rect(0, 0, w, h, rx=4, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=2.5)
    out += rect(14, 14, w - 28, h - 28, rx=3, fill="none", stroke=WOOD_LIGHT, stroke_width=2)
    out += rect(22, 30, w - 44, 108, rx=8, fill="#2a1a10", stroke=BRASS_DARK, stroke_width=2)
    out += rect(22, 30, w - 44, 10, rx=5, fill=TEAL)
    out += circle(w - 26, h / 2 + 40, 8, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.5)
    return out


def drum_cabinet(open_=False):
    out = drum_cabinet_body()
    out += g(drum_cabinet_door(), tx=20, ty=14)
    for k in range(3):
        out += drum_window(60 + k * 78, 62, spinning=False, digit=1)
    return out
