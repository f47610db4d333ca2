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
