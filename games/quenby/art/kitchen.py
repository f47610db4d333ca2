"""main2, the kitchen: the wall cupboard (door1, the pot), the wood stove, the dresser with
its carved flower panel (board6, lock 2's code), the table with a recipe, the trapdoor to the
cellar and the glass door to the greenhouse."""
from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import heart_d, snowflake, star, sparkle
import common as C
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Thing, both, item_both, room_tap, door_clip, look_spot, CLIPS

K = 2
CUPBOARD = Thing((92, 46, 0.5), (250, 28, 1.25))       # canonical 240 x 220
PANEL = Thing((424, 176, 0.3), (250, 40, 1.0))          # canonical 300 x 300 (the flower panel)
STOVE = Thing((236, 96, 0.5), (200, 0, 1.3))           # canonical 240 x 420
TABLE = Thing((548, 206, 0.45), (110, 40, 1.0))         # canonical 580 x 300
DARK = "#3a2010"


def cupboard_body(d):
    wood = d.grad("cupWood", [(0, "#c08a58"), (1, "#8a5a34")], 0, 0, 1, 1)
    out = [rect(0, 0, 240, 220, fill=wood, stroke=DARK, sw=3, rx=6),
           rect(-8, -10, 256, 16, fill="#7a4a2a", stroke=DARK, sw=2, rx=3),
           rect(20, 20, 200, 180, fill="#2a170c"),
           rect(20, 104, 200, 8, fill="#6e4325"), rect(20, 190, 200, 10, fill="#6e4325")]
    # jars on the upper shelf
    for i, (c, lid) in enumerate([("#d9a441", "#c0392b"), ("#8ac46a", "#2a6ab0"), ("#e07a5a", "#c99a3a")]):
        x = 44 + i * 60
        out += [rect(x, 56, 40, 48, fill=c, fo=0.9, stroke="#5a3a1e", sw=1.5, rx=6), rect(x - 2, 50, 44, 10, fill=lid, rx=3),
                rect(x + 8, 70, 24, 16, fill="#fbf4e0", rx=2)]
    return out


def panel_body(d):
    """The dresser's carved panel around the flower-shaped hollow (canonical 300 x 300)."""
    wood = d.grad("panelWood", [(0, "#b07a4a"), (1, "#7a4e2c")], 0, 0, 1, 1)
    return [rect(0, 0, 300, 300, fill=wood, stroke=DARK, sw=4, rx=10),
            rect(16, 16, 268, 268, fill="none", stroke="#d9a870", sw=2, so=0.6, rx=6),
            rect(50, 60, 200, 180, fill="#1a2a44", stroke=DARK, sw=3, rx=6)]   # the space behind the plaque


def flower_plaque(d):
    """The plaque that slides up: a flower-shaped hollow in the middle (200 x 180)."""
    wood = d.grad("plaqueWood", [(0, "#c9925a"), (1, "#8a5a34")], 0, 0, 1, 1)
    out = [rect(0, 0, 200, 180, fill=wood, stroke=DARK, sw=3, rx=6)]
    for i in range(5):
        out.append(f'<ellipse transform="translate(100,84) rotate({i*72})" cx="0" cy="-30" rx="20" ry="30" fill="#3a2010" '
                   f'stroke="#e0b070" stroke-width="2"/>')
    out += [circle(100, 84, 16, fill="#3a2010"), path("M100 114 L100 170", stroke="#3a2010", sw=8),
            path("M40 20 Q100 4 160 20", fill="none", stroke="#e0b070", sw=2, so=0.7)]
    return out


def code_tile(d):
    """What the plaque hides: a blue tile with the snowflake and lock 2's code (200 x 180)."""
    out = [rect(0, 0, 200, 180, fill=d.grad("tileBlue", [(0, "#4a8ad8"), (1, "#1e4a8a")], 0, 0, 0, 1), rx=6),
           rect(8, 8, 184, 164, fill="none", stroke="#cfe6ff", sw=2, rx=4),
           snowflake(100, 52, 30, stroke="#ffffff", sw=4)]
    return out


def stove_body(d):
    iron = d.grad("stoveIron", [(0, "#4a4a52"), (1, "#1e1e24")], 0, 0, 1, 1)
    return [rect(100, 0, 40, 150, fill="#2a2a30"), rect(94, 140, 52, 14, fill="#3a3a42"),
            rect(20, 160, 200, 30, fill=iron, rx=6), rect(30, 190, 180, 220, fill=iron, rx=8),
            rect(60, 230, 120, 90, fill="#15151a", stroke="#6a6a72", sw=3, rx=8),
            path("M80 310 C80 280 100 290 98 260 C110 280 120 270 120 250 C134 272 150 290 150 310 Z", fill="#ff7a1a"),
            C.warm_glow(d, 120, 290, 90, "#ff9a3a", 0.45, "stoveGlow"),
            rect(50, 340, 140, 14, fill="#3a3a42", rx=4), rect(40, 404, 30, 16, fill="#2a2a30"), rect(170, 404, 30, 16, fill="#2a2a30"),
            # kettle on top
            path("M50 160 C46 120 110 120 106 160 Z", fill="#c0392b", stroke="#5a1212", sw=2),
            path("M104 140 L130 124", stroke="#5a1212", sw=6, stroke_linecap="round"),
            path("M60 128 Q78 100 96 128", fill="none", stroke="#2a2a2a", sw=4)]


def honey_jar(d):
    return [rect(0, 20, 90, 100, fill="#e0a020", fo=0.9, stroke="#7a5010", sw=2, rx=14), rect(-4, 8, 98, 18, fill="#c0392b", rx=4),
            rect(12, 46, 66, 44, fill="#fbf4e0", stroke="#a89878", sw=1, rx=4),
            ellipse(22, 60, 6, 16, fill="#fff", fo=0.35)]


def table_body(d):
    wood = d.grad("tableWood", [(0, "#b07a4a"), (1, "#7a4e2c")], 0, 0, 0, 1)
    return [rect(0, 80, 580, 40, fill=wood, stroke=DARK, sw=3, rx=6),
            rect(30, 120, 30, 180, fill="#7a4e2c", stroke=DARK, sw=2), rect(520, 120, 30, 180, fill="#7a4e2c", stroke=DARK, sw=2),
            path("M40 80 L540 80 L520 94 L60 94 Z", fill="#c0392b", fo=0.85),
            *[rect(60 + i * 40, 80, 20, 14, fill="#fff", fo=0.6) for i in range(12)],
            # a bowl and a candle
            path("M420 40 Q470 90 520 40 Z", fill="#f6f8fb", stroke="#7a8aa0", sw=2),
            ellipse(470, 40, 50, 8, fill="#dfe6ee", stroke="#7a8aa0", sw=2),
            circle(450, 34, 10, fill="#ff8a2a"), circle(474, 30, 10, fill="#e0453a"), circle(494, 36, 9, fill="#ffd24a")]


def recipe_card(d):
    return [poly([(0, 8), (250, 0), (258, 170), (6, 176)], fill="#000", fo=0.2),
            poly([(-4, 4), (246, -4), (252, 166), (2, 172)], fill=d.grad("cardG", [(0, "#fbf4e0"), (1, "#eadbb8")], 0, 0, 1, 1),
                 stroke="#a89878", sw=1.5)]


def back_door(d):
    return [rect(690, 90, 104, 212, fill=DARK, rx=4),
            rect(698, 98, 88, 204, fill=d.grad("gdoor", [(0, "#a8784a"), (1, "#6e4628")], 0, 0, 1, 0)),
            rect(708, 108, 68, 110, fill=d.grad("ghouse", [(0, "#bfe8b0"), (1, "#5a9a5a")], 0, 0, 0, 1)),
            path("M712 200 C720 170 734 180 730 150 C744 170 750 160 752 140 C760 170 770 180 770 214 Z", fill="#2f7a3a", fo=0.8),
            rect(740, 108, 4, 110, fill=DARK), rect(708, 160, 68, 4, fill=DARK),
            circle(776, 240, 5, fill="#c99a3a")]


def room(m):
    d = m.docs["rooms"][0]
    out = [rect(0, 0, 800, 400, fill="#6e4325")]
    out += C.log_wall(d, 0, 0, 800, 300, seed=12)
    out += [rect(0, 0, 800, 16, fill="#4a2a14")]
    out += C.planks(d, 0, 300, 800, 100, seed=12)
    out.append(rect(0, 296, 800, 8, fill="#4a2a14"))
    # tiles behind the stove, the counter under the cupboard
    out += [rect(226, 110, 150, 190, fill="#e8e2d4")]
    out += [rect(226 + (i % 6) * 25, 110 + (i // 6) * 25, 24, 24, fill="#dcd4c2" if (i + i // 6) % 2 else "#f2ece0") for i in range(42)]
    out += [rect(86, 196, 134, 104, fill="#8a5a34", stroke=DARK, sw=2), rect(80, 190, 146, 12, fill="#c9a070", stroke=DARK, sw=1.5),
            rect(98, 212, 50, 80, fill="#7a4e2c", stroke=DARK, sw=1.5), rect(158, 212, 50, 80, fill="#7a4e2c", stroke=DARK, sw=1.5),
            circle(140, 252, 3, fill="#c99a3a"), circle(166, 252, 3, fill="#c99a3a")]
    out.append(CUPBOARD.room_art(cupboard_body(d)))
    out.append(STOVE.room_art(stove_body(d)))
    out.append(at(*STOVE.r(240, 150), honey_jar(d), s=STOVE.room[2] * 1.0))
    # the dresser, its plates and the carved panel
    out += [rect(396, 60, 148, 240, fill="#8a5a34", stroke=DARK, sw=3), rect(390, 54, 160, 12, fill="#6e4325", stroke=DARK, sw=2),
            rect(404, 72, 132, 96, fill="#5a3418"), rect(404, 118, 132, 5, fill="#8a5a34")]
    for i in range(4):
        out += [circle(420 + i * 33, 100, 13, fill="#f6f8fb", stroke="#3a6ad1", sw=2.5),
                circle(420 + i * 33, 145, 11, fill="#f6f8fb", stroke="#c0392b", sw=2)]
    out.append(PANEL.room_art(panel_body(d)))
    out += [rect(404, 270, 132, 24, fill="#7a4e2c", stroke=DARK, sw=1.5), circle(470, 282, 3, fill="#c99a3a")]
    out += back_door(d)
    out.append(TABLE.room_art(table_body(d)))
    out.append(at(*TABLE.r(140, 20), recipe_card(d), s=TABLE.room[2] * 0.5))
    # the trapdoor to the cellar
    out += [poly([(120, 334), (270, 334), (284, 388), (106, 388)], fill="#5a3820", stroke=DARK, sw=3),
            line(150, 334, 144, 388, stroke=DARK, sw=2), line(195, 334, 195, 388, stroke=DARK, sw=2),
            line(240, 334, 246, 388, stroke=DARK, sw=2), circle(195, 360, 8, fill="none", stroke="#9a9a9a", sw=3)]
    out.append(C.warm_glow(d, 300, 250, 220, "#ffb45a", 0.14, "kWarm"))
    out.append(C.vignette(d, strength=0.35))
    return m.piece("rooms", "room_main2", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    # door1: the cupboard's door
    wood = d.grad("cupDoor", [(0, "#c9925a"), (1, "#8a5a34")], 0, 0, 1, 1)
    m.piece("clips", "cup_door", 200, 180, rect(0, 0, 200, 180, fill=wood, stroke=DARK, sw=3, rx=4),
            rect(16, 16, 168, 148, fill="none", stroke="#e0b070", sw=2, so=0.7, rx=4),
            path(heart_d(100, 86, 18), fill="#8a5a34", stroke="#5a3418", sw=2), circle(180, 90, 7, fill="#c99a3a", stroke=DARK, sw=1.5))
    m.piece("clips", "cup_door_open", 22, 190, rect(0, 0, 22, 190, fill="#a8784a", stroke=DARK, sw=2.5, rx=3))
    door_clip(m, "QuenbyDoor1", 8, 7, "cup_door", (20, 20), "cup_door_open", (-4, 15), (20, 20, 200, 180))
    # board6: the carved flower panel; the flower opens it, lock 2's code is behind
    m.piece("clips", "flower_plaque", 200, 180, flower_plaque(d))
    flower = m.art("item2", 150 - 32 * 1.4, 144 - 24 * 1.4, scale=1.4, alpha=0,
                   keys=[{"frame": 2, "alpha": 0, "tween": True}, {"frame": 4, "alpha": 1, "tween": True}, {"frame": 7, "alpha": 0}])
    kids = [{"hit": {"box": [0, 0, 300, 300]}, "pointer": False},
            span(m.art("flower_plaque", 50, 60, keys=[{"frame": 6, "y": 60, "tween": True}, {"frame": 11, "y": -120}]), [1, 13]),
            span(nopointer(flower), [2, 7]),
            span(nopointer(m.art("flower_plaque", 50, -120)), 14)]
    m.symbol(CLIPS, "QuenbyBoard6", clip(kids, frames=14, labels={"end": 14}, cls="SharedItemTarget"))


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    out, room_kids = [], []
    # zoom5: the cupboard; the pot behind its door
    bg = [rect(0, 0, 800, 400, fill="#6e4325")] + C.log_wall(d, 0, 0, 800, 400, log=58, seed=25)
    bg += [CUPBOARD.zoom_art(cupboard_body(d)), C.warm_glow(d, 200, 300, 300, "#ffb45a", 0.14, "zWarm5"), C.vignette(d, strength=0.4)]
    m.piece("zooms", "zoom5", 800, 400, bg)
    z, r = item_both(CUPBOARD, 5, K, 18, 120, 160, 1.2)
    dz, dr = both(CUPBOARD, 5, K, "QuenbyDoor1", "door1")
    out += [m.art("zoom5", 0, 0, frames=F(5))] + z + dz
    room_kids += r + dr

    # zoom6: the stove and the honey jar's label
    bg = [rect(0, 0, 800, 400, fill="#e8e2d4")]
    bg += [rect((i % 12) * 68, (i // 12) * 68, 66, 66, fill="#dcd4c2" if (i + i // 12) % 2 else "#f2ece0") for i in range(72)]
    bg += [STOVE.zoom_art(stove_body(d)), at(*STOVE.z(240, 150), honey_jar(d), s=STOVE.zoom[2]), C.vignette(d, strength=0.4)]
    m.piece("zooms", "zoom6", 800, 400, bg)
    out += [m.art("zoom6", 0, 0, frames=F(6)),
            text("HONEY", 86, 20, size=14, color="#7a5010", x=STOVE.z(240, 150)[0] + 2 * 1.3, y=STOVE.z(240, 150)[1] + 56 * 1.3,
                 frames=F(6)),
            *caption("Our bees sleep in the greenhouse. One bee wakes the hive; show it a flower and it gives its gold.",
                     650, 200, 136, 110, F(6))]

    # zoom13: the carved panel (board6)
    bg = [rect(0, 0, 800, 400, fill="#6e4325")]
    bg += [rect(0, 0, 800, 400, fill=d.grad("dresserZ", [(0, "#9a6a3e"), (1, "#6e4628")], 0, 0, 0, 1))]
    bg += [rect(30, 20, 200, 360, fill="#5a3418", rx=8), rect(570, 20, 200, 360, fill="#5a3418", rx=8)]
    for i in range(2):
        bg += [circle(130, 110 + i * 170, 60, fill="#f6f8fb", stroke="#3a6ad1", sw=6), circle(670, 110 + i * 170, 60, fill="#f6f8fb",
                                                                                              stroke="#c0392b", sw=5)]
    bg += [PANEL.zoom_art(panel_body(d)), at(*PANEL.z(50, 60), code_tile(d)), C.vignette(d, strength=0.4)]
    m.piece("zooms", "zoom13", 800, 400, bg)
    cx, cy = PANEL.z(50, 60)
    out += [m.art("zoom13", 0, 0, frames=F(13)),
            text("8 2 4 5", 200, 50, size=36, color="#ffffff", x=cx, y=cy + 100, frames=F(13))]
    dz, dr = both(PANEL, 13, K, "QuenbyBoard6", "board6")
    out += dz
    room_kids += dr

    # zoom33: the table with the recipe for the little pot
    bg = [rect(0, 0, 800, 400, fill="#6e4325")] + C.log_wall(d, 0, 0, 800, 140, log=58, seed=33)
    bg += C.planks(d, 0, 330, 800, 70, seed=33)
    bg += [TABLE.zoom_art(table_body(d)), at(250, 150, recipe_card(d), s=1.25), C.vignette(d, strength=0.4)]
    m.piece("zooms", "zoom33", 800, 400, bg)
    out += [m.art("zoom33", 0, 0, frames=F(33)),
            text("Winter stew", 280, 28, size=18, color="#5a3414", font="DejaVu Serif", x=262, y=168, frames=F(33)),
            text("Open the little copper pot. Put in one forest mushroom and one greenhouse strawberry; the pot tells "
                 "you its lid's numbers, and its lid wakes up.",
                 280, 120, size=13, color="#4a2e18", wrap=True, bold=False, align="left", x=268, y=200, frames=F(33))]
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main2", 0, 0, frames=f)] + extra
    # drawn with knobs, so they answer a tap
    out += [look_spot(m, "cabinet", 106, 196, 114, 104, "Pans and a tin of flour. Nothing you need.", (-20, -50, 330),
                      frames=world.main(K)),
            look_spot(m, "drawer", 408, 273, 124, 28, "Spoons and tea towels. Nothing you need.", (-100, 34, 330),
                      frames=world.main(K))]
    out += [room_tap(CUPBOARD, "zoom5", K, 0, -10, 240, 230), room_tap(STOVE, "zoom6", K, 20, 0, 200, 420),
            room_tap(PANEL, "zoom13", K, -60, -60, 420, 380), room_tap(TABLE, "zoom33", K, 0, 0, 580, 130),
            nav_button(m, "main1", 46, 226, "left", "Living room", f),
            nav_button(m, "main5", 742, 222, "right", "Greenhouse", f),
            nav_button(m, "main6", 196, 322, "down", "Cellar", f)]
    return out
