"""Scene buttons that lead to other main scenes (named "main1".."main10")."""
from svg import circle, path, rect, g
from parts import hit, text

ARROWS = {
    "left": "M34 16 L20 28 L34 40",
    "right": "M22 16 L36 28 L22 40",
    "up": "M16 34 L28 20 L40 34",
    "down": "M16 22 L28 36 L40 22",
    "in": "M16 22 L28 36 L40 22",
}


def nav_pieces(m):
    for kind, d in ARROWS.items():
        if kind == "in":
            continue
        m.piece("chrome", f"nav_{kind}", 56, 56,
                circle(28, 29, 26, fill="#000", fo=0.25),
                circle(28, 28, 25, fill="#1b2640", fo=0.72, stroke="#f3e2b3", sw=2.5),
                path(d, fill="none", stroke="#fff6dc", sw=5.5, stroke_linecap="round", stroke_linejoin="round"))


def nav_button(m, name, x, y, kind, label, frame, label_w=None):
    """A 56 px round arrow with its destination written under it; the clip is the tap target."""
    lw = label_w or max(64, 9 * len(label) + 18)
    kids = [m.art(f"nav_{kind}", (lw - 56) / 2, 0),
            {"shape": {"items": [{"roundRect": [0, 54, lw, 22], "radius": 11, "fill": "#1b2640c8"}]}},
            text(label, lw, 20, size=13, color="#fff6dc", x=0, y=55),
            hit(lw, 78)]
    return {"clip": {"children": kids}, "name": name, "x": x - lw / 2, "y": y, "hand": True, "frames": frame}
