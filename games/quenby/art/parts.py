"""Building blocks for the movie's children: tap areas, buttons, texts, clips."""

FONT = "DejaVu Sans"


def hit(w, h, x=0, y=0):
    return {"hit": {"box": [x, y, w, h]}}


def tap(name, x, y, w, h, frames=None):
    """A tap area named after the zoom view (or scene) it opens."""
    c = {"clip": {"children": [hit(w, h)]}, "name": name, "x": x, "y": y, "hand": True}
    if frames is not None:
        c["frames"] = frames
    return c


def text(s, w, h, size=14, color="#ffffff", align="center", bold=True, wrap=False, font=FONT, line=None, **kw):
    t = {"text": s, "box": [w, h], "font": font, "size": size, "color": color, "align": align, "bold": bold}
    if wrap:
        t["wrap"] = True
    if line:
        t["lineSpacing"] = line
    c = {"text": t}
    c.update(kw)
    return c


def clip(children, frames=None, labels=None, cls=None, **kw):
    c = {"type": "clip"}
    if cls:
        c["class"] = cls
    if frames:
        c["frames"] = frames
    if labels:
        c["labels"] = labels
    c["children"] = children
    c.update(kw)
    return c


def inline(children, **kw):
    c = {"clip": {"children": children}}
    c.update(kw)
    return c


def span(child, frames):
    """Places a child on a span of frames; a keyframe on the span's first frame becomes the
    placement's own properties."""
    child = dict(child)
    child["frames"] = frames
    start = frames[0] if isinstance(frames, list) else frames
    keys = child.get("keys")
    if keys and keys[0]["frame"] <= start:
        first = dict(keys[0])
        del first["frame"]
        child.update(first)
        child["keys"] = keys[1:]
        if not child["keys"]:
            del child["keys"]
    return child


def nopointer(child):
    child = dict(child)
    child["pointer"] = False
    return child


def caption(s, x, y, w, h, frames, size=14, align="left"):
    """A hint written on a dark card, readable over any art; the card grows to the lines the
    text needs (a rough measure of the face's average width)."""
    import math
    lines = sum(max(1, math.ceil(len(p) * size * 0.54 / w)) for p in s.split("\n"))
    h = max(h, lines * size * 1.2)
    return [{"shape": {"items": [{"roundRect": [x - 10, y - 8, w + 20, h + 16], "radius": 12, "fill": "#1b2640e0"}]},
             "frames": frames, "pointer": False},
            dict(text(s, w, h, size=size, color="#fff6dc", wrap=True, bold=False, align=align, x=x, y=y), frames=frames)]
