"""Shapes several pieces share: jigsaw pieces, stars, sparkles, wood grain."""
import math

from svg import path, poly, _fmt


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, r_in=None, n=5, rot=-90, **kw):
    return poly(star_points(cx, cy, r_out, r_in if r_in else r_out * 0.45, n, rot), **kw)


def jigsaw_d(x, y, s, tabs=(1, 1, -1, -1)):
    """A jigsaw piece outline in the square (x, y, s, s). tabs: top, right, bottom, left;
    1 sticks out, -1 goes in, 0 is a flat edge."""
    # The tab in edge coordinates: t along the edge (0..1), h outward (in edge lengths).
    tab = [((0.4, 0.0), (0.43, 0.07), (0.33, 0.23)), ((0.5, 0.24), None, None), ((0.67, 0.23), (0.57, 0.07), (0.6, 0.0))]

    def edge(p0, p1, out, nx, ny):
        (x0, y0), (x1, y1) = p0, p1
        if out == 0:
            return f"L{_fmt(x1)} {_fmt(y1)}"
        dx, dy = (x1 - x0), (y1 - y0)
        L = (dx * dx + dy * dy) ** 0.5

        def pt(t, h):
            return f"{_fmt(x0 + dx * t + nx * h * L * out)} {_fmt(y0 + dy * t + ny * h * L * out)}"
        return (f"L{pt(0.4, 0)} C{pt(0.43, 0.07)} {pt(0.31, 0.24)} {pt(0.5, 0.24)} "
                f"C{pt(0.69, 0.24)} {pt(0.57, 0.07)} {pt(0.6, 0)} L{_fmt(x1)} {_fmt(y1)}")

    t, r, b, l = tabs
    p = [(x, y), (x + s, y), (x + s, y + s), (x, y + s)]
    d = f"M{_fmt(x)} {_fmt(y)} "
    d += edge(p[0], p[1], t, 0, -1) + " "
    d += edge(p[1], p[2], r, 1, 0) + " "
    d += edge(p[2], p[3], b, 0, 1) + " "
    d += edge(p[3], p[0], l, -1, 0) + " Z"
    _ = tab
    return d


def sparkle(cx, cy, r, fill="#fff", fo=1):
    return poly([(cx, cy - r), (cx + r * 0.22, cy - r * 0.22), (cx + r, cy), (cx + r * 0.22, cy + r * 0.22),
                 (cx, cy + r), (cx - r * 0.22, cy + r * 0.22), (cx - r, cy), (cx - r * 0.22, cy - r * 0.22)],
                fill=fill, fo=fo)


def heart_d(cx, cy, s):
    """A heart of width about 2s centred at (cx, cy)."""
    f = _fmt
    return (f"M{f(cx)} {f(cy + s*0.9)} C{f(cx - s*1.4)} {f(cy)} {f(cx - s*0.9)} {f(cy - s*1.05)} {f(cx)} {f(cy - s*0.45)} "
            f"C{f(cx + s*0.9)} {f(cy - s*1.05)} {f(cx + s*1.4)} {f(cy)} {f(cx)} {f(cy + s*0.9)} Z")


def snowflake(cx, cy, r, stroke="#fff", sw=2, so=None):
    out = []
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append(f"M{_fmt(cx)} {_fmt(cy)} L{_fmt(x2)} {_fmt(y2)}")
        for side in (-1, 1):
            bx, by = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
            a2 = a + side * math.radians(40)
            out.append(f"M{_fmt(bx)} {_fmt(by)} L{_fmt(bx + r*0.32*math.cos(a2))} {_fmt(by + r*0.32*math.sin(a2))}")
    return path(" ".join(out), fill="none", stroke=stroke, sw=sw, so=so, stroke_linecap="round")


def pine_d(cx, base, w, h, tiers=3):
    """A stylised pine tree: stacked triangles, base is the bottom of the lowest tier."""
    f = _fmt
    d = ""
    th = h / (tiers + 0.3)
    for i in range(tiers):
        bw = w * (1 - i * 0.22) / 2
        yb = base - i * th * 0.8
        yt = yb - th * 1.3
        d += f"M{f(cx - bw)} {f(yb)} L{f(cx)} {f(yt)} L{f(cx + bw)} {f(yb)} Z "
    return d


def acorn(cx, cy, s, cap="#7a4a22", nut="#c98a3d"):
    """Acorn centred at (cx, cy), about 2.2 s tall."""
    from svg import ellipse, path as p
    f = _fmt
    body = p(f"M{f(cx - s*0.62)} {f(cy - s*0.1)} C{f(cx - s*0.66)} {f(cy + s*0.7)} {f(cx - s*0.2)} {f(cy + s*1.05)} "
             f"{f(cx)} {f(cy + s*1.15)} C{f(cx + s*0.2)} {f(cy + s*1.05)} {f(cx + s*0.66)} {f(cy + s*0.7)} "
             f"{f(cx + s*0.62)} {f(cy - s*0.1)} Z", fill=nut, stroke="#6b3e1a", sw=s * 0.06)
    capd = (f"M{f(cx - s*0.76)} {f(cy)} C{f(cx - s*0.8)} {f(cy - s*0.62)} {f(cx + s*0.8)} {f(cy - s*0.62)} "
            f"{f(cx + s*0.76)} {f(cy)} C{f(cx + s*0.4)} {f(cy + s*0.12)} {f(cx - s*0.4)} {f(cy + s*0.12)} {f(cx - s*0.76)} {f(cy)} Z")
    hatch = p(f"M{f(cx - s*0.5)} {f(cy - s*0.2)} L{f(cx + s*0.5)} {f(cy - s*0.2)} M{f(cx - s*0.3)} {f(cy - s*0.38)} "
              f"L{f(cx + s*0.3)} {f(cy - s*0.38)}", fill="none", stroke="#4e2e12", sw=s * 0.05, so=0.6)
    stem = p(f"M{f(cx)} {f(cy - s*0.45)} q {f(s*0.08)} {f(-s*0.3)} {f(s*0.3)} {f(-s*0.38)}", fill="none",
             stroke="#5a3414", sw=s * 0.12, stroke_linecap="round")
    return body + ellipse(cx - s * 0.25, cy + s * 0.45, s * 0.1, s * 0.3, fill="#fff", fo=0.3) + \
        p(capd, fill=cap, stroke="#4e2e12", sw=s * 0.06) + hatch + stem


def silhouette(markup, color="#0c2418", fo=0.55):
    """The shape of a picture in one flat colour: for outlines of where things go."""
    import re
    s = re.sub(r'stroke="[^"]*"|stroke-width="[^"]*"|stroke-opacity="[^"]*"|fill-opacity="[^"]*"', "", markup)
    return re.sub(r'fill="(?!none)[^"]*"', f'fill="{color}" fill-opacity="{fo}"', s)
