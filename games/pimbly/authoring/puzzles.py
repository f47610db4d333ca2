# Shared builders for puzzle clip symbols: dials, press buttons, tiles, wobble hints.
import math
from svgkit import *
from palette import *
from mv import *

class P:
    """The puzzle art document and the symbols made from it."""
    def __init__(self, doc, syms):
        self.doc, self.syms = doc, syms
    def piece(self, pid, w, h, body):
        if pid not in self.doc.ids:
            self.doc.piece(pid, w, h, body)
        return pid
    def art(self, pid, **props):
        return svgchild(self.doc, pid, **props)
    def sym(self, name, d):
        self.syms[name] = d
        return name

def pointer_piece(P_, pid, R, col=INK):
    """A needle from the centre of a 2R box up to its rim, on a brass hub."""
    body = '\n'.join([
        line(R, R + 4, R, 10, stroke='#fff', stroke_width=10, stroke_linecap='round'),
        poly([(R - 10, 17), (R, 0), (R + 10, 17)], fill='#fff'),
        line(R, R + 4, R, 10, stroke=RED_D, stroke_width=6, stroke_linecap='round'),
        poly([(R - 8, 16), (R, 2), (R + 8, 16)], fill=RED_D),
        circle(R, R, R * 0.3, fill='url(#pz_brass)', stroke=INK, stroke_width=2.5),
        circle(R - R * 0.1, R - R * 0.1, R * 0.08, fill='#fff', fill_opacity=0.6)])
    return P_.piece(pid, 2 * R, 2 * R, body)

def dial_symbol(P_, name, R, ring, labels, label_kind='num', positions=6):
    """A knob of `positions` frames; frame k points at mark k (clockwise from the top)."""
    face_id = f'dialface-{name}'
    n = positions
    out = [circle(R + 10, R + 13, R + 8, fill='#2a1608', fill_opacity=0.3),
           circle(R + 10, R + 10, R + 9, fill=ring, stroke=INK, stroke_width=3),
           circle(R + 10, R + 10, R, fill='#fbf2dc', stroke=INK, stroke_width=2.5)]
    for k in range(n):
        a = math.radians(-90 + k * 360 / n)
        rr = R - 10 if label_kind == 'num' else R - 11
        tx, ty = R + 10 + rr * math.cos(a), R + 10 + rr * math.sin(a)
        if label_kind == 'num':
            out.append(text(tx, ty + 5.5, labels[k], size=15, fill=INK))
        else:  # dice pips
            m = labels[k]
            spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
                     5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[m]
            # faces big enough to count the pips at a glance
            out.append(rect(tx - 10.5, ty - 10.5, 21, 21, rx=3.5, fill='#fff', stroke=INK, stroke_width=1.4))
            for a_, b_ in spots:
                out.append(circle(tx + a_ * 5.4, ty + b_ * 5.4, 2.5, fill=INK))
    out.append(circle(R + 10, R + 10, R - (24 if label_kind != 'num' else 20), fill='#efe0c0', stroke='#b89a6a', stroke_width=1.5))
    P_.piece(face_id, 2 * R + 20, 2 * R + 24, '\n'.join(out))
    pr = int(R - 14)
    pid = pointer_piece(P_, f'dialptr-{pr}', pr)
    ptr_sym = P_.sym(f'PimblyPointer{pr}', clip([P_.art(pid, x=-pr, y=-pr)]))
    ch = [P_.art(face_id)]
    for k in range(n):
        ch.append(place(ptr_sym, frames=k + 1, x=R + 10, y=R + 10, rotation=k * 360 / n))
    ch.append(hit(2 * R + 20, 2 * R + 20))
    return P_.sym(name, clip(ch, frames=n))

def press_button_symbol(P_, name, body_id, w, h, squash=0.9):
    """A PressButton: rests on 1; frames 2-4 squash and spring back."""
    ch = [P_.art(body_id, keys=[key(2, scaleY=squash, y=h * (1 - squash), tween=True), key(3, scaleY=1.04, y=-h * 0.04, tween=True), key(4, scaleY=1, y=0)]),
          hit(w, h)]
    return P_.sym(name, clip(ch, frames=4, cls='PressButton'))

def wobble(P_, name, pid, w, h, amp=3, period=24, pivot=(0.5, 1.0)):
    """A looping clip that rocks a piece about a pivot: a hint that it can be tapped."""
    px, py = w * pivot[0], h * pivot[1]
    inner = P_.sym(name + 'Body', clip([P_.art(pid, x=-px, y=-py)]))
    half = period // 2
    return P_.sym(name, clip([place(inner, x=px, y=py, rotation=0, tween=True, keys=[
        key(period // 4, rotation=amp, tween=True), key(half + period // 4, rotation=-amp, tween=True), key(period, rotation=0)])], frames=period))

def dim_backing(P_, x, y, w, h, round_=True):
    """A plain pale ground under a gated control: dimmed (drawn faded) it then pales in its
    own colours instead of taking on the colour of what lies behind."""
    pid = f'dimback-{w}x{h}' + ('-r' if round_ else '')
    body = circle(w / 2, h / 2, w / 2, fill='#f6efe0') if round_ else rect(0, 0, w, h, rx=8, fill='#f6efe0')
    return P_.art(P_.piece(pid, w, h, body), x=x, y=y)
