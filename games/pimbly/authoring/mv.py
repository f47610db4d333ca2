# Movie JSON helpers.
# Every inline SVG child made, so its bounds and place can follow the measured ink box.
SVG_USES = []

def svgsym(doc, pid):
    # A clip around the art, so the art's place can follow its measured box.
    return {"type": "clip", "children": [svgchild(doc, pid)]}

def svgchild(doc, pid, **props):
    d = {"svg": {"doc": doc.name, "id": pid, "bounds": doc.bounds(pid)}}
    d.update(props)
    SVG_USES.append((doc, pid, d))
    return d

def fit_measured():
    """Declares each piece's measured ink box and moves its placement by the box's offset,
    so a piece drawn a little past its cell (a stroke) keeps its size and place."""
    moved = []
    for doc, pid, d in SVG_USES:
        ox, oy, w, h = doc.bounds(pid)
        ix, iy, iw, ih = doc.ink[pid]
        d["svg"]["bounds"] = [ix, iy, iw, ih]
        dx, dy = round(ix - ox, 2), round(iy - oy, 2)
        if dx or dy:
            d["x"] = round(d.get("x", 0) + dx, 2)
            d["y"] = round(d.get("y", 0) + dy, 2)
            for k in d.get("keys", []):
                if "x" in k: k["x"] = round(k["x"] + dx, 2)
                if "y" in k: k["y"] = round(k["y"] + dy, 2)
            if abs(dx) > 4 or abs(dy) > 4: moved.append((pid, dx, dy))
    return moved

def clip(children, frames=None, cls=None, labels=None):
    d = {"type": "clip"}
    if cls: d["class"] = cls
    if frames: d["frames"] = frames
    if labels: d["labels"] = labels
    d["children"] = children
    return d

def hit(w, h, x=0, y=0, **props):
    d = {"hit": {"box": [x, y, w, h]}}
    d.update(props)
    return d

def place(symbol, name=None, frames=None, x=None, y=None, **props):
    d = {"symbol": symbol}
    if name: d["name"] = name
    if frames is not None: d["frames"] = frames
    if x is not None: d["x"] = x
    if y is not None: d["y"] = y
    d.update(props)
    return d

def txt(text, w, h, size, color, align="center", bold=False, font="DejaVu Sans", wrap=False, italic=False, **props):
    t = {"text": text, "box": [w, h], "font": font, "size": size, "color": color, "align": align}
    if bold: t["bold"] = True
    if italic: t["italic"] = True
    if wrap: t["wrap"] = True
    d = {"text": t}
    d.update(props)
    return d

def key(frame, **props):
    d = {"frame": frame}
    d.update(props)
    return d

TWEENED = ('x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha')
DEFAULTS = {'x': 0, 'y': 0, 'scaleX': 1, 'scaleY': 1, 'rotation': 0, 'alpha': 1}

def fill_tweens(symbols):
    """A tween runs only between keyframes that both give a number, so a keyframe that starts
    a tween without one (`key(12, tween=True)` before `key(28, scaleX=0.04)`) would make the
    change jump at the end. Every keyframe of an animated placement is given the numbers it
    stands at, carried on from the placement and the keyframes before it."""
    def norm(d):
        if 'scale' in d:
            s = d.pop('scale')
            d.setdefault('scaleX', s); d.setdefault('scaleY', s)
    def walk(children):
        for ch in children:
            inner = ch.get('clip')
            if isinstance(inner, dict): walk(inner.get('children', []))
            keys = ch.get('keys')
            if not keys: continue
            norm(ch)
            for k in keys: norm(k)
            used = [p for p in TWEENED if any(p in d for d in [ch] + keys)]  # in a fixed order: the output stays the same
            state = {p: ch.get(p, DEFAULTS[p]) for p in used}
            for k in keys:
                for p in used:
                    if p in k: state[p] = k[p]
                    else: k[p] = state[p]
            for p in used: ch.setdefault(p, DEFAULTS[p])
    for sym in symbols.values():
        if isinstance(sym, dict) and sym.get('type') == 'clip': walk(sym.get('children', []))
