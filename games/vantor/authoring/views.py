"""The close-ups ("p6" to "p31") and the carriage clock's item view ("p33"): the art behind
each, the items lying there, and the close button of the item view."""
import math

import bodies as B
import items as I
import objects as O
import parts as P
import rooms as R
from movie_parts import place, svg
from palette import *  # noqa: F401,F403
from svg import circle, ellipse, g, gear, line, path, poly, rect, shadow, text

# Items lying in close-ups: (x, y, scale) of the item clip on its view.
OFFERED = {"p8": {"hammer1": (300, 120, 1.7)}, "p11": {"rect3": (350, 232, 1.3)}, "p20": {"round3": (380, 218, 1.5)},
           "p22": {"ice1": (370, 96, 1.4)}, "p26": {"tor1": (380, 210, 1.5)}, "p28": {"stone1": (420, 128, 1.3)}}


def shelf_inside():
    out = rect(0, 0, 800, 410, fill="url(#gWood)")
    out += rect(60, 30, 680, 340, fill="#1c110a", stroke=WOOD_DARK, stroke_width=6)
    out += rect(60, 340, 680, 30, fill=WOOD_LIGHT, stroke=WOOD_DARK, stroke_width=3)
    return out


def clue_p6():
    out = O.closeup_wall() + rect(80, 300, 640, 40, rx=6, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3)
    out += g(R.mantel_clocks(), tx=110, ty=70, s=2.4)
    # A brass tag ties the clocks to the cabinet with five clock dials: a drawing of it.
    out += O.frame_box(300, 320, 200, 66, inner="#f0dca4", border=5)
    out += rect(316, 332, 60, 42, rx=3, fill=WOOD, stroke=WOOD_DARK, stroke_width=1.5)
    for k in range(5):
        out += circle(322 + k * 12, 342, 5, fill=FIVE[k], stroke=INK, stroke_width=0.8)
    out += path("M384 352 h34 m-8 -7 l8 7 l-8 7", stroke=INK, stroke_width=2.5)
    out += text(456, 359, "same", size=14, fill=INK, weight="bold")
    return out


def clue_p12():
    out = O.closeup_wall()
    out += O.frame_box(200, 40, 400, 300, inner="#fbf3dc", border=12)
    for k, sym in enumerate(("sun", "moon", "star")):
        cx = 280 + k * 120
        out += circle(cx, 150, 40, fill="url(#gBrass)", stroke=BRASS_DARK, stroke_width=2) + circle(cx, 150, 30, fill="#3a2616")
        out += P.symbol_mark(sym, cx, 150, 18, "#f3d37a")
        out += text(cx, 222, str(k + 1), size=30, fill="#6a3a10", weight="bold", family="DejaVu Serif")
        if k < 2:
            out += path("M%s 150 h40 m-10 -9 l10 9 l-10 9" % (cx + 44), stroke="#6a3a10", stroke_width=4)
    # The knife engraved on the button box.
    out += g(path("M4 20 L40 8 Q56 4 60 8 Q50 16 30 20 Z", fill="#6a3a10") + rect(4, 18, 26, 8, rx=4, fill="#6a3a10"), tx=366, ty=256)
    out += text(400, 312, "press in this order", size=16, fill="#6a3a10", weight="bold")
    return out


def clue_p16():
    out = O.closeup_wall()
    out += rect(150, 66, 500, 316, fill="url(#gBlueprint)", stroke="#d8e8f4", stroke_width=3)
    out += circle(160, 76, 6, fill="#b8432e") + circle(640, 76, 6, fill="#b8432e")
    for k, (teeth, fill, dark) in enumerate([(4, "url(#gCopper)", "#5a2a10"), (5, "url(#gSteel)", "#3a464e"), (8, "url(#gGold)", "#7a5008")]):
        cx = 250 + k * 150
        out += gear(cx, 176, 58, teeth, fill=fill, stroke=dark, hole=10, w=2.5)
        out += circle(cx, 176, 24, fill="none", stroke="#d8e8f4", stroke_width=1.5, stroke_dasharray="4 3")
    # The box it belongs to, named as the player sees it in the room: three gear knobs in
    # the same metals.
    out += rect(250, 270, 300, 86, rx=6, fill="none", stroke="#d8e8f4", stroke_width=2)
    out += rect(262, 282, 276, 40, rx=4, fill="none", stroke="#d8e8f4", stroke_width=1, stroke_dasharray="5 4")
    for k, fill in enumerate((COPPER, STEEL, GOLD)):
        out += gear(310 + k * 90, 302, 17, 12, fill=fill, stroke="#d8e8f4", hole=0, w=1.2) + circle(310 + k * 90, 302, 9, fill="#1e4068")
        out += text(310 + k * 90, 307, "?", size=13, fill="#d8e8f4", weight="bold")
    out += text(400, 344, "the gear box by the great door", size=13, fill="#d8e8f4")
    out += text(400, 102, "COUNT THE TEETH", size=16, fill="#d8e8f4", weight="bold")
    return out


def clue_p24():
    out = O.closeup_wall()
    out += O.frame_box(230, 30, 340, 340, inner="#f3e6c8", border=12)
    cell = 56
    x0, y0 = 260, 60
    for r in range(5):
        for c in range(5):
            out += rect(x0 + c * cell, y0 + r * cell, cell, cell, fill="#c99a5c" if (r + c) % 2 == 0 else "#8a5a30")
    out += rect(x0 + cell, y0 + cell, 3 * cell, 3 * cell, fill="none", stroke=BRASS_DARK, stroke_width=4)
    # The two diagonals of the inner square: pearl on the rising one, lime on the other's ends.
    out += line(x0 + 1.5 * cell, y0 + 3.5 * cell, x0 + 3.5 * cell, y0 + 1.5 * cell, stroke="#fbf6ea", w=5, stroke_dasharray="10 6")
    out += line(x0 + 1.5 * cell, y0 + 1.5 * cell, x0 + 3.5 * cell, y0 + 3.5 * cell, stroke=LIME, w=5, stroke_dasharray="10 6")
    for r, c, kind in ((1, 3, "p"), (2, 2, "p"), (3, 1, "p"), (1, 1, "l"), (3, 3, "l")):
        fill, dark = ("url(#gPearl)", "#8a7e8a") if kind == "p" else ("url(#gLime)", "#6a7210")
        out += g(P.piece(fill, dark), tx=x0 + c * cell + 6, ty=y0 + r * cell + 8)
    return out


def board_table():
    out = rect(0, 0, 800, 410, fill="url(#gWood)")
    for k in range(9):
        y = 20 + k * 46
        out += path("M0 %d C 200 %d 500 %d 800 %d" % (y, y + 8, y - 8, y), stroke=WOOD_DARK, stroke_width=1.5, stroke_opacity=0.35)
    out += rect(236, 18, 336, 394, rx=16, fill="#000", fill_opacity=0.3)
    return out


def door_closeup():
    """Close to the great door: its planks, its arch and the lock plate's frame."""
    out = rect(0, 0, 800, 410, fill=PANEL_DARK)
    out += path("M60 410 L60 120 Q60 -40 400 -40 Q740 -40 740 120 L740 410 Z", fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=5)
    for x in range(110, 720, 70):
        out += line(x, 0, x, 410, stroke=WOOD_DARK, w=2, stroke_opacity=0.5)
    out += path("M90 410 L90 130 Q90 -10 400 -10 Q710 -10 710 130 L710 410", stroke=WOOD_LIGHT, stroke_width=3)
    for y in (40, 370):
        out += rect(70, y, 660, 18, rx=4, fill="url(#gSteel)", stroke="#3a444c", stroke_width=2)
        for x in range(100, 720, 90):
            out += circle(x, y + 9, 4, fill="#3a444c")
    out += rect(166, 70, 476, 350, rx=40, fill="#000", fill_opacity=0.3)
    return out


def table_closeup(top=250):
    return O.closeup_table(top=top)


def carriage_view():
    out = rect(0, 0, 800, 410, fill="url(#gPanel)")
    out += O.lamp_glow(400, 200, 340)
    out += text(400, 396, "The carriage clock, up close", size=13, fill="#f3e6c8")
    out += rect(0, 340, 800, 70, fill="url(#gWood)") + rect(0, 340, 800, 8, fill=WOOD_LIGHT)
    return out


def sill_view(thing):
    out = rect(0, 0, 800, 410, fill="url(#gSky)")
    out += rect(0, 0, 800, 40, fill="url(#gWood)") + rect(380, 0, 40, 300, fill="url(#gWood)")
    for x, r in ((120, 110), (320, 80), (620, 130)):
        out += circle(x, 300, r, fill="#6f8f5a")
    out += rect(0, 290, 800, 50, fill="url(#gWood)", stroke=WOOD_DARK, stroke_width=3) + rect(0, 340, 800, 70, fill="url(#gPanel)")
    # The curtain at this end of the window, as the room shows it.
    if thing == "pot":
        out += g(R.flowerpot(), tx=300, ty=40, s=3.6)
        out += path("M800 -10 Q700 140 760 300 L800 300 Z", fill="#7a2e2e", stroke="#4a1a1a", stroke_width=3)
    else:
        out += path("M0 -10 Q100 140 40 300 L0 300 Z", fill="#7a2e2e", stroke="#4a1a1a", stroke_width=3)
    return out


def build(M, vdoc):
    from movie import frame_of
    bg = {
        "p6": clue_p6(), "p7": shelf_inside(), "p8": O.closeup_wall() + g(R.pegboard(), tx=160, ty=20, s=2.8),
        "p9": shelf_inside(), "p10": O.closeup_wall(), "p11": O.closeup_wall() + g(R.bookshelf(), tx=120, ty=10, s=2.8),
        "p12": clue_p12(), "p13": table_closeup(300), "p14": O.closeup_table(top=330), "p15": O.closeup_wall(),
        "p16": clue_p16(), "p17": O.closeup_table(top=330), "p18": table_closeup(300), "p19": O.closeup_wall(),
        "p20": sill_view("weight"), "p21": O.closeup_wall(), "p22": O.closeup_wall() + g(R.ice_table(), tx=250, ty=20, s=2.6),
        "p23": O.closeup_wall(), "p24": clue_p24(), "p25": board_table(), "p26": table_closeup(200) + g(R.tray(), tx=220, ty=190, s=2.2),
        "p27": O.closeup_wall(), "p28": sill_view("pot"), "p29": O.closeup_table(top=330), "p30": O.closeup_wall(),
        "p31": door_closeup(), "p33": carriage_view(),
    }
    art, out = [], []
    for view, drawn in bg.items():
        piece = vdoc.piece("view-" + view, 800, 410, drawn)  # the vignette is laid over it (movie.py)
        art.append(place(svg(piece), frames=frame_of(view)))
    for view, offered in OFFERED.items():
        for item, (x, y, s) in offered.items():
            out.append(place("Item_" + item, name=item, frames=frame_of(view), x=x, y=y, scale=s, hand=True))
    out.append(place("Vantor_btn_close", name="closebtn", frames=frame_of("p33"), x=690, y=74, hand=True))
    return art, out
