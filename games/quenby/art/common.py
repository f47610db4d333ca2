"""Scenery that several rooms and close-ups share: log walls, planks, stone, snow, sky,
pines, windows. Each function returns markup in the caller's coordinates."""
import random

from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import pine_d, snowflake, star

W, H = 800, 400  # a scene; the strip takes the rest of the 480-high stage


def log_wall(d, x, y, w, h, log=34, seed=1, tone=0):
    """Horizontal logs, as the cabin's inner walls. tone darkens (loft, cellar)."""
    base = ["#a8703f", "#9a6436", "#b27a46"][tone % 3] if tone >= 0 else "#7a4e2c"
    grad = d.grad("logG", [(0, "#c48a52"), (0.45, "#a5683a"), (1, "#6e4325")], 0, 0, 0, 1)
    out = [rect(x, y, w, h, fill="#6e4325")]
    rnd = random.Random(seed)
    yy = y
    while yy < y + h:
        out.append(rect(x, yy, w, log - 2, fill=grad, rx=log * 0.45))
        out.append(line(x, yy + log - 1.5, x + w, yy + log - 1.5, stroke="#4a2a14", sw=2, so=0.7))
        # a few knots and grain lines
        for _ in range(max(1, int(w / 260))):
            kx = x + rnd.uniform(20, w - 20)
            out.append(ellipse(kx, yy + log * 0.45, 5, 3, fill="#6e4325", fo=0.6))
            gx = x + rnd.uniform(0, w - 120)
            out.append(path(f"M{_fmt(gx)} {_fmt(yy + log*0.3)} q 60 -3 120 0", fill="none", stroke="#e0a870", sw=1.2, so=0.35))
        yy += log
    return out


def planks(d, x, y, w, h, seed=2, color="#7a4a2a"):
    grad = d.grad("plankG", [(0, "#8a5a34"), (1, "#5a3820")], 0, 0, 0, 1)
    out = [rect(x, y, w, h, fill=grad)]
    rnd = random.Random(seed)
    rows = max(1, int(h / 22))
    for i in range(rows + 1):
        yy = y + i * h / rows
        out.append(line(x, yy, x + w, yy, stroke="#3e2412", sw=1.5, so=0.6))
        off = rnd.uniform(0, 140)
        xx = x + off
        while xx < x + w:
            out.append(line(xx, yy, xx, yy + h / rows, stroke="#3e2412", sw=1.2, so=0.5))
            xx += rnd.uniform(120, 220)
    return out


def stone_wall(d, x, y, w, h, seed=3, c0="#8d8f94", c1="#5f6369", size=34):
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, fill="#3a3d42")]
    grad = d.grad("stoneWallG", [(0, c0), (1, c1)], 0, 0, 1, 1)
    yy = y
    row = 0
    while yy < y + h:
        xx = x - (size * 0.5 if row % 2 else 0)
        rh = size * rnd.uniform(0.75, 0.95)
        while xx < x + w:
            sw_ = size * rnd.uniform(1.0, 1.6)
            x0, x1 = max(x, xx + 2), min(x + w, xx + sw_ - 2)
            if x1 - x0 > 4:
                out.append(rect(x0, yy + 2, x1 - x0, min(rh - 3, y + h - yy - 2), fill=grad, rx=size * 0.22))
            xx += sw_
        yy += rh
        row += 1
    return out


def dusk_sky(d, x, y, w, h, stars_=True, seed=4):
    sky = d.grad("duskSky", [(0, "#1e2a52"), (0.55, "#4a5a94"), (1, "#c9a0b4")], 0, 0, 0, 1)
    out = [rect(x, y, w, h, fill=sky)]
    if stars_:
        rnd = random.Random(seed)
        for _ in range(int(w * h / 6000)):
            sx, sy = x + rnd.uniform(0, w), y + rnd.uniform(0, h * 0.5)
            out.append(circle(sx, sy, rnd.uniform(0.6, 1.5), fill="#fff", fo=rnd.uniform(0.4, 0.9)))
    return out


def snow_ground(d, x, y, w, h, seed=5):
    grad = d.grad("snowG", [(0, "#e9f1fa"), (1, "#b8cbe2")], 0, 0, 0, 1)
    rnd = random.Random(seed)
    pts = [(x, y + 10)]
    n = 8
    for i in range(1, n):
        pts.append((x + w * i / n, y + rnd.uniform(-6, 10)))
    pts += [(x + w, y + 8), (x + w, y + h), (x, y + h)]
    out = [poly(pts, fill=grad)]
    for _ in range(6):
        sx = x + rnd.uniform(0, w)
        sy = y + rnd.uniform(20, h - 10)
        out.append(ellipse(sx, sy, rnd.uniform(30, 80), rnd.uniform(4, 9), fill="#a9bfd8", fo=0.35))
    return out


def hills(d, x, y, w, seed=6):
    rnd = random.Random(seed)
    far = d.grad("hillFar", [(0, "#8ea2c8"), (1, "#b9c6de")], 0, 0, 0, 1)
    pts = [(x, y)]
    for i in range(1, 7):
        pts.append((x + w * i / 6 - w / 12, y - rnd.uniform(30, 70)))
    pts += [(x + w, y - 20), (x + w, y + 40), (x, y + 40)]
    return [poly(pts, fill=far)]


def pine(d, cx, base, w, h, snow=True, dark=False):
    body = "#24483a" if dark else "#2f5d4a"
    out = [rect(cx - w * 0.05, base - h * 0.12, w * 0.1, h * 0.14, fill="#5a3a22"),
           path(pine_d(cx, base - h * 0.08, w, h * 0.95), fill=body)]
    if snow:
        th = h * 0.95 / 3.3
        for i in range(3):
            bw = w * (1 - i * 0.22) / 2
            yb = base - h * 0.08 - i * th * 0.8
            yt = yb - th * 1.3
            # a cap of snow near the top of each tier and along its lower edge
            out.append(path(f"M{_fmt(cx - bw*0.35)} {_fmt(yt + th*0.75)} L{_fmt(cx)} {_fmt(yt)} L{_fmt(cx + bw*0.35)} "
                            f"{_fmt(yt + th*0.75)} q {_fmt(-bw*0.2)} {_fmt(-th*0.12)} {_fmt(-bw*0.35)} 0 "
                            f"q {_fmt(-bw*0.15)} {_fmt(-th*0.12)} {_fmt(-bw*0.35)} 0 Z", fill="#f2f7fc"))
            out.append(path(f"M{_fmt(cx - bw)} {_fmt(yb)} q {_fmt(bw*0.5)} {_fmt(-th*0.2)} {_fmt(bw)} {_fmt(-th*0.05)} "
                            f"q {_fmt(bw*0.5)} {_fmt(th*0.15)} {_fmt(bw)} {_fmt(th*0.05)}", fill="none",
                            stroke="#f2f7fc", sw=max(1.5, w * 0.03), stroke_linecap="round"))
    return out


def snowfall(x, y, w, h, seed=7, n=None, r=(0.8, 2.2), fo=0.85):
    rnd = random.Random(seed)
    n = n or int(w * h / 900)
    return [circle(x + rnd.uniform(0, w), y + rnd.uniform(0, h), rnd.uniform(*r), fill="#fff", fo=fo) for _ in range(n)]


def window(d, x, y, w, h, outside, frame="#5a3820", sill=True, bars=True):
    """A window frame at (x, y) with `outside` markup clipped by construction to the glass."""
    out = [rect(x - 8, y - 8, w + 16, h + 16, fill=frame, rx=4),
           rect(x, y, w, h, fill="#1e2a52")]
    out += outside
    out.append(path(f"M{_fmt(x)} {_fmt(y + h)} q {_fmt(w*0.15)} -10 {_fmt(w*0.3)} -4 q {_fmt(w*0.2)} 6 {_fmt(w*0.4)} -2 "
                    f"q {_fmt(w*0.15)} -4 {_fmt(w*0.3)} 2 L{_fmt(x + w)} {_fmt(y + h)} Z", fill="#eef4fb", fo=0.9))
    # frost in the corners
    out.append(path(f"M{_fmt(x)} {_fmt(y)} l {_fmt(w*0.16)} 0 q {_fmt(-w*0.06)} {_fmt(h*0.04)} {_fmt(-w*0.1)} {_fmt(h*0.1)} "
                    f"q {_fmt(-w*0.03)} {_fmt(h*0.04)} {_fmt(-w*0.06)} {_fmt(h*0.06)} Z", fill="#e6f2ff", fo=0.5))
    out.append(path(f"M{_fmt(x + w)} {_fmt(y + h)} l {_fmt(-w*0.3)} 0 q {_fmt(w*0.14)} {_fmt(-h*0.05)} {_fmt(w*0.2)} {_fmt(-h*0.15)} "
                    f"q {_fmt(w*0.05)} {_fmt(-h*0.05)} {_fmt(w*0.1)} {_fmt(-h*0.1)} Z", fill="#e6f2ff", fo=0.45))
    if bars:
        out.append(rect(x + w / 2 - 3, y, 6, h, fill=frame))
        out.append(rect(x, y + h / 2 - 3, w, 6, fill=frame))
    out.append(rect(x, y, w, h, fill="none", stroke="#2e1b0e", sw=2))
    if sill:
        out.append(rect(x - 16, y + h + 6, w + 32, 12, fill="#8a5a34", stroke="#3e2412", sw=1.5, rx=3))
    return out


def outside_night(d, x, y, w, h, seed=8):
    """What a window shows: dusk sky, hills, pines, falling snow."""
    out = dusk_sky(d, x, y, w, h, seed=seed)
    out += hills(d, x, y + h * 0.75, w, seed=seed)
    rnd = random.Random(seed)
    for i in range(4):
        px = x + w * (0.1 + 0.27 * i) + rnd.uniform(-8, 8)
        out += pine(d, px, y + h * 0.92, w * 0.18, h * 0.5, dark=True)
    out.append(rect(x, y + h * 0.86, w, h * 0.14, fill="#dfe9f5"))
    out += snowfall(x, y, w, h, seed=seed, r=(0.6, 1.6))
    return out


def shadow(cx, cy, rx, ry, fo=0.25):
    return ellipse(cx, cy, rx, ry, fill="#000", fo=fo)


def vignette(d, x=0, y=0, w=W, h=H, strength=0.4):
    v = d.grad("vignette", [(0.62, "#000", 0), (1, "#0e0804", strength)], radial=True, cx=0.5, cy=0.45, r=0.72)
    return rect(x, y, w, h, fill=v)


def warm_glow(d, cx, cy, r, color="#ffcf7a", strength=0.5, gid="warmGlow"):
    gr = d.grad(gid, [(0, color, strength), (1, color, 0)], radial=True)
    return circle(cx, cy, r, fill=gr)


def rug(d, cx, cy, rx, ry, c0="#9a2a2a", c1="#d9a441"):
    return [ellipse(cx, cy, rx, ry, fill=c0), ellipse(cx, cy, rx * 0.86, ry * 0.8, fill="none", stroke=c1, sw=3),
            ellipse(cx, cy, rx * 0.6, ry * 0.56, fill="none", stroke=c1, sw=2, stroke_dasharray="8 6")]
