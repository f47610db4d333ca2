"""Snow falling over the outdoor scenes: a few flakes (class Snowflake) in a layer that takes
no taps (class InertOverlay). Clips without a stop play and loop on their own."""
import random

from svg import circle
from shapes import sparkle
from parts import clip
import kit
import world

FRAMES = 120


def build(m):
    m.piece("items", "flake", 12, 12, circle(6, 6, 3.2, fill="#ffffff", fo=0.95), sparkle(6, 6, 6, fill="#ffffff", fo=0.6))
    for v in range(4):
        start = v / 4                       # where in its fall each variant begins
        y0 = -12 + start * 420
        cut = int(FRAMES * (1 - start)) or FRAMES
        keys = []
        if cut < FRAMES:
            keys = [{"frame": cut, "y": 408, "x": 16, "tween": False},
                    {"frame": cut + 1, "y": -12, "x": 0, "tween": True},
                    {"frame": FRAMES, "y": y0 - 3.5, "x": 16 * start}]
        else:
            keys = [{"frame": FRAMES, "y": 408, "x": 16}]
        flake = m.art("flake", 0, y0, tween=True, keys=keys)
        m.symbol(kit.CLIPS, f"QuenbyFlake{v}", clip([flake], frames=FRAMES, cls="Snowflake"))


def layer(m, k, seed, n=10):
    """The falling snow over main scene k."""
    rnd = random.Random(seed)
    kids = [{"symbol": f"QuenbyFlake{i % 4}", "x": rnd.uniform(20, 770), "y": 0, "scale": rnd.uniform(0.7, 1.3)} for i in range(n)]
    return {"clip": {"class": "InertOverlay", "children": kids}, "frames": world.main(k)}
