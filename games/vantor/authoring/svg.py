"""SVG pieces laid out in documents, and small drawing helpers.

Each piece is drawn in its own coordinates (0..w, 0..h) and placed in a cell of its
document; the movie refers to it by id with the cell as its bounds, so a piece never
needs measuring. Transparency goes on fills and strokes, never `opacity` on a shape.
"""
import math

def f(v):
    """A number as short text."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def rect(x, y, w, h, fill="#000", rx=None, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)


def circle(cx, cy, r, fill="#000", **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill="#000", **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)


def path(d, fill="none", **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, **kw)


def line(x1, y1, x2, y2, stroke="#000", w=1, **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=w, **kw)


def poly(points, fill="#000", **kw):
    return "<polygon %s/>" % attrs(points=" ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill=fill, **kw)


def polyline(points, stroke="#000", w=1, **kw):
    return "<polyline %s/>" % attrs(points=" ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill="none",
                                     stroke=stroke, stroke_width=w, **kw)


_scale = [1.0]


class drawn_at:
    """Draws what follows at a scale: text that would come out smaller than 12 px at
    800 x 480 is left out (a room shows a clock's face, not its tiny numerals)."""

    def __init__(self, s):
        self.s = s

    def __enter__(self):
        _scale.append(_scale[-1] * self.s)

    def __exit__(self, *exc):
        _scale.pop()


def text(x, y, s, size=14, fill="#000", anchor="middle", weight=None, family="DejaVu Sans", **kw):
    if size * _scale[-1] < 11.5:
        return ""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return "<text %s>%s</text>" % (attrs(x=x, y=y, font_size=size, fill=fill, text_anchor=anchor, font_weight=weight,
                                         font_family=family, **kw), s)


def g(body, tx=0, ty=0, s=1, rot=0, **kw):
    t = []
    if tx or ty:
        t.append("translate(%s,%s)" % (f(tx), f(ty)))
    if rot:
        t.append("rotate(%s)" % f(rot))
    if s != 1:
        t.append("scale(%s)" % f(s))
    tr = ' transform="%s"' % " ".join(t) if t else ""
    a = attrs(**kw)
    return "<g%s%s>%s</g>" % (tr, (" " + a) if a else "", body if isinstance(body, str) else "".join(body))


def gear_path(cx, cy, r_out, r_in, teeth, hole=0, phase=0.0):
    """A cog outline (and a hole) as one path with even-odd fill: square-ish teeth on a
    round rim, so even a gear of four teeth reads as a gear and its teeth can be counted."""
    pts = []
    period = 2 * math.pi / teeth
    for i in range(teeth):
        a0 = phase + i * period
        # root arc, flank up, tip arc, flank down
        for t, r in ((0.0, r_in), (0.22, r_in), (0.3, r_out), (0.7, r_out), (0.78, r_in)):
            a = a0 + t * period
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
            if t in (0.0, 0.3):  # a point mid-arc keeps the arcs round
                am = a0 + (t + (0.11 if t == 0.0 else 0.2)) * period
                pts.append((cx + r * math.cos(am), cy + r * math.sin(am)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"
    if hole:
        d += " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(cx - hole), f(cy), f(hole), f(hole), f(2 * hole),
                                                              f(hole), f(hole), f(-2 * hole))
    return d


def gear(cx, cy, r, teeth, fill, stroke="#5a3a12", hole=None, spokes=0, w=1.5, phase=0.0):
    r_in = r * (0.78 if teeth < 10 else 0.86)
    hole = r * 0.18 if hole is None else hole
    out = [path(gear_path(cx, cy, r, r_in, teeth, hole, phase), fill=fill, stroke=stroke, stroke_width=w,
                fill_rule="evenodd")]
    if spokes:
        out.append(circle(cx, cy, r * 0.62, fill="none", stroke=stroke, stroke_width=w, stroke_opacity=0.6))
        for k in range(spokes):
            a = phase + 2 * math.pi * k / spokes
            out.append(line(cx + hole * 1.4 * math.cos(a), cy + hole * 1.4 * math.sin(a), cx + r * 0.62 * math.cos(a),
                            cy + r * 0.62 * math.sin(a), stroke=stroke, w=w, stroke_opacity=0.6))
    return "".join(out)


def shadow(cx, cy, rx, ry, a=0.35):
    return ellipse(cx, cy, rx, ry, fill="#000", fill_opacity=a)


class Doc:
    """An SVG document of pieces, each in a cell of its own, rows of cells left to right."""

    def __init__(self, short, file, comment, row_width=3200, defs=""):
        self.short, self.file, self.comment = short, file, comment
        self.row_width = row_width
        self.defs = defs
        self.pieces = []  # (id, x, y, w, h, body)
        self.x = self.y = self.row_h = 0

    def piece(self, pid, w, h, body):
        if self.x + w > self.row_width and self.x > 0:
            self.x = 0
            self.y += self.row_h + 10
            self.row_h = 0
        x, y = self.x, self.y
        self.pieces.append((pid, x, y, w, h, body))
        self.x += w + 10
        self.row_h = max(self.row_h, h)
        return {"type": "svg", "doc": self.short, "id": pid, "bounds": [x, y, w, h]}

    def write(self, path_):
        width = self.row_width
        height = self.y + self.row_h
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               "<!-- %s -->" % self.comment,
               '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (width, height, width, height),
               "<defs>%s</defs>" % self.defs]
        for pid, x, y, w, h, body in self.pieces:
            # A clear rect spans the whole cell. The app fits a piece's drawn extent into its
            # bounds, so the art must stay inside the cell (clipping does not count).
            out.append('<g id="%s" transform="translate(%d,%d)"><rect width="%s" height="%s" fill="#000" fill-opacity="0"/>%s</g>'
                       % (pid, x, y, f(w), f(h), body))
        out.append("</svg>")
        with open(path_, "w") as fh:
            fh.write("\n".join(out) + "\n")
