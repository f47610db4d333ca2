"""Title, set-up and end screens; the strip, the clock and buttons; the map; the pause panel."""
import re

from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import star, sparkle, snowflake
import common as C
import outside as O
import world
from parts import clip, hit, text, inline, nopointer, span, FONT

CHROME = "Game4.chrome.json"
SERIF = "DejaVu Serif"
INK = "#1b2640"
CREAM = "#fff6dc"


def button_piece(m, pid, w, h, c0, c1, edge):
    d = m.docs["chrome"][0]
    return m.piece("chrome", pid, w + 4, h + 6,
                   rect(2, 6, w, h, fill="#000", fo=0.3, rx=h / 2),
                   rect(0, 0, w, h, fill=d.grad(pid + "G", [(0, c0), (1, c1)], 0, 0, 0, 1), stroke=edge, sw=3, rx=h / 2),
                   path(f"M{h/2} 8 L{w - h/2} 8", fill="none", stroke="#fff", sw=4, so=0.35, stroke_linecap="round"))


def label_button(m, name, pid, label, x, y, w, h, size=22, icon=None, frames=None, visible=None):
    kids = [m.art(pid, 0, 0)]
    tx = 0
    if icon:
        kids.append(icon)
        tx = h * 0.6
    kids.append(text(label, w - tx, h, size=size, color=CREAM, x=tx, y=(h - size * 1.5) / 2 - 2))
    kids.append(hit(w, h + 6))
    c = {"clip": {"children": kids}, "name": name, "x": x, "y": y, "hand": True}
    if frames is not None:
        c["frames"] = frames
    if visible is not None:
        c["visible"] = visible
    return c


# --- screens ---------------------------------------------------------------------------------
def dusk_scene(d, lit=True, seed=31):
    out = C.dusk_sky(d, 0, 0, 800, 480, seed=seed)
    out.append(circle(340, 64, 24, fill="#fff4d6", fo=0.95))
    out.append(C.warm_glow(d, 340, 64, 90, "#fff4d6", 0.25, "moonGlow"))
    out += C.hills(d, 0, 300, 800, seed=seed)
    for i, (px, h) in enumerate([(30, 220), (96, 260), (700, 250), (766, 210), (600, 170), (520, 140)]):
        out += C.pine(d, px, 360, h * 0.42, h, dark=i % 2 == 0)
    out += C.snow_ground(d, 0, 340, 800, 140, seed=seed)
    out.append(at(30, 110, O.cabin(d, lit), s=0.9))
    out += C.snowfall(0, 0, 800, 480, seed=seed, n=140)
    return out


def screens(m):
    d = m.docs["chrome"][0]
    m.piece("chrome", "title_bg", 800, 480, dusk_scene(d), C.vignette(d, 0, 0, 800, 480, 0.45))
    m.piece("chrome", "setup_bg", 800, 480, dusk_scene(d, seed=32), rect(0, 0, 800, 480, fill="#0e1428", fo=0.55))
    button_piece(m, "btn_new", 230, 60, "#e0684a", "#a8321e", "#5a160a")
    button_piece(m, "btn_cont", 230, 60, "#4aa89a", "#1e6a62", "#0a3a34")
    button_piece(m, "btn_again", 230, 60, "#e0684a", "#a8321e", "#5a160a")
    m.piece("chrome", "icon_play", 30, 30, poly([(6, 3), (27, 15), (6, 27)], fill=CREAM))
    m.piece("chrome", "icon_again", 32, 32, path("M26 16 A10 10 0 1 1 20 7", fill="none", stroke=CREAM, sw=4.5, stroke_linecap="round"),
            poly([(16, 1), (25, 7), (16, 13)], fill=CREAM))
    m.piece("chrome", "title_plate", 380, 200, rect(0, 0, 380, 200, fill=INK, fo=0.55, rx=18))
    out = [
        m.art("title_bg", 0, 0, frames=world.TITLE),
        m.art("title_plate", 400, 24, frames=world.TITLE),
        text("Quenby", 380, 80, size=60, color=CREAM, font=SERIF, x=400, y=34, frames=world.TITLE),
        text("Snowed in at the old cabin", 380, 28, size=18, color="#ffd88a", font=SERIF, bold=False, x=400, y=116,
             frames=world.TITLE),
        text("Tap anything to look closer. Drag what you find from the strip onto where it belongs.",
             350, 62, size=15, color="#fff6dc", wrap=True, bold=False, x=415, y=150, frames=world.TITLE),
        label_button(m, "continuebtn", "btn_cont", "Continue", 475, 250, 230, 60,
                     icon=m.art("icon_play", 22, 15), frames=world.TITLE, visible=False),
        label_button(m, "playbtn", "btn_new", "New game", 475, 330, 230, 60, frames=world.TITLE),
        m.art("setup_bg", 0, 0, frames=world.SETUP),
        text("Lighting the lamps\u2026", 800, 40, size=22, color=CREAM, font=SERIF, x=0, y=220, frames=world.SETUP),
    ]
    # the end: the gate stands open, morning over the valley
    sky = d.grad("dawnSky", [(0, "#5a7ac8"), (0.6, "#f0b8a0"), (1, "#ffe0a0")], 0, 0, 0, 1)
    end = [rect(0, 0, 800, 480, fill=sky), circle(400, 330, 70, fill="#fff2c0"),
           C.warm_glow(d, 400, 330, 260, "#ffe8a0", 0.5, "sunGlow")]
    end += C.hills(d, 0, 330, 800, seed=41)
    for px, h in [(60, 240), (150, 280), (660, 260), (750, 230)]:
        end += C.pine(d, px, 420, h * 0.42, h)
    end += C.snow_ground(d, 0, 380, 800, 100, seed=41)
    end += [path("M330 480 L380 360 L420 360 L470 480 Z", fill="#d9c9a8", fo=0.6)]
    end += O.fence(d, 0, 360, 300) + O.fence(d, 500, 360, 300)
    end += [rect(286, 300, 22, 120, fill="#5a3418"), rect(492, 300, 22, 120, fill="#5a3418"),
            poly([(308, 320), (352, 300), (352, 420), (308, 410)], fill="#7a4e2c", stroke="#3a2010", sw=2),
            poly([(492, 320), (448, 300), (448, 420), (492, 410)], fill="#7a4e2c", stroke="#3a2010", sw=2)]
    end += C.snowfall(0, 0, 800, 480, seed=42, n=40)
    m.piece("chrome", "cong_bg", 800, 480, end)
    m.piece("chrome", "cong_plate", 440, 250, rect(0, 0, 440, 250, fill=INK, fo=0.6, rx=20),
            rect(20, 110, 190, 74, fill="#000", fo=0.25, rx=12), rect(230, 110, 190, 74, fill="#000", fo=0.25, rx=12))
    c = world.CONG
    out += [m.art("cong_bg", 0, 0, frames=c), m.art("cong_plate", 180, 20, frames=c),
            text("The gate is open!", 440, 50, size=34, color=CREAM, font=SERIF, x=180, y=36, frames=c),
            text("The road to the valley is clear. Well done.", 440, 24, size=15, color="#ffd88a", bold=False,
                 x=180, y=92, frames=c),
            text("Score", 190, 20, size=13, color="#c9d6f0", x=200, y=134, frames=c),
            text("0", 190, 34, size=24, color=CREAM, name="score_txt", x=200, y=154, frames=c),
            text("Time", 190, 20, size=13, color="#c9d6f0", x=410, y=134, frames=c),
            text("", 190, 34, size=24, color=CREAM, name="time_txt", x=410, y=154, frames=c),
            label_button(m, "playAgain", "btn_again", "Play again", 285, 206, 230, 60,
                         icon=m.art("icon_again", 20, 14), frames=c)]
    return out


# --- the strip -------------------------------------------------------------------------------
SLOT_Y = 440


def slot_x(p):
    return 83 * p              # inside the container; the strip stands at x 70


def slot_centre(k):
    return 70 + 83 * k         # on the stage, with no scroll


def strip(m):
    d = m.docs["chrome"][0]
    wood = d.grad("stripWood", [(0, "#4a3424"), (1, "#2a1c12")], 0, 0, 0, 1)
    bar = [rect(0, 400, 800, 80, fill=wood), rect(0, 400, 800, 4, fill="#8a6440"), rect(0, 404, 800, 2, fill="#1a100a")]
    for k in range(1, 8):
        cx = slot_centre(k)
        bar += [rect(cx - 37, 405, 74, 70, fill="#1e140c", rx=10, stroke="#6e5030", sw=1.5),
                rect(cx - 33, 409, 66, 8, fill="#fff", fo=0.05, rx=4)]
    m.piece("chrome", "strip_bar", 800, 80, [at(0, -400, bar)])
    m.piece("chrome", "strip_left", 112, 80, rect(0, 0, 112, 80, fill=wood), rect(0, 0, 112, 4, fill="#8a6440"),
            rect(110, 4, 2, 76, fill="#1a100a"))
    m.piece("chrome", "strip_right", 108, 80, rect(0, 0, 108, 80, fill=wood), rect(0, 0, 108, 4, fill="#8a6440"),
            rect(0, 4, 2, 76, fill="#1a100a"))
    for kind, dd in (("l", "M30 14 L16 26 L30 38"), ("r", "M20 14 L34 26 L20 38")):
        m.piece("chrome", f"scroll_{kind}", 52, 52,
                circle(26, 27, 24, fill="#000", fo=0.3),
                circle(26, 26, 23, fill=d.grad("scrollG", [(0, "#f0c060"), (1, "#b07a22")], 0, 0, 0, 1), stroke="#5a3a0a", sw=2),
                path(dd, fill="none", stroke="#4a2a08", sw=5.5, stroke_linecap="round", stroke_linejoin="round"))
    slots = [{"symbol": "QuenbySlot", "name": f"i{p}", "x": slot_x(p), "y": 0, "visible": False} for p in range(1, 50)]
    F = list(world.GAME_FRAMES)
    return [
        m.art("strip_bar", 0, 400, frames=F),
        {"clip": {"children": [{"clip": {"children": slots}, "name": "mcContainer"}]},
         "name": "mcContent", "x": 70, "y": SLOT_Y, "frames": F},
        m.art("strip_left", 0, 400, frames=F),
        m.art("strip_right", 692, 400, frames=F),
        {"clip": {"children": [m.art("scroll_l", 0, 0), hit(60, 60, -4, -4)]}, "name": "mcDownRight", "x": 30, "y": 414,
         "hand": True, "frames": F},
        {"clip": {"children": [m.art("scroll_r", 0, 0), hit(60, 60, -4, -4)]}, "name": "mcUpLeft", "x": 720, "y": 414,
         "hand": True, "frames": F},
    ]


# --- top right: map, clock, pause, sound ----------------------------------------------------------
def hud(m):
    d = m.docs["chrome"][0]

    def round_btn(pid, *inner):
        m.piece("chrome", pid, 50, 52, circle(25, 27, 24, fill="#000", fo=0.3),
                circle(25, 25, 23, fill=INK, fo=0.82, stroke="#f3e2b3", sw=2.5), *inner)
    round_btn("btn_pause", rect(17, 14, 6, 22, fill=CREAM, rx=2), rect(28, 14, 6, 22, fill=CREAM, rx=2))
    spk = poly([(12, 20), (19, 20), (27, 13), (27, 37), (19, 30), (12, 30)], fill=CREAM)
    round_btn("btn_snd_on", spk, path("M31 18 Q36 25 31 32 M34 14 Q42 25 34 36", fill="none", stroke=CREAM, sw=2.5,
                                      stroke_linecap="round"))
    round_btn("btn_snd_off", spk, path("M31 19 L39 31 M39 19 L31 31", fill="none", stroke="#ff8a7a", sw=3, stroke_linecap="round"))
    round_btn("btn_map", poly([(11, 15), (20, 12), (30, 16), (39, 13), (39, 35), (30, 38), (20, 34), (11, 37)], fill="#f3e2b3",
                              stroke="#8a6a3a", sw=1.5),
              path("M20 12 L20 34 M30 16 L30 38", stroke="#8a6a3a", sw=1.2),
              circle(25, 24, 4, fill="#c0392b"))
    m.piece("chrome", "clock_pill", 118, 44, rect(0, 4, 118, 40, fill="#000", fo=0.3, rx=20),
            rect(0, 0, 118, 40, fill=INK, fo=0.82, stroke="#f3e2b3", sw=2, rx=20),
            circle(21, 20, 11, fill="none", stroke=CREAM, sw=2.5), path("M21 13 L21 20 L26 23", fill="none", stroke=CREAM, sw=2.2,
                                                                         stroke_linecap="round"))
    F = list(world.GAME_FRAMES)
    return [
        m.art("clock_pill", 562, 8, frames=F),
        text("0:0", 80, 30, size=19, color=CREAM, name="timeText", x=596, y=12, frames=F, pointer=False),
        {"clip": {"children": [m.art("btn_pause", 0, 0), hit(50, 50)]}, "name": "pausebut", "x": 688, "y": 4, "hand": True,
         "frames": F},
        {"clip": {"frames": 2, "children": [span(m.art("btn_snd_on", 0, 0), 1), span(m.art("btn_snd_off", 0, 0), 2), hit(50, 50)]},
         "name": "btnMute", "x": 744, "y": 4, "hand": True, "frames": F},
        {"clip": {"children": [m.art("btn_map", 0, 0), hit(50, 50)]}, "name": "map_btn", "x": 504, "y": 4, "hand": True,
         "frames": list(world.MAIN_FRAMES)},
    ]


def back_buttons(m):
    d = m.docs["chrome"][0]
    m.piece("chrome", "btn_back", 92, 58, rect(0, 6, 92, 52, fill="#000", fo=0.3, rx=26),
            rect(0, 0, 92, 52, fill=INK, fo=0.82, stroke="#f3e2b3", sw=2.5, rx=26),
            path("M18 20 L28 32 L38 20", fill="none", stroke=CREAM, sw=5, stroke_linecap="round", stroke_linejoin="round"))
    m.piece("chrome", "btn_close", 52, 54, circle(26, 28, 24, fill="#000", fo=0.3),
            circle(26, 26, 23, fill="#a8321e", stroke="#f3e2b3", sw=2.5),
            path("M17 17 L35 35 M35 17 L17 35", fill="none", stroke=CREAM, sw=5, stroke_linecap="round"))
    return [
        {"clip": {"children": [m.art("btn_back", 0, 0), text("Back", 46, 22, size=14, color=CREAM, x=40, y=15), hit(92, 56)]},
         "name": "downbtn", "x": 12, "y": 336, "hand": True, "frames": list(world.ZOOM_FRAMES)},
        {"clip": {"children": [m.art("btn_close", 0, 0), hit(52, 52)]}, "name": "closeBtn", "x": 690, "y": 64, "hand": True,
         "frames": [world.INER["iner1"], world.INER["iner2"]]},
    ]


def tooltip(m):
    m.piece("chrome", "tip_bg", 220, 32, rect(0, 0, 220, 32, fill=INK, fo=0.88, stroke="#f3e2b3", sw=1.5, rx=16))
    return [{"clip": {"children": [m.art("tip_bg", -110, -16), text("", 220, 24, size=15, color=CREAM, name="txtObject", x=-110, y=-11)]},
             "name": "objMsg", "x": 400, "y": 380, "visible": False, "pointer": False, "frames": list(world.GAME_FRAMES)}]


# --- the map -----------------------------------------------------------------------------------
# where each main scene's marker sits on the map (its centre), and its name
MAP_SPOTS = {
    1: (300, 196, "Living room"), 2: (430, 196, "Kitchen"), 3: (250, 110, "Loft"), 4: (330, 300, "Porch"),
    5: (560, 150, "Greenhouse"), 6: (470, 294, "Cellar"), 7: (130, 270, "Woodshed"), 8: (600, 318, "Pond"),
    9: (700, 200, "Forest"), 10: (200, 352, "Gate"),
}


def map_panel(m):
    d = m.docs["chrome"][0]
    paper = d.grad("mapPaper", [(0, "#f6ecd2"), (1, "#e2d0a8")], 0, 0, 1, 1)
    art = [rect(0, 0, 800, 400, fill="#0e1428", fo=0.6),
           rect(24, 62, 752, 334, fill="#000", fo=0.3, rx=14), rect(20, 58, 752, 334, fill=paper, stroke="#8a6a3a", sw=3, rx=14),
           # snow fields, the pond, the forest, the road to the gate
           ellipse(610, 330, 90, 40, fill="#bcd8f0", stroke="#7aa0c8", sw=2),
           path("M330 300 C300 330 230 340 200 380", fill="none", stroke="#c9b48a", sw=16, stroke_linecap="round"),
           path("M330 300 C400 320 500 330 560 322", fill="none", stroke="#c9b48a", sw=10, stroke_linecap="round", stroke_dasharray="2 14"),
           path("M330 300 C260 300 180 290 150 280", fill="none", stroke="#c9b48a", sw=10, stroke_linecap="round", stroke_dasharray="2 14"),
           path("M640 320 C680 290 700 250 700 220", fill="none", stroke="#c9b48a", sw=10, stroke_linecap="round", stroke_dasharray="2 14"),
           path("M690 210 C560 380 320 380 220 360", fill="none", stroke="#c9b48a", sw=6, stroke_linecap="round", stroke_dasharray="2 12"),
           ]
    for px, py in [(660, 120), (700, 150), (740, 120), (730, 230), (760, 280), (650, 200), (60, 120), (90, 160), (50, 330)]:
        art.append(path(f"M{px} {py - 26} L{px + 15} {py + 6} L{px - 15} {py + 6} Z", fill="#3f7a52", stroke="#1f4a32", sw=1.5))
    # the cabin's outline with its rooms, the greenhouse beside it
    art += [rect(200, 90, 290, 150, fill="#c9a070", stroke="#6e4325", sw=3, rx=6),
            line(370, 90, 370, 240, stroke="#6e4325", sw=2.5),
            rect(210, 96, 90, 44, fill="none", stroke="#6e4325", sw=2, stroke_dasharray="6 4"),
            rect(400, 250, 140, 80, fill="#a89880", fo=0.6, stroke="#6e4325", sw=2, stroke_dasharray="6 4"),
            rect(500, 100, 120, 100, fill="#d8f0d0", stroke="#4a8a5a", sw=3, rx=4),
            rect(260, 240, 140, 40, fill="#b88a5a", stroke="#6e4325", sw=2.5),
            rect(90, 236, 80, 60, fill="#b88a5a", stroke="#6e4325", sw=2.5),
            rect(150, 366, 100, 10, fill="#7a4e2c"), rect(150, 352, 10, 30, fill="#5a3418"), rect(240, 352, 10, 30, fill="#5a3418")]
    m.piece("chrome", "map_bg", 800, 400, art)
    m.piece("chrome", "marker", 56, 56, circle(28, 30, 24, fill="#000", fo=0.25),
            circle(28, 28, 23, fill=d.grad("markerG", [(0, "#fff6dc"), (1, "#e6c88a")], 0, 0, 0, 1), stroke="#6e4325", sw=3),
            circle(28, 28, 9, fill="#6e4325"))
    m.piece("chrome", "marker_ring", 72, 72, circle(36, 36, 33, fill="none", stroke="#ff5a3a", sw=4))
    m.piece("chrome", "char_pin", 40, 52, path("M20 50 C8 30 2 24 2 18 A18 18 0 0 1 38 18 C38 24 32 30 20 50 Z", fill="#c0392b",
                                               stroke="#5a0a0a", sw=2.5),
            circle(20, 18, 8, fill="#fff6dc"))
    kids = [span(m.art("map_bg", 0, 0), 2)]
    for k, (x, y, name) in MAP_SPOTS.items():
        ring = m.art("marker_ring", -36, -36, keys=[{"frame": 2, "scale": 0.8, "alpha": 1, "tween": True},
                                                    {"frame": 14, "scale": 1.15, "alpha": 0.3, "tween": True},
                                                    {"frame": 24, "scale": 0.8, "alpha": 1}], alpha=0)
        lw = max(70, 9 * len(name) + 16)
        marker = {"clip": {"frames": 24, "class": "MapMarker", "children": [
            span(nopointer(ring), [2, 24]),
            m.art("marker", -28, -28),
            {"shape": {"items": [{"roundRect": [-lw / 2, 24, lw, 22], "radius": 11, "fill": "#1b2640e0"}]}},
            text(name, lw, 20, size=13, color=CREAM, x=-lw / 2, y=25),
            hit(max(lw, 60), 78, -max(lw, 60) / 2, -30)]},
            "name": f"main{k}", "x": x, "y": y, "hand": True, "frames": 2}
        kids.append(marker)
    kids.append(span(nopointer({"clip": {"children": [m.art("char_pin", -20, -66)]}, "name": "char", "x": 300, "y": 196}), 2))
    kids.append(span(text("Map of the cabin and its grounds", 280, 24, size=15, color="#5a3414", font=SERIF, x=420, y=68), 2))
    kids.append(span({"clip": {"children": [m.art("btn_close", 0, 0), hit(52, 52)]}, "name": "bck_btn", "x": 712, "y": 66,
                      "hand": True}, 2))
    m.symbol(CHROME, "QuenbyMap", clip(kids, frames=2))
    return [{"symbol": "QuenbyMap", "name": "map_mc", "frames": list(world.GAME_FRAMES)}]


# --- the pause panel with the walkthrough ------------------------------------------------------
def pause_panel(m, pages):
    """Frame 2: paused, with Resume and Walkthrough; frames 3..: the walkthrough's pages."""
    d = m.docs["chrome"][0]
    m.piece("chrome", "pause_bg", 600, 400, rect(4, 8, 596, 392, fill="#000", fo=0.35, rx=20),
            rect(0, 0, 596, 392, fill=d.grad("pauseG", [(0, "#26345a"), (1, "#141c34")], 0, 0, 0, 1), stroke="#f3e2b3", sw=3, rx=20))
    m.piece("chrome", "page_bg", 548, 250, rect(0, 0, 548, 250, fill="#000", fo=0.25, rx=12))
    button_piece(m, "btn_resume", 220, 60, "#4aa89a", "#1e6a62", "#0a3a34")
    button_piece(m, "btn_walk", 220, 60, "#e0a84a", "#a8681e", "#5a360a")
    m.piece("chrome", "snowglobe", 120, 120, circle(60, 60, 56, fill="#cfe6ff", fo=0.35, stroke="#f3e2b3", sw=3),
            path("M14 76 Q60 60 106 76 L100 92 Q60 110 20 92 Z", fill="#f2f7fc"),
            at(60, 70, C.pine(d, 0, 0, 36, 60)), *C.snowfall(20, 20, 80, 60, seed=51, n=14, r=(1, 2.2)),
            rect(30, 104, 60, 16, fill="#6e4325", rx=4))
    for kind, dd in (("prev", "M30 14 L16 26 L30 38"), ("next", "M20 14 L34 26 L20 38")):
        m.piece("chrome", f"page_{kind}", 52, 52, circle(26, 26, 24, fill="#f3e2b3", fo=0.15, stroke="#f3e2b3", sw=2),
                path(dd, fill="none", stroke=CREAM, sw=5, stroke_linecap="round", stroke_linejoin="round"))
    last = 2 + len(pages)
    every = [2, last]
    resume = {"clip": {"children": [m.art("btn_resume", 0, 0), text("Resume", 220, 60, size=20, color=CREAM, x=0, y=15),
                                    hit(220, 64)]}, "name": "MC", "hand": True}
    panel = [
        span({"shape": {"items": [{"rect": [0, 0, 800, 480], "fill": "#0a0e1cb8"}]}}, every),
        span(hit(800, 480), every),
        span(m.art("pause_bg", 102, 40), every),
        span(text("Paused", 300, 40, size=28, color=CREAM, font=SERIF, x=250, y=60), 2),
        span(m.art("snowglobe", 340, 112), 2),
        span(text("The clock waits while this panel is open.", 520, 20, size=14, color="#c9d6f0", bold=False,
                  x=140, y=244), 2),
        span(dict(resume, x=290, y=282), 2),
        span({"clip": {"children": [m.art("btn_walk", 0, 0), text("Walkthrough", 220, 60, size=19, color=CREAM, x=0, y=16),
                                    hit(220, 64)]}, "name": "walkbtn", "x": 290, "y": 352 - 4, "hand": True, "scale": 0.8}, 2),
        span(m.art("page_bg", 126, 104), [3, last]),
        span(dict(resume, x=554, y=52, scale=0.75), [3, last]),
        span({"clip": {"children": [m.art("page_prev", 0, 0), hit(52, 52)]}, "name": "prevbtn", "x": 140, "y": 366,
              "hand": True}, [3, last]),
    ]
    labels = {}
    for i, (title, body) in enumerate(pages, start=1):
        f = 2 + i
        labels[f"walk{i}"] = f
        panel.append(span(text(f"Walkthrough {i}/{len(pages)}", 400, 30, size=20, color=CREAM, font=SERIF, align="left",
                               x=140, y=60), f))
        panel.append(span(text(title, 520, 24, size=16, color="#ffd88a", align="left", x=140, y=114), f))
        # codes stay on one line
        body = re.sub(r"(?<=\d) (?=\d)", "\u00a0", body)
        panel.append(span(text(body, 520, 210, size=14, color="#e8eefa", align="left", wrap=True, bold=False, x=140, y=142,
                               line=2), f))
        if i < len(pages):
            panel.append(span({"clip": {"children": [m.art("page_next", 0, 0), hit(52, 52)]}, "name": "nextbtn", "x": 608,
                               "y": 366, "hand": True}, f))
    m.symbol(CHROME, "QuenbyPausePanel", clip(panel, frames=last, labels=labels, cls="GamePausePanel"))
    return [{"symbol": "QuenbyPausePanel", "name": "pauseMc", "frames": list(world.GAME_FRAMES)}]
