"""Symbols for the scene clips: doors, locks and drop targets. Each is drawn in the
canonical coordinates of the object it belongs to, so the same clip stands in the close-up
and, smaller and untappable, in the room it opens from."""
from parts import clip, hit, text, inline, nopointer, span

CLIPS = "Game4.clips.json"


def drop_zone(w, h, x=0, y=0):
    """An untappable area that gives a target its overlap box for drops."""
    return {"hit": {"box": [x, y, w, h]}, "pointer": False}


def lock_button(m, name, digits, w=56, h=64, color="#b3262e", ink="#fff6dc"):
    """A lock button: one frame per digit, frame k shows digit k."""
    sym = f"QuenbyDial_{name}"
    if sym not in m.symbol_file:
        kids = [m.art(f"dial_{name}", 0, 0)]
        kids += [span(text(str(k), w, 40, size=30, color=ink, x=0, y=(h - 40) / 2 - 2), k) for k in range(1, digits + 1)]
        kids.append(hit(w, h))
        m.symbol(CLIPS, sym, clip(kids, frames=digits))
    return sym
