"""Vantor's twenty items, each in a 70 x 70 cell."""
import math

from palette import *  # noqa: F401,F403
from svg import circle, ellipse, g, gear, line, path, poly, rect, text

NUMERALS = {"rect1": "XII", "rect2": "III", "rect3": "VI", "rect4": "IX"}
WEIGHTS = {"round1": ("url(#gCopper)", "#6a3018"), "round2": ("url(#gSteel)", "#4a565e"), "round3": ("url(#gGold)", "#8a5a10")}
GEARS = {"circle1": ("url(#gPearl)", "#8a7e8a", 9), "circle2": ("url(#gCopper)", "#6a3018", 10),
         "circle3": ("url(#gSteel)", "#4a565e", 11), "circle4": ("url(#gGold)", "#8a5a10", 12)}


def hammer():
    out = g(rect(31, 18, 9, 46, rx=3, fill="url(#gWoodH)", stroke=WOOD_DARK, stroke_width=1.5), rot=35, tx=10, ty=-14)
    out += g(rect(14, 8, 42, 15, rx=3, fill="url(#gSteel)", stroke=STEEL_DARK, stroke_width=1.5)
             + rect(50, 6, 8, 19, rx=2, fill="url(#gSteel)", stroke=STEEL_DARK, stroke_width=1.5), rot=35, tx=10, ty=-14)
    return out


def plaque(numeral):
    out = rect(12, 7, 48, 58, rx=6, fill="#000", fill_opacity=0.3)
    out += rect(10, 4, 48, 58, rx=6, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.5)
    out += rect(15, 9, 38, 48, rx=4, fill="#fbf6ea", stroke="#b8a27a", stroke_width=1)
    size = 20 if len(numeral) < 3 else 18  # still 12 px at the strip's 50 x 50
    out += text(34, 40, numeral, size=size, fill="#2a1a10", weight="bold", family="DejaVu Serif")
    return out


def knife():
    out = path("M14 46 L44 22 Q58 12 60 16 Q56 26 40 38 Z", fill="url(#gSteel)", stroke=STEEL_DARK, stroke_width=1.5)
    out += g(rect(0, 0, 30, 13, rx=6, fill="url(#gWoodH)", stroke=WOOD_DARK, stroke_width=1.5), tx=6, ty=44, rot=-38)
    out += circle(16, 45, 2.2, fill=BRASS)
    return out


def weight(fill, dark):
    out = ellipse(35, 62, 20, 5, fill="#000", fill_opacity=0.3)
    out += path("M35 6 a7 7 0 1 1 -0.1 0", stroke=dark, stroke_width=3.5)
    out += rect(31, 16, 8, 8, fill=dark)
    out += circle(35, 42, 20, fill=fill, stroke=dark, stroke_width=2)
    out += ellipse(28, 34, 6, 4, fill="#ffffff", fill_opacity=0.5)
    return out


def punched_card():
    out = g(rect(8, 14, 56, 40, rx=3, fill="url(#gPaper)", stroke="#9a8458", stroke_width=1.5)
            + poly([(8, 14), (18, 14), (8, 24)], fill="#2a1a10", fill_opacity=0.0)
            + "".join(circle(16 + 8 * (k % 6), 24 + 9 * (k // 6), 2.6, fill="#4a3420")
                      for k in range(18) if k not in (1, 4, 8, 9, 13, 16)), rot=-8, tx=-4, ty=6)
    return out


def bell():
    out = ellipse(35, 60, 20, 4, fill="#000", fill_opacity=0.3)
    out += path("M35 8 a5 5 0 1 1 -0.1 0", stroke=BRASS_DARK, stroke_width=3)
    out += path("M16 50 C16 30 22 16 35 16 C48 16 54 30 54 50 Z", fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    out += rect(12, 48, 46, 7, rx=3, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=1.5)
    out += circle(35, 58, 4, fill=BRASS_DARK)
    out += path("M25 24 Q23 34 24 44", stroke="#fff7d0", stroke_width=3, stroke_opacity=0.7, stroke_linecap="round")
    return out


def carriage_clock(cradle_empty=True):
    out = ellipse(35, 64, 24, 4, fill="#000", fill_opacity=0.3)
    out += rect(14, 22, 42, 40, rx=3, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.8)
    out += rect(18, 26, 34, 30, rx=2, fill="url(#gGlass)", stroke=BRASS_DARK, stroke_width=1, fill_opacity=0.8)
    out += circle(35, 40, 10, fill="#fbf6ea", stroke=BRASS_DARK, stroke_width=1)
    out += line(35, 40, 35, 33, stroke=INK, w=1.5) + line(35, 40, 40, 42, stroke=INK, w=1.5)
    out += rect(11, 18, 48, 5, rx=2, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=1)
    out += rect(11, 60, 48, 5, rx=2, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=1)
    out += path("M22 18 Q22 6 35 6 Q48 6 48 18", stroke=BRASS_DARK, stroke_width=3)
    out += path("M29 18 v-6 h12 v6", stroke=BRASS_DARK, stroke_width=2)  # the empty bell cradle
    return out


def ice_cube():
    out = ellipse(36, 60, 22, 5, fill="#000", fill_opacity=0.25)
    out += poly([(14, 26), (36, 14), (58, 24), (56, 52), (34, 62), (14, 50)], fill="url(#gIce)", stroke="#6aaac0", stroke_width=1.8)
    out += poly([(14, 26), (36, 14), (58, 24), (36, 34)], fill="#ffffff", fill_opacity=0.55)
    out += line(36, 34, 34, 62, stroke="#6aaac0", w=1.2) + path("M22 40 l6 -4 M44 30 l6 3", stroke="#ffffff", stroke_width=2.5,
                                                                  stroke_linecap="round")
    return out


def winding_key():
    """A clock's winding key: a bow of two round wings, a shaft, a square socket."""
    bow = (path("M0 0 C-6 -14 -22 -18 -26 -8 C-30 2 -22 12 -10 6 Z", fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.8)
           + path("M0 0 C-6 14 -22 18 -26 8 C-30 -2 -22 -12 -10 -6 Z", fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.8)
           + circle(0, 0, 6, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.5))
    shaft = rect(4, -4, 30, 8, rx=2, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=1.5)
    socket = rect(32, -7, 12, 14, rx=2, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.5) + rect(38, -3, 6, 6, fill="#3a2410")
    return ellipse(36, 60, 24, 4, fill="#000", fill_opacity=0.25) + g(bow + shaft + socket, tx=32, ty=36, rot=-35)


def pebble():
    out = ellipse(36, 58, 24, 5, fill="#000", fill_opacity=0.3)
    out += path("M12 40 C10 24 28 14 42 18 C58 22 64 36 56 48 C48 58 20 58 12 40 Z", fill="url(#gStone)", stroke="#4e4a44",
                stroke_width=1.8)
    out += ellipse(30, 28, 9, 4, fill="#ffffff", fill_opacity=0.35)
    out += circle(44, 42, 2, fill="#5e5a52") + circle(26, 44, 1.5, fill="#5e5a52")
    return out


def gear_item(fill, dark, teeth):
    out = circle(37, 38, 28, fill="#000", fill_opacity=0.25)
    out += gear(35, 35, 29, teeth, fill=fill, stroke=dark, hole=6, spokes=4, w=1.8)
    return out


def double_key():
    out = g(rect(6, 31, 58, 8, rx=3, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=1.5)
            + circle(35, 35, 11, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.8)
            + circle(35, 35, 5, fill="#3a2410")
            + rect(4, 39, 7, 14, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.2)
            + rect(12, 39, 5, 9, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.2)
            + rect(59, 17, 7, 14, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.2)
            + rect(53, 22, 5, 9, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.2), rot=-25, tx=-12, ty=16)
    return out


def body(name):
    """An item's art in its 70 x 70 cell (rooms draw rewards waiting in a compartment with it)."""
    draw = {"hammer1": hammer, "knife1": knife, "paper1": punched_card, "bell1": bell, "bell2": carriage_clock, "ice1": ice_cube,
            "tor1": winding_key, "stone1": pebble, "double1": double_key}
    if name in draw:
        return draw[name]()
    if name in NUMERALS:
        return plaque(NUMERALS[name])
    if name in WEIGHTS:
        return weight(*WEIGHTS[name])
    return gear_item(*GEARS[name])


ORDER = ["hammer1", "rect1", "rect2", "rect3", "rect4", "knife1", "round1", "round2", "round3", "paper1", "bell1", "bell2", "ice1",
         "tor1", "stone1", "circle1", "circle2", "circle3", "circle4", "double1"]


def look_badge():
    """The carriage clock's badge in the strip: a magnifier in the cell's top right corner,
    saying that this item opens when tapped."""
    out = circle(55, 15, 14, fill="#2a1a10", stroke="#fff3c4", stroke_width=2)
    out += circle(53, 13, 6, fill="none", stroke="#fff3c4", stroke_width=2.5)
    out += line(57.5, 17.5, 62, 22, stroke="#fff3c4", w=3, stroke_linecap="round")
    return out


def build(doc):
    pieces = {name: doc.piece("item-" + name, 70, 70, body(name)) for name in ORDER}
    pieces["look-badge"] = doc.piece("item-look-badge", 70, 70, look_badge())
    return pieces
