"""Builds Vantor's movie (assets/movies/Game2*.json) and its art (assets/movies/art/vantor-*.svg).

Run from anywhere: python3 games/vantor/authoring/movie.py. The JSON and SVG it writes are
what the game loads; edit this script, run it, and look at the result with
`escape-quartet --contact-sheet Game2 --out sheet.png`.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets", "movies")
sys.path.insert(0, HERE)

import chrome  # noqa: E402
import items  # noqa: E402
import objects  # noqa: E402
import puzzles  # noqa: E402
import rooms  # noqa: E402
import sounds  # noqa: E402
import views  # noqa: E402
from movie_parts import clip, hit, label, place, svg  # noqa: E402
from palette import DEFS  # noqa: E402
from svg import Doc  # noqa: E402

END_FRAME = 38


def frame_of(view):
    return int(view[1:]) + 3


class Movie:
    """Symbols by file: the main movie, the items and the puzzle clips."""

    def __init__(self):
        self.files = {"movie": {}, "items": {}, "puzzles": {}}
        self.docs = {}

    def doc(self, short, file, comment, row_width=3200):
        d = Doc(short, file, comment, row_width, DEFS)
        self.docs[short] = d
        return d

    def add(self, name, symbol, where="movie"):
        for f in self.files.values():
            assert name not in f, "symbol %s defined twice" % name
        self.files[where][name] = symbol
        return name


def button(M, name, piece, w, h):
    return M.add(name, clip([svg(piece), hit(w, h)]))


def twinkle(M, k):
    """A sparkle that blinks now and then over a hotspot, each on its own rhythm."""
    name = "VantorTwinkle%d" % k
    if name in M.files["movie"]:
        return name
    start = [4, 16, 28, 40][k - 1]
    M.add(name, clip([place({"shape": {"items": [
        {"polygon": [[0, -9], [2.2, -2.2], [9, 0], [2.2, 2.2], [0, 9], [-2.2, 2.2], [-9, 0], [-2.2, -2.2]], "fill": "#fff3c4"},
        {"circle": [0, 0, 3], "fill": "#ffffff"}]}}, alpha=0, scale=0.3, pointer=False,
        keys=[{"frame": start, "alpha": 0, "scale": 0.3, "tween": True},
              {"frame": start + 6, "alpha": 1, "scale": 1.1, "rotation": 45, "tween": True},
              {"frame": start + 12, "alpha": 0, "scale": 0.3, "rotation": 90}])], frames=[44, 53, 61, 70][k - 1]))
    return name


def hotspot(M, n, view, box, k=1):
    x, y, w, h = box
    return place({"clip": {"children": [hit(w, h), place(twinkle(M, k), x=w - 10, y=10)]}}, name="hit%d" % n,
                 frames=frame_of(view), x=x, y=y, hand=True)


def build_chrome(M, p):
    s = {}
    for key, w, h in (("btn_play", 210, 66), ("btn_more", 210, 52), ("btn_next", 190, 62), ("btn_again", 250, 66),
                      ("btn_resume", 210, 62), ("arrow_left", 56, 80), ("arrow_right", 56, 80), ("btn_back", 84, 54),
                      ("btn_menu", 62, 62), ("btn_close", 52, 52), ("btn_pause", 80, 80), ("btn_text", 80, 80),
                      ("strip_l", 50, 60), ("strip_r", 50, 60), ("thumb", 44, 56)):
        s[key] = button(M, "Vantor_" + key, p[key], w, h)
    s["mute"] = M.add("VantorMuteButton", clip([place(svg(p["snd_on"]), frames=1), place(svg(p["snd_off"]), frames=2), hit(80, 80)], frames=2))
    walk_text = open(os.path.join(ROOT, "games", "vantor", "content", "walkthrough.txt")).read().strip()
    # The box must hold the wrapped text: the scroll range is its height less the window's.
    lines = 2 + sum(max(1, -(-len(par) // 73)) for par in walk_text.split("\n"))
    M.add("VantorWalkText", {"type": "text", "text": walk_text, "box": [506, 20 + lines * 18.5], "font": "DejaVu Sans", "size": 14,
                             "color": INK_TEXT, "align": "left", "wrap": True, "lineSpacing": 2})
    M.add("VantorClockText", {"type": "text", "text": "00:00", "box": [78, 28], "font": "DejaVu Sans", "size": 19,
                              "color": "#fbe9c4", "align": "right", "bold": True})
    M.add("VantorScoreText", {"type": "text", "text": "0", "box": [240, 64], "font": "DejaVu Serif", "size": 52,
                              "color": "#7a3a1a", "align": "center", "bold": True})
    # The strip: six whole slots between the arrows, and a mask that shows just those.
    slots = [{"roundRect": [93 + 100 * k, -6, 64, 62], "radius": 10, "fill": "#2a1a10", "stroke": "#8c6418", "strokeWidth": 1.5}
             for k in range(17)]
    M.add("VantorStrip", clip([
        place(svg(p["strip_bar"]), y=410),
        place({"shape": {"items": [{"roundRect": [78, 416, 604, 60], "radius": 8, "fill": "#1c110a"}]}}, name="mask"),
        place({"clip": {"children": [place({"shape": {"items": slots}}, name="slots")]}}, name="mc", y=420),
        place(s["strip_l"], name="Lbtn", x=14, y=415, hand=True),
        place(s["strip_r"], name="Rbtn", x=736, y=415, hand=True)]))
    M.add("VantorMenuPanel", clip([
        place(svg(p["menu_panel"]), x=190, y=110),
        place(s["btn_close"], name="closeBtn", x=572, y=92, hand=True),
        place(s["mute"], name="mute", x=240, y=200, hand=True),
        place(s["btn_pause"], name="pauseBtn", x=360, y=200, hand=True),
        place(s["btn_text"], name="textBtn", x=480, y=200, hand=True),
        place(label("Sound", 100, 20, 14, "#fbe9c4"), x=230, y=288, pointer=False),
        place(label("Pause", 100, 20, 14, "#fbe9c4"), x=350, y=288, pointer=False),
        place(label("Walkthrough", 120, 20, 14, "#fbe9c4"), x=460, y=288, pointer=False)]))
    M.add("VantorWalkWindow", clip([
        place(svg(p["walk_panel"])),
        place({"shape": {"items": [{"rect": [0, 0, 526, 338], "fill": "#fbf3dc"}]}}, name="window", x=114, y=92),
        place("VantorWalkText", name="content", x=126, y=96),
        place({"shape": {"items": [{"rect": [0, 0, 2, 282], "fill": "#8c6418"}]}}, name="track", x=669, y=100),
        place(s["thumb"], name="thumb", x=648, y=100, hand=True),
        place(s["btn_close"], name="closeBtn", x=676, y=4, hand=True)]))
    M.add("VantorPauseCover", clip([
        place(svg(p["pause"])),
        place(label("Paused", 300, 40, 28, "#fbe9c4", bold=True, font="DejaVu Serif"), x=250, y=282),
        place(s["btn_resume"], name="btn", x=295, y=344, hand=True)]))
    M.add("VantorTouchEffect", clip([place({"shape": {"items": [
        {"circle": [0, 0, 24], "fill": "#00000000", "stroke": "#fff3c4", "strokeWidth": 5},
        {"circle": [0, 0, 15], "fill": "#00000000", "stroke": "#d9a441", "strokeWidth": 2.5}]}},
        frames=[2, 8], scale=0.3, alpha=1, tween=True, keys=[{"frame": 8, "scale": 1.5, "alpha": 0}])], frames=8, cls="TouchEffect"))
    return s


INK_TEXT = "#3b2a1f"
# Strip items that open a view of their own when tapped: they wear a magnifier there.
LOOK_CLOSER = ("bell2",)


def screens(M, p, s):
    """Title (frame 1), instructions ("start", frame 2) and the end screen."""
    out = [place(svg(p["title"]), frames=1), place(svg(p["instr"]), frames=2), place(svg(p["end"]), frames=END_FRAME)]
    out += [
        place(label("Vantor", 800, 100, 84, "#1c0f06", bold=True, font="DejaVu Serif"), frames=1, x=3, y=27),
        place(label("Vantor", 800, 100, 84, "#fbe3a4", bold=True, font="DejaVu Serif"), frames=1, y=22),
        place(label("Escape from the clockmaker's study", 800, 30, 21, "#fff1cf", italic=True, font="DejaVu Serif"), frames=1, y=122),
        place({"shape": {"items": [{"roundRect": [0, 0, 560, 40], "radius": 20, "fill": "#1c110acc"}]}}, frames=1, x=120, y=160),
        place(label("Tap things to look closer. Drag items from the bar onto where they go.", 560, 20, 14, "#fbe9c4"),
              frames=1, x=120, y=170),
        # The how-to screen shows only after play again, so the title says what a first game needs.
        place({"shape": {"items": [{"roundRect": [0, 0, 560, 40], "radius": 20, "fill": "#1c110acc"}]}}, frames=1, x=120, y=206),
        place(label("Tap an item with a magnifier to open it. A padlock waits for a clue.", 560, 20, 14, "#fbe9c4"),
              frames=1, x=120, y=216),
        place(s["btn_play"], name="playbtn", frames=1, x=295, y=330, hand=True),
        place(s["btn_more"], name="moregames", frames=1, x=295, y=408, hand=True),
        place(label("How to play", 560, 44, 30, "#5a3a1a", align="left", bold=True, font="DejaVu Serif"), frames=2, x=130, y=54),
        place(label(INSTRUCTIONS, 540, 300, 15, INK_TEXT, align="left", wrap=True, spacing=3), frames=2, x=130, y=104),
        place(s["btn_next"], name="nextbtn", frames=2, x=490, y=372, hand=True),
        place({"shape": {"items": [{"roundRect": [200, 62, 400, 246], "radius": 22, "fill": "#fbf1d9ee", "stroke": "#6b4424",
                                    "strokeWidth": 4}]}}, frames=END_FRAME),
        place(label("You escaped!", 400, 50, 36, "#5a3a1a", bold=True, font="DejaVu Serif"), frames=END_FRAME, x=200, y=76),
        place(label("The great door swings open at last.", 400, 24, 15, "#5a3a1a"), frames=END_FRAME, x=200, y=130),
        place(label("YOUR SCORE", 400, 20, 13, "#8a6440", bold=True), frames=END_FRAME, x=200, y=166),
        place("VantorScoreText", name="score_txt", frames=END_FRAME, x=280, y=186),
        place(label("TIME TAKEN", 120, 20, 13, "#8a6440", bold=True, align="right"), frames=END_FRAME, x=212, y=272),
        # The time taken beside the score, in the clock's own box (the engine writes playtime_txt).
        place(svg(p["clock"]), frames=END_FRAME, x=340, y=262),
        place("VantorClockText", name="playtime_txt", frames=END_FRAME, x=374, y=268),
        place(s["btn_again"], name="playAgain", frames=END_FRAME, x=275, y=318, hand=True),
        place(s["btn_more"], name="moregames", frames=END_FRAME, x=295, y=396, hand=True),
    ]
    return out


INSTRUCTIONS = ("The clockmaker has locked you in his study. Set his machines going to find the way out.\n\n"
                "\u2022  Tap furniture and machines to look closer; the arrow at the bottom steps back.\n"
                "\u2022  The side arrows turn you to the study's four walls.\n"
                "\u2022  Tap an item to pick it up, then drag it from the bar onto the place where it belongs.\n"
                "\u2022  An item with a magnifier in the bar opens when you tap it.\n"
                "\u2022  Pictures, clocks and drawings hint at the combinations. A lock under a padlock waits for its clue.\n"
                "\u2022  The gear button opens the menu: sound, pause and a walkthrough.\n\n"
                "The quicker you escape, the higher your score.")


def chrome_placements(s):
    span = [3, 36]
    return [
        place("VantorStrip", name="invMc", frames=span),
        place(s["arrow_left"], name="left_btn", frames=span, x=8, y=165, hand=True),
        place(s["arrow_right"], name="right_btn", frames=span, x=736, y=165, hand=True),
        place(s["btn_back"], name="back_btn", frames=span, x=12, y=348, hand=True),
        place(svg(CHROME["clock"]), frames=span, x=600, y=14),
        place("VantorClockText", name="time_txt", frames=span, x=634, y=20),
        place(s["btn_menu"], name="walkthrough", frames=span, x=730, y=4, hand=True),
        place("VantorWalkWindow", name="walk", frames=span, x=-850),
        place("VantorMenuPanel", name="walkBg", frames=span, y=-500),
        place("VantorPauseCover", name="pauseMc", frames=span),
        place("VantorTouchEffect", name="effect_mc", frames=span),
    ]


CHROME = {}


def main():
    M = Movie()
    cdoc = M.doc("vantorChrome", "art/vantor-chrome.svg", "Vantor: title, instructions, end screen and the game's chrome")
    idoc = M.doc("vantorItems", "art/vantor-items.svg", "Vantor's twenty items, 70 x 70 each", row_width=800)
    rdoc = M.doc("vantorRooms", "art/vantor-rooms.svg", "Vantor: the study's four walls, 800 x 410 each", row_width=1620)
    vdoc = M.doc("vantorViews", "art/vantor-views.svg", "Vantor: close looks, 800 x 410 each; puzzle clips lie on top")
    pdoc = M.doc("vantorPuzzles", "art/vantor-puzzles.svg", "Vantor: the puzzle clips' bodies and moving parts")
    CHROME.update(chrome.build(cdoc))
    s = build_chrome(M, CHROME)
    item_pieces = items.build(idoc)
    badge = item_pieces.pop("look-badge")
    for name, piece in item_pieces.items():
        kids = [svg(piece), hit(70, 70)]
        if name in LOOK_CLOSER:
            # Hidden where it lies; the strip shows it (the documents row's "badge").
            kids.insert(1, place(svg(badge), name="look", visible=False, pointer=False))
        M.add("Item_" + name, clip(kids), "items")
    import puzzle_clips
    puzzle_clips.ITEMS.update(item_pieces)
    children = screens(M, CHROME, s)
    room_art, room_things = rooms.build(M, rdoc)
    view_art, view_things = views.build(M, vdoc)
    # One vignette over every room and close-up, under what lies on them: drawn once, not
    # once a view (a full-size gradient is most of what a view costs to draw).
    children += room_art + view_art
    children.append(place(svg(rdoc.piece("vignette", 800, 410, objects.vignette())), frames=[3, frame_of("p33")]))
    children += room_things + view_things
    children += puzzles.build(M, pdoc)
    children += chrome_placements(s)
    labels = {"title": 1, "start": 2, "init": 3}
    for k in range(1, 5):
        labels["p%d" % k] = frame_of("p%d" % k)
    for k in range(6, 32):
        labels["p%d" % k] = frame_of("p%d" % k)
    labels["p33"] = frame_of("p33")
    labels["gover"] = END_FRAME
    M.add("VantorMain", clip(children, frames=END_FRAME, labels=labels, cls="ClassicGame"))

    for d in M.docs.values():
        d.write(os.path.join(ASSETS, d.file))
    fit_to_ink(M)
    svg_table = {d.short: d.file for d in M.docs.values()}
    main_svg = {k: v for k, v in svg_table.items() if k not in ("vantorItems", "vantorPuzzles")}
    movie = {"format": 1, "stage": {"width": 800, "height": 480, "frameRate": 24, "background": "#1c130c"},
             "module": "vantor", "main": "VantorMain", "include": ["Game2.items.json", "Game2.puzzles.json"],
             "svg": main_svg, "symbols": M.files["movie"], "sounds": sounds.SOUNDS}
    write_json(os.path.join(ASSETS, "Game2.movie.json"), movie)
    write_json(os.path.join(ASSETS, "Game2.items.json"), {"svg": {"vantorItems": svg_table["vantorItems"]}, "symbols": M.files["items"]})
    write_json(os.path.join(ASSETS, "Game2.puzzles.json"),
               {"_about": "Vantor's puzzle and target clips; the rows that drive them are in games/vantor/content/vantor_puzzles.json.",
                "svg": {"vantorPuzzles": svg_table["vantorPuzzles"]}, "symbols": M.files["puzzles"]})


def fit_to_ink(M):
    """The app draws a piece by fitting what it draws into its bounds. Art may reach past
    its cell (a shadow, a stroke), so measure what each piece draws, declare that as its
    bounds, and move every placement of it by the same amount, turned with the placement."""
    import math
    import subprocess
    import tempfile
    tool = os.path.join(tempfile.gettempdir(), "vantor-measure-svg")
    src = os.path.join(HERE, "measure_svg.c")
    if not os.path.exists(tool) or os.path.getmtime(tool) < os.path.getmtime(src):
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "librsvg-2.0"], capture_output=True, text=True, check=True)
        subprocess.run(["cc", src, "-o", tool] + flags.stdout.split(), check=True)
    ink = {}
    for d in M.docs.values():
        ids = [pid for pid, *_ in d.pieces]
        for k in range(0, len(ids), 200):
            out = subprocess.run([tool, os.path.join(ASSETS, d.file)] + ids[k:k + 200], capture_output=True, text=True, check=True)
            for line in out.stdout.splitlines():
                pid, x, y, w, h = line.split()
                ink[(d.short, pid)] = [round(float(v), 3) for v in (x, y, w, h)]

    def offset(dx, dy, rot, sx, sy):
        a = math.radians(rot)
        ox, oy = dx * sx, dy * sy
        return ox * math.cos(a) - oy * math.sin(a), ox * math.sin(a) + oy * math.cos(a)

    def refit(o, dx, dy):
        # Where the cell's corner went, the ink's corner now goes: origin + R S (ink - cell).
        x, y = o.get("x", 0), o.get("y", 0)
        rot, sx, sy = o.get("rotation", 0), o.get("scaleX", o.get("scale", 1)), o.get("scaleY", o.get("scale", 1))
        ox, oy = offset(dx, dy, rot, sx, sy)
        o["x"], o["y"] = round(x + ox, 3), round(y + oy, 3)
        for key in o.get("keys", []):
            x, y = key.get("x", x), key.get("y", y)
            rot = key.get("rotation", rot)
            sx = key.get("scaleX", key.get("scale", sx))
            sy = key.get("scaleY", key.get("scale", sy))
            if any(k in key for k in ("x", "y", "rotation", "scale", "scaleX", "scaleY")):
                ox, oy = offset(dx, dy, rot, sx, sy)
                key["x"], key["y"] = round(x + ox, 3), round(y + oy, 3)

    def walk(o):
        if isinstance(o, list):
            for v in o:
                walk(v)
            return
        if not isinstance(o, dict):
            return
        art = o.get("svg")
        if isinstance(art, dict) and "bounds" in art:
            b = art["bounds"]
            m = ink[(art["doc"], art["id"])]
            art["bounds"] = m
            if m[0] != b[0] or m[1] != b[1]:
                refit(o, m[0] - b[0], m[1] - b[1])
        for v in o.values():
            walk(v)

    for f in M.files.values():
        walk(f)


def write_json(path_, data):
    """One symbol a line group: readable diffs without a 10 000-line file."""
    out = ["{"]
    keys = list(data.keys())
    for i, k in enumerate(keys):
        comma = "," if i < len(keys) - 1 else ""
        v = data[k]
        if k in ("symbols", "sounds") and isinstance(v, dict):
            out.append('  "%s": {' % k)
            names = list(v.keys())
            for j, n in enumerate(names):
                out.append("    %s: %s%s" % (json.dumps(n), json.dumps(v[n], separators=(", ", ": ")), "," if j < len(names) - 1 else ""))
            out.append("  }" + comma)
        else:
            out.append("  %s: %s%s" % (json.dumps(k), json.dumps(v), comma))
    out.append("}")
    with open(path_, "w") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
