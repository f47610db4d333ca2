# Title, instructions and end backgrounds, pause cover, panels, the bottom bar and buttons.
import math
from svgkit import *
from palette import *
from common_defs import wood_defs

def button_body(w, h, col1, col2, label, size=24, icon=''):
    return '\n'.join([
        rect(2, 5, w - 4, h - 5, rx=h / 2 - 2, fill='#2a1608', fill_opacity=0.35),
        rect(2, 1, w - 4, h - 6, rx=h / 2 - 3, fill=col2),
        rect(4, 2, w - 8, h - 12, rx=h / 2 - 5, fill=col1),
        rect(12, 6, w - 24, (h - 12) * 0.38, rx=(h - 12) * 0.19, fill='#ffffff', fill_opacity=0.25),
        icon,
        text(w / 2, h / 2 + size * 0.33 - 2, label, size=size, fill='#fffaf0', family='DejaVu Sans'),
    ])

def round_button(d, col1, col2, icon):
    r = d / 2
    return '\n'.join([
        circle(r, r + 3, r - 2, fill='#2a1608', fill_opacity=0.35),
        circle(r, r, r - 2, fill=col2),
        circle(r, r - 1, r - 5, fill=col1),
        ellipse(r, r * 0.62, r * 0.55, r * 0.25, fill='#fff', fill_opacity=0.22),
        icon,
    ])

def toy_blocks(x, y, s, letters, cols):
    out = []
    for i, (L, c) in enumerate(zip(letters, cols)):
        bx = x + i * (s + 6)
        out.append(rect(bx, y, s, s, rx=6, fill=c, stroke=INK, stroke_width=3))
        out.append(rect(bx + 5, y + 5, s - 10, s - 10, rx=4, fill='none', stroke='#fff', stroke_width=2, stroke_opacity=0.55))
        out.append(text(bx + s / 2, y + s * 0.72, L, size=s * 0.62, fill='#fffaf0', family='DejaVu Serif'))
    return '\n'.join(out)

def build(doc):
    for d in wood_defs('c_'):
        doc.add_defs(d)
    doc.add_defs(lin('c_sky', [(0, '#3b2a5e'), (0.6, '#8a5a86'), (1, '#e59a6a')]))
    doc.add_defs(lin('c_bar', [(0, '#8a5530'), (0.15, '#a96c3d'), (1, '#4e2c14')]))
    doc.add_defs('<pattern id="c_stars" width="60" height="60" patternUnits="userSpaceOnUse"><rect width="60" height="60" fill="#f4e4c4"/><path d="M15 8 l2 5 5 0 -4 3 2 5 -5 -3 -5 3 2 -5 -4 -3 5 0z" fill="#ead2a4"/><circle cx="45" cy="40" r="3" fill="#ead2a4"/></pattern>')

    # --- title: the workshop window at dusk, toys on the sill, the name in blocks
    t = []
    t.append(rect(0, 0, 800, 480, fill='url(#c_stars)'))
    t.append(rect(60, 30, 680, 300, rx=18, fill='url(#c_darkWood)'))
    t.append(rect(76, 46, 648, 268, rx=10, fill='url(#c_sky)'))
    for i, (sx, sy) in enumerate([(140, 80), (620, 70), (520, 120), (200, 150), (680, 170), (330, 70)]):
        t.append(poly(star(sx, sy, 6, 2.6), fill='#fff4c0', fill_opacity=0.85))
    t.append(circle(650, 220, 26, fill='#fff1bf'))
    t.append(circle(661, 213, 22, fill='url(#c_sky)'))
    # roofs of the town
    t.append(path('M76 314 L76 250 L120 220 L164 250 L164 230 L210 200 L256 230 L256 260 L300 240 L344 262 L344 230 L400 196 L456 230 L456 250 L520 218 L584 250 L584 240 L640 210 L700 244 L724 240 L724 314 Z', fill='#2e2040', fill_opacity=0.85))
    for wx, wy in [(200, 240), (390, 232), (410, 232), (540, 252), (640, 246)]:
        t.append(rect(wx, wy, 10, 14, fill='#ffd77a'))
    t.append(rect(396, 46, 8, 268, fill='url(#c_darkWood)'))
    t.append(rect(76, 176, 648, 8, fill='url(#c_darkWood)'))
    t.append(rect(40, 318, 720, 26, rx=6, fill='url(#c_woodV)', stroke=INK, stroke_width=3))
    # toys on the sill: a rocking horse, a stack of rings, a teddy
    t.append(shadow(150, 318, 60, 6))
    t.append(path('M96 312 Q150 332 204 312', fill='none', stroke=RED_D, stroke_width=8, stroke_linecap='round'))
    t.append(rect(122, 270, 58, 34, rx=14, fill=RED, stroke=INK, stroke_width=3))
    t.append(circle(186, 262, 16, fill=RED, stroke=INK, stroke_width=3))
    t.append(rect(128, 300, 8, 16, fill=RED_D)); t.append(rect(166, 300, 8, 16, fill=RED_D))
    t.append(path('M180 250 q-10 -16 -24 -6', fill='none', stroke=YELLOW, stroke_width=6, stroke_linecap='round'))
    t.append(circle(190, 258, 3, fill=INK))
    ring_y = 312
    for i, c in enumerate(RINGS):
        w = 64 - i * 10
        t.append(rect(640 - w / 2, ring_y - 12 - i * 12, w, 12, rx=6, fill=c, stroke=INK, stroke_width=2.5))
    t.append(rect(636, 240, 8, 20, rx=3, fill=WOOD, stroke=INK, stroke_width=2))
    t.append(circle(640, 238, 8, fill=RED, stroke=INK, stroke_width=2.5))
    # teddy
    t.append(circle(560, 290, 22, fill='#b8794a', stroke=INK, stroke_width=3))
    t.append(circle(560, 262, 17, fill='#b8794a', stroke=INK, stroke_width=3))
    t.append(circle(546, 248, 7, fill='#b8794a', stroke=INK, stroke_width=3)); t.append(circle(574, 248, 7, fill='#b8794a', stroke=INK, stroke_width=3))
    t.append(ellipse(560, 268, 7, 5, fill='#e8c39a')); t.append(circle(560, 266, 2.4, fill=INK))
    t.append(circle(554, 258, 2.2, fill=INK)); t.append(circle(566, 258, 2.2, fill=INK))
    t.append(rect(0, 344, 800, 136, fill='url(#c_floor)'))
    t.append(toy_blocks(196, 66, 62, 'PIMBLY', [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]))
    t.append(rect(0, 0, 800, 480, fill='url(#c_vignette)'))
    doc.piece('title-bg', 800, 480, '\n'.join(t))

    # --- instructions and end: a pinned paper on the workshop wall
    for pid, title in [('instr-bg', ''), ('end-bg', '')]:
        b = [rect(0, 0, 800, 480, fill='url(#c_stars)'),
             rect(0, 410, 800, 70, fill='url(#c_floor)'),
             rect(0, 404, 800, 10, fill=WOOD_D),
             rect(118, 28, 570, 410, rx=6, fill='#2a1608', fill_opacity=0.25),
             rect(110, 20, 570, 410, rx=6, fill='url(#c_paper)', stroke='#b89a6a', stroke_width=2)]
        for px in (130, 660):
            b.append(circle(px, 38, 8, fill=RED, stroke=INK, stroke_width=2))
        b.append(rect(0, 0, 800, 480, fill='url(#c_vignette)'))
        doc.piece(pid, 800, 480, '\n'.join(b))

    # --- pause cover
    doc.piece('pause-cover', 800, 480, '\n'.join([
        rect(0, 0, 800, 480, fill='#1e120a', fill_opacity=0.78),
        rect(220, 150, 360, 200, rx=20, fill='url(#c_paper)', stroke=WOOD_D, stroke_width=4),
        text(400, 218, 'Paused', size=34, fill=INK, family='DejaVu Serif'),
        text(400, 250, 'The clock waits for you.', size=16, fill='#6a4a2a', weight='normal'),
    ]))

    # --- menu panel (slides down): sound, pause, walkthrough
    m = [rect(0, 0, 800, 480, fill='#1e120a', fill_opacity=0.55),
         rect(190, 70, 420, 250, rx=22, fill='url(#c_woodV)', stroke=INK, stroke_width=4),
         rect(206, 86, 388, 218, rx=14, fill='url(#c_paper)'),
         text(400, 124, 'Workshop menu', size=24, fill=INK, family='DejaVu Serif')]
    for x, lab in [(280, 'Sound'), (400, 'Pause'), (520, 'Help')]:
        m.append(text(x, 282, lab, size=16, fill='#6a4a2a'))
    doc.piece('menu-panel', 800, 480, '\n'.join(m))

    # --- walkthrough window
    w = [rect(0, 0, 800, 480, fill='#1e120a', fill_opacity=0.55),
         rect(70, 24, 660, 432, rx=20, fill='url(#c_woodV)', stroke=INK, stroke_width=4),
         rect(86, 40, 628, 400, rx=12, fill='url(#c_paper)'),
         text(400, 76, 'How to get out', size=26, fill=INK, family='DejaVu Serif'),
         rect(652, 96, 24, 320, rx=12, fill='#e4d2ac', stroke='#b89a6a', stroke_width=1.5)]
    doc.piece('walk-panel', 800, 480, '\n'.join(w))

    # --- the bottom bar: four item slots, scroll arrows, back, clock and menu
    bar = [rect(0, 0, 800, 70, fill='url(#c_bar)'),
           rect(0, 0, 800, 4, fill='#3a200c'),
           rect(0, 4, 800, 2, fill='#d49a62', fill_opacity=0.6)]
    for k in range(4):
        x = 93 + 100 * k
        bar.append(rect(x, 7, 64, 58, rx=10, fill='#3b2210', stroke='#d2a06a', stroke_width=1.5))
        bar.append(rect(x + 3, 10, 58, 52, rx=8, fill='#2a170a', fill_opacity=0.5))
    bar.append(rect(632, 12, 98, 46, rx=10, fill='#2a170a', stroke='#d2a06a', stroke_width=1.5))
    bar.append(circle(645, 35, 10, fill='#fff4d8', stroke=INK, stroke_width=2))
    bar.append(line(645, 35, 645, 29, stroke=INK, stroke_width=2, stroke_linecap='round'))
    bar.append(line(645, 35, 650, 37, stroke=INK, stroke_width=2, stroke_linecap='round'))
    doc.piece('strip-bar', 800, 70, '\n'.join(bar))

    doc.piece('btn-play', 220, 70, button_body(220, 70, '#e4573f', RED_D, 'PLAY', 30))
    doc.piece('btn-more', 200, 54, button_body(200, 54, '#3f9c8a', '#23665a', 'MORE GAMES', 17))
    doc.piece('btn-next', 190, 62, button_body(190, 62, '#e4573f', RED_D, 'NEXT', 26))
    doc.piece('btn-again', 240, 66, button_body(240, 66, '#e4573f', RED_D, 'PLAY AGAIN', 24))
    doc.piece('btn-resume', 200, 62, button_body(200, 62, '#e4573f', RED_D, 'RESUME', 24))
    # side arrows (56 x 84): a wooden tag with an arrow
    for pid, sgn in [('arrow-left', -1), ('arrow-right', 1)]:
        cx = 28
        pts = [(cx + 14 * sgn, 42), (cx - 2 * sgn, 20), (cx - 2 * sgn, 32), (cx - 16 * sgn, 32), (cx - 16 * sgn, 52), (cx - 2 * sgn, 52), (cx - 2 * sgn, 64)]
        doc.piece(pid, 56, 84, '\n'.join([
            rect(2, 6, 52, 76, rx=14, fill='#2a1608', fill_opacity=0.35),
            rect(2, 2, 52, 76, rx=14, fill='url(#c_woodV)', stroke=INK, stroke_width=3),
            poly(pts, fill='#fff6de', stroke=INK, stroke_width=2.5, stroke_linejoin='round')]))
    # back (in the bar): a down arrow on a wooden button
    doc.piece('btn-back', 84, 58, '\n'.join([
        rect(2, 5, 80, 52, rx=12, fill='#1a0c04', fill_opacity=0.5),
        rect(2, 2, 80, 52, rx=12, fill='url(#c_woodV)', stroke='#f0c890', stroke_width=2),
        poly([(42, 44), (24, 24), (34, 24), (34, 10), (50, 10), (50, 24), (60, 24)], fill='#fff6de', stroke=INK, stroke_width=2.5, stroke_linejoin='round')]))
    # menu (in the bar): three lines on a round brass button
    doc.piece('btn-menu', 60, 60, round_button(60, BRASS, BRASS_D, '\n'.join(
        rect(17, y, 26, 5, rx=2.5, fill=INK) for y in (19, 28, 37))))
    doc.piece('btn-close', 52, 52, round_button(52, '#e4573f', RED_D, '\n'.join([
        line(17, 17, 35, 35, stroke='#fff6de', stroke_width=6, stroke_linecap='round'),
        line(35, 17, 17, 35, stroke='#fff6de', stroke_width=6, stroke_linecap='round')])))
    spk = 'M24 34 L34 34 L46 24 L46 56 L34 46 L24 46 Z'
    doc.piece('snd-on', 80, 80, round_button(80, '#3f9c8a', '#23665a', '\n'.join([
        path(spk, fill='#fff6de', stroke=INK, stroke_width=2),
        path('M52 30 Q60 40 52 50', fill='none', stroke='#fff6de', stroke_width=4, stroke_linecap='round'),
        path('M57 24 Q70 40 57 56', fill='none', stroke='#fff6de', stroke_width=4, stroke_linecap='round')])))
    doc.piece('snd-off', 80, 80, round_button(80, '#9a8a7a', '#5a4a3a', '\n'.join([
        path(spk, fill='#fff6de', stroke=INK, stroke_width=2),
        line(52, 30, 66, 50, stroke=RED, stroke_width=5, stroke_linecap='round'),
        line(66, 30, 52, 50, stroke=RED, stroke_width=5, stroke_linecap='round')])))
    doc.piece('btn-pause', 80, 80, round_button(80, '#e4a33f', '#a06a14', '\n'.join([
        rect(28, 24, 9, 32, rx=3, fill='#fff6de', stroke=INK, stroke_width=2),
        rect(43, 24, 9, 32, rx=3, fill='#fff6de', stroke=INK, stroke_width=2)])))
    doc.piece('btn-text', 80, 80, round_button(80, '#5a7fd0', '#2f4f8e', '\n'.join([
        rect(26, 20, 28, 38, rx=3, fill='#fff6de', stroke=INK, stroke_width=2),
        *[line(31, y, 49, y, stroke='#8a6a4a', stroke_width=2.5) for y in (29, 36, 43, 50)]])))
    for pid, sgn in [('strip-l', -1), ('strip-r', 1)]:
        cx = 24
        doc.piece(pid, 48, 58, '\n'.join([
            rect(2, 2, 44, 54, rx=10, fill='url(#c_brassV)', stroke=INK, stroke_width=2.5),
            poly([(cx + 9 * sgn, 29), (cx - 7 * sgn, 16), (cx - 7 * sgn, 42)], fill=INK)]))
    doc.piece('thumb', 32, 56, '\n'.join([
        rect(2, 2, 28, 52, rx=12, fill='url(#c_brassV)', stroke=INK, stroke_width=2.5),
        *[line(10, y, 22, y, stroke=INK, stroke_width=2, stroke_opacity=0.6) for y in (20, 28, 36)]]))
