"""main6, the cellar under the kitchen: the dark cupboard whose lamp switch must be found
first (the switch door: lock 5's order is inside), the old trunk with four sign buttons
(lock 5), and the shelves of jars."""
import math

from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import snowflake, star, heart_d
import common as C
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Views, Thing, both, item_both, room_tap, sleep_cover, CLIPS
import kit

K = 6
CUP = Thing((374, 90, 0.4), (140, 24, 1.0))       # canonical 520 x 350: switch at the left, cupboard right
TRUNK = Thing((150, 250, 0.34), (110, 50, 0.9))   # canonical 460 x 300
SHELVES = Thing((610, 70, 0.38), (120, 16, 1.0))  # canonical 480 x 370
PURPLE = "#7a4ab0"
DARK = "#2a1a10"
SIGNS = ["snow", "moon", "star", "bell"]          # b1..b4: the order to press them


def sign(kind, cx, cy, r, color="#fff6dc"):
    if kind == "snow":
        return snowflake(cx, cy, r, stroke=color, sw=max(2, r * 0.18))
    if kind == "moon":
        return path(f"M{cx + r*0.3} {cy - r} A{r} {r} 0 0 0 {cx + r*0.3} {cy + r} A{r*0.5} {r} 0 0 1 {cx + r*0.3} {cy - r} Z",
                    fill=color)
    if kind == "star":
        return star(cx, cy, r, r * 0.45, fill=color)
    return path(f"M{cx - r*0.7} {cy + r*0.5} C{cx - r*0.7} {cy - r*0.9} {cx + r*0.7} {cy - r*0.9} {cx + r*0.7} {cy + r*0.5} "
                f"L{cx + r*0.9} {cy + r*0.7} L{cx - r*0.9} {cy + r*0.7} Z", fill=color) + circle(cx, cy + r * 0.85, r * 0.2, fill=color)


def cupboard_body(d):
    stone = "#4a4640"
    return [rect(120, 0, 400, 350, fill="#5a3418", stroke=DARK, sw=4, rx=6),
            rect(140, 20, 360, 310, fill="#1a1020", rx=4),
            # the clue inside: a purple board, the four signs in their order
            rect(170, 50, 300, 250, fill=d.grad("clue5", [(0, "#9a6ad0"), (1, "#4a2a7a")], 0, 0, 0, 1), stroke="#e6d0ff", sw=3, rx=10),
            sign("moon", 320, 86, 22),
            *[circle(215 + (i % 2) * 150, 160 + (i // 2) * 80, 30, fill="#2a1a4a", stroke="#e6d0ff", sw=2) for i in range(4)],
            *[sign(SIGNS[i], 215 + (i % 2) * 150, 160 + (i // 2) * 80, 18) for i in range(4)],
            # the switch on the wall at the left
            rect(20, 120, 60, 90, fill="#d8d0c0", stroke="#5a5044", sw=3, rx=6)]


def trunk_body(d):
    wood = d.grad("trunkWood", [(0, "#7a5a8a"), (1, "#3a2a4a")], 0, 0, 0, 1)
    return [C.shadow(230, 296, 230, 8, 0.35), rect(0, 40, 460, 250, fill=wood, stroke="#1a0e2a", sw=4, rx=10),
            path("M0 60 Q230 -20 460 60 L460 80 L0 80 Z", fill="#5a4a6a", stroke="#1a0e2a", sw=4),
            rect(30, 90, 400, 180, fill="#150a1e", rx=6),
            rect(-6, 74, 472, 14, fill="#9a9aa8", stroke="#3a3a48", sw=2), rect(-6, 276, 472, 14, fill="#9a9aa8", stroke="#3a3a48", sw=2)]


def trunk_plate(d):
    return [rect(0, 0, 400, 180, fill=d.grad("trunkPlate", [(0, "#9a6ad0"), (1, "#5a3a8a")], 0, 0, 0, 1), stroke="#1a0e2a", sw=3, rx=6),
            sign("moon", 200, 36, 20)]


def shelves_body(d):
    wood = d.grad("cShelf", [(0, "#8a6a4a"), (1, "#5a3a22")], 0, 0, 0, 1)
    out = [rect(0, 0, 480, 370, fill="#2a1e16", rx=4)]
    for y in (110, 230, 350):
        out.append(rect(-8, y, 496, 16, fill=wood, stroke=DARK, sw=2))
    colors = ["#c0392b", "#e0a020", "#6a9a3a", "#8a3a6a", "#d9822b", "#3a6a9a"]
    for row, y in enumerate((110, 230, 350)):
        for i in range(5):
            c = colors[(i + row * 2) % len(colors)]
            x = 30 + i * 90
            h = 70 - (i % 2) * 14
            out += [rect(x, y - h, 60, h, fill=c, fo=0.85, stroke="#3a2a1a", sw=2, rx=8), rect(x - 2, y - h - 10, 64, 12, fill="#d8d0c0", rx=3),
                    rect(x + 10, y - h + 20, 40, 24, fill="#fbf4e0", rx=3)]
    return out


def room(m):
    d = m.docs["rooms"][0]
    out = [rect(0, 0, 800, 400, fill="#2a2420")] + C.stone_wall(d, 0, 0, 800, 310, seed=16, c0="#7a746c", c1="#4a4640", size=44)
    out += [rect(0, 300, 800, 100, fill=d.grad("cFloor", [(0, "#4a4038"), (1, "#2a2420")], 0, 0, 0, 1))]
    # the ladder down from the trapdoor, with the kitchen's light falling in
    out += [poly([(30, 0), (150, 0), (230, 400), (-40, 400)], fill="#ffd88a", fo=0.12),
            line(50, 0, 70, 330, stroke="#6e4325", sw=10), line(130, 0, 150, 330, stroke="#6e4325", sw=10)]
    out += [line(52 + i * 1.3, 30 + i * 40, 132 + i * 1.3, 30 + i * 40, stroke="#8a5a34", sw=8) for i in range(8)]
    # barrels
    for x in (250, 330):
        out += [rect(x, 190, 70, 110, fill="#7a4e2c", stroke=DARK, sw=3, rx=20), line(x, 215, x + 70, 215, stroke="#4a4a4a", sw=5),
                line(x, 275, x + 70, 275, stroke="#4a4a4a", sw=5)]
    out.append(CUP.room_art(cupboard_body(d)))
    out.append(TRUNK.room_art(trunk_body(d)))
    out.append(SHELVES.room_art(shelves_body(d)))
    out.append(C.vignette(d, strength=0.6))
    return m.piece("rooms", "room_main6", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    # the switch door: the lamp switch first (door3), then the cupboard (seen_c5)
    m.piece("clips", "cup_dark", 520, 350, rect(0, 0, 520, 350, fill="#05040a", fo=0.8, rx=24))
    m.piece("clips", "switch_off", 60, 90, rect(0, 0, 60, 90, fill="#d8d0c0", stroke="#5a5044", sw=3, rx=6),
            rect(20, 44, 20, 34, fill="#8a8070", rx=6), circle(30, 20, 8, fill="#ff5a3a"))
    m.piece("clips", "switch_on", 60, 90, rect(0, 0, 60, 90, fill="#d8d0c0", stroke="#5a5044", sw=3, rx=6),
            rect(20, 12, 20, 34, fill="#8a8070", rx=6), circle(30, 68, 8, fill="#7aff7a"))
    m.piece("clips", "cellar_lamp", 80, 120, line(40, 0, 40, 40, stroke="#2a2a2a", sw=3),
            path("M16 40 L64 40 L56 64 L24 64 Z", fill="#3a3a3a"), circle(40, 72, 12, fill="#fff4c0"),
            frame=True)
    wood = d.grad("cdDoor", [(0, "#8a5a34"), (1, "#5a3418")], 0, 0, 1, 1)
    m.piece("clips", "cd_door", 360, 310, rect(0, 0, 360, 310, fill=wood, stroke=DARK, sw=3, rx=4),
            rect(20, 20, 320, 270, fill="none", stroke="#c08a58", sw=2, so=0.6, rx=4), circle(334, 156, 9, fill="#c99a3a", stroke=DARK, sw=2))
    m.piece("clips", "cd_door_open", 24, 320, rect(0, 0, 24, 320, fill="#7a4e2c", stroke=DARK, sw=2.5, rx=3))
    swing = m.art("cd_door", 140, 20, keys=[{"frame": 8, "scaleX": 1, "tween": True}, {"frame": 13, "scaleX": 0.08}])
    kids = [span(swing, [1, 13]),
            span(nopointer(m.art("cd_door_open", 116, 16)), 14),
            span(nopointer(m.art("cellar_lamp", 290, -40, alpha=0, keys=[{"frame": 2, "alpha": 0, "tween": True},
                                                                        {"frame": 5, "alpha": 1}])), [2, 14]),
            span(nopointer(m.art("cup_dark", 0, 0, keys=[{"frame": 2, "alpha": 1, "tween": True}, {"frame": 6, "alpha": 0}])), [1, 6]),
            span(inline([m.art("switch_off", 0, 0), hit(70, 100, -5, -5)], name="m1", x=20, y=120, hand=True), [1, 6]),
            span(nopointer(m.art("switch_on", 20, 120)), [2, 14]),
            span(inline([hit(360, 310)], name="hitmc", x=140, y=20, hand=True), 7)]
    m.symbol(CLIPS, "QuenbySwitchDoor", clip(kids, frames=14, labels={"s1": 7, "pl": 8}, cls="SwitchDoorClip"))

    # lock5: four sign buttons on the trunk, pressed in the cupboard's order
    m.piece("clips", "trunk_plate", 400, 180, trunk_plate(d))
    m.piece("clips", "trunk_plate_open", 24, 190, rect(0, 0, 24, 190, fill="#5a3a8a", stroke="#1a0e2a", sw=3, rx=4))
    for i, s in enumerate(SIGNS, start=1):
        for state, (c0, ring) in (("idle", ("#2a1a4a", "#e6d0ff")), ("lit", ("#ffd24a", "#fff6dc"))):
            m.piece("clips", f"seq_{s}_{state}", 64, 64, circle(32, 34, 29, fill="#000", fo=0.3),
                    circle(32, 32, 29, fill=c0, stroke=ring, sw=3), sign(s, 32, 32, 16, "#fff6dc" if state == "idle" else "#4a2a7a"))
        m.symbol(CLIPS, f"QuenbySeqButton{i}", clip([span(m.art(f"seq_{s}_idle", 0, 0), 1), span(m.art(f"seq_{s}_lit", 0, 0), 2),
                                                     hit(64, 64)], frames=2))
    # where each button sits on the plate: not in their order, so the cupboard matters
    spots = {1: (262, 112), 2: (82, 112), 3: (172, 112), 4: (352, 112)}
    sleep_cover(m, "lock5", 400, 180)
    swing_kids = [m.art("trunk_plate", 0, 0)] + [m.art(f"seq_{SIGNS[i - 1]}_lit", x - 32, y - 32) for i, (x, y) in spots.items()]
    kids = [span(m.art("trunk_plate", 30, 90), 1)]
    for i, (x, y) in spots.items():
        kids.append(span({"symbol": f"QuenbySeqButton{i}", "name": f"b{i}", "x": 30 + x - 32, "y": 90 + y - 32, "hand": True}, 1))
    # shown by the lock once a wrong press has jammed it
    m.piece("clips", "jam_lock5", 400, 180, rect(0, 0, 400, 180, fill="#c0302a", fo=0.28, stroke="#ff6a5a", sw=4, rx=12),
            rect(40, 146, 320, 30, fill="#2a0c10", fo=0.9, stroke="#ff8a7a", sw=2, rx=10))
    jam = inline([m.art("jam_lock5", 0, 0), text("Jammed! Step back and try again.", 320, 30, size=15, color="#ffe6dc", x=40, y=151)],
                 name="jam", x=30, y=90, pointer=False)
    kids += [span(nopointer(m.art("sleep_lock5", 30, 90, name="sleep")), 1), span(jam, 1),
             span(inline(swing_kids, x=30, y=90, keys=[{"frame": 3, "scaleX": 1, "tween": True}, {"frame": 5, "scaleX": 0.06}]), [2, 5]),
             span(nopointer(m.art("trunk_plate_open", 26, 86)), 6)]
    m.symbol(CLIPS, "QuenbyLock5", clip(kids, frames=6, cls="SequenceLock"))


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    v = Views(m)
    out, room_kids, add = v.out, v.room, v.backdrop

    def walls(seed, dark=0.55):
        return [rect(0, 0, 800, 400, fill="#2a2420")] + C.stone_wall(d, 0, 0, 800, 340, seed=seed, c0="#7a746c", c1="#4a4640", size=70) + \
            [rect(0, 330, 800, 70, fill="#2a2420")]
    add(28, walls(68) + [CUP.zoom_art(cupboard_body(d)), rect(0, 0, 800, 400, fill="#000", fo=0.2), C.vignette(d, strength=0.6)])
    # the order, numbered beside each sign (behind the door until it opens)
    for i in range(4):
        x, y = CUP.z(215 + (i % 2) * 150 - 66, 160 + (i // 2) * 80 - 20)
        out.append(text(str(i + 1), 34, 40, size=30, color="#fff6dc", x=x, y=y, frames=F(28)))
    v.put(both(CUP, 28, K, "QuenbySwitchDoor", "switchdoor"))
    add(29, walls(69) + [TRUNK.zoom_art(trunk_body(d)), C.vignette(d, strength=0.6)])
    v.put(item_both(TRUNK, 29, K, 12, 230, 200, 1.4), both(TRUNK, 29, K, "QuenbyLock5", "lock5"))
    out += caption("Press the four signs in the right order. A wrong start jams the lock: step back and try again.",
                   560, 150, 210, 76, F(29))
    add(30, walls(70) + [SHELVES.zoom_art(shelves_body(d)), C.vignette(d, strength=0.6)])
    out += caption("Grandpa's jams. A label says: \u201cIt is dark down here: the lamp switch is beside the cupboard.\u201d",
                   620, 150, 160, 96, F(30))
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main6", 0, 0, frames=f)] + extra
    out += [room_tap(CUP, "zoom28", K, 0, 0, 520, 350), room_tap(TRUNK, "zoom29", K, 0, 20, 460, 280),
            room_tap(SHELVES, "zoom30", K, 0, 0, 480, 370),
            nav_button(m, "main2", 100, 120, "up", "Kitchen", f)]
    return out
