"""Helpers that write movie JSON: clips, placements, hit areas, texts and SVG pieces."""


def clip(children, frames=1, labels=None, cls=None):
    c = {"type": "clip"}
    if cls:
        c["class"] = cls
    if frames != 1:
        c["frames"] = frames
    if labels:
        c["labels"] = labels
    c["children"] = children
    return c


def place(symbol=None, name=None, frames=None, x=0, y=0, **props):
    p = {}
    if isinstance(symbol, dict):
        p.update(symbol)  # inline art: {"svg": ...}, {"shape": ...}, {"text": ...}, {"hit": ...}, {"clip": ...}
    elif symbol:
        p["symbol"] = symbol
    if name:
        p["name"] = name
    if frames is not None:
        p["frames"] = frames
    if x:
        p["x"] = round(x, 2)
    if y:
        p["y"] = round(y, 2)
    p.update(props)
    return p


def hit(w, h, x=0, y=0):
    return {"hit": {"box": [x, y, w, h]}}


def svg(piece):
    return {"svg": {"doc": piece["doc"], "id": piece["id"], "bounds": piece["bounds"]}}


def label(text_, w, h, size, color, align="center", bold=False, italic=False, font="DejaVu Sans", wrap=False, spacing=None):
    t = {"text": text_, "box": [w, h], "font": font, "size": size, "color": color, "align": align}
    if bold:
        t["bold"] = True
    if italic:
        t["italic"] = True
    if wrap:
        t["wrap"] = True
    if spacing:
        t["lineSpacing"] = spacing
    return {"text": t}
