"""What every scene module shares: objects drawn once in their own (close-up) coordinates and
placed in a room and in a close-up, and the clip builders for doors and locks."""
from svg import rect, circle, ellipse, path, poly, line, g, at, text as svgtext, _fmt
from shapes import heart_d, snowflake, star, acorn, pine_d
import common as C
import kit
import math
import world
from parts import clip, hit, text, inline, nopointer, span, tap
from pickups import pickup

CLIPS = kit.CLIPS


class Thing:
    """An object with its canonical (close-up) coordinates, placed at `room` and `zoom`,
    each (x, y, scale) with the scale from canonical units."""

    def __init__(self, room, zoom):
        self.room, self.zoom = room, zoom

    def r(self, cx, cy):
        x, y, s = self.room
        return x + cx * s, y + cy * s

    def z(self, cx, cy):
        x, y, s = self.zoom
        return x + cx * s, y + cy * s

    def room_art(self, markup):
        x, y, s = self.room
        return at(x, y, markup, s=s)

    def zoom_art(self, markup):
        x, y, s = self.zoom
        return at(x, y, markup, s=s)


def both(thing, zk, mk, symbol, name):
    """A scene clip in its close-up (tappable) and its copy in the room (not)."""
    zx, zy, zs = thing.zoom
    rx, ry, rs = thing.room
    return ([{"symbol": symbol, "name": name, "x": zx, "y": zy, "scale": zs, "frames": world.zoom(zk)}],
            [{"symbol": symbol, "name": name, "x": rx, "y": ry, "scale": rs, "pointer": False, "frames": world.main(mk)}])


def item_both(thing, zk, mk, n, cx, cy, scale=1.0):
    """Pick-up n lying at canonical (cx, cy) of `thing`, in the close-up and (untappable) in the room."""
    return ([pickup(n, *thing.z(cx, cy), scale=thing.zoom[2] * scale, frame=world.zoom(zk))],
            [pickup(n, *thing.r(cx, cy), scale=thing.room[2] * scale, room=True, frame=world.main(mk))])


def room_tap(thing, name, mk, cx, cy, cw, ch):
    x, y = thing.r(cx, cy)
    s = thing.room[2]
    w, h = max(44, cw * s), max(44, ch * s)
    return tap(name, x - (w - cw * s) / 2, y - (h - ch * s) / 2, w, h, world.main(mk))


# --- doors: a panel swinging open on its left hinge ------------------------------------------------
def door_clip(m, sym, frames, enable, panel, panel_xy, open_piece, open_xy, hit_box, cls="DoorClip", extra=None, axis="x"):
    """panel: the closed panel's piece (its left edge is the hinge, or its top edge for a lid
    swinging up, axis "y"); open_piece: how the open door looks on the last frame. The panel
    covers what lies behind until the last frame."""
    px, py = panel_xy
    last = frames
    k = "scaleX" if axis == "x" else "scaleY"
    swing = m.art(panel, px, py, keys=[{"frame": 2, k: 1, "tween": True},
                                       {"frame": last - 1, k: 0.08}])
    kids = [span(swing, [1, last - 1]),
            span(nopointer(m.art(open_piece, *open_xy)), last),
            span(inline([hit(*hit_box[2:])], name="hitmc", x=hit_box[0], y=hit_box[1], hand=True), 1)]
    if extra:
        kids += extra
    return m.symbol(CLIPS, sym, clip(kids, frames=frames, labels={"pl": 2}, cls=cls))


# --- digit locks ---------------------------------------------------------------------------------------
def dial_piece(m, name, color, w=56, h=64):
    d = m.docs["clips"][0]
    m.piece("clips", f"dial_{name}", w, h, rect(0, 3, w, h - 3, fill="#000", fo=0.3, rx=10),
            rect(0, 0, w, h - 4, fill=d.grad(f"dial{name}G", [(0, "#3a3a44"), (1, "#15151c")], 0, 0, 0, 1), stroke=color, sw=3, rx=10),
            rect(5, 5, w - 10, 8, fill="#fff", fo=0.12, rx=4),
            path(f"M{w/2 - 6} {h - 10} L{w/2} {h - 5} L{w/2 + 6} {h - 10}", fill="none", stroke=color, sw=2, so=0.8))


def digit_lock(m, sym, n, color, plate, plate_xy, dial_xys, answer, open_piece, open_xy, sleep_box, emblem=None,
               labels_under=None, dial_w=56, dial_h=64):
    """A lock of n dials on a plate that swings open (like a door) once solved. The plate
    covers what lies behind it until the last frame."""
    lname = sym.replace("Quenby", "").lower()
    dial_piece(m, lname, color, dial_w, dial_h)
    dial = kit.lock_button(m, lname, 9, dial_w, dial_h)
    px, py = plate_xy
    # frames 2..9: the plate, with the code set, swings open on its left edge
    code_kids = [m.art(plate, 0, 0)]
    for (dx, dy), v in zip(dial_xys, answer):
        code_kids += [m.art(f"dial_{lname}", dx - px, dy - py),
                      text(str(v), dial_w, 40, size=30, color="#fff6dc", x=dx - px, y=dy - py + (dial_h - 40) / 2 - 2)]
    if emblem:
        code_kids.append(emblem)
    for l in labels_under or []:
        code_kids.append(dict(l, x=l.get("x", 0) - px, y=l.get("y", 0) - py))
    swing = inline(code_kids, x=px, y=py, keys=[{"frame": 3, "scaleX": 1, "tween": True}, {"frame": 9, "scaleX": 0.06}])
    kids = [span(m.art(plate, px, py), 1)]
    if emblem:
        kids.append(span(dict(emblem, x=emblem.get("x", 0) + px, y=emblem.get("y", 0) + py), 1))
    if labels_under:
        kids += [span(nopointer(l), 1) for l in labels_under]
    for i, (dx, dy) in enumerate(dial_xys, start=1):
        kids.append(span({"symbol": dial, "name": f"b{i}", "x": dx, "y": dy, "hand": True}, 1))
    sx, sy, sw_, sh = sleep_box
    sleep_cover(m, lname, sw_, sh)
    kids.append(span(nopointer(m.art(f"sleep_{lname}", sx, sy, name="sleep")), 1))
    kids += [span(swing, [2, 9]), span(nopointer(m.art(open_piece, *open_xy)), 10)]
    return m.symbol(CLIPS, sym, clip(kids, frames=10, labels={"a1": 2}, cls="DigitLock"))


def sleep_cover(m, lname, w, h):
    """The cover of a lock shown before its code: a light dimming, so its dials and signs
    (often part of the clue) still read, and a padlock badge in the top right corner, clear
    of them."""
    m.piece("clips", f"sleep_{lname}", w, h, rect(0, 0, w, h, fill="#0c1020", fo=0.4, rx=12),
            circle(w - 30, 30, 25, fill="#0c1020", fo=0.8, stroke="#f3e2b3", sw=2), at(w - 48, 8, padlock_icon()))


def look_spot(m, key, x, y, w, h, line, card, size=15, frames=None):
    """A tap area over something drawn as if it opened but holding nothing: a tap shows
    `line` on a card at `card` (dx, dy, width, from the area's corner) for a few seconds."""
    dx, dy, cw = card
    lines = math.ceil(len(line) * size * 0.55 / (cw - size))
    ch = lines * size * 1.3 + size * 1.2
    say = inline([{"shape": {"items": [{"roundRect": [0, 0, cw, ch], "radius": size * 0.8, "fill": "#1b2640f0"}]}},
                  text(line, cw - size, ch - size, size=size, color="#fff6dc", bold=False, wrap=True, x=size / 2,
                       y=size * 0.55)],
                 name="say", x=dx, y=dy, pointer=False)
    sym = m.symbol(CLIPS, f"QuenbyLook_{key}", clip([hit(w, h), say], cls="LookSpot"))
    c = {"symbol": sym, "name": f"look_{key}", "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    return c


def padlock_icon(color="#f3e2b3"):
    return [path("M8 20 L8 13 A10 10 0 0 1 28 13 L28 20", fill="none", stroke=color, sw=5),
            rect(2, 19, 32, 26, fill=color, rx=5), circle(18, 30, 4, fill="#2a2a34"), rect(16, 31, 4, 8, fill="#2a2a34")]


def emblem_text(s, w, size, color, x, y):
    return text(s, w, size * 1.5, size=size, color=color, x=x, y=y)


class Views:
    """The close-ups of one main scene: their backdrops and children, and the copies their
    clips leave in the room."""

    def __init__(self, m):
        self.m, self.out, self.room = m, [], []

    def backdrop(self, zk, bg):
        self.m.piece("zooms", f"zoom{zk}", 800, 400, bg)
        self.out.append(self.m.art(f"zoom{zk}", 0, 0, frames=world.zoom(zk)))

    def put(self, *pairs):
        """Adds (close-up children, room copies) pairs, as `both` and `item_both` give them."""
        for z, r in pairs:
            self.out.extend(z)
            self.room.extend(r)
