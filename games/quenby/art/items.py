"""The 53 item pictures, each in a 64 x 64 box (centre 32, 32). Frame N of the slot and
flying-copy clips shows item N; the pick-ups in the scenes use the same pictures."""
from svg import rect, circle, ellipse, path, poly, line, g, at, text
from shapes import star, star_points, jigsaw_d, sparkle, heart_d, snowflake, acorn

INK = "#3b2414"


def shine(cx, cy, rx, ry, fo=0.45):
    return ellipse(cx, cy, rx, ry, fill="#fff", fo=fo)


def bee(d):
    wing = "#e8f4ff"
    return [
        path("M30 26 C18 6 6 12 14 24 C18 30 26 30 30 28 Z", fill=wing, fo=0.85, stroke="#8fb0cc", sw=1.2),
        path("M34 26 C44 4 58 12 50 24 C46 30 38 30 34 28 Z", fill=wing, fo=0.85, stroke="#8fb0cc", sw=1.2),
        ellipse(33, 40, 17, 13, fill=d.grad("beeBody", [(0, "#ffd54a"), (1, "#e59a12")]), stroke=INK, sw=1.6),
        path("M26 28.5 C23 34 23 46 26 51.5 L31 52.5 C28 46 28 34 31 27.5 Z", fill="#2b1d12"),
        path("M37 27.5 C34 34 34 46 37 52.5 L42 51 C39 46 39 34 42 29 Z", fill="#2b1d12"),
        path("M49 36 L56 40 L49 44 Z", fill="#2b1d12"),
        circle(16, 38, 8.5, fill="#2b1d12"),
        circle(13.5, 36, 2.2, fill="#fff"),
        path("M13 31 C10 24 6 22 4 22 M17 30 C17 23 15 20 13 19", fill="none", stroke="#2b1d12", sw=1.6, stroke_linecap="round"),
        shine(33, 33, 8, 3, 0.5),
    ]


def flower(d):
    petals = []
    import math
    for i in range(5):
        a = i * 72 - 90
        petals.append(ellipse(0, -11, 8, 12, fill=d.grad("flPetal", [(0, "#ff8fb0"), (1, "#d9336b")], 0, 0, 0, 1),
                              stroke="#9e1e4a", sw=1.2, t=None).replace("<ellipse", f'<ellipse transform="translate(32,24) rotate({a})"'))
    return [
        path("M32 36 C31 46 33 54 30 62", fill="none", stroke="#3f8a3a", sw=3.5, stroke_linecap="round"),
        path("M31 50 C22 44 14 48 12 52 C20 56 27 54 31 50 Z", fill="#56a847", stroke="#2f6b2b", sw=1.2),
        path("M32 46 C40 40 48 42 52 46 C45 51 37 50 32 46 Z", fill="#56a847", stroke="#2f6b2b", sw=1.2),
        *petals,
        circle(32, 24, 6, fill="#ffd24a", stroke="#c9851a", sw=1.2),
        circle(30.5, 22.5, 1.8, fill="#fff", fo=0.7),
    ]


def golden_flower(d):
    gold = d.grad("gfGold", [(0, "#fff3b0"), (0.5, "#f0c03a"), (1, "#b57a12")], 0, 0, 1, 1)
    out = [path("M32 40 C32 48 33 55 31 62", fill="none", stroke="#b58316", sw=3.5, stroke_linecap="round"),
           path("M32 52 C24 46 17 49 14 53 C22 57 28 56 32 52 Z", fill=gold, stroke="#8a5a0c", sw=1.2)]
    for i in range(6):
        out.append(f'<ellipse transform="translate(32,27) rotate({i*60})" cx="0" cy="-11" rx="7" ry="11.5" '
                   f'fill="{gold}" stroke="#8a5a0c" stroke-width="1.2"/>')
    out += [circle(32, 27, 7, fill="#ffe680", stroke="#8a5a0c", sw=1.2),
            circle(32, 27, 3.2, fill="#d99a1c"),
            sparkle(48, 12, 6, fill="#fff"), sparkle(14, 36, 4, fill="#fff")]
    return out


def key(d):
    brass = d.grad("keyBrass", [(0, "#ffe49a"), (0.55, "#d7a23a"), (1, "#8e6018")], 0, 0, 1, 1)
    return [
        rect(29, 30, 6, 28, fill=brass, stroke="#6b4510", sw=1.3, rx=2),
        rect(24, 52, 16, 5, fill=brass, stroke="#6b4510", sw=1.2, rx=1.5),
        path("M32 32 C20 34 8 30 8 19 C8 9 20 8 27 16 C29 18 31 22 32 24 C33 22 35 18 37 16 "
             "C44 8 56 9 56 19 C56 30 44 34 32 32 Z", fill=brass, stroke="#6b4510", sw=1.5),
        ellipse(19, 20, 6, 5, fill="#7a5014", fo=0.55), ellipse(45, 20, 6, 5, fill="#7a5014", fo=0.55),
        circle(32, 26, 4, fill="#fff0c0", stroke="#6b4510", sw=1.2),
        shine(18, 14, 5, 2), shine(44, 14, 5, 2),
    ]


def _wood(d, gid, c0, c1):
    return d.grad(gid, [(0, c0), (1, c1)], 0, 0, 1, 1)


def owl(d):
    w = _wood(d, "owlWood", "#c9925a", "#8a5a30")
    return [
        ellipse(32, 58, 18, 4, fill="#000", fo=0.18),
        path("M14 26 C14 10 50 10 50 26 L50 46 C50 58 14 58 14 46 Z", fill=w, stroke=INK, sw=1.6),
        path("M14 20 L10 8 L22 14 Z M50 20 L54 8 L42 14 Z", fill="#8a5a30", stroke=INK, sw=1.4),
        path("M20 40 C24 52 40 52 44 40 C40 46 24 46 20 40 Z", fill="#e8c9a0", fo=0.8),
        path("M22 42 l3 3 l3 -3 M30 44 l3 3 l3 -3 M38 42 l3 3 l3 -3", fill="none", stroke="#8a5a30", sw=1.2),
        circle(24, 27, 8, fill="#f3e3c8", stroke=INK, sw=1.3), circle(40, 27, 8, fill="#f3e3c8", stroke=INK, sw=1.3),
        circle(24, 27, 4, fill="#2b1d12"), circle(40, 27, 4, fill="#2b1d12"),
        circle(23, 25.6, 1.4, fill="#fff"), circle(39, 25.6, 1.4, fill="#fff"),
        path("M29 33 L32 39 L35 33 Z", fill="#e0a12a", stroke=INK, sw=1),
    ]


def fox(d):
    w = _wood(d, "foxWood", "#f08a3c", "#b5511a")
    return [
        ellipse(32, 59, 20, 4, fill="#000", fo=0.18),
        path("M40 50 C52 52 60 44 58 32 C62 44 56 58 40 56 Z", fill=w, stroke=INK, sw=1.3),
        path("M56 34 C59 38 59 42 57 44 C55 40 54 37 56 34 Z", fill="#fff4e6"),
        path("M18 56 L18 40 C18 32 24 28 32 30 C40 31 44 38 44 46 L44 56 Z", fill=w, stroke=INK, sw=1.5),
        path("M24 56 L24 46 C26 42 30 42 32 46 L32 56 Z", fill="#fff4e6", fo=0.9),
        path("M10 26 L14 6 L22 16 Z M34 26 L30 6 L22 16 Z", fill=w, stroke=INK, sw=1.4),
        path("M12 24 L15 11 L19 18 Z M32 24 L29 11 L25 18 Z", fill="#5a2a10", fo=0.6),
        path("M8 24 C8 12 36 12 36 24 C36 30 28 38 22 40 C16 38 8 30 8 24 Z", fill=w, stroke=INK, sw=1.5),
        path("M8 26 C14 30 18 34 22 40 C26 34 30 30 36 26 C34 34 28 40 22 41 C16 40 10 34 8 26 Z", fill="#fff4e6"),
        circle(22, 40, 2.4, fill="#2b1d12"),
        ellipse(16, 25, 2.2, 2.6, fill="#2b1d12"), ellipse(28, 25, 2.2, 2.6, fill="#2b1d12"),
    ]


def reindeer(d, collar):
    w = _wood(d, "deerWood" + collar[1:], "#b07a4a", "#6e4426")
    out = [
        ellipse(34, 60, 22, 3.5, fill="#000", fo=0.18),
        path("M16 36 C16 30 20 28 28 28 L48 28 C54 28 56 32 56 38 C56 44 52 46 48 46 L24 46 C18 46 16 42 16 36 Z",
             fill=w, stroke=INK, sw=1.5),
        rect(20, 44, 5, 15, fill=w, stroke=INK, sw=1.2, rx=1.5), rect(28, 44, 5, 15, fill=w, stroke=INK, sw=1.2, rx=1.5),
        rect(42, 44, 5, 15, fill=w, stroke=INK, sw=1.2, rx=1.5), rect(49, 44, 5, 15, fill=w, stroke=INK, sw=1.2, rx=1.5),
        path("M56 34 C60 32 62 34 60 38 Z", fill="#f3e3c8"),
        path("M18 32 L14 20 L20 18 L24 30 Z", fill=w, stroke=INK, sw=1.3),
        path("M8 22 C8 14 22 12 24 20 C25 24 20 27 14 27 C10 27 8 25 8 22 Z", fill=w, stroke=INK, sw=1.4),
        circle(8.5, 22.5, 2.6, fill="#d33a2a" if collar == "#c0392b" else "#2b1d12"),
        circle(16, 19, 1.5, fill="#2b1d12"),
        path("M15 14 C13 8 10 6 6 5 M13 10 L9 11 M20 14 C21 8 25 5 29 4 M23 9 L27 11", fill="none",
             stroke="#5a3a1e", sw=2.2, stroke_linecap="round"),
        path("M16 28 C18 33 24 34 26 30", fill="none", stroke=collar, sw=3.2, stroke_linecap="round"),
    ]
    if collar == "#c0392b":
        out.append(circle(21, 33.5, 2.2, fill="#ffd24a", stroke="#8a5a0c", sw=0.8))
    return out


def pupa(d):
    return [
        path("M6 10 C20 8 40 9 60 12", fill="none", stroke="#7a5030", sw=4, stroke_linecap="round"),
        path("M32 10 L32 16", stroke="#c8b060", sw=2),
        path("M32 14 C44 16 46 30 42 44 C40 52 36 58 32 60 C28 58 24 52 22 44 C18 30 20 16 32 14 Z",
             fill=d.grad("pupaG", [(0, "#b8e07a"), (1, "#5f9a3a")], 0, 0, 1, 1), stroke="#3f6b24", sw=1.5),
        path("M24 28 C30 31 34 31 40 28 M23 38 C30 41 34 41 41 38", fill="none", stroke="#3f6b24", sw=1.2, so=0.8),
        circle(27, 24, 1.6, fill="#ffd24a"), circle(32, 22.5, 1.6, fill="#ffd24a"), circle(37, 24, 1.6, fill="#ffd24a"),
        shine(27, 34, 3, 8, 0.35),
    ]


def butterfly(d):
    up = d.grad("bfUp", [(0, "#7fd0ff"), (1, "#2b6fd1")], 0, 0, 1, 1)
    lo = d.grad("bfLo", [(0, "#ffb25a"), (1, "#e0641e")], 0, 0, 1, 1)
    return [
        path("M31 30 C22 8 4 6 6 20 C8 30 18 34 31 33 Z", fill=up, stroke="#1d3f7a", sw=1.4),
        path("M33 30 C42 8 60 6 58 20 C56 30 46 34 33 33 Z", fill=up, stroke="#1d3f7a", sw=1.4),
        path("M31 34 C20 36 12 44 16 52 C20 58 28 50 31 38 Z", fill=lo, stroke="#8a3a10", sw=1.4),
        path("M33 34 C44 36 52 44 48 52 C44 58 36 50 33 38 Z", fill=lo, stroke="#8a3a10", sw=1.4),
        circle(16, 18, 3.5, fill="#fff", fo=0.85), circle(48, 18, 3.5, fill="#fff", fo=0.85),
        circle(20, 47, 2.2, fill="#fff4c0"), circle(44, 47, 2.2, fill="#fff4c0"),
        ellipse(32, 36, 2.6, 13, fill="#2b1d12"),
        path("M31 24 C28 16 25 13 22 12 M33 24 C36 16 39 13 42 12", fill="none", stroke="#2b1d12", sw=1.3, stroke_linecap="round"),
    ]


def piece(d, gid, c0, c1, stroke, tabs, art=None):
    dd = jigsaw_d(12, 12, 40, tabs)
    out = [path(dd, fill="#000", fo=0.2, t=None).replace("<path", '<path transform="translate(1.5,2.5)"'),
           path(dd, fill=d.grad(gid, [(0, c0), (1, c1)], 0, 0, 1, 1), stroke=stroke, sw=1.8)]
    if art:
        out += art
    out.append(path(dd, fill="none", stroke="#fff", sw=1, so=0.35).replace("<path", '<path transform="translate(-0.8,-0.8)"'))
    return out


def piece_leaf(d):
    return piece(d, "pcLeaf", "#bfe3a0", "#6aa84f", "#3d6b2a", (1, -1, 1, 0), [
        path("M20 44 C20 30 32 20 44 20 C44 34 34 44 20 44 Z", fill="#3f8a3a", stroke="#24561f", sw=1),
        path("M22 42 L40 24", fill="none", stroke="#9fd08a", sw=1),
        ellipse(36, 34, 3, 2.2, fill="#fffbe8", stroke="#b0a070", sw=0.6),
        ellipse(31, 38, 3, 2.2, fill="#fffbe8", stroke="#b0a070", sw=0.6)])


def piece_caterpillar(d):
    segs = [circle(17 + i * 6, 34 + (i % 2) * 2, 4.2, fill="#8ad14a", stroke="#3d6b2a", sw=0.9) for i in range(6)]
    return piece(d, "pcCat", "#cdebb5", "#7cb860", "#3d6b2a", (-1, 0, 1, 1), segs + [
        circle(49, 31, 5, fill="#9be05a", stroke="#3d6b2a", sw=1), circle(50.5, 29.5, 1.2, fill="#2b1d12"),
        path("M48 26 l-1 -5 M52 26 l1 -5", stroke="#3d6b2a", sw=1.1)])


def piece_tail(d):
    return piece(d, "pcTail", "#d9a66a", "#9a6534", "#5a3414", (0, 1, -1, 1), [
        path("M18 46 C10 30 22 14 36 18 C46 21 46 32 38 34 C46 36 44 46 34 44 C28 43 24 40 22 46 Z",
             fill="#c0662a", stroke="#6b3512", sw=1.2),
        path("M24 40 C20 30 26 22 34 23", fill="none", stroke="#f0a060", sw=1.5, stroke_linecap="round")])


def piece_head(d):
    return piece(d, "pcHead", "#d9a66a", "#9a6534", "#5a3414", (1, -1, 0, -1), [
        path("M22 42 C18 32 24 22 34 22 C44 22 48 30 46 38 C44 44 36 46 30 45 Z", fill="#c0662a", stroke="#6b3512", sw=1.2),
        path("M26 24 L24 14 L31 21 Z", fill="#c0662a", stroke="#6b3512", sw=1),
        circle(38, 31, 2.4, fill="#2b1d12"), circle(37.3, 30.3, 0.8, fill="#fff"),
        circle(46, 37, 1.6, fill="#2b1d12")])


def nut(d):
    return [ellipse(32, 59, 14, 3, fill="#000", fo=0.18), acorn(32, 24, 24)]


def mushroom(d):
    return [
        ellipse(32, 59, 16, 3.5, fill="#000", fo=0.18),
        path("M25 36 C24 46 23 54 26 58 L38 58 C41 54 40 46 39 36 Z", fill="#f6ecd8", stroke="#8a7256", sw=1.4),
        path("M6 36 C6 16 58 16 58 36 C58 40 52 41 32 41 C12 41 6 40 6 36 Z",
             fill=d.grad("mushCap", [(0, "#ff5a46"), (1, "#b3201a")], 0, 0, 0, 1), stroke="#7a140e", sw=1.5),
        ellipse(20, 27, 4, 3, fill="#fff"), ellipse(34, 22, 4.5, 3.2, fill="#fff"), ellipse(46, 29, 3.5, 2.6, fill="#fff"),
        ellipse(28, 34, 2.5, 1.8, fill="#fff"), ellipse(42, 36, 2.2, 1.6, fill="#fff"),
        path("M12 30 C16 22 24 19 30 19", fill="none", stroke="#fff", sw=2, so=0.4, stroke_linecap="round"),
    ]


def strawberry(d, small=False):
    s = 0.85 if small else 1
    body = path("M32 18 C48 18 56 28 52 40 C48 52 38 60 32 60 C26 60 16 52 12 40 C8 28 16 18 32 18 Z",
                fill=d.grad("strawG", [(0, "#ff6b5a"), (1, "#c41c22")], 0, 0, 0, 1), stroke="#7e1014", sw=1.5)
    seeds = [ellipse(x, y, 1.2, 1.8, fill="#ffe27a") for x, y in
             [(22, 28), (32, 26), (42, 28), (18, 38), (27, 36), (37, 36), (46, 38), (23, 46), (32, 45), (41, 46), (28, 53), (36, 53)]]
    leaves = path("M32 20 L22 10 L30 16 L32 6 L34 16 L42 10 L32 20 Z M20 20 C26 14 38 14 44 20 C38 22 26 22 20 20 Z",
                  fill="#4aa046", stroke="#27602a", sw=1.2)
    return [g(body, *seeds, leaves, shine(22, 30, 3, 6, 0.4), t=f"translate(32,34) scale({s}) translate(-32,-34)")]


def pot(d):
    cop = d.grad("potCop", [(0, "#e89a62"), (0.5, "#b8602e"), (1, "#6e3216")], 0, 0, 1, 0)
    return [
        ellipse(32, 59, 24, 3.5, fill="#000", fo=0.2),
        path("M8 30 C4 30 4 38 9 38 M56 30 C60 30 60 38 55 38", fill="none", stroke="#5a2a10", sw=3.5, stroke_linecap="round"),
        path("M9 28 L55 28 L52 50 C50 56 14 56 12 50 Z", fill=cop, stroke="#4a200a", sw=1.6),
        rect(7, 24, 50, 7, fill="#8e4a22", stroke="#4a200a", sw=1.4, rx=3),
        path("M14 24 C16 14 48 14 50 24 Z", fill=cop, stroke="#4a200a", sw=1.5),
        rect(28, 9, 8, 7, fill="#5a2a10", rx=2.5),
        rect(25, 34, 14, 11, fill="#f2d28a", stroke="#6b4510", sw=1.2, rx=2),
        circle(29, 39.5, 2, fill="#6b4510"), circle(35, 39.5, 2, fill="#6b4510"),
        path("M14 34 C14 44 16 48 20 50", fill="none", stroke="#fff", sw=2, so=0.3, stroke_linecap="round"),
    ]


def ornament(d, gid, c0, c1, stroke, extra=None):
    out = [
        path("M32 4 C27 4 27 10 32 10 C37 10 37 4 32 4", fill="none", stroke="#b0a080", sw=1.5),
        rect(26, 9, 12, 7, fill=d.grad("ornCap", [(0, "#fff0b0"), (1, "#b8861e")], 0, 0, 1, 0), stroke="#7a5510", sw=1.1, rx=1.5),
        circle(32, 38, 22, fill=d.grad(gid, [(0, c0), (1, c1)], cx=0.35, cy=0.3, r=0.75, radial=True), stroke=stroke, sw=1.5),
    ]
    if extra:
        out += extra
    out.append(ellipse(24, 29, 7, 4.5, fill="#fff", fo=0.55))
    return out


def ball_red(d):
    return ornament(d, "ballRed", "#ff8a7a", "#b3141e", "#6e0a10", [
        path("M11 38 C20 44 44 44 53 38", fill="none", stroke="#fff6e0", sw=3.5),
        path("M12 33 C20 38 44 38 52 33", fill="none", stroke="#ffd24a", sw=1.5)])


def ball_green(d):
    return ornament(d, "ballGreen", "#9fe0a0", "#1f7a3a", "#0e4420", [
        path("M10.5 40 C18 46 46 46 53.5 40 L53 35 C46 41 18 41 11 35 Z", fill="#ffd24a", stroke="#9a6a10", sw=0.8),
        star(32, 29, 5, fill="#fff2b0")])


def eye(d):
    return ornament(d, "eyeBlue", "#6fb8ff", "#0d3e9a", "#072a66", [
        ellipse(32, 38, 13, 13, fill="#fff"), circle(32, 38, 8.5, fill="#56b4ff"), circle(32, 38, 4.5, fill="#101a2a"),
        circle(30, 36, 1.6, fill="#fff")])


def magic_ball(d):
    return ornament(d, "magicBall", "#e6b8ff", "#5a1e9a", "#2e0c5a", [
        star(24, 44, 4, fill="#fff6c0"), star(40, 34, 5.5, fill="#fff6c0"), star(38, 50, 3, fill="#fff6c0"),
        circle(20, 34, 1.4, fill="#fff"), circle(46, 44, 1.4, fill="#fff"), circle(30, 54, 1.2, fill="#fff"),
        sparkle(50, 22, 5, fill="#fff")])


def bug_ornament(d, kind):
    hook = [path("M32 3 C27 3 27 9 32 9 C37 9 37 3 32 3", fill="none", stroke="#b0a080", sw=1.5),
            line(32, 9, 32, 14, stroke="#b0a080", sw=1.5)]
    if kind == "ladybird":
        return hook + [
            ellipse(32, 19, 9, 7, fill="#1c1c1c"),
            path("M32 20 C46 20 54 30 54 42 C54 54 44 60 32 60 C20 60 10 54 10 42 C10 30 18 20 32 20 Z",
                 fill=d.grad("ladyG", [(0, "#ff6a4a"), (1, "#c0141a")], 0, 0, 0, 1), stroke="#5a0a0a", sw=1.5),
            line(32, 21, 32, 60, stroke="#1c1c1c", sw=2),
            circle(22, 34, 4.5, fill="#1c1c1c"), circle(42, 34, 4.5, fill="#1c1c1c"),
            circle(20, 48, 3.5, fill="#1c1c1c"), circle(44, 48, 3.5, fill="#1c1c1c"), circle(32, 53, 2.5, fill="#1c1c1c"),
            circle(28, 17, 1.6, fill="#fff"), circle(36, 17, 1.6, fill="#fff"),
            ellipse(22, 28, 5, 2.5, fill="#fff", fo=0.5)]
    if kind == "beetle":
        shell = d.grad("beetleG", [(0, "#8ff0c0"), (0.5, "#1a9a6a"), (1, "#0a4a5a")], 0, 0, 1, 1)
        return hook + [
            path("M14 30 L6 24 M14 40 L4 40 M14 50 L6 56 M50 30 L58 24 M50 40 L60 40 M50 50 L58 56",
                 fill="none", stroke="#1c2a2a", sw=2.2, stroke_linecap="round"),
            ellipse(32, 19, 8, 6, fill="#163a3a", stroke="#0a1a1a", sw=1),
            path("M32 22 C46 22 50 32 50 42 C50 54 42 60 32 60 C22 60 14 54 14 42 C14 32 18 22 32 22 Z",
                 fill=shell, stroke="#0a2a2a", sw=1.5),
            line(32, 24, 32, 60, stroke="#0a2a2a", sw=1.6),
            ellipse(24, 34, 4, 8, fill="#fff", fo=0.45), ellipse(40, 34, 2.5, 6, fill="#fff", fo=0.25)]
    # firefly: a lantern bug, wings folded along its back over a big glowing tail, so its
    # shape (a hook, a small head, a shield, a round lamp) is nothing like the bee's
    return hook + [
        path("M29 17 C26 11 21 10 18 12 M35 17 C38 11 43 10 46 12", fill="none", stroke="#3a2a1e", sw=1.6,
             stroke_linecap="round"),
        circle(32, 48, 15, fill=d.grad("ffGlow", [(0, "#fffbd0"), (0.55, "#ffe45a"), (1, "#ffb20a", 0.15)], radial=True)),
        circle(32, 19, 5.5, fill="#3a2a1e"),
        path("M32 23 C22 23 19 31 21 41 L32 46 L43 41 C45 31 42 23 32 23 Z", fill=d.grad("ffWing", [(0, "#c86a2a"), (1, "#6a2e12")],
             0, 0, 0, 1), stroke="#3a1a0a", sw=1.2),
        line(32, 24, 32, 45, stroke="#3a1a0a", sw=1.2),
        circle(32, 50, 9, fill="#fff7a0", stroke="#c9a010", sw=1),
        circle(30, 18, 1.4, fill="#fff"), ellipse(26, 30, 2.5, 5, fill="#fff", fo=0.35)]


def diamond(d, c0="#e8fbff", c1="#5ac8ff", edge="#1a6a9a", gid="dia"):
    return [
        ellipse(32, 59, 16, 3, fill="#000", fo=0.16),
        poly([(14, 22), (22, 12), (42, 12), (50, 22), (32, 56)], fill=d.grad(gid, [(0, c0), (1, c1)], 0, 0, 1, 1),
             stroke=edge, sw=1.6),
        path("M14 22 L50 22 M22 12 L27 22 L32 56 L37 22 L42 12 M27 22 L32 12 L37 22", fill="none", stroke=edge, sw=1, so=0.8),
        poly([(22, 12), (27, 22), (14, 22)], fill="#fff", fo=0.6),
        poly([(27, 22), (32, 56), (20, 30)], fill="#fff", fo=0.25),
        sparkle(46, 12, 6, fill="#fff"),
    ]


def paper_star(d):
    pts = star_points(32, 34, 28, 12)
    out = [poly([(x + 1.5, y + 2.5) for x, y in pts], fill="#000", fo=0.2),
           poly(pts, fill=d.grad("paperStar", [(0, "#fff6e6"), (1, "#f0c9a0")], 0, 0, 1, 1), stroke="#a8603a", sw=1.5)]
    # folds: lines from centre to each point, a darker half on each ray
    for i in range(5):
        tip = pts[i * 2]
        left = pts[(i * 2 - 1) % 10]
        out.append(poly([(32, 34), tip, left], fill="#d9734a", fo=0.55))
        out.append(line(32, 34, tip[0], tip[1], stroke="#a8603a", sw=0.9))
    out.append(circle(32, 34, 3, fill="#c0392b"))
    return out


def gold_star(d):
    return [star(32, 34, 27, 12, fill="#000", fo=0.18).replace("<polygon", '<polygon transform="translate(1.5,2.5)"'),
            star(32, 34, 27, 12, fill=d.grad("goldStar", [(0, "#fff6b0"), (0.5, "#ffd23a"), (1, "#d08a10")], 0, 0, 1, 1),
                 stroke="#8a5a0c", sw=1.6),
            star(32, 34, 15, 6.5, fill="#fff6c0", fo=0.55),
            sparkle(52, 12, 6, fill="#fff"), sparkle(12, 50, 4, fill="#fff")]


def gate_piece(d):
    return piece(d, "pcGate", "#7ab8ff", "#2a5aa8", "#13306a", (1, 1, -1, 1), [
        circle(32, 32, 11, fill="#ffd24a", stroke="#9a6a10", sw=1.2),
        snowflake(32, 32, 8, stroke="#fff", sw=1.8),
        path("M12.9 12.9 L51.1 12.9 L51.1 51.1 L12.9 51.1 Z", fill="none", stroke="#ffd24a", sw=1.4, so=0.9)])


def stone(d):
    return [ellipse(32, 56, 22, 4, fill="#000", fo=0.2),
            path("M8 40 C6 26 20 16 34 18 C50 20 60 32 56 44 C52 54 20 58 8 40 Z",
                 fill=d.grad("stoneG", [(0, "#c9cfd6"), (1, "#6b7480")], 0, 0, 1, 1), stroke="#3e454e", sw=1.5),
            ellipse(26, 28, 8, 4, fill="#fff", fo=0.35), path("M20 44 C28 48 40 48 48 42", fill="none", stroke="#4e5660", sw=1, so=0.6)]


def wand(d, dark=False):
    shaft = "#2a1e3a" if dark else "#7a4a22"
    tip = [star(46, 18, 13, 5.5, fill="#ffd23a", stroke="#8a5a0c", sw=1.3)] if not dark else [
        poly([(46, 4), (54, 16), (46, 30), (38, 16)], fill=d.grad("wandCrys", [(0, "#e8d0ff"), (1, "#7a3ad1")], 0, 0, 1, 1),
             stroke="#3a1a6a", sw=1.3)]
    return [line(12, 56, 42, 24, stroke="#000", sw=7, so=0.15),
            line(10, 54, 40, 22, stroke=shaft, sw=6, stroke_linecap="round"),
            line(12, 51, 36, 26, stroke="#fff", sw=1.5, so=0.35), *tip,
            sparkle(20, 16, 5, fill="#fff"), sparkle(56, 38, 4, fill="#fff")]


def shape(d, kind):
    if kind == 0:
        return [circle(32, 34, 22, fill="#e0453a", stroke="#7a1a12", sw=2), ellipse(24, 26, 7, 4, fill="#fff", fo=0.4)]
    if kind == 1:
        return [rect(11, 13, 42, 42, fill="#3a7ae0", stroke="#123a7a", sw=2, rx=4), rect(15, 17, 16, 6, fill="#fff", fo=0.35, rx=3)]
    if kind == 2:
        return [poly([(32, 8), (56, 54), (8, 54)], fill="#3aa84a", stroke="#124a1a", sw=2), ellipse(28, 30, 4, 7, fill="#fff", fo=0.35)]
    return [star(32, 34, 25, 11, n=6, fill="#f0c03a", stroke="#7a5a0a", sw=2)]


def egg(d, base, spots=None):
    out = [ellipse(32, 58, 15, 3, fill="#000", fo=0.18),
           path("M32 6 C46 6 52 30 50 42 C48 54 40 58 32 58 C24 58 16 54 14 42 C12 30 18 6 32 6 Z",
                fill=base, stroke="#7a6a50", sw=1.5)]
    if spots:
        out += [circle(x, y, r, fill=spots) for x, y, r in [(26, 24, 2.5), (38, 30, 2), (30, 40, 3), (40, 46, 2), (22, 44, 1.8), (34, 18, 1.6)]]
    out.append(ellipse(24, 22, 4, 8, fill="#fff", fo=0.45))
    return out


def magic_water(d):
    return [ellipse(32, 59, 16, 3, fill="#000", fo=0.18),
            rect(26, 6, 12, 6, fill="#a06a3a", stroke="#5a3414", sw=1, rx=1.5),
            path("M27 12 L37 12 L37 22 C50 26 54 38 50 48 C46 58 18 58 14 48 C10 38 14 26 27 22 Z",
                 fill="#dff4ff", fo=0.6, stroke="#4a7aa0", sw=1.5),
            path("M15 40 C22 36 42 36 49 40 C50 48 46 56 32 56 C18 56 14 48 15 40 Z",
                 fill=d.grad("mwater", [(0, "#7affea"), (1, "#2a7ad1")], 0, 0, 0, 1)),
            circle(26, 46, 2, fill="#fff", fo=0.8), circle(36, 50, 1.5, fill="#fff", fo=0.8), circle(40, 44, 1.2, fill="#fff", fo=0.8),
            ellipse(22, 30, 3, 7, fill="#fff", fo=0.5)]


def plate(d):
    return [ellipse(32, 40, 28, 14, fill="#000", fo=0.15),
            ellipse(32, 36, 28, 14, fill="#f6f8fb", stroke="#7a8aa0", sw=1.5),
            ellipse(32, 36, 22, 10, fill="none", stroke="#3a6ad1", sw=2.5),
            ellipse(32, 36, 14, 6, fill="#e6ebf2")]


def banana(d):
    return [path("M10 20 C12 44 32 56 54 46 C56 44 56 42 54 42 C34 46 20 36 16 18 Z",
                 fill=d.grad("banG", [(0, "#fff27a"), (1, "#e0b81e")], 0, 0, 1, 1), stroke="#8a6a0a", sw=1.5),
            path("M10 20 L12 12 L16 18", fill="#6b4a12", stroke="#4a3208", sw=1),
            path("M54 42 L58 44 L54 46", fill="#4a3208"),
            path("M16 26 C20 38 32 46 46 45", fill="none", stroke="#fff", sw=1.5, so=0.45)]


def watermelon(d):
    return [path("M6 24 L58 24 C58 40 46 54 32 54 C18 54 6 40 6 24 Z", fill="#3a9a3a", stroke="#1a5a1a", sw=1.5),
            path("M10 24 L54 24 C54 38 44 49 32 49 C20 49 10 38 10 24 Z", fill="#eaffd8"),
            path("M13 24 L51 24 C51 36 42 46 32 46 C22 46 13 36 13 24 Z", fill="#f0454a"),
            *[ellipse(x, y, 1.3, 2.2, fill="#2b1d12") for x, y in [(22, 30), (32, 33), (42, 30), (27, 38), (37, 38)]]]


def orange(d):
    return [ellipse(32, 58, 16, 3, fill="#000", fo=0.18),
            circle(32, 36, 21, fill=d.grad("orangeG", [(0, "#ffc060"), (1, "#e06a10")], cx=0.35, cy=0.3, r=0.8, radial=True),
                   stroke="#9a4a0a", sw=1.5),
            path("M32 15 C30 10 26 8 22 9 C24 14 28 16 32 15 Z", fill="#4aa046", stroke="#27602a", sw=1),
            ellipse(25, 28, 5, 3, fill="#fff", fo=0.45)]


def knife(d):
    return [path("M8 46 L40 20 C46 16 52 16 54 18 C50 24 36 38 16 52 Z",
                 fill=d.grad("knifeG", [(0, "#f4f7fa"), (1, "#8a96a6")], 0, 0, 1, 1), stroke="#4a5462", sw=1.4),
            path("M4 56 L16 46 L20 50 L8 60 Z", fill="#7a4a22", stroke="#3b2414", sw=1.3)]


def piece_plain(d, gid, c0, c1, stroke, tabs):
    return piece(d, gid, c0, c1, stroke, tabs, [circle(32, 32, 6, fill="#fff", fo=0.3)])


def draw_item(d, n):
    """The picture of item n (1..53)."""
    table = {
        1: bee, 2: flower, 3: golden_flower, 4: key, 5: owl, 6: fox,
        7: lambda d: reindeer(d, "#2a6ab0"), 8: lambda d: reindeer(d, "#c0392b"),
        9: pupa, 10: butterfly, 11: piece_leaf, 12: piece_caterpillar, 13: piece_tail, 14: piece_head,
        15: nut, 16: mushroom, 17: strawberry, 18: pot, 19: ball_red, 20: eye, 21: magic_ball, 22: ball_green,
        23: lambda d: bug_ornament(d, "ladybird"), 24: lambda d: bug_ornament(d, "beetle"),
        25: lambda d: bug_ornament(d, "firefly"), 26: diamond, 27: paper_star, 28: gold_star, 29: gate_piece,
        30: lambda d: piece_plain(d, "pc30", "#e0b8ff", "#8a4ad1", "#4a1a7a", (1, 0, -1, 1)),
        31: lambda d: piece_plain(d, "pc31", "#ffd0a0", "#e0782a", "#7a3a0a", (-1, 1, 0, 1)),
        32: stone, 33: wand, 34: lambda d: shape(d, 0), 35: lambda d: shape(d, 1), 36: lambda d: shape(d, 2),
        37: lambda d: shape(d, 3), 38: lambda d: egg(d, "#fbf6ea"), 39: lambda d: egg(d, "#bfe6f0", "#6a9aa8"),
        40: lambda d: egg(d, "#e0b88a", "#8a5a30"),
        41: lambda d: piece_plain(d, "pc41", "#ffc0d8", "#e05a8a", "#7a1a3a", (0, 1, 1, -1)),
        42: lambda d: piece_plain(d, "pc42", "#a0f0e6", "#2aa89a", "#0a5a50", (1, -1, 0, 1)),
        43: lambda d: piece_plain(d, "pc43", "#fff0a0", "#e0c02a", "#7a6a0a", (-1, 1, 1, 0)),
        44: lambda d: piece_plain(d, "pc44", "#e0e4ea", "#8a94a0", "#3a424a", (1, 1, 0, -1)),
        45: magic_water, 46: lambda d: wand(d, True),
        47: lambda d: diamond(d, "#ffe0e6", "#e0203a", "#7a0a1a", "ruby"),
        48: plate, 49: lambda d: strawberry(d, True), 50: banana, 51: watermelon, 52: orange, 53: knife,
    }
    return table[n](d)


def item_piece(d, n):
    return d.piece(f"item{n}", 64, 64, draw_item(d, n))
