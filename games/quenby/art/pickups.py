"""Item pictures, the pick-up clips placed in the scenes, the 49 slots' clip and the flying copy."""
from svg import circle
from shapes import sparkle
import items
from parts import clip, hit, text, inline, nopointer, span

CLIPS = "Game4.clips.json"
ITEMS = "Game4.items.json"


def build(m):
    d = m.docs["items"][0]
    for n in range(1, 54):
        m.piece("items", f"item{n}", 64, 64, items.draw_item(d, n))
    # a soft twinkle that marks a pick-up; it lives inside the pick-up, so it goes with it
    m.piece("items", "twinkle", 24, 24, sparkle(12, 12, 11, fill="#fffbe0"), circle(12, 12, 3, fill="#fff"))
    m.symbol(ITEMS, "QuenbyTwinkle", clip([
        m.art("twinkle", -12, -12, alpha=0, scale=0.3, keys=[
            {"frame": 20, "alpha": 0, "scale": 0.3, "tween": True},
            {"frame": 27, "alpha": 1, "scale": 1.0, "rotation": 45, "tween": True},
            {"frame": 34, "alpha": 0, "scale": 0.3, "rotation": 90}])], frames=48))
    for n in range(1, 30):
        ob = inline([m.art(f"item{n}", -32, -32), nopointer({"symbol": "QuenbyTwinkle", "x": 20, "y": -20}), hit(64, 64, -32, -32)],
                    name="ob", hand=True)
        m.symbol(CLIPS, f"QuenbyPickup{n}", clip([ob], cls="ItemPickup"))
    # slot clip: frame N shows item N; the count text sits at the bottom right
    kids = [span(m.art(f"item{n}", -32, -32), n) for n in range(1, 54)]
    kids.append(text("", 40, 18, size=13, color="#fff6dc", align="right", name="txt", x=-6, y=14))
    kids.append(hit(76, 76, -38, -38))
    m.symbol(ITEMS, "QuenbySlot", clip(kids, frames=53, cls="containermc"))
    m.symbol(ITEMS, "tweenMc", clip([span(m.art(f"item{n}", -32, -32), n) for n in range(1, 54)], frames=53))


def pickup(n, x, y, scale=1.0, room=False, frame=None):
    """Pick-up n centred at (x, y). A room copy shows the item where the close-up has it but
    lets taps through to the close-up's tap area."""
    c = {"symbol": f"QuenbyPickup{n}", "name": f"item{n}", "x": x, "y": y}
    if scale != 1:
        c["scale"] = scale
    if room:
        c["pointer"] = False
    if frame is not None:
        c["frames"] = frame
    return c
