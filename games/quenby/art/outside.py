"""Outdoor things seen from several places: the cabin, the woodshed, the gate, fences."""
import random

from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
import common as C


def cabin(d, lit=True):
    """The cabin from the front, canonical box 420 x 300 (ground at y 300)."""
    logs = d.grad("extLog", [(0, "#9a6438"), (1, "#5e3a20")], 0, 0, 0, 1)
    out = [C.shadow(210, 298, 230, 12, 0.25)]
    # chimney and smoke
    out += [rect(292, 20, 40, 90, fill="#7a746c", stroke="#3a3530", sw=2),
            rect(286, 14, 52, 12, fill="#8d877e", stroke="#3a3530", sw=2)]
    out += [circle(318 + i * 9, 2 - i * 14, 10 + i * 3, fill="#d8dde8", fo=0.5 - i * 0.1) for i in range(3)]
    # walls of logs
    out.append(rect(30, 120, 360, 180, fill="#5e3a20"))
    for i in range(7):
        out.append(rect(24, 122 + i * 25.5, 372, 23, fill=logs, rx=11))
    # roof with snow
    out += [poly([(0, 132), (210, 20), (420, 132), (400, 140), (210, 44), (20, 140)], fill="#4a2c18", stroke="#2a160a", sw=2),
            poly([(6, 126), (210, 14), (414, 126), (396, 118), (210, 36), (24, 118)], fill="#f2f7fc"),
            path("M0 132 Q20 146 40 134 Q60 148 80 126", fill="#f2f7fc")]
    # windows with warm light
    win = d.grad("litWin", [(0, "#ffe7a0"), (1, "#ffb84a")], 0, 0, 0, 1) if lit else "#2a3550"
    for wx in (62, 298):
        out += [rect(wx - 6, 166, 72, 62, fill="#3a2010", rx=3), rect(wx, 172, 60, 50, fill=win),
                rect(wx + 28, 172, 4, 50, fill="#3a2010"), rect(wx, 195, 60, 4, fill="#3a2010"),
                rect(wx - 10, 226, 80, 8, fill="#f2f7fc", rx=3)]
    # door and porch
    out += [rect(176, 168, 68, 132, fill="#3a2010", rx=4),
            rect(182, 174, 56, 126, fill=d.grad("extDoor", [(0, "#8a5a34"), (1, "#5e3a20")], 0, 0, 1, 0)),
            circle(210, 200, 10, fill=win, stroke="#c99a3a", sw=2), circle(230, 244, 4, fill="#c99a3a"),
            poly([(150, 160), (270, 160), (286, 176), (134, 176)], fill="#4a2c18"),
            rect(134, 154, 152, 8, fill="#f2f7fc", rx=3),
            rect(140, 176, 8, 124, fill="#5a3418"), rect(272, 176, 8, 124, fill="#5a3418"),
            rect(130, 290, 160, 10, fill="#6e4325")]
    if lit:
        out += [C.warm_glow(d, 92, 197, 70, "#ffcf7a", 0.35, "winGlowL"), C.warm_glow(d, 328, 197, 70, "#ffcf7a", 0.35, "winGlowR")]
    return out


def shed(d):
    """The woodshed from outside, canonical 200 x 160."""
    logs = d.grad("extLog", [(0, "#9a6438"), (1, "#5e3a20")], 0, 0, 0, 1)
    return [C.shadow(100, 158, 110, 8, 0.2),
            rect(20, 60, 160, 100, fill=logs),
            *[line(20, 60 + i * 20, 180, 60 + i * 20, stroke="#3a2010", sw=2, so=0.6) for i in range(1, 5)],
            poly([(0, 66), (100, 10), (200, 66)], fill="#4a2c18"), poly([(6, 60), (100, 4), (194, 60), (100, 24)], fill="#f2f7fc"),
            rect(74, 90, 52, 70, fill="#3a2010"), rect(80, 96, 40, 64, fill="#7a4e2c"),
            *[circle(36 + (i % 3) * 12, 120 + (i // 3) * 12, 6, fill="#c4945e", stroke="#6e4325", sw=1.5) for i in range(6)]]


def fence(d, x, y, w, h=46, seed=9):
    out = [rect(x, y + 10, w, 6, fill="#6e4325"), rect(x, y + 28, w, 6, fill="#6e4325")]
    xx = x
    while xx < x + w:
        out += [rect(xx, y, 8, h, fill="#7a4e2c"), rect(xx - 1, y - 4, 10, 6, fill="#f2f7fc", rx=3)]
        xx += 34
    out.append(rect(x, y + 8, w, 3, fill="#f2f7fc"))
    return out


def snowman(d):
    """Canonical 120 x 190."""
    snow = d.grad("snowmanG", [(0, "#ffffff"), (1, "#c9d8ea")], 0, 0, 1, 1)
    return [C.shadow(60, 186, 52, 7, 0.2),
            circle(60, 146, 44, fill=snow), circle(60, 82, 32, fill=snow), circle(60, 34, 24, fill=snow),
            path("M36 54 Q60 66 84 54 L86 62 Q60 74 34 62 Z", fill="#c0392b"), rect(72, 58, 12, 30, fill="#c0392b", rx=3),
            circle(52, 30, 3, fill="#222"), circle(68, 30, 3, fill="#222"),
            poly([(60, 36), (82, 40), (60, 42)], fill="#f08a1c"),
            circle(60, 82, 3, fill="#222"), circle(60, 98, 3, fill="#222"), circle(60, 140, 3.5, fill="#222"),
            rect(40, 6, 40, 6, fill="#2a2a2a"), rect(46, -16, 28, 24, fill="#2a2a2a"),
            line(30, 84, 2, 60, stroke="#5a3a1e", sw=3, stroke_linecap="round"),
            line(90, 84, 118, 64, stroke="#5a3a1e", sw=3, stroke_linecap="round")]
