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


def text(x, y, s, size=14, fill="#000", anchor="middle", weight=None, family="DejaVu Sans", **kw):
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
    """A cog outline (and a hole) as one path with even-odd fill."""
    pts = []
    n = teeth * 4
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"
    if hole:
        d += " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(cx - hole), f(cy), f(hole), f(hole), f(2 * hole),
                                                              f(hole), f(hole), f(-2 * hole))
    return d


def gear(cx, cy, r, teeth, fill, stroke="#5a3a12", hole=None, spokes=0, w=1.5, phase=0.0):
    r_in = r * 0.84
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
            # A clear cell rect first, so the piece always spans its whole cell.
            out.append('<g id="%s" transform="translate(%d,%d)"><rect width="%s" height="%s" fill="#000" fill-opacity="0"/>%s</g>'
                       % (pid, x, y, f(w), f(h), body))
        out.append("</svg>")
        with open(path_, "w") as fh:
            fh.write("\n".join(out) + "\n")
