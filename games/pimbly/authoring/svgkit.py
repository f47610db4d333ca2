# Tiny helpers to write SVG art documents made of pieces, each in its own cell.
import math

def esc(t):
    return t.replace('&','&amp;').replace('<','&lt;').replace('>','&gt;')

class Doc:
    """An SVG document of pieces; each piece is drawn in local coordinates 0..w x 0..h and
    placed in a cell of its own; bounds() gives the movie's bounds for it."""
    def __init__(self, name, path, width=2400):
        self.name, self.path, self.width = name, path, width
        self.defs = []
        self.pieces = []   # (id, ox, oy, w, h, body)
        self.x = 0; self.y = 0; self.rowh = 0
        self.ids = {}
    def add_defs(self, s):
        self.defs.append(s)
    def piece(self, pid, w, h, body, cell=None):
        assert pid not in self.ids, pid
        if cell is None:
            if self.x + w > self.width:
                self.x = 0; self.y += self.rowh + 10; self.rowh = 0
            ox, oy = self.x, self.y
            self.x += w + 10; self.rowh = max(self.rowh, h)
        else:
            ox, oy = cell
        self.pieces.append((pid, ox, oy, w, h, body))
        self.ids[pid] = (ox, oy, w, h)
        return pid
    def bounds(self, pid):
        ox, oy, w, h = self.ids[pid]
        return [ox, oy, w, h]
    def write(self, comment):
        if not self.pieces: return
        H = max(oy + h for _, _, oy, _, h, _ in self.pieces) + 10
        W = max(ox + w for _, ox, _, w, _, _ in self.pieces) + 10
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<!-- {comment} -->',
               f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
               '  <defs>']
        for d in self.defs: out.append('    ' + d)
        out.append('  </defs>')
        for pid, ox, oy, w, h, body in self.pieces:
            out.append(f'  <g id="{pid}" transform="translate({ox},{oy})">')
            # The box takes part in the measured extent, so a piece drawn inside it keeps its size.
            out.append(f'<rect width="{w}" height="{h}" fill="none"/>')
            out.append(body)
            out.append('  </g>')
        out.append('</svg>')
        open(self.path, 'w').write('\n'.join(out) + '\n')

    def measure(self):
        """The ink box of every piece, as the app measures it."""
        import subprocess, os
        tool = measure_tool()
        ids = '\n'.join(p[0] for p in self.pieces) + '\n'
        r = subprocess.run([tool, self.path], input=ids, capture_output=True, text=True, check=True)
        self.ink = {}
        for ln in r.stdout.splitlines():
            pid, *v = ln.split()
            self.ink[pid] = [round(float(x), 2) for x in v]
        return self.ink

def measure_tool():
    """measure_svg.c built once into a scratch folder: it asks librsvg, as the app does."""
    import os, subprocess, tempfile
    here = os.path.dirname(os.path.abspath(__file__))
    tool = os.path.join(tempfile.gettempdir(), 'pimbly-measure-svg')
    src = os.path.join(here, 'measure_svg.c')
    if not os.path.exists(tool) or os.path.getmtime(tool) < os.path.getmtime(src):
        flags = subprocess.run(['pkg-config', '--cflags', '--libs', 'librsvg-2.0'], capture_output=True, text=True, check=True).stdout.split()
        subprocess.run(['cc', '-O1', '-o', tool, src] + flags, check=True)
    return tool

def f(v):
    if isinstance(v, float):
        s = f'{v:.2f}'.rstrip('0').rstrip('.')
        return s if s not in ('-0', '') else '0'
    return str(v)

def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None: continue
        k = k.rstrip('_').replace('_', '-')
        parts.append(f'{k}="{f(v)}"')
    return ' '.join(parts)

def rect(x, y, w, h, rx=None, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, **kw)}/>'
def circle(cx, cy, r, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>'
def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>'
def path(d, **kw):
    return f'<path {attrs(d=d, **kw)}/>'
def line(x1, y1, x2, y2, **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>'
def poly(pts, **kw):
    return f'<polygon {attrs(points=" ".join(f"{f(x)},{f(y)}" for x, y in pts), **kw)}/>'
def polyline(pts, **kw):
    return f'<polyline {attrs(points=" ".join(f"{f(x)},{f(y)}" for x, y in pts), **kw)}/>'
def text(x, y, t, size=16, fill='#000', anchor='middle', weight='bold', family='DejaVu Sans', **kw):
    return f'<text {attrs(x=x, y=y, font_size=size, fill=fill, text_anchor=anchor, font_weight=weight, font_family=family, **kw)}>{esc(t)}</text>'
def g(body, **kw):
    if isinstance(body, list): body = '\n'.join(body)
    a = attrs(**kw)
    return f'<g {a}>{body}</g>' if a else f'<g>{body}</g>'
def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' if len(st) == 2 else f'<stop offset="{o}" stop-color="{c}" stop-opacity="{st[2]}"/>' for st in stops for o, c in [st[:2]])
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'
def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = ''.join(f'<stop offset="{st[0]}" stop-color="{st[1]}"' + (f' stop-opacity="{st[2]}"' if len(st) > 2 else '') + '/>' for st in stops)
    fa = (f' fx="{fx}"' if fx is not None else '') + (f' fy="{fy}"' if fy is not None else '')
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"{fa}>{s}</radialGradient>'

def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def shadow(cx, cy, rx, ry, op=0.25):
    return ellipse(cx, cy, rx, ry, fill='#2a1608', fill_opacity=op)
