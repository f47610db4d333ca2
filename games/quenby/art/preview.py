"""Renders pieces through the app, for looking at art while it is drawn.
python3 preview.py items /tmp/items.png"""
import json
import os
import subprocess
import sys

from svg import Doc
import items

APP = os.path.join(os.path.dirname(__file__), "../../../build/debug/app/escape-quartet")


def shoot(doc, placements, out, scale=1, bg="#556070", extra_symbols=None):
    folder = "/tmp/qprev"
    os.makedirs(folder + "/art", exist_ok=True)
    doc.write(folder + "/art/prev.svg")
    children = []
    symbols = {}
    for i, (pid, bounds, x, y, s) in enumerate(placements):
        symbols[f"P{i}"] = {"type": "svg", "doc": "prev", "id": pid, "bounds": bounds}
        children.append({"symbol": f"P{i}", "x": x, "y": y, "scale": s})
    symbols["Main"] = {"type": "clip", "children": children}
    if extra_symbols:
        symbols.update(extra_symbols)
    movie = {"format": 1, "stage": {"width": 800, "height": 480, "frameRate": 24, "background": bg},
             "module": "", "main": "Main", "svg": {"prev": "art/prev.svg"}, "symbols": symbols}
    with open(folder + "/Prev.movie.json", "w") as f:
        json.dump(movie, f)
    subprocess.run([APP, "--headless", "--movie", "Prev", "--assets", folder, "--data", "/tmp/qprev/data",
                    "--screenshot", out, "--after", "0", "--shot-scale", str(scale), "--log-level", "warn"], check=True)


if __name__ == "__main__":
    what, out = sys.argv[1], sys.argv[2]
    if what == "items":
        d = Doc("preview")
        pl = []
        for n in range(1, 54):
            b = items.item_piece(d, n)
            col, row = (n - 1) % 10, (n - 1) // 10
            pl.append((f"item{n}", b, 10 + col * 78, 10 + row * 78, 1.1))
        shoot(d, pl, out)


def shoot_movie_pieces(m, ids, out, positions=None, scale=1):
    """Writes the movie's documents to the preview folder and shows pieces by id."""
    import measure as ms
    folder = "/tmp/qprev"
    os.makedirs(folder + "/art", exist_ok=True)
    symbols, children, svg = {}, [], {}
    for short, (d, file) in m.docs.items():
        p = folder + "/art/" + short + ".svg"
        d.write(p)
        svg[short] = "art/" + short + ".svg"
        w, h = d.size()
        mine = [pc for pc in d.pieces if pc[0] in ids]
        if mine:
            meas = ms.measure(p, [pc[0] for pc in mine], w, h)
            for pc in mine:
                symbols["S" + pc[0]] = {"type": "svg", "doc": short, "id": pc[0], "bounds": list(meas[pc[0]])}
    for i, pid in enumerate(ids):
        x, y, s = (positions[i] if positions else (0, 0, 1))
        children.append({"symbol": "S" + pid, "x": x, "y": y, "scale": s})
    symbols["Main"] = {"type": "clip", "children": children}
    movie = {"format": 1, "stage": {"width": 800, "height": 480, "frameRate": 24, "background": "#222"},
             "module": "", "main": "Main", "svg": svg, "symbols": symbols}
    with open(folder + "/Prev.movie.json", "w") as f:
        json.dump(movie, f)
    subprocess.run([APP, "--headless", "--movie", "Prev", "--assets", folder, "--data", "/tmp/qprev/data",
                    "--screenshot", out, "--after", "0", "--shot-scale", str(scale), "--log-level", "warn"], check=True)
