# The close-ups p6..p26: backgrounds, and the puzzle, target and tap clips placed on them.
import math
from svgkit import *
from palette import *
from common_defs import wood_defs
from roomkit import room_defs, vignette, grain, board
from mv import *
import toys, items
from toys import T
from puzzles import P, dial_symbol, press_button_symbol, wobble, pointer_piece

def bg_wall(p='v_', floor=330, wains=True):
    b = [rect(0, 0, 800, floor, fill=f'url(#{p}paper)')]
    if wains:
        b += [rect(0, floor - 110, 800, 110, fill=f'url(#{p}wains)'), rect(0, floor - 118, 800, 12, fill='url(#woodV)')]
    b += [rect(0, floor, 800, 410 - floor, fill=f'url(#{p}planks)'), rect(0, floor, 800, 410 - floor, fill='url(#floorShade)'), rect(0, floor - 4, 800, 8, fill='url(#darkWood)')]
    return '\n'.join(b)

def bg_table(top=300, p='v_'):
    return '\n'.join([rect(0, 0, 800, top, fill=f'url(#{p}paper)'),
                      rect(0, top - 110, 800, 110, fill=f'url(#{p}wains)'), rect(0, top - 118, 800, 12, fill='url(#woodV)'),
                      rect(0, top, 800, 410 - top, fill='url(#woodV)'), grain(0, top, 800, 410 - top, 4),
                      rect(0, top, 800, 6, fill='#fff', fill_opacity=0.18)])

def bg_tabletop():
    """Looking down onto a table."""
    return '\n'.join([rect(0, 0, 800, 410, fill='url(#woodH)'), grain(0, 0, 800, 410, 9, op=0.2),
                      rect(0, 0, 800, 410, fill='url(#vignette)')])

def build(vdoc, pdoc, fr, item_syms):
    for d in wood_defs() + room_defs('v_'):
        vdoc.add_defs(d)
    vdoc.add_defs(lin('nightSky', [(0, '#1e1c44'), (1, '#5a4a7a')]))
    vdoc.add_defs(lin('floorShade', [(0, '#000', 0.0), (1, '#000', 0.35)]))
    for d in wood_defs('pz_') + wood_defs():
        pdoc.add_defs(d)
    pdoc.add_defs(lin('nightSky', [(0, '#1e1c44'), (1, '#5a4a7a')]))
    psyms = {}
    ctx = Ctx(vdoc, pdoc, fr, psyms)
    import cu_p1, cu_p2, cu_p3, cu_p4, cu_p5
    for m in (cu_p1, cu_p2, cu_p3, cu_p4, cu_p5):
        m.build(ctx)
    return ctx.children, ctx.vsyms, psyms

class Ctx:
    def __init__(self, vdoc, pdoc, fr, psyms):
        self.vdoc, self.fr = vdoc, fr
        self.pz = P(pdoc, psyms)
        self.vsyms, self.children = {}, []
    def view_bg(self, v, body, vig=True):
        pid = f'view-{v}'
        self.vdoc.piece(pid, 800, 410, body + ('\n' + vignette() if vig else ''))
        name = f'PimblyView_{v}'
        self.vsyms[name] = svgsym(self.vdoc, pid)
        self.children.append(place(name, frames=self.fr(v)))
    def put(self, v, symbol, name, x, y, **kw):
        self.children.append(place(symbol, name, self.fr(v), x, y, **kw))
