# The two documents: the easel picture card (p27, paper1) and the drum song (p28, paper2).
from svgkit import *
from palette import *
from common_defs import wood_defs
from mv import svgsym
import toys
from toys import T

def note(x, y, col):
    return '\n'.join([ellipse(x, y, 11, 8, fill=col, stroke=INK, stroke_width=2, transform=f'rotate(-20 {x} {y})'),
                      line(x + 10, y - 2, x + 10, y - 46, stroke=INK, stroke_width=3),
                      path(f'M{x + 10} {y - 46} q14 8 12 24', fill='none', stroke=INK, stroke_width=3)])

def build(doc, fr):
    for d in wood_defs():
        doc.add_defs(d)
    doc.add_defs(lin('docPaper', [(0, '#fffdf6'), (1, '#efe2c4')]))
    from cu_p3 import tile_picture
    doc.add_defs(lin('pz_tileShine', [(0, '#fff', 0.25), (1, '#000', 0.15)]))
    syms, children = {}, []
    desk = [rect(0, 0, 800, 410, fill='url(#darkWood)'), rect(0, 0, 800, 410, fill='url(#vignette)')]
    # p27: the easel picture card
    b = desk + [rect(136, 18, 528, 380, rx=6, fill='#000', fill_opacity=0.3),
                rect(130, 12, 528, 380, rx=6, fill='url(#docPaper)', stroke='#b89a6a', stroke_width=2),
                text(394, 54, 'The easel picture', size=28, fill=INK, family='DejaVu Serif'),
                rect(254, 72, 280, 280, rx=10, fill='url(#brass)', stroke=INK, stroke_width=4)]
    for r, n in enumerate((1, 2, 3)):
        for k in range(3):
            b.append(f'<g transform="translate({270 + k * 84},{88 + r * 84}) scale(0.8)">{tile_picture(n)}</g>')
    b.append(text(394, 378, 'Swap neighbouring tiles until the easel shows this.', size=16, fill='#5a3a24', weight='normal'))
    doc.piece('doc-p27', 800, 410, '\n'.join(b))
    # p28: the drum song
    b = desk + [rect(106, 18, 588, 380, rx=6, fill='#000', fill_opacity=0.3),
                rect(100, 12, 588, 380, rx=6, fill='url(#docPaper)', stroke='#b89a6a', stroke_width=2),
                text(394, 52, 'The drum song', size=28, fill=INK, family='DejaVu Serif'),
                text(394, 78, 'one beat on its drum for every note', size=16, fill='#5a3a24', weight='normal')]
    for r, (col, n) in enumerate([(RED, 5), (YELLOW, 8), (BLUE, 6), (GREEN, 9)]):
        y = 132 + r * 68
        for k in range(5):
            b.append(line(200, y - 26 + k * 9, 660, y - 26 + k * 9, stroke='#b89a6a', stroke_width=1.2))
        b.append(T(toys.drum(60, 50, col), 126, y - 30))
        for k in range(n):
            b.append(note(220 + k * 48, y + 10 - (k % 3) * 9, col))
    doc.piece('doc-p28', 800, 410, '\n'.join(b))
    for v in ('p27', 'p28'):
        name = f'PimblyDoc_{v}'
        syms[name] = svgsym(doc, f'doc-{v}')
        children.append({"symbol": name, "frames": fr(v)})
    return children, syms
