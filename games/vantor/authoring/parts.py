"""Moving parts of the puzzle clips: dials, buttons, slots, tokens and target places."""
import math

from objects import drum_window, DRUM_W, DRUM_H
from palette import *  # noqa: F401,F403
from svg import circle, ellipse, g, gear, line, path, poly, rect, text

DIAL_POSITIONS = 10  # Vantor's dials read 1 to 10


def clock_dial_face(rim, size=64):
    """A clock-face dial of the five-dial cabinet: the hand tells its position."""
    c = size / 2
    out = circle(c, c + 2, c - 1, fill="#000", fill_opacity=0.3)
    out += circle(c, c, c - 2, fill=rim, stroke="#2a1a10", stroke_width=2)
    out += circle(c, c, c - 8, fill="url(#rFace)", stroke="#2a1a10", stroke_width=1.2)
    for k in range(12):
        a = math.radians(k * 30 - 90)
        out += line(c + (c - 13) * math.cos(a), c + (c - 13) * math.sin(a), c + (c - 9) * math.cos(a), c + (c - 9) * math.sin(a),
                    stroke=INK, w=2 if k % 3 == 0 else 1)
    return out


def clock_dial_hand(size=64):
    """Points up (12 o'clock); a placement turns it to the dial's hour."""
    c = size / 2
    return path("M%s %s L%s %s L%s %s Z" % (c - 3, c, c, 12, c + 3, c), fill=INK) + circle(c, c, 4, fill=BRASS_DARK)


def gear_dial_face(fill, dark, teeth, size=72):
    c = size / 2
    out = circle(c + 1, c + 3, c - 4, fill="#000", fill_opacity=0.3)
    out += gear(c, c, c - 2, teeth, fill=fill, stroke=dark, hole=0, w=2)
    out += circle(c, c, c * 0.55, fill="#fbf6ea", stroke=dark, stroke_width=2)
    return out


def counter_window(size_w=56, size_h=66):
    """A counter wheel of the safe and of the calculating machine: black frame, ivory wheel."""
    out = rect(0, 0, size_w, size_h, rx=6, fill="#1c1c1c", stroke="#7a8890", stroke_width=2.5)
    out += rect(6, 6, size_w - 12, size_h - 12, rx=3, fill="#f6efdc", stroke="#3a3a3a", stroke_width=1)
    out += rect(6, 6, size_w - 12, 8, fill="#000", fill_opacity=0.22) + rect(6, size_h - 14, size_w - 12, 8, fill="#000", fill_opacity=0.22)
    out += poly([(-6, size_h / 2 - 6), (0, size_h / 2), (-6, size_h / 2 + 6)], fill="#c23a2a")
    return out


def drum_face():
    return drum_window(5, 5, spinning=False)


def latch_button(symbol, lit):
    """A round push button with its symbol; lit once pressed."""
    out = circle(32, 35, 30, fill="#000", fill_opacity=0.3)
    out += circle(32, 32, 30, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2.5)
    face = "#fff2b0" if lit else "#3a2616"
    out += circle(32, 32, 22, fill=face, stroke=BRASS_DARK, stroke_width=1.5)
    ink = "#8a4a00" if lit else "#f3d37a"
    out += symbol_mark(symbol, 32, 32, 13, ink)
    return out


def symbol_mark(symbol, cx, cy, r, ink):
    if symbol == "sun":
        out = circle(cx, cy, r * 0.5, fill=ink)
        for k in range(8):
            a = math.radians(k * 45)
            out += line(cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), stroke=ink,
                        w=max(1.5, r * 0.16), stroke_linecap="round")
        return out
    if symbol == "moon":
        return path("M%s %s a%s %s 0 1 0 %s %s a%s %s 0 1 1 %s %s Z" % (cx + r * 0.3, cy - r * 0.9, r * 0.95, r * 0.95, 0.01, r * 1.8,
                                                                         r * 0.75, r * 0.75, 0, -r * 1.8), fill=ink)
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill=ink)


def board_square(light):
    return rect(0, 0, 52, 52, fill="#c99a5c" if light else "#8a5a30", stroke="#4a2e14", stroke_width=1)


def piece(fill, dark):
    out = ellipse(22, 26, 19, 8, fill="#000", fill_opacity=0.35)
    out += circle(22, 20, 19, fill=fill, stroke=dark, stroke_width=2)
    out += circle(22, 20, 12, fill="none", stroke=dark, stroke_width=1.2, stroke_opacity=0.6)
    out += ellipse(16, 13, 6, 3.5, fill="#ffffff", fill_opacity=0.55)
    return out


def ring_hole(mark):
    """A position of the door's ring; its wide rim says which wheels belong there."""
    rim = {"gold": "url(#gGold)", "silver": "url(#gSteel)", "none": "#4a3a2c"}[mark]
    out = circle(32, 32, 31, fill=rim, stroke="#2a1a10", stroke_width=2)
    out += circle(32, 32, 19, fill="#1c120a", stroke="#000", stroke_width=1)
    return out


def ring_token(gold):
    """A wheel of the door's ring, 44 across: smaller than its hole, so the rim shows."""
    fill, dark = ("url(#gGold)", "#8a5a10") if gold else ("url(#gSteel)", "#4a565e")
    out = circle(22, 25, 19, fill="#000", fill_opacity=0.4)
    out += gear(22, 22, 21, 12, fill=fill, stroke=dark, hole=0, w=1.5)
    out += circle(22, 22, 11, fill=fill, stroke=dark, stroke_width=1.5)
    out += ellipse(17, 15, 5, 3, fill="#ffffff", fill_opacity=0.5)
    return out
