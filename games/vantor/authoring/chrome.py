"""Title, instructions, end screen and the game's chrome: strip, arrows, back, menu, clock."""
import math

from objects import clock_face, screw, wallpaper
from palette import *  # noqa: F401,F403
from svg import circle, ellipse, g, gear, line, path, poly, rect, text


def brass_button(w, h, label, icon="", size=24):
    out = rect(2, 5, w - 4, h - 5, rx=(h - 5) / 2, fill="#000", fill_opacity=0.35)
    out += rect(0, 0, w, h - 4, rx=(h - 4) / 2, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2.5)
    out += path("M%d %d Q %d %d %d %d" % (h / 2, 9, w / 2, 3, w - h / 2, 9), stroke="#fff7d0", stroke_width=3, stroke_opacity=0.7,
                stroke_linecap="round")
    tx = w / 2 + (12 if icon else 0)
    out += text(tx, (h - 4) / 2 + size * 0.36, label, size=size, fill="#4a2a0a", weight="bold")
    if icon == "play":
        x0 = tx - len(label) * size * 0.36 - 22
        out += poly([(x0, (h - 4) / 2 - 11), (x0 + 18, (h - 4) / 2), (x0, (h - 4) / 2 + 11)], fill="#4a2a0a")
    if icon == "again":
        x0 = tx - len(label) * size * 0.34 - 30
        cy = (h - 4) / 2
        out += path("M%s %s a 11 11 0 1 0 11 -11" % (x0, cy), stroke="#4a2a0a", stroke_width=4, stroke_linecap="round")
        out += poly([(x0 + 8, cy - 18), (x0 + 18, cy - 11), (x0 + 8, cy - 3)], fill="#4a2a0a")
    return out


def green_button(w, h, label, size=18):
    out = rect(2, 5, w - 4, h - 5, rx=(h - 5) / 2, fill="#000", fill_opacity=0.35)
    out += rect(0, 0, w, h - 4, rx=(h - 4) / 2, fill="url(#gGreenLamp)", stroke="#1e4a2c", stroke_width=2.5)
    out += text(w / 2, (h - 4) / 2 + size * 0.36, label, size=size, fill="#f3fbe8", weight="bold")
    return out


def square_button(s, body):
    out = rect(2, 4, s - 4, s - 4, rx=12, fill="#000", fill_opacity=0.35)
    out += rect(0, 0, s - 2, s - 4, rx=12, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2.5)
    return out + body


def arrow(w, h, left):
    out = rect(2, 3, w - 2, h - 2, rx=12, fill="#000", fill_opacity=0.35)
    out += rect(0, 0, w - 2, h - 3, rx=12, fill="#2a1a10", fill_opacity=0.55, stroke=BRASS, stroke_width=2.5)
    if left:
        pts = "M%s %s L%s %s L%s %s" % (w * 0.64, h * 0.24, w * 0.32, h * 0.5, w * 0.64, h * 0.76)
    else:
        pts = "M%s %s L%s %s L%s %s" % (w * 0.36, h * 0.24, w * 0.68, h * 0.5, w * 0.36, h * 0.76)
    out += path(pts, stroke=BRASS_LIGHT, stroke_width=7, stroke_linecap="round", stroke_linejoin="round")
    return out


def back_button(w, h):
    out = rect(2, 3, w - 2, h - 2, rx=14, fill="#000", fill_opacity=0.35)
    out += rect(0, 0, w - 2, h - 3, rx=14, fill="#2a1a10", fill_opacity=0.6, stroke=BRASS, stroke_width=2.5)
    out += path("M%s %s L%s %s L%s %s" % (w * 0.3, h * 0.34, w * 0.5, h * 0.66, w * 0.7, h * 0.34), stroke=BRASS_LIGHT,
                stroke_width=7, stroke_linecap="round", stroke_linejoin="round")
    return out


def close_button(s):
    out = circle(s / 2 + 1, s / 2 + 2, s / 2 - 1, fill="#000", fill_opacity=0.35)
    out += circle(s / 2, s / 2, s / 2 - 2, fill="#b8432e", stroke="#fbe3c0", stroke_width=3)
    d = s * 0.18
    out += path("M%s %s L%s %s M%s %s L%s %s" % (s / 2 - d, s / 2 - d, s / 2 + d, s / 2 + d, s / 2 + d, s / 2 - d, s / 2 - d, s / 2 + d),
                stroke="#fff6e6", stroke_width=5, stroke_linecap="round")
    return out


def gear_icon(cx, cy, r):
    return gear(cx, cy, r, 10, fill="#4a2a0a", stroke="#4a2a0a", hole=r * 0.3)


def menu_button(s):
    body = gear_icon(s / 2 - 1, s / 2 - 2, s * 0.3) + circle(s / 2 - 1, s / 2 - 2, s * 0.1, fill=BRASS)
    return square_button(s, body)


def sound_icon(s, on):
    c = "#4a2a0a"
    out = path("M%s %s h10 l14 -12 v36 l-14 -12 h-10 z" % (s * 0.24, s * 0.4), fill=c)
    if on:
        out += path("M%s %s q10 14 0 28 M%s %s q16 22 0 44" % (s * 0.62, s * 0.32, s * 0.7, s * 0.22), stroke=c, stroke_width=4,
                    stroke_linecap="round")
    else:
        out += path("M%s %s l18 18 M%s %s l-18 18" % (s * 0.6, s * 0.38, s * 0.6 + 18, s * 0.38), stroke="#a02a1a",
                    stroke_width=5, stroke_linecap="round")
    return square_button(s, out)


def pause_icon(s):
    c = "#4a2a0a"
    return square_button(s, rect(s * 0.32, s * 0.26, s * 0.12, s * 0.44, rx=3, fill=c) + rect(s * 0.54, s * 0.26, s * 0.12, s * 0.44, rx=3, fill=c))


def text_icon(s):
    c = "#4a2a0a"
    out = rect(s * 0.3, s * 0.2, s * 0.38, s * 0.52, rx=3, fill="#fbf1d6", stroke=c, stroke_width=3)
    for k in range(4):
        out += line(s * 0.37, s * 0.32 + k * 8, s * 0.61, s * 0.32 + k * 8, stroke=c, w=2.5)
    return square_button(s, out)


def strip_bar(w=800, h=70):
    out = rect(0, 0, w, h, fill="url(#gDark)") + rect(0, 0, w, 5, fill="url(#gBrassV)") + rect(0, 5, w, 2, fill=BRASS_DARK)
    out += rect(72, 10, 616, 54, rx=10, fill="#120b06", stroke=BRASS_DARK, stroke_width=2)
    for x in (8, 792):
        out += screw(x, 38, 4)
    return out


def strip_arrow(w, h, left):
    out = rect(1, 2, w - 2, h - 3, rx=10, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2)
    if left:
        out += path("M%s %s L%s %s L%s %s" % (w * 0.62, h * 0.28, w * 0.36, h * 0.5, w * 0.62, h * 0.72), stroke="#4a2a0a",
                    stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    else:
        out += path("M%s %s L%s %s L%s %s" % (w * 0.38, h * 0.28, w * 0.64, h * 0.5, w * 0.38, h * 0.72), stroke="#4a2a0a",
                    stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    return out


def clock_box(w=120, h=40):
    out = rect(1, 2, w - 2, h - 2, rx=h / 2, fill="#000", fill_opacity=0.35)
    out += rect(0, 0, w - 2, h - 3, rx=(h - 3) / 2, fill="#1c110a", fill_opacity=0.85, stroke=BRASS, stroke_width=2)
    out += clock_face(20, 18, 13, ticks=False, numerals="", hour=2, minute=50)
    return out


def thumb(w=44, h=56):
    out = rect(1, 1, w - 2, h - 2, rx=12, fill="url(#gBrassV)", stroke=BRASS_DARK, stroke_width=2)
    for k in range(3):
        out += line(12, h / 2 - 8 + k * 8, w - 12, h / 2 - 8 + k * 8, stroke="#4a2a0a", w=2.5)
    return out


def panel(w, h, title):
    out = rect(6, 8, w - 6, h - 6, rx=20, fill="#000", fill_opacity=0.45)
    out += rect(0, 0, w - 6, h - 8, rx=20, fill="url(#gWood)", stroke="#2a1608", stroke_width=4)
    out += rect(14, 14, w - 34, h - 36, rx=14, fill="none", stroke=BRASS, stroke_width=2, stroke_dasharray="8 6")
    out += text((w - 6) / 2, 60, title, size=30, fill="#fbe9c4", weight="bold", family="DejaVu Serif")
    for x, y in ((24, 24), (w - 30, 24), (24, h - 32), (w - 30, h - 32)):
        out += screw(x, y, 5)
    return out


def walk_panel():
    # The walkthrough window at rest on the screen: a paper in a wooden frame.
    out = rect(96, 26, 620, 440, rx=18, fill="#000", fill_opacity=0.45)
    out += rect(90, 20, 620, 440, rx=18, fill="url(#gWood)", stroke="#2a1608", stroke_width=4)
    out += text(400, 68, "Walkthrough", size=28, fill="#fbe9c4", weight="bold", family="DejaVu Serif")
    out += rect(112, 88, 530, 346, rx=8, fill="#fbf3dc", stroke=BRASS_DARK, stroke_width=2)
    out += rect(655, 92, 30, 336, rx=12, fill="#3a2414", stroke=BRASS_DARK, stroke_width=1.5)
    return out


def clockwork_backdrop(w=800, h=480, dark=False):
    """The title's and end screen's wall of clockwork."""
    out = wallpaper(w, h) + rect(0, 0, w, h, fill="#1c130c", fill_opacity=0.55 if dark else 0.35)
    big = [(120, 380, 150, 24, "url(#gBrass)", 0.0), (300, 470, 110, 18, "url(#gCopper)", 0.2), (690, 100, 130, 22, "url(#gBrass)", 0.1),
           (700, 390, 90, 14, "url(#gSteel)", 0.3), (40, 90, 80, 12, "url(#gCopper)", 0.0), (560, 470, 70, 12, "url(#gBrass)", 0.4)]
    for cx, cy, r, t, fill, ph in big:
        out += gear(cx, cy, r, t, fill=fill, stroke="#3a2410", hole=r * 0.16, spokes=6, w=2.5, phase=ph)
        out += circle(cx, cy, r * 0.16, fill="#1c110a")
    out += rect(0, 0, w, h, fill="url(#rVignette)")
    return out


def title_bg():
    out = clockwork_backdrop()
    # A great clock face behind the buttons, darkened so the title reads over it.
    out += circle(400, 318, 166, fill="#000", fill_opacity=0.3)
    out += clock_face(400, 310, 158, numerals="", ticks=True, hour=10, minute=10)
    for k in range(12):
        a = math.radians(k * 30 - 90)
        numer = ["XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"][k]
        out += text(400 + 96 * math.cos(a), 310 + 96 * math.sin(a) + 8, numer, size=22, fill="#5a3a1a", weight="bold",
                    family="DejaVu Serif")
    out += rect(0, 0, 800, 480, fill="#120a05", fill_opacity=0.35)
    out += rect(0, 0, 800, 240, fill="url(#gTopShade)")
    return out


def instr_bg():
    out = clockwork_backdrop(dark=True)
    out += rect(96, 36, 620, 420, rx=20, fill="#000", fill_opacity=0.4)
    out += rect(90, 30, 620, 420, rx=20, fill="url(#gPaper)", stroke="#6b4424", stroke_width=5)
    out += rect(104, 44, 592, 392, rx=12, fill="none", stroke=BRASS, stroke_width=2, stroke_dasharray="8 6")
    return out


def end_bg():
    # Out through the open door: a lit hall beyond the study.
    out = rect(0, 0, 800, 480, fill="url(#gSky)")
    out += rect(0, 330, 800, 150, fill="#6a8a4a") + rect(0, 330, 800, 8, fill="#8aa85e")
    for x, r in ((90, 60), (180, 45), (640, 70), (740, 50)):
        out += circle(x, 320, r, fill="#4f7a3a") + circle(x - 8, 300, r * 0.7, fill="#5e8c44")
    out += circle(640, 110, 46, fill="#fff3c4", fill_opacity=0.9)
    # The study's doorframe around the view.
    out += rect(0, 0, 120, 480, fill="url(#gPanel)") + rect(680, 0, 120, 480, fill="url(#gPanel)") + rect(0, 0, 800, 40, fill="url(#gPanel)")
    out += rect(120, 40, 10, 440, fill=PANEL_DARK) + rect(670, 40, 10, 440, fill=PANEL_DARK)
    out += gear(60, 420, 70, 14, fill="url(#gBrass)", stroke="#3a2410", hole=10, spokes=5, w=2)
    out += gear(750, 80, 60, 12, fill="url(#gCopper)", stroke="#3a2410", hole=9, spokes=5, w=2)
    return out


def pause_cover():
    out = rect(0, 0, 800, 480, fill="#0c0704", fill_opacity=0.72)
    out += rect(250, 180, 300, 260, rx=22, fill="url(#gWood)", stroke="#2a1608", stroke_width=4)
    out += clock_face(400, 232, 34, numerals="", hour=12, minute=0)
    return out


def build(doc):
    """Every chrome piece, by name."""
    p = {}
    p["title"] = doc.piece("title-bg", 800, 480, title_bg())
    p["instr"] = doc.piece("instr-bg", 800, 480, instr_bg())
    p["end"] = doc.piece("end-bg", 800, 480, end_bg())
    p["pause"] = doc.piece("pause-cover", 800, 480, pause_cover())
    p["menu_panel"] = doc.piece("menu-panel", 420, 250, panel(420, 250, "Menu"))
    p["walk_panel"] = doc.piece("walk-panel", 800, 480, walk_panel())
    p["strip_bar"] = doc.piece("strip-bar", 800, 70, strip_bar())
    p["btn_play"] = doc.piece("btn-play", 210, 66, brass_button(210, 66, "PLAY", "play", 26))
    p["btn_more"] = doc.piece("btn-more", 210, 52, green_button(210, 52, "MORE GAMES"))
    p["btn_next"] = doc.piece("btn-next", 190, 62, brass_button(190, 62, "START", "play", 24))
    p["btn_again"] = doc.piece("btn-again", 250, 66, brass_button(250, 66, "PLAY AGAIN", "again", 22))
    p["btn_resume"] = doc.piece("btn-resume", 210, 62, brass_button(210, 62, "RESUME", "play", 22))
    p["arrow_left"] = doc.piece("arrow-left", 56, 80, arrow(56, 80, True))
    p["arrow_right"] = doc.piece("arrow-right", 56, 80, arrow(56, 80, False))
    p["btn_back"] = doc.piece("btn-back", 84, 54, back_button(84, 54))
    p["btn_menu"] = doc.piece("btn-menu", 62, 62, menu_button(62))
    p["btn_close"] = doc.piece("btn-close", 52, 52, close_button(52))
    p["snd_on"] = doc.piece("snd-on", 80, 80, sound_icon(80, True))
    p["snd_off"] = doc.piece("snd-off", 80, 80, sound_icon(80, False))
    p["btn_pause"] = doc.piece("btn-pause", 80, 80, pause_icon(80))
    p["btn_text"] = doc.piece("btn-text", 80, 80, text_icon(80))
    p["strip_l"] = doc.piece("strip-l", 50, 60, strip_arrow(50, 60, True))
    p["strip_r"] = doc.piece("strip-r", 50, 60, strip_arrow(50, 60, False))
    p["clock"] = doc.piece("clock", 120, 40, clock_box())
    p["thumb"] = doc.piece("thumb", 44, 56, thumb(44, 56))
    return p
