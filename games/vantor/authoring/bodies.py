"""The bodies of the puzzle clips, drawn at close-up size; rooms draw the same functions
small. Moving parts (doors, hands, beams) are separate functions so clips can move them.
"""
import math

import parts as P
from objects import TEAL, clock_face, screw, shadow
from palette import *  # noqa: F401,F403
from svg import circle, ellipse, g, gear, line, path, poly, rect, text

# --- dial locks: a panel of dials over a compartment whose door swings open ------------


def lock_case(w, h, panel_h, wood=True, band=None):
    fill = "url(#gWood)" if wood else "url(#gSteel)"
    dark = WOOD_DARK if wood else "#3a444c"
    out = shadow(w / 2, h - 2, w / 2 - 4, 9)
    out += rect(0, 0, w, h - 6, rx=10, fill=fill, stroke=dark, stroke_width=3)
    out += rect(14, 12, w - 28, panel_h, rx=8, fill="#24160c" if wood else "#2a3034", stroke=BRASS_DARK, stroke_width=2)
    if band:
        out += rect(14, 12, w - 28, 10, rx=5, fill=band)
    out += rect(14, panel_h + 26, w - 28, h - panel_h - 46, rx=6, fill="#120b06")
    for x, y in ((10, 10), (w - 10, 10), (10, h - 16), (w - 10, h - 16)):
        out += screw(x, y, 3.5)
    return out


def compartment_door(w, h, wood=True):
    fill = "url(#gWoodH)" if wood else "url(#gSteel)"
    dark = WOOD_DARK if wood else "#3a444c"
    out = rect(0, 0, w, h, rx=5, fill=fill, stroke=dark, stroke_width=2)
    out += rect(10, 10, w - 20, h - 20, rx=4, fill="none", stroke=WOOD_LIGHT if wood else "#dfe6ea", stroke_width=1.5)
    out += circle(w - 20, h / 2, 7, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.5)
    return out


# --- the clue machine: the automaton ---------------------------------------------------
# (objects.automaton_body and objects.drum_window)

# --- the calculating machine (anim4) ---------------------------------------------------


def calculator_body(w=440, h=300):
    out = shadow(w / 2, h - 4, w / 2 - 10, 10)
    out += rect(20, 60, w - 40, h - 70, rx=16, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=3)
    out += rect(60, 30, w - 160, 40, rx=8, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2)
    out += rect(90, 40, w - 220, 10, rx=4, fill="#1c110a")  # the card slot
    out += rect(44, 90, 250, 100, rx=10, fill="#1c1c1c", stroke=BRASS_DARK, stroke_width=2)
    # Its plate: a small drawing of the iron safe, the lock its wheels open.
    out += rect(310, 96, 96, 84, rx=6, fill="#f0dca4", stroke=BRASS_DARK, stroke_width=1.5)
    out += rect(320, 104, 44, 52, rx=4, fill="url(#gSteel)", stroke="#3a444c", stroke_width=1.5)
    for k in range(3):
        out += rect(324 + k * 13, 112, 10, 13, fill="#f6efdc", stroke="#1c1c1c", stroke_width=0.8)
    out += circle(342, 142, 5, fill="#3a444c")
    out += path("M372 128 h22 m-7 -6 l7 6 l-7 6", stroke=INK, stroke_width=2)
    out += text(358, 172, "the safe", size=12, fill=INK, weight="bold")
    for k in range(5):
        out += rect(56 + k * 46, 212, 34, 18, rx=4, fill=BRASS_DARK, fill_opacity=0.6)
    out += rect(20, h - 34, w - 40, 16, rx=5, fill=BRASS_DARK)
    return out


def crank(r=46):
    out = circle(r, r, 16, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    out += rect(r - 5, r - r + 4, 10, r - 4, rx=4, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=1.5)
    out += circle(r, 10, 9, fill=WOOD, stroke=WOOD_DARK, stroke_width=2)
    return out


# --- the safe (Round2Dial3Lock) --------------------------------------------------------


def safe_look(w=340, h=320):
    out = lock_case(w, h, 110, wood=False)
    return out


# --- the grandfather clock (anim5) -----------------------------------------------------


GF_W, GF_H = 360, 370
GF_WEIGHTS = [(110, 240), (180, 240), (250, 240)]  # round1..round3: where each hangs


def grandfather_clock(w=GF_W, h=GF_H):
    """The long-case clock: its hood (the face is a door of its own) and its trunk, where
    three chains wait for their weights."""
    out = shadow(w / 2, h - 2, w / 2 - 20, 8)
    out += rect(40, 6, w - 80, 136, rx=14, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += path("M40 34 Q%s -24 %s 34" % (w / 2, w - 40), fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += circle(w / 2, 76, 54, fill="#120b06", stroke=BRASS_DARK, stroke_width=2)  # the recess behind the face
    out += rect(60, 142, w - 120, h - 180, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(74, 154, w - 148, h - 208, rx=8, fill="#1c110a", stroke=BRASS_DARK, stroke_width=2)
    out += rect(46, h - 40, w - 92, 32, rx=6, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    for x, _ in GF_WEIGHTS:
        out += line(x, 154, x, 198, stroke="#c9a24a", w=3, stroke_dasharray="4 3")
        out += path("M%s 198 q 0 10 6 10" % x, stroke="#c9a24a", stroke_width=3)
    return out


def grandfather_glass(w=GF_W, h=GF_H):
    return rect(0, 0, w - 148, h - 208, rx=8, fill="url(#gGlass)", fill_opacity=0.12)


def grandfather_face(r=56):
    return clock_face(r, r, r, hour=4, minute=40)


def hood_door(w=90, h=24):
    return rect(0, 0, w, h, rx=6, fill="url(#gWoodH)", stroke=WOOD_DARK, stroke_width=2) + circle(w - 10, h / 2, 3.5, fill=BRASS)


def pendulum(length=110):
    out = line(4, 0, 4, length, stroke="#c9a24a", w=3)
    out += circle(4, length + 14, 16, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    return out


# --- the clock with four plaques (anim3) -----------------------------------------------


def plaque_clock(d=300):
    c = d / 2
    out = circle(c + 4, c + 6, c, fill="#000", fill_opacity=0.35)
    out += circle(c, c, c, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=4)
    out += circle(c, c, c - 18, fill="url(#rFace)", stroke=BRASS, stroke_width=6)
    for k in range(12):
        if k % 3 == 0:
            continue
        a = math.radians(k * 30 - 90)
        out += circle(c + (c - 48) * math.cos(a), c + (c - 48) * math.sin(a), 6, fill=INK)
    return out


def clock_hands(d=300, hour=0, minute=0):
    c = d / 2
    ah, am = math.radians(hour * 30 - 90), math.radians(minute * 6 - 90)
    out = line(c, c, c + 58 * math.cos(ah), c + 58 * math.sin(ah), stroke=INK, w=8, stroke_linecap="round")
    out += line(c, c, c + 88 * math.cos(am), c + 88 * math.sin(am), stroke=INK, w=5, stroke_linecap="round")
    out += circle(c, c, 10, fill=BRASS_DARK)
    return out


def drawer_front(w, h):
    out = rect(0, 0, w, h, rx=5, fill="url(#gWoodH)", stroke=WOOD_DARK, stroke_width=2)
    out += rect(w / 2 - 24, h / 2 - 5, 48, 10, rx=5, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=1.5)
    return out


# --- the parcel on the stool (anim2) ---------------------------------------------------


def stool(w=300, h=150):
    out = shadow(w / 2, h - 3, w / 2 - 10, 8)
    out += rect(10, 0, w - 20, 26, rx=8, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    for x in (30, w - 50):
        out += rect(x, 24, 20, h - 30, rx=4, fill="url(#gWoodH)", stroke=WOOD_DARK, stroke_width=2)
    out += rect(40, h - 60, w - 80, 10, rx=3, fill=WOOD_DARK)
    return out


def parcel_box(w=220, h=130):
    out = rect(0, 10, w, h - 10, rx=4, fill="#b98a52", stroke="#6a4820", stroke_width=3)
    out += line(0, 40, w, 40, stroke="#6a4820", w=2)
    return out


def parcel_lid(w=236, h=36):
    return rect(0, 0, w, h, rx=5, fill="#c99a62", stroke="#6a4820", stroke_width=3)


def parcel_string(w=236, h=170):
    out = rect(w / 2 - 4, 0, 8, h, fill="#d8c8a0", stroke="#8a7a50", stroke_width=1)
    out += rect(0, h / 2 - 4, w, 8, fill="#d8c8a0", stroke="#8a7a50", stroke_width=1)
    out += path("M%s 0 c -30 -28 -10 -36 0 -6 c 10 -30 30 -22 0 6" % (w / 2), fill="#d8c8a0", stroke="#8a7a50", stroke_width=2)
    return out


# --- the thermometer and the glass case (anim6) ----------------------------------------


def thermometer(h=320):
    out = rect(0, 0, 70, h, rx=14, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(27, 20, 16, h - 70, rx=8, fill="#f4f8fa", stroke="#8aa0aa", stroke_width=2)
    out += circle(35, h - 38, 20, fill="#c8342a", stroke="#8a1a12", stroke_width=2)
    for k in range(9):
        y = 30 + k * 26
        out += line(46, y, 58, y, stroke=INK, w=2 if k % 2 == 0 else 1)
    # A sun at the warm end, a snowflake at the cold end: the latch opens in the cold.
    out += P.symbol_mark("sun", 14, 34, 9, "#e89a2c")
    sx, sy = 14, h - 96
    for k in range(3):
        a = math.radians(k * 60)
        out += line(sx - 9 * math.cos(a), sy - 9 * math.sin(a), sx + 9 * math.cos(a), sy + 9 * math.sin(a), stroke="#5ab0e0", w=2.5,
                    stroke_linecap="round")
    return out


def mercury(h=320):
    """The red column, drawn from the bulb up; the clip scales it down in the cold."""
    top = 40
    return rect(0, 0, 8, h - 60 - top, rx=4, fill="#c8342a")


def glass_case(w=260, h=300):
    out = shadow(w / 2, h - 2, w / 2 - 6, 8)
    out += rect(0, 0, w, h - 6, rx=8, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(16, 16, w - 32, h - 70, rx=4, fill="#1c110a")
    out += rect(16, h - 50, w - 32, 8, fill=WOOD_DARK)
    out += rect(16, 150, w - 32, 6, fill=WOOD_DARK)
    return out


def glass_door(w=228, h=230):
    out = rect(0, 0, w, h, rx=4, fill="url(#gGlass)", fill_opacity=0.35, stroke=BRASS_DARK, stroke_width=4)
    out += path("M20 %s L%s 20" % (h - 30, w - 60), stroke="#ffffff", stroke_width=6, stroke_opacity=0.35, stroke_linecap="round")
    return out


LATCH_WIRE = 36  # the wire's end the latch hangs from, above it


def case_latch():
    """The glass case's latch, hanging from the thermometer's wire: as the mercury drops
    the wire pulls it up and the door is free."""
    out = line(9, 0, 9, LATCH_WIRE + 4, stroke="#b08a3a", w=3)
    return out + g(rect(0, 0, 18, 40, rx=4, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2) + circle(9, 10, 4, fill=BRASS_DARK),
                   ty=LATCH_WIRE)


def latch_wire():
    """From the thermometer's side, over the top of the glass case, down to the latch
    (in the clip's space from (66, -36))."""
    return path("M10 106 C84 8 314 2 335 %s" % (120 + 2), stroke="#b08a3a", stroke_width=3)


# --- the music clock with the keyhole (anim7) ------------------------------------------


def key_clock(w=300, h=340):
    out = shadow(w / 2, h - 2, w / 2 - 10, 8)
    out += path("M20 120 Q20 0 %s 0 Q%s 0 %s 120 L%s %s L20 %s Z" % (w / 2, w - 20, w - 20, w - 20, h - 10, h - 10),
                fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += clock_face(w / 2, 112, 84, numerals="", hour=8, minute=20)
    # The winding hole, ringed in brass, low on the face.
    out += circle(w / 2, 162, 15, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2) + circle(w / 2, 162, 8, fill="#1c110a")
    out += rect(40, 214, w - 80, h - 240, rx=6, fill="#120b06")
    return out


# --- the balance (anim8) ---------------------------------------------------------------


# The balance's drawer (x, y, w, h): deep enough for the gear it holds.
BALANCE_DRAWER = (138, 248, 124, 54)


def balance_stand(w=400, h=320):
    x, y, dw, dh = BALANCE_DRAWER
    out = shadow(w / 2, h - 4, 150, 10)
    out += rect(w / 2 - 90, y - 8, 180, dh + 16, rx=8, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += rect(x, y, dw, dh, rx=4, fill="#120b06")
    out += rect(w / 2 - 8, 60, 16, y - 68, rx=4, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2)
    out += poly([(w / 2 - 16, 60), (w / 2, 40), (w / 2 + 16, 60)], fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    return out


def balance_beam(w=320):
    out = rect(0, -7, w, 14, rx=7, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2)
    out += circle(w / 2, 0, 10, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    return out


def balance_pan(w=120, chain=80):
    out = line(w / 2, 0, 12, chain, stroke="#b08a3a", w=2) + line(w / 2, 0, w - 12, chain, stroke="#b08a3a", w=2)
    out += path("M0 %s Q%s %s %s %s Z" % (chain, w / 2, chain + 34, w, chain), fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    out += circle(w / 2, 0, 5, fill=BRASS_DARK)
    return out


def weight_box():
    """The little iron box on the right pan: heavy until the stone balances it."""
    out = rect(0, 0, 64, 46, rx=4, fill="url(#gSteel)", stroke="#3a444c", stroke_width=2)
    out += rect(26, 16, 12, 14, rx=2, fill="#3a444c")
    return out


# --- the gear board (anim9) ------------------------------------------------------------

GEAR_AXLES = [(146, 196), (206, 140), (272, 176), (336, 132)]  # circle1..circle4, a train from the drive wheel


def gear_board(w=460, h=340):
    out = shadow(w / 2, h - 2, w / 2 - 10, 8)
    out += rect(0, 0, w, h - 6, rx=12, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=4)
    out += rect(14, 14, w - 28, h - 34, rx=8, fill="#24160c")
    # The drive wheel, fixed on the left; the axles waiting for their gears.
    # The train's path, engraved: drive wheel, four gears, the latch wheel of the box.
    pts = [(76, 250)] + GEAR_AXLES + [(396, 200)]
    out += path("M" + " L".join("%s %s" % p for p in pts), stroke=BRASS_DARK, stroke_width=3, stroke_dasharray="2 8", stroke_linecap="round")
    for x, y in GEAR_AXLES:
        out += circle(x, y, 9, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    out += gear(396, 200, 26, 10, fill="url(#gBrass)", stroke=BRASS_DARK, hole=5, w=2)  # the latch wheel
    out += rect(300, 250, 130, 64, rx=6, fill="#120b06", stroke=BRASS_DARK, stroke_width=2)  # the compartment
    return out


def drive_wheel(r=46):
    return gear(r, r, r, 14, fill="url(#gBrass)", stroke=BRASS_DARK, hole=6, spokes=5, w=2) + circle(r, r, 7, fill=BRASS_DARK)


# --- the carriage clock close up (board, on "p33") -------------------------------------


# The carriage clock's drawer in its plinth (x, y, w, h): deep enough for the gear it holds.
CARRIAGE_DRAWER = (96, 300, 148, 52)


def carriage_clock_big(w=340, h=360):
    x, y, dw, dh = CARRIAGE_DRAWER
    out = shadow(w / 2, h - 4, w / 2 - 16, 10)
    out += path("M70 92 Q70 20 %s 20 Q%s 20 %s 92" % (w / 2, w - 70, w - 70), stroke=BRASS_DARK, stroke_width=10)
    out += rect(40, 90, w - 80, 20, rx=6, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2)
    out += rect(50, 110, w - 100, 170, rx=6, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=3)
    out += rect(66, 122, w - 132, 146, rx=4, fill="url(#gGlass)", fill_opacity=0.5, stroke=BRASS_DARK, stroke_width=2)
    out += clock_face(w / 2, 195, 56, hour=11, minute=5)
    out += rect(40, 276, w - 80, 22, rx=6, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2)
    out += rect(x - 14, y - 4, dw + 28, dh + 6, rx=5, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2)
    out += rect(x, y, dw, dh, rx=4, fill="#2a1a10")
    # The empty cradle on top (the bell's outline in it is a part of the clip of its own).
    out += path("M%s 90 v-26 h70 v26" % (w / 2 - 35), stroke=BRASS_DARK, stroke_width=5)
    return out


def bell_outline(w=340):
    """The faint outline of the small bell that hangs in the cradle: shown only while it waits."""
    return path("M%s 60 C%s 40 %s 26 %s 26 C%s 26 %s 40 %s 60 Z" % (w / 2 - 24, w / 2 - 24, w / 2 - 14, w / 2, w / 2 + 14, w / 2 + 24,
                                                                    w / 2 + 24), fill="none", stroke="#fff3c4", stroke_width=2.5,
                stroke_dasharray="6 4", stroke_opacity=0.8)


def bell_hammer():
    return rect(0, 0, 8, 40, rx=3, fill="url(#gSteel)", stroke="#3a444c", stroke_width=1.5) + circle(4, 0, 8, fill="url(#gSteel)",
                                                                                                    stroke="#3a444c", stroke_width=1.5)


# --- the door's lock plate (anim10) ----------------------------------------------------

RING = {  # position centres on the plate: a ladder of a1-a4 over a9-a6, a10 and a5 at its ends
    "a10": (52, 148), "a1": (120, 96), "a2": (188, 96), "a3": (256, 96), "a4": (324, 96),
    "a5": (392, 148), "a6": (324, 200), "a7": (256, 200), "a8": (188, 200), "a9": (120, 200),
}
RING_LINKS = [("a1", "a2"), ("a2", "a3"), ("a3", "a4"), ("a4", "a5"), ("a5", "a6"), ("a6", "a7"), ("a7", "a8"), ("a8", "a9"),
              ("a9", "a10"), ("a10", "a1"), ("a1", "a9"), ("a2", "a8"), ("a3", "a7"), ("a4", "a6"), ("a5", "a10")]


def lock_plate(w=446, h=330, open_=False):
    out = rect(4, 8, w - 4, h - 6, rx=40, fill="#000", fill_opacity=0.35)
    out += rect(0, 0, w - 4, h - 8, rx=40, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=4)
    out += rect(14, 40, w - 32, h - 64, rx=30, fill="#2a1a10", stroke=BRASS_DARK, stroke_width=2)
    if not open_:
        return out
    for a, b in RING_LINKS:
        (x1, y1), (x2, y2) = RING[a], RING[b]
        if (a, b) == ("a5", "a10"):
            # The long link runs round under the ring, crossing no other.
            out += path("M%s %s C%s %s %s %s %s %s" % (x2, y2, x2 + 10, y2 + 170, x1 - 10, y1 + 170, x1, y1), stroke="#5a4020", stroke_width=10,
                        stroke_linecap="round")
        else:
            out += line(x1, y1, x2, y2, stroke="#5a4020", w=10, stroke_linecap="round")
    return out


def closed_plate_face(w=446, h=330):
    """Frame 1: the plate shut, with the socket the double key fits."""
    out = rect(40, 60, w - 84, h - 110, rx=24, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=3)
    cx, cy = (w - 4) / 2, (h - 8) / 2 + 6
    out += circle(cx, cy, 52, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=3)
    out += g(rect(-50, -6, 100, 12, rx=5, fill="#1c110a") + rect(-52, 4, 10, 16, fill="#1c110a") + rect(42, -20, 10, 16, fill="#1c110a"),
             tx=cx, ty=cy, rot=-25)
    for k in range(8):
        a = math.radians(k * 45)
        out += screw(cx + 80 * math.cos(a), cy + 80 * math.sin(a), 5)
    return out


def bolt(w=90, h=30):
    return rect(0, 0, w, h, rx=8, fill="url(#gSteel)", stroke="#3a444c", stroke_width=2)
