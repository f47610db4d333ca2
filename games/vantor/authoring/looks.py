"""How each puzzle clip looks at rest, drawn whole: rooms show these small, and some
close-ups draw them behind their clips. They use the same parts as the clips."""
import math

import bodies as B
import objects as O
import parts as P
from palette import *  # noqa: F401,F403
from svg import circle, ellipse, g, gear, line, path, poly, rect, text


def drum_cabinet():
    dials = [(52 + k * 78, 30, P.drum_face()) for k in range(3)]
    return B.lock_look("drum", 300, 300, dials, 100, band=O.TEAL)


def five_dials():
    dials = [(24 + k * 86, 26, P.clock_dial_face(FIVE[k]) + g(P.clock_dial_hand(), tx=0, ty=0)) for k in range(5)]
    return B.lock_look("five", 470, 300, dials, 100)


def gear_desk():
    dials = [(48 + k * 110, 26, P.gear_dial_face(*f, 12)) for k, f in enumerate([("url(#gCopper)", "#5a2a10"), ("url(#gSteel)", "#3a464e"),
                                                                              ("url(#gGold)", "#7a5008")])]
    return B.lock_look("desk", 400, 300, dials, 110)


def safe():
    dials = [(70 + k * 80, 30, P.counter_window()) for k in range(3)]
    return B.lock_look("safe", 340, 310, dials, 110, wood=False)


def button_box():
    dials = [(50, 28, P.latch_button("moon", False)), (148, 28, P.latch_button("sun", False)), (246, 28, P.latch_button("star", False))]
    return B.lock_look("box", 360, 300, dials, 120)


def games_board():
    cell, x0 = 52, 24
    board = 5 * cell + 2 * x0
    out = rect(0, 0, board, board + 70, rx=14, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    for r in range(5):
        for c in range(5):
            out += g(P.board_square((r + c) % 2 == 0), tx=x0 + c * cell, ty=x0 + r * cell)
    out += rect(x0 + cell - 3, x0 + cell - 3, 3 * cell + 6, 3 * cell + 6, fill="none", stroke=BRASS, stroke_width=4)
    start = {(1, 1): "p", (2, 2): "p", (3, 3): "p", (1, 3): "l", (3, 1): "l"}
    for (r, c), kind in start.items():
        fill, dark = ("url(#gPearl)", "#8a7e8a") if kind == "p" else ("url(#gLime)", "#6a7210")
        out += g(P.piece(fill, dark), tx=x0 + c * cell + 4, ty=x0 + r * cell + 6)
    out += g(B.drawer_front(150, 52), tx=board / 2 - 75, ty=board + 4)
    return out


def door_plate():
    return B.lock_plate() + B.closed_plate_face()


def parcel():
    return g(B.stool(), ty=170) + g(B.parcel_box(), tx=40, ty=50) + g(B.parcel_lid(), tx=32, ty=44) + g(B.parcel_string(), tx=32, ty=10)


def plaque_clock_empty():
    d = 300
    out = B.plaque_clock(d) + B.clock_hands(d, 10, 10)
    c = d / 2
    for x, y in ((c, 52), (d - 52, c), (c, d - 52), (52, c)):
        out += rect(x - 30, y - 34, 60, 68, rx=6, fill="#000", fill_opacity=0.35, stroke="#f3e2b0", stroke_width=2, stroke_dasharray="6 4")
    out += g(rect(0, 0, 240, 70, rx=6, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3) + g(B.drawer_front(180, 56), tx=30, ty=7), tx=30, ty=d + 4)
    return out


def calculator():
    out = B.calculator_body()
    for k in range(3):
        out += g(P.counter_window(), tx=60 + k * 76, ty=107) + text(60 + k * 76 + 28, 152, "–", size=28, fill="#1c1c1c", weight="bold")
    out += g(B.crank(), tx=384, ty=104)
    return out


def grandfather():
    out = B.grandfather_clock() + g(B.pendulum(110), tx=B.GF_W / 2 - 4, ty=156)
    out += g(B.grandfather_glass(), tx=74, ty=154) + g(B.grandfather_face(), tx=B.GF_W / 2 - 56, ty=20)
    for x, y in B.GF_WEIGHTS:
        out += rect(x - 29, y - 29, 58, 58, rx=10, fill="#000", fill_opacity=0.3, stroke="#f3e2b0", stroke_width=2, stroke_dasharray="6 4")
    return out


def thermo_case():
    import items as I
    out = g(B.glass_case(), tx=160) + g(I.carriage_clock(), tx=255, ty=70, s=1.4) + g(B.glass_door(), tx=176, ty=16)
    out += g(B.case_latch(), tx=392, ty=120) + B.thermometer()
    out += g(path("M0 20 C40 0 90 30 140 8", stroke="#b08a3a", stroke_width=3), tx=60, ty=110)
    out += rect(41, 42, 8, 220, rx=4, fill="#c8342a")
    return g(out, tx=10)


def key_clock():
    return B.key_clock() + g(B.compartment_door(220, 100), tx=40, ty=214)


def balance():
    out = B.balance_stand() + g(B.drawer_front(120, 34), tx=140, ty=268)
    out += g(g(B.balance_beam(320), tx=-160), tx=200, ty=56, rot=12)
    out += g(B.balance_pan(), tx=-20, ty=26) + g(B.balance_pan(), tx=300, ty=92) + g(B.weight_box(), tx=328, ty=142)
    return out


def gear_board():
    out = B.gear_board() + g(B.drive_wheel(), tx=10, ty=184) + g(B.compartment_door(130, 64), tx=300, ty=250)
    for x, y in B.GEAR_AXLES:
        out += rect(x - 35, y - 35, 70, 70, rx=12, fill="#000", fill_opacity=0.3, stroke="#f3e2b0", stroke_width=2, stroke_dasharray="6 4")
    return out


def carriage_clock():
    return B.carriage_clock_big() + g(B.drawer_front(160, 22), tx=90, ty=328)
