# Writes Pimbly's movie (Game3.movie.json, Game3.items.json, Game3.puzzles.json) and its art
# (assets/movies/art/pimbly-*.svg): python3 games/pimbly/authoring/build.py [repository root].
import json, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Doc
from mv import *
import chrome, rooms, views, items, puzzles, docs, walkthrough

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
MOV = os.path.join(ROOT, 'assets/movies')
ART = os.path.join(MOV, 'art')

D = {
    'chrome': Doc('pimblyChrome', os.path.join(ART, 'pimbly-chrome.svg')),
    'rooms': Doc('pimblyRooms', os.path.join(ART, 'pimbly-rooms.svg'), width=1700),
    'views': Doc('pimblyViews', os.path.join(ART, 'pimbly-views.svg'), width=2500),
    'items': Doc('pimblyItems', os.path.join(ART, 'pimbly-items.svg'), width=800),
    'puzzles': Doc('pimblyPuzzles', os.path.join(ART, 'pimbly-puzzles.svg'), width=2400),
    'docs': Doc('pimblyDocuments', os.path.join(ART, 'pimbly-documents.svg'), width=1700),
}
chrome.build(D['chrome'])
item_syms = items.build(D['items'])

# Main-clip frames: title 1, instructions 2 ("start"), init 3, p1..p5 4..8, p6..p26 9..29,
# p27 30, p28 31, gover 32.
def fr(view):
    n = int(view[1:])
    return n + 3 if n <= 26 else n + 3
labels = {"title": 1, "start": 2, "init": 3}
for n in range(1, 29): labels[f"p{n}"] = n + 3
labels["gover"] = 32
GAME = [3, 31]

main_syms = {}
puzzle_syms = {}
children = []
C = D['chrome']
def art(pid, doc=C):
    name = 'PimblyArt_' + pid.replace('-', '_')
    main_syms[name] = svgsym(doc, pid)
    return name

children.append(place(art('title-bg'), frames=1))
children.append(place(art('instr-bg'), frames=2))
children.append(place(art('end-bg'), frames=32))

room_children, room_syms = rooms.build(D['rooms'], fr)
children += room_children
main_syms.update(room_syms)
view_children, view_syms, psyms = views.build(D['views'], D['puzzles'], fr, item_syms)
children += view_children
main_syms.update(view_syms)
puzzle_syms.update(psyms)
# A glint by every reward on its clip's last frame; the engine shows it while the reward
# waits to be taken.
puzzle_syms['PimblyGlint'] = {"type": "clip", "frames": 30, "children": [
    {"shape": {"items": [{"polygon": [[0, -11], [2.6, -2.6], [11, 0], [2.6, 2.6], [0, 11], [-2.6, 2.6], [-11, 0], [-2.6, -2.6]], "fill": "#fffbe0"},
                         {"circle": [0, 0, 3.5], "fill": "#ffffff"}]},
     "scale": 0.5, "alpha": 0.4, "tween": True, "keys": [{"frame": 10, "scale": 1.2, "alpha": 1, "rotation": 45, "tween": True}, {"frame": 20, "scale": 0.5, "alpha": 0.4, "rotation": 90}],
     "filters": [{"glow": {"color": "#ffe680", "alpha": 1, "blurX": 8, "blurY": 8, "strength": 2, "quality": 2}}]}]}
for sname, sym in list(puzzle_syms.items()):
    if sym.get("type") != "clip" or "class" not in sym: continue
    for ch in list(sym["children"]):
        if not str(ch.get("symbol", "")).startswith("Item_") or "name" not in ch: continue
        span = ch.get("frames", [1, sym.get("frames", 1)])
        last = span[1] if isinstance(span, list) else span
        x, y = ch.get("x", 0), ch.get("y", 0)
        for k in ch.get("keys", []):
            x, y = k.get("x", x), k.get("y", y)
        s_ = ch.get("scale", 1)
        sym["children"].append({"symbol": "PimblyGlint", "name": "glint", "frames": [last, last], "x": round(x + 60 * s_, 1), "y": round(y + 8 * s_, 1), "pointer": False})
doc_children, doc_syms = docs.build(D['docs'], fr)
children += doc_children
main_syms.update(doc_syms)

def button(pid, w, h):
    name = 'Pimbly' + ''.join(p.capitalize() for p in pid.split('-'))
    main_syms[name] = clip([place(art(pid)), hit(w, h)])
    return name

children.append(place(button('btn-close', 52, 52), 'closebtn', [30, 31], 690, 28, hand=True))

# title texts and buttons
children.append(txt("The toymaker's workshop is locked for the night. Find the way out!", 640, 24, 17, '#fff4d8', italic=True, font="DejaVu Serif", frames=1, x=80, y=346))
children.append(txt("Tap things to look closer. Tap an item to take it, then drag it from the bar onto where it belongs.\nThe workshop has five walls; a padlock on a lock means its clue is still to be found.", 720, 36, 13, '#fbe6c0', wrap=True, frames=1, x=40, y=373))
children.append(place(button('btn-play', 220, 70), 'playbtn', 1, 180, 408, hand=True))
children.append(place(button('btn-more', 200, 54), 'moregames', 1, 430, 416, hand=True))
# instructions
children.append(txt('How to play', 500, 44, 32, '#5a3418', align='left', bold=True, font='DejaVu Serif', frames=2, x=150, y=52))
children.append(txt(walkthrough.HOW_TO_PLAY, 500, 280, 16, '#4a2a14', align='left', wrap=True, frames=2, x=150, y=106))
children.append(place(button('btn-next', 190, 62), 'nextbtn', 2, 470, 348, hand=True))
# end screen
children.append(txt('You are out!', 500, 50, 38, '#5a3418', bold=True, font='DejaVu Serif', frames=32, x=150, y=52))
children.append(txt("The shop door swings open onto the quiet street. The toys will keep Pimbly's secret.", 440, 48, 16, '#5a3418', wrap=True, frames=32, x=180, y=110))
children.append(txt('YOUR SCORE', 250, 20, 14, '#8a6440', bold=True, frames=32, x=150, y=176))
main_syms['PimblyScoreText'] = {"type": "text", "text": "0", "box": [250, 70], "font": "DejaVu Serif", "size": 56, "color": "#b03a24", "align": "center", "bold": True}
children.append(place('PimblyScoreText', 'score_txt', 32, 150, 198))
children.append(txt('TIME TAKEN', 250, 20, 14, '#8a6440', bold=True, frames=32, x=400, y=176))
main_syms['PimblyPlaytimeText'] = {"type": "text", "text": "00:00", "box": [250, 70], "font": "DejaVu Serif", "size": 56, "color": "#5a3418", "align": "center", "bold": True}
children.append(place('PimblyPlaytimeText', 'playtime_txt', 32, 400, 198))
children.append(place(button('btn-again', 240, 66), 'playAgain', 32, 170, 318, hand=True))
children.append(place(button('btn-more', 200, 54), 'moregames', 32, 430, 324, hand=True))

# chrome over every game frame
slots = {"shape": {"items": [{"roundRect": [93 + 100 * k, -6, 64, 62], "radius": 10, "fill": "#3b2210", "stroke": "#d2a06a", "strokeWidth": 1.5} for k in range(18)]}, "name": "slots"}
main_syms['PimblyStrip'] = clip([
    place(art('strip-bar'), y=410),
    {"shape": {"items": [{"roundRect": [75, 414, 400, 64], "radius": 8, "fill": "#2e1d12"}]}, "name": "mask"},
    {"clip": {"children": [slots]}, "name": "mc", "x": 0, "y": 420},
    place(button('strip-l', 48, 58), 'Lbtn', x=22, y=416, hand=True),
    place(button('strip-r', 48, 58), 'Rbtn', x=482, y=416, hand=True),
])
children.append(place('PimblyStrip', 'invMc', GAME))
children.append(place(button('arrow-left', 56, 84), 'left_btn', GAME, 6, 163, hand=True))
children.append(place(button('arrow-right', 56, 84), 'right_btn', GAME, 738, 163, hand=True))
children.append(place(button('btn-back', 84, 58), 'back_btn', GAME, 540, 416, hand=True))
main_syms['PimblyClockText'] = {"type": "text", "text": "00:00", "box": [70, 28], "font": "DejaVu Sans", "size": 20, "color": "#fbe9c4", "align": "right", "bold": True}
children.append(place('PimblyClockText', 'time_txt', GAME, 658, 430))
children.append(place(button('btn-menu', 60, 60), 'walkthrough', GAME, 736, 415, hand=True))
# the words a tap on a toy with nothing to give shows, just above the bar (views' looks)
main_syms['PimblyLookBox'] = clip([
    {"shape": {"items": [{"roundRect": [0, 0, 520, 36], "radius": 14, "fill": "#fffaf0", "stroke": "#3a2212", "strokeWidth": 2}]}},
    {"text": {"text": "", "box": [496, 24], "font": "DejaVu Sans", "size": 15, "color": "#3a2212", "align": "center"}, "name": "txt", "x": 12, "y": 8}])
children.append(place('PimblyLookBox', 'lookMc', GAME, 140, 366, visible=False, pointer=False))
main_syms['PimblyWalkText'] = {"type": "text", "text": walkthrough.TEXT, "box": [540, 1300], "font": "DejaVu Sans", "size": 15, "color": "#3a2212", "align": "left", "wrap": True, "lineSpacing": 3}
main_syms['PimblyWalkWindow'] = clip([
    place(art('walk-panel')),
    {"shape": {"items": [{"rect": [0, 0, 548, 336], "fill": "#fffaf0"}]}, "name": "window", "x": 100, "y": 92},
    place('PimblyWalkText', 'content', x=104, y=92),
    {"shape": {"items": [{"rect": [0, 0, 4, 268], "fill": "#b49868"}]}, "name": "track", "x": 662, "y": 100},
    place(button('thumb', 32, 56), 'thumb', x=648, y=100, hand=True),
    place(button('btn-close', 52, 52), 'closeBtn', x=684, y=14, hand=True),
])
children.append(place('PimblyWalkWindow', 'walk', GAME, -850))
main_syms['PimblyMuteButton'] = clip([place(art('snd-on'), frames=1), place(art('snd-off'), frames=2), hit(80, 80)], frames=2)
main_syms['PimblyMenuPanel'] = clip([
    place(art('menu-panel')),
    place(button('btn-close', 52, 52), 'closeBtn', x=566, y=62, hand=True),
    place('PimblyMuteButton', 'mute', x=240, y=180, hand=True),
    place(button('btn-pause', 80, 80), 'pauseBtn', x=360, y=180, hand=True),
    place(button('btn-text', 80, 80), 'textBtn', x=480, y=180, hand=True),
])
children.append(place('PimblyMenuPanel', 'walkBg', GAME, y=-500))
main_syms['PimblyPauseCover'] = clip([place(art('pause-cover')), place(button('btn-resume', 200, 62), 'btn', x=300, y=280, hand=True)])
children.append(place('PimblyPauseCover', 'pauseMc', GAME))
main_syms['PimblyTouchEffect'] = {"type": "clip", "class": "TouchEffect", "frames": 8, "children": [
    {"shape": {"items": [{"circle": [0, 0, 24], "fill": "#00000000", "stroke": "#fff6d8", "strokeWidth": 5},
                         {"circle": [0, 0, 14], "fill": "#00000000", "stroke": "#ffd04a", "strokeWidth": 2.5}]},
     "frames": [2, 8], "scale": 0.3, "alpha": 1, "tween": True, "keys": [{"frame": 8, "scale": 1.5, "alpha": 0}]}]}
children.append(place('PimblyTouchEffect', 'effect_mc', GAME))

main_syms['PimblyMain'] = {"type": "clip", "class": "ClassicGame", "frames": 32, "labels": labels, "children": children}

sounds = json.load(open(os.path.join(os.path.dirname(__file__), 'sounds.json')))

movie = {
    "format": 1,
    "stage": {"width": 800, "height": 480, "frameRate": 24, "background": "#2a1a0e"},
    "module": "pimbly",
    "main": "PimblyMain",
    "include": ["Game3.items.json", "Game3.puzzles.json"],
    "svg": {d.name: os.path.relpath(d.path, MOV) for k, d in D.items() if k not in ('items', 'puzzles') and d.pieces},
    "symbols": main_syms,
    "sounds": sounds,
}
items_file = {"svg": {D['items'].name: os.path.relpath(D['items'].path, MOV)}, "symbols": item_syms}
puzzles_file = {"svg": {D['puzzles'].name: os.path.relpath(D['puzzles'].path, MOV)}, "symbols": puzzle_syms}

def dump(obj, path):
    # One symbol a line keeps diffs readable.
    lines = ['{']
    keys = list(obj.keys())
    for i, k in enumerate(keys):
        v = obj[k]
        comma = ',' if i < len(keys) - 1 else ''
        if isinstance(v, dict) and k in ('symbols', 'sounds', 'svg'):
            lines.append(f'  "{k}": {{')
            ks = list(v.keys())
            for j, kk in enumerate(ks):
                c2 = ',' if j < len(ks) - 1 else ''
                lines.append(f'    {json.dumps(kk)}: {json.dumps(v[kk], separators=(", ", ": "))}{c2}')
            lines.append('  }' + comma)
        else:
            lines.append(f'  "{k}": {json.dumps(v, separators=(", ", ": "))}{comma}')
    lines.append('}')
    open(path, 'w').write('\n'.join(lines) + '\n')

for d in D.values():
    d.write(f'Pimbly: {os.path.basename(d.path)[7:-4]} art for the toymaker\'s workshop (Game3).')
    if d.pieces: d.measure()
for pid, dx, dy in fit_measured():
    print(f'note: {pid} reaches {dx},{dy} past its cell')
for syms_ in (main_syms, item_syms, puzzle_syms): fill_tweens(syms_)
dump(movie, os.path.join(MOV, 'Game3.movie.json'))
dump(items_file, os.path.join(MOV, 'Game3.items.json'))
dump(puzzles_file, os.path.join(MOV, 'Game3.puzzles.json'))
print('wrote', len(main_syms), 'main symbols,', len(item_syms), 'items,', len(puzzle_syms), 'puzzle symbols')
