"""Collects Quenby's symbols, SVG pieces and frame placements, then writes the movie files."""
import json
import os

from svg import Doc
from measure import measure

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../../.."))
MOVIES = os.path.join(ROOT, "assets/movies")


class Movie:
    def __init__(self):
        self.docs = {}        # short name -> (Doc, file name)
        self.pieces = {}      # piece id -> (doc short name, symbol name)
        self.files = {}       # include file -> {symbol: def}
        self.symbol_file = {}
        self.sounds = {}
        self.frames = []      # children of the game clip, in depth order

    def doc(self, name, file, comment):
        if name not in self.docs:
            self.docs[name] = (Doc(comment, width=820), file)
        return self.docs[name][0]

    # --- SVG pieces -------------------------------------------------------------------------
    def piece(self, docname, pid, w, h, *body, frame=True):
        """Draws a piece and returns a reference that placements resolve once it is measured."""
        d = self.docs[docname][0]
        d.piece(pid, w, h, *body, frame=frame)
        self.pieces[pid] = (docname, "Art_" + pid)
        return pid

    def art(self, pid, x=0, y=0, scale=1.0, **kw):
        """A placement of a piece with its box's top-left corner at (x, y)."""
        c = {"_piece": pid, "x": x, "y": y}
        if scale != 1:
            c["scale"] = scale
        c.update(kw)
        return c

    # --- symbols ----------------------------------------------------------------------------
    def symbol(self, file, name, definition):
        if name in self.symbol_file:
            raise ValueError(f"symbol {name} defined twice")
        self.files.setdefault(file, {})[name] = definition
        self.symbol_file[name] = file
        return name

    def place(self, child):
        self.frames.append(child)
        return child

    # --- writing ----------------------------------------------------------------------------
    def finish(self, main_file, header):
        art_dir = os.path.join(MOVIES, "art")
        os.makedirs(art_dir, exist_ok=True)
        measured = {}
        for short, (d, file) in self.docs.items():
            path = os.path.join(MOVIES, "art", file)
            d.write(path)
            ids = [p[0] for p in d.pieces]
            w, h = d.size()
            m = measure(path, ids, w, h)
            for pid, x, y, pw, ph, _ in d.pieces:
                mx, my, mw, mh = m[pid]
                measured[pid] = (short, [mx, my, mw, mh], (mx - x, my - y))
        # every piece becomes an svg symbol in the art file of its document
        for pid, (short, sym) in self.pieces.items():
            _, bounds, _ = measured[pid]
            self.symbol("Game4.art.json", sym, {"type": "svg", "doc": short, "id": pid, "bounds": bounds})

        def resolve(node):
            if isinstance(node, dict):
                if "_piece" in node:
                    pid = node.pop("_piece")
                    _, _, (ox, oy) = measured[pid]
                    s = node.get("scale", 1)
                    sx = node.get("scaleX", s)
                    sy = node.get("scaleY", s)
                    node["symbol"] = self.pieces[pid][1]
                    node["x"] = round(node.get("x", 0) + ox * sx, 2)
                    node["y"] = round(node.get("y", 0) + oy * sy, 2)
                    for k in ("x", "y"):
                        if node[k] == 0:
                            del node[k]
                    # keep a readable order: symbol first
                    keys = ["symbol"] + [k for k in node if k != "symbol"]
                    tmp = {k: node[k] for k in keys}
                    node.clear()
                    node.update(tmp)
                for v in node.values():
                    resolve(v)
            elif isinstance(node, list):
                for v in node:
                    resolve(v)
        for defs in self.files.values():
            resolve(defs)
        resolve(self.frames)
        header = dict(header)
        header["include"] = sorted(self.files.keys())
        header["svg"] = {short: "art/" + os.path.basename(file) for short, (d, file) in self.docs.items()}
        main = header.pop("_main_symbols")
        main["QuenbyGame"]["children"] = self.frames
        header["symbols"] = main
        header["sounds"] = self.sounds
        _write_json(os.path.join(MOVIES, main_file), header)
        for file, defs in self.files.items():
            _write_json(os.path.join(MOVIES, file), {"format": 1, "symbols": defs})


def _write_json(path, obj):
    """One symbol (or child) a line: diffs stay readable and the files stay small."""
    def dump(o, indent):
        pad = "  " * indent
        if isinstance(o, dict) and indent < 2 and o:
            items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in o.items()]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(o, dict) and "children" in o and isinstance(o["children"], list) and len(o["children"]) > 1:
            rest = {k: v for k, v in o.items() if k != "children"}
            head = json.dumps(rest, separators=(", ", ": "))[:-1]
            kids = [f"{pad}    " + json.dumps(c, separators=(", ", ": ")) for c in o["children"]]
            return head + ', "children": [\n' + ",\n".join(kids) + "\n" + pad + "  ]}"
        return json.dumps(o, separators=(", ", ": "))
    with open(path, "w") as f:
        f.write(dump(obj, 0) + "\n")
