"""Small helpers that write SVG markup for Quenby's art.

Every piece is drawn in its own local box and placed in a document by `Doc.piece`, which
returns the bounds the movie declares for it. Transparency goes on fills and strokes
(`fill-opacity`, `stroke-opacity`), never `opacity` on a single shape.
"""


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(fill=None, stroke=None, sw=None, fo=None, so=None, extra=None, **kw):
    out = []
    if fill is not None:
        out.append(f'fill="{fill}"')
    if fo is not None:
        out.append(f'fill-opacity="{_fmt(fo)}"')
    if stroke is not None:
        out.append(f'stroke="{stroke}"')
    if sw is not None:
        out.append(f'stroke-width="{_fmt(sw)}"')
    if so is not None:
        out.append(f'stroke-opacity="{_fmt(so)}"')
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.replace("_", "-")}="{_fmt(v)}"')
    if extra:
        out.append(extra)
    return " ".join(out)


def rect(x, y, w, h, fill="#000", rx=0, **kw):
    r = f' rx="{_fmt(rx)}"' if rx else ""
    return f'<rect x="{_fmt(x)}" y="{_fmt(y)}" width="{_fmt(w)}" height="{_fmt(h)}"{r} {attrs(fill=fill, **kw)}/>'


def circle(cx, cy, r, fill="#000", **kw):
    return f'<circle cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}" {attrs(fill=fill, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill="#000", **kw):
    return f'<ellipse cx="{_fmt(cx)}" cy="{_fmt(cy)}" rx="{_fmt(rx)}" ry="{_fmt(ry)}" {attrs(fill=fill, **kw)}/>'


def path(d, fill="#000", **kw):
    return f'<path d="{d}" {attrs(fill=fill, **kw)}/>'


def poly(points, fill="#000", **kw):
    pts = " ".join(f"{_fmt(x)},{_fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(fill=fill, **kw)}/>'


def line(x1, y1, x2, y2, stroke="#000", sw=1, **kw):
    return (f'<line x1="{_fmt(x1)}" y1="{_fmt(y1)}" x2="{_fmt(x2)}" y2="{_fmt(y2)}" '
            f'{attrs(stroke=stroke, sw=sw, **kw)}/>')


def polyline(points, stroke="#000", sw=1, fill="none", **kw):
    pts = " ".join(f"{_fmt(x)},{_fmt(y)}" for x, y in points)
    return f'<polyline points="{pts}" {attrs(fill=fill, stroke=stroke, sw=sw, **kw)}/>'


def g(*content, t=None, **kw):
    tr = f' transform="{t}"' if t else ""
    a = attrs(**kw)
    return f'<g{tr}{(" " + a) if a else ""}>' + "".join(_flat(content)) + "</g>"


def at(x, y, *content, s=None, r=None):
    t = f"translate({_fmt(x)},{_fmt(y)})"
    if r:
        t += f" rotate({_fmt(r)})"
    if s is not None:
        t += f" scale({_fmt(s)})" if not isinstance(s, tuple) else f" scale({_fmt(s[0])},{_fmt(s[1])})"
    return g(*content, t=t)


def _flat(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from _flat(it)
        elif it:
            yield it


def text(x, y, s, size=14, fill="#000", anchor="middle", weight="bold", family="DejaVu Sans", **kw):
    return (f'<text x="{_fmt(x)}" y="{_fmt(y)}" font-family="{family}" font-size="{_fmt(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}" {attrs(fill=fill, **kw)}>{s}</text>')


class Doc:
    """An SVG document of pieces stacked top to bottom, each in its own box."""

    def __init__(self, comment, width=800):
        self.comment = comment
        self.width = width
        self.defs = {}
        self.pieces = []  # (id, x, y, w, h, body)
        self.y = 0
        self.x = 0
        self.row_h = 0

    def grad(self, gid, stops, x1=0, y1=0, x2=0, y2=1, radial=False, cx=0.5, cy=0.5, r=0.5, units=None):
        if gid in self.defs:
            return f"url(#{gid})"
        st = "".join(
            f'<stop offset="{_fmt(o)}" stop-color="{c}"' + (f' stop-opacity="{_fmt(a)}"' if a is not None else "") + "/>"
            for o, c, *rest in stops for a in [rest[0] if rest else None])
        u = f' gradientUnits="{units}"' if units else ""
        if radial:
            self.defs[gid] = f'<radialGradient id="{gid}" cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}"{u}>{st}</radialGradient>'
        else:
            self.defs[gid] = (f'<linearGradient id="{gid}" x1="{_fmt(x1)}" y1="{_fmt(y1)}" x2="{_fmt(x2)}" '
                              f'y2="{_fmt(y2)}"{u}>{st}</linearGradient>')
        return f"url(#{gid})"

    def raw_def(self, did, markup):
        self.defs.setdefault(did, markup)
        return f"url(#{did})"

    def piece(self, pid, w, h, *body, frame=True):
        """Adds a piece drawn in (0,0)-(w,h) and returns its place [x, y, w, h] in the document.
        An invisible frame makes the piece's ink box at least its whole box."""
        if self.x + w > self.width:
            self.x = 0
            self.y += self.row_h + 4
            self.row_h = 0
        x, y = self.x, self.y
        inner = "".join(_flat(body))
        if frame:
            inner = f'<rect width="{_fmt(w)}" height="{_fmt(h)}" fill="#000" fill-opacity="0"/>' + inner
        self.pieces.append((pid, x, y, w, h, inner))
        self.x += w + 4
        self.row_h = max(self.row_h, h)
        self.max_w = max(getattr(self, "max_w", self.width), x + w)
        return [x, y, w, h]

    def size(self):
        return max(self.width, getattr(self, "max_w", self.width)), self.y + self.row_h

    def write(self, path):
        width, total_h = self.size()
        self.width = width
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f"<!-- {self.comment} -->",
               f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{total_h}" '
               f'viewBox="0 0 {self.width} {total_h}">',
               "  <defs>"]
        out += ["    " + d for d in self.defs.values()]
        out.append("  </defs>")
        for pid, x, y, w, h, body in self.pieces:
            out.append(f'  <g id="{pid}" transform="translate({_fmt(x)},{_fmt(y)})">{body}</g>')
        out.append("</svg>")
        with open(path, "w") as f:
            f.write("\n".join(out) + "\n")
