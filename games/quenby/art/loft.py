"""main3, the loft under the roof: the bed and its red chest (lock 1), the skylight's star
map (board7), the toy shelf with the owl and the music box (board4), the dresser with the
jewel box (board5, lock 1's code, shown while the chest is shut)."""
import math

from svg import rect, circle, ellipse, path, poly, line, g, at, _fmt
from shapes import heart_d, snowflake, star, sparkle, star_points
import common as C
import world
from nav import nav_button
from parts import clip, hit, text, inline, nopointer, span, caption
from scene import Views, Thing, both, item_both, room_tap, digit_lock, look_spot, CLIPS
import kit

K = 3
CHEST = Thing((236, 244, 0.3), (200, 40, 1.0))      # canonical 400 x 320
SKY = Thing((318, 22, 0.36), (200, 60, 1.0))        # canonical 400 x 280
SHELF = Thing((486, 64, 0.32), (150, 40, 1.0))      # canonical 500 x 330 (three shelves)
MUSIC = Thing((414, 246, 0.25), (240, 40, 1.0))     # canonical 320 x 300, on the floor by the bed
JEWEL = Thing((672, 196, 0.2), (250, 60, 1.0))      # canonical 300 x 260, on the dresser
RED = "#c0392b"
DARK = "#3a2010"


def chest_body(d):
    """The red toy chest; its front door (the lock's plate) is drawn by lock1."""
    red = d.grad("chestRed", [(0, "#d9503c"), (1, "#8a1e16")], 0, 0, 0, 1)
    return [C.shadow(200, 316, 200, 10, 0.3),
            rect(0, 40, 400, 270, fill=red, stroke="#4a0a08", sw=4, rx=10),
            path("M0 60 Q200 -10 400 60 L400 80 L0 80 Z", fill="#a8281e", stroke="#4a0a08", sw=4),
            rect(20, 90, 360, 210, fill="#2a0e08", rx=6),               # the inside, behind the door
            rect(20, 250, 360, 50, fill="#5a1a10"),
            rect(-6, 74, 412, 14, fill="#c99a3a", stroke="#5a3a12", sw=2), rect(-6, 300, 412, 12, fill="#c99a3a", stroke="#5a3a12", sw=2)]


def chest_plate(d):
    red = d.grad("plateRed", [(0, "#e0604a"), (1, "#9a2a1e")], 0, 0, 0, 1)
    return [rect(0, 0, 360, 210, fill=red, stroke="#4a0a08", sw=3, rx=6),
            path(heart_d(180, 70, 70), fill="#f3e2b3", stroke="#8a6a3a", sw=3),
            path(heart_d(180, 70, 60), fill=RED, stroke="#5a0a0a", sw=2)]


def skylight_body(d):
    return [rect(0, 0, 400, 280, fill="#4a2c18", rx=8), rect(16, 16, 368, 248, fill="#0e1430", rx=4)]


def star_map(d):
    """The night sky of the skylight with the Bear, one star missing (368 x 248)."""
    out = [rect(0, 0, 368, 248, fill=d.grad("skyMap", [(0, "#0e1638"), (1, "#2a3a6a")], 0, 0, 0, 1))]
    import random
    rnd = random.Random(17)
    for _ in range(50):
        out.append(circle(rnd.uniform(0, 368), rnd.uniform(0, 248), rnd.uniform(0.6, 1.6), fill="#fff", fo=rnd.uniform(0.3, 0.8)))
    pts = [(60, 70), (120, 60), (170, 90), (220, 120), (230, 190), (310, 200), (320, 130)]
    out.append(path("M" + " L".join(f"{x} {y}" for x, y in pts) + " L220 120", fill="none", stroke="#cfe6ff", sw=1.5, so=0.35,
                    stroke_dasharray="4 5"))
    for x, y in pts[:-1]:
        out.append(star(x, y, 9, 4, fill="#fff6c0"))
    # the empty socket: where the seventh star goes
    x, y = pts[-1]
    out.append(f'<polygon points="{" ".join(f"{a:.1f},{b:.1f}" for a, b in star_points(x, y, 20, 9))}" fill="#05081a" '
               f'stroke="#ffd24a" stroke-width="2" stroke-dasharray="4 3"/>')
    out += [snowflake(300, 40, 10, stroke="#cfe6ff", sw=1.5, so=0.5)]
    return out


def shelf_body(d):
    wood = d.grad("shelfWood", [(0, "#a8784a"), (1, "#6e4628")], 0, 0, 0, 1)
    out = [rect(0, 0, 500, 330, fill="#4a2c18", rx=4)]
    for y in (100, 210, 320):
        out += [rect(-10, y, 520, 14, fill=wood, stroke=DARK, sw=2, rx=2), C.shadow(250, y + 18, 240, 5, 0.2)]
    out += [rect(0, 0, 14, 334, fill=wood), rect(486, 0, 14, 334, fill=wood)]
    # toys: books, a drum, a spinning top, a toy train
    for i, c in enumerate(["#2a6ab0", "#c0392b", "#3f8a3a", "#d9a441", "#6a3a9a"]):
        out.append(rect(300 + i * 26, 28 + (i % 2) * 8, 22, 72 - (i % 2) * 8, fill=c, stroke=DARK, sw=1.5))
    out += [ellipse(80, 172, 44, 12, fill="#c0392b", stroke=DARK, sw=2), rect(36, 172, 88, 34, fill="#c0392b", stroke=DARK, sw=2),
            ellipse(80, 206, 44, 12, fill="#a8281e", stroke=DARK, sw=2), path("M40 178 L60 204 L80 178 L100 204 L120 178", fill="none",
                                                                                  stroke="#ffd24a", sw=2),
            path("M380 266 L420 300 L400 310 L360 310 L340 300 Z", fill="#2a6ab0", stroke=DARK, sw=2),
            path("M400 250 L404 266", stroke=DARK, sw=3),
            rect(60, 270, 120, 30, fill="#3f8a3a", stroke=DARK, sw=2, rx=4), circle(80, 306, 10, fill="#2a2a2a"),
            circle(160, 306, 10, fill="#2a2a2a"), rect(150, 250, 30, 24, fill="#3f8a3a", stroke=DARK, sw=2)]
    return out


def music_body(d):
    """The music box (canonical 320 x 300): two perches with the shapes of who stands there,
    and a keyhole at the side."""
    from shapes import silhouette
    from svg import _flat
    import items as I
    wood = d.grad("mbWood", [(0, "#5a9ac8"), (1, "#2a5a8a")], 0, 0, 1, 1)
    shape = lambda n, x, y, s: at(x, y, silhouette("".join(_flat(I.draw_item(d, n))), "#0e2a4a", 0.35), s=s)
    return [C.shadow(160, 296, 150, 8, 0.3), shape(5, 90 - 38.4, 130 - 70, 1.2), shape(6, 230 - 38.4, 130 - 70, 1.2),
            rect(20, 140, 280, 150, fill=wood, stroke="#123a6a", sw=3, rx=8),
            rect(10, 128, 300, 20, fill="#3a7ac8", stroke="#123a6a", sw=3, rx=6),
            rect(40, 200, 240, 70, fill="#1e2a44", stroke="#c99a3a", sw=2.5, rx=4),   # the drawer's opening
            ellipse(90, 130, 40, 10, fill="#c99a3a", stroke="#6b4510", sw=2), ellipse(230, 130, 40, 10, fill="#c99a3a", stroke="#6b4510",
                                                                                           sw=2),
            path("M70 128 Q90 110 110 128", fill="none", stroke="#6b4510", sw=2, so=0.5),
            circle(296, 180, 14, fill="#c99a3a", stroke="#6b4510", sw=2), rect(292, 176, 8, 16, fill="#1e1e1e"),
            *[circle(60 + i * 40, 168, 4, fill="#ffd24a") for i in range(6)]]


def music_drawer(d):
    return [rect(0, 0, 240, 70, fill=d.grad("mbDrawer", [(0, "#4a8ac0"), (1, "#2a5a8a")], 0, 0, 0, 1), stroke="#123a6a", sw=3, rx=4),
            rect(100, 28, 40, 12, fill="#c99a3a", rx=4)]


def jewel_body(d):
    wood = d.grad("jbWood", [(0, "#8a4ab0"), (1, "#4a1a6a")], 0, 0, 1, 1)
    return [C.shadow(150, 256, 140, 8, 0.3), rect(20, 150, 260, 100, fill=wood, stroke="#2a0a3a", sw=3, rx=8),
            rect(30, 160, 240, 12, fill="#c99a3a", rx=3), rect(130, 190, 40, 30, fill="#c99a3a", stroke="#6b4510", sw=2, rx=4)]


def jewel_lid_closed(d):
    wood = d.grad("jbLid", [(0, "#9a5ac0"), (1, "#5a2a7a")], 0, 0, 0, 1)
    return [rect(0, 0, 270, 60, fill=wood, stroke="#2a0a3a", sw=3, rx=10),
            circle(135, 30, 22, fill="#c99a3a", stroke="#6b4510", sw=2), circle(135, 30, 13, fill="#2a0a3a")]


def jewel_lid_open(d):
    """The lid stood up: a mirror with a red heart and the code (270 x 150)."""
    return [rect(0, 0, 270, 150, fill=d.grad("jbLid2", [(0, "#9a5ac0"), (1, "#5a2a7a")], 0, 0, 0, 1), stroke="#2a0a3a", sw=3, rx=10),
            rect(14, 12, 242, 126, fill=d.grad("mirror", [(0, "#e8f0f8"), (1, "#b8c8d8")], 0, 0, 1, 1), stroke="#c99a3a", sw=3, rx=6),
            path(heart_d(135, 70, 56), fill=RED, stroke="#5a0a0a", sw=2.5)]


def dresser(d):
    return [rect(640, 230, 150, 70, fill="#7a4e2c", stroke=DARK, sw=3), rect(634, 224, 162, 12, fill="#8a5a34", stroke=DARK, sw=2),
            rect(650, 246, 130, 22, fill="#8a5a34", stroke=DARK, sw=1.5), rect(650, 272, 130, 22, fill="#8a5a34", stroke=DARK, sw=1.5),
            circle(715, 257, 3, fill="#c99a3a"), circle(715, 283, 3, fill="#c99a3a")]


def bed(d):
    quilt = [rect(70 + (i % 6) * 36, 236 + (i // 6) * 22, 36, 22, fill=c) for i, c in
             enumerate(["#c0392b", "#f3e2b3", "#2a6ab0", "#f3e2b3", "#c0392b", "#3f8a3a"] * 3)]
    return [rect(40, 170, 26, 150, fill="#6e4325", stroke=DARK, sw=2), circle(53, 168, 10, fill="#8a5a34", stroke=DARK, sw=2),
            rect(66, 220, 230, 80, fill="#f6ecd6", stroke=DARK, sw=2),
            ellipse(110, 222, 40, 16, fill="#fbf6ea", stroke="#b8a888", sw=1.5), *quilt,
            rect(66, 300, 230, 20, fill="#6e4325", stroke=DARK, sw=2), rect(290, 240, 14, 80, fill="#6e4325")]


def room(m):
    d = m.docs["rooms"][0]
    out = [rect(0, 0, 800, 400, fill="#5a3418")]
    out += C.log_wall(d, 0, 60, 800, 240, seed=13)
    out += C.planks(d, 0, 300, 800, 100, seed=13)
    out.append(rect(0, 296, 800, 8, fill="#4a2a14"))
    # the roof: two slopes meeting at the top, the skylight in the left slope
    out += [poly([(0, 0), (560, 0), (0, 150)], fill="#8a5a34"), poly([(560, 0), (800, 0), (800, 120)], fill="#7a4e2c")]
    # ceiling boards along each slope
    for k in range(1, 5):
        out.append(line(0, 150 - k * 34, 560 - k * 127, 0, stroke="#5a3418", sw=2.5, so=0.6))
    for k in range(1, 4):
        out.append(line(800, 120 - k * 32, 560 + k * 64, 0, stroke="#4a2a14", sw=2.5, so=0.6))
    out += [line(0, 150, 560, 0, stroke="#4a2a14", sw=12), line(560, 0, 800, 120, stroke="#4a2a14", sw=12),
            rect(553, 0, 14, 400, fill="#4a2a14", fo=0.0)]
    out.append(SKY.room_art(skylight_body(d)))
    out.append(at(*SKY.r(16, 16), star_map(d), s=SKY.room[2]))
    out.append(C.warm_glow(d, 400, 60, 160, "#cfe6ff", 0.12, "skyGlow"))
    out += bed(d)
    out.append(CHEST.room_art(chest_body(d)))
    out.append(SHELF.room_art(shelf_body(d)))
    out.append(MUSIC.room_art(music_body(d)))
    out += dresser(d)
    out.append(JEWEL.room_art(jewel_body(d)))
    # a small lamp on the dresser and the stair opening with its rail
    out += [rect(744, 190, 8, 36, fill="#c99a3a"), path("M730 190 L766 190 L758 168 L738 168 Z", fill="#f3d8a0", stroke="#8a6a3a", sw=1.5),
            C.warm_glow(d, 748, 196, 90, "#ffcf7a", 0.3, "lampGlow"),
            poly([(0, 330), (130, 330), (150, 400), (0, 400)], fill="#1e0e06"),
            line(0, 320, 140, 320, stroke="#6e4325", sw=6), line(30, 320, 30, 360, stroke="#6e4325", sw=4),
            line(90, 320, 90, 360, stroke="#6e4325", sw=4)]
    out.append(C.vignette(d, strength=0.4))
    return m.piece("rooms", "room_main3", 800, 400, out)


def clips(m):
    d = m.docs["clips"][0]
    # lock1: the chest's front, four dials on a red heart
    m.piece("clips", "chest_plate", 360, 210, chest_plate(d))
    m.piece("clips", "chest_plate_open", 26, 220, rect(0, 0, 26, 220, fill="#a8281e", stroke="#4a0a08", sw=3, rx=4))
    dials = [(36 + i * 80, 136) for i in range(4)]
    digit_lock(m, "QuenbyLock1", 4, RED, "chest_plate", (20, 90), [(x + 20, y + 90) for x, y in dials], [1, 3, 4, 2],
               "chest_plate_open", (-4, 86), (20, 90, 360, 210))
    # board4: the music box takes the key, the owl and the fox; its drawer opens
    m.piece("clips", "mb_drawer", 240, 70, music_drawer(d))
    kids = [{"hit": {"box": [0, 60, 320, 240]}, "pointer": False},
            m.art("item4", 296 - 19.2, 180 - 44, scale=0.6, name="b4", rotation=0),
            m.art("item5", 90 - 38.4, 130 - 70, scale=1.2, name="b5"),
            m.art("item6", 230 - 38.4, 130 - 70, scale=1.2, name="b6"),
            span(m.art("mb_drawer", 40, 200, keys=[{"frame": 2, "y": 200, "tween": True}, {"frame": 5, "y": 250}]), [1, 5]),
            span(nopointer(m.art("mb_drawer", 40, 262, scaleY=0.4)), 6)]
    m.symbol(CLIPS, "QuenbyBoard4", clip(kids, frames=6, labels={"end": 6}, cls="SetTarget"))
    # board5: the jewel box takes the diamond; its lid opens on lock 1's code
    m.piece("clips", "jb_lid", 270, 60, jewel_lid_closed(d))
    m.piece("clips", "jb_lid_open", 270, 150, jewel_lid_open(d))
    lid_open = inline([m.art("jb_lid_open", 0, 0), text("1 3 4 2", 200, 40, size=26, color="#fff6dc", x=35, y=52, name="code")],
                      name="lid", x=15, y=4)
    kids = [{"hit": {"box": [0, 60, 300, 200]}, "pointer": False},
            span(m.art("jb_lid", 15, 96, keys=[{"frame": 4, "y": 96, "scaleY": 1, "tween": True}, {"frame": 7, "y": 100, "scaleY": 0.2}]),
                 [1, 7]),
            span(nopointer(m.art("item26", 135 - 16, 126 - 22, scale=0.5, alpha=0,
                                 keys=[{"frame": 2, "alpha": 0, "tween": True}, {"frame": 4, "alpha": 1}])), [2, 7]),
            span(nopointer(dict(lid_open, scaleY=0.2, y=120, keys=[{"frame": 8, "scaleY": 0.2, "y": 120, "tween": True},
                                                                   {"frame": 10, "scaleY": 1, "y": 4}])), [8, 10]),
            span(nopointer(m.art("item26", 135 - 16, 166, scale=0.5)), [8, 10])]
    m.symbol(CLIPS, "QuenbyBoard5", clip(kids, frames=10, labels={"end": 10}, cls="SingleTarget"))
    # board7: the star map takes the gold star; the Bear lights up and a hatch opens
    m.piece("clips", "sky_hatch", 70, 60, rect(0, 0, 70, 60, fill="#4a2c18", stroke="#2a160a", sw=2.5, rx=4),
            circle(58, 30, 4, fill="#c99a3a"), star(30, 30, 12, 5, fill="#c99a3a"))
    m.piece("clips", "sky_hatch_open", 10, 60, rect(0, 0, 10, 60, fill="#4a2c18", stroke="#2a160a", sw=2))
    m.piece("clips", "bear_lines", 300, 160, path("M44 54 L104 44 L154 74 L204 104 L214 174 L294 184 L304 114 L204 104",
                                                   fill="none", stroke="#ffd24a", sw=3, stroke_linecap="round"), frame=False)
    kids = [{"hit": {"box": [0, 0, 400, 280]}, "pointer": False},
            span(nopointer(m.art("item28", 336 - 19.2, 146 - 20.4, scale=0.6, alpha=0,
                                 keys=[{"frame": 2, "alpha": 0, "tween": True}, {"frame": 4, "alpha": 1}])), [2, 11]),
            span(nopointer(m.art("bear_lines", 16 - 44 + 60, 16 - 44 + 70, alpha=0,
                                 keys=[{"frame": 4, "alpha": 0, "tween": True}, {"frame": 7, "alpha": 1}])), [4, 11]),
            span(m.art("sky_hatch", 40, 190), [1, 8]),
            span(nopointer(m.art("sky_hatch_open", 30, 190)), [9, 11])]
    m.symbol(CLIPS, "QuenbyBoard7", clip(kids, frames=11, labels={"end": 11}, cls="SingleTarget"))


def zooms(m):
    d = m.docs["zooms"][0]
    F = world.zoom
    v = Views(m)
    out, room_kids, add = v.out, v.room, v.backdrop

    wall = lambda seed: [rect(0, 0, 800, 400, fill="#6e4325")] + C.log_wall(d, 0, 0, 800, 400, log=58, seed=seed)
    # zoom7: the chest and its heart lock
    add(7, wall(27) + [rect(0, 330, 800, 70, fill="#5a3820"), CHEST.zoom_art(chest_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(CHEST, 7, K, 6, 120, 200, 1.3), item_both(CHEST, 7, K, 20, 280, 200, 1.2),
                    both(CHEST, 7, K, "QuenbyLock1", "lock1"))
    # zoom9: the toy shelf with the owl
    add(9, wall(29) + [SHELF.zoom_art(shelf_body(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(SHELF, 9, K, 5, 210, 62, 1.2))
    # zoom10: the music box
    add(10, wall(30) + C.planks(d, 0, 320, 800, 80, seed=30) + [rect(0, 316, 800, 8, fill="#4a2a14"), MUSIC.zoom_art(music_body(d)),
                                                             C.vignette(d, strength=0.4)])
    v.put(item_both(MUSIC, 10, K, 8, 160, 236, 0.9), both(MUSIC, 10, K, "QuenbyBoard4", "board4"))
    out += caption("Three friends make the music: a key, an owl and a fox.", 560, 262, 200, 40, F(10))
    # zoom12: the jewel box
    add(12, wall(32) + [rect(0, 310, 800, 90, fill="#7a4e2c"), rect(0, 310, 800, 14, fill="#8a5a34"), JEWEL.zoom_art(jewel_body(d)),
                        C.vignette(d, strength=0.4)])
    v.put(both(JEWEL, 12, K, "QuenbyBoard5", "board5"))
    out += caption("The lid of Grandma's jewel box has an empty setting for a gem.", 560, 250, 200, 58, F(12))
    # zoom17: the skylight's star map
    add(17, [rect(0, 0, 800, 400, fill="#7a4e2c")] + [line(i * 120 - 200, 0, i * 120, 400, stroke="#5a3418", sw=6, so=0.5)
                                                       for i in range(10)] +
        [SKY.zoom_art(skylight_body(d)), at(*SKY.z(16, 16), star_map(d)), C.vignette(d, strength=0.4)])
    v.put(item_both(SKY, 17, K, 10, 75, 220, 0.8), both(SKY, 17, K, "QuenbyBoard7", "board7"))
    return out, room_kids


def room_children(m, extra):
    f = world.main(K)
    out = [m.art("room_main3", 0, 0, frames=f)] + extra
    out += [look_spot(m, "nightstand", 640, 255, 150, 45, "Socks and an old almanac. Nothing you need.", (-200, -52, 340),
                      frames=world.main(K))]
    out += [room_tap(CHEST, "zoom7", K, 0, 0, 400, 320), room_tap(SKY, "zoom17", K, 0, 0, 400, 280),
            room_tap(SHELF, "zoom9", K, 0, 0, 500, 100), room_tap(MUSIC, "zoom10", K, 0, 90, 320, 210),
            room_tap(JEWEL, "zoom12", K, 0, 100, 300, 160),
            nav_button(m, "main1", 64, 318, "down", "Downstairs", f)]
    return out
