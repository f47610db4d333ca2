"""Writes Quenby's movie (assets/movies/Game4*.json) and its art (assets/movies/art/quenby-*.svg).

    python3 games/quenby/art/build.py

The movie files are generated: edit this folder, not the JSON or SVG it writes."""
from movie import Movie
import chrome
import living
import kitchen
import loft
import porch
import greenhouse
import cellar
import woodshed
import pond
import forest
import gate
import inner
import pickups
import sounds
import walkthrough
import world
import nav
import snow


def setup():
    m = Movie()
    m.doc("rooms", "quenby-rooms.svg", "Quenby: the ten main scenes (800 x 400 each)")
    m.doc("zooms", "quenby-zooms.svg", "Quenby: close-ups and inner windows (800 x 400 each)")
    m.doc("clips", "quenby-clips.svg", "Quenby: doors, locks and targets, frame by frame")
    m.doc("items", "quenby-items.svg", "Quenby: the 53 item pictures (64 x 64 each)")
    m.doc("chrome", "quenby-chrome.svg", "Quenby: title, strip, buttons, map, pause panel, end screen")
    return m


SCENES = [living, kitchen, loft, porch, greenhouse, cellar, woodshed, pond, forest, gate]


def build():
    m = setup()
    pickups.build(m)
    nav.nav_pieces(m)
    sounds.build(m)
    snow.build(m)
    content = chrome.screens(m)
    for sc in SCENES:
        sc.room(m)
        sc.clips(m)
        zoom_kids, copies = sc.zooms(m)
        content += sc.room_children(m, copies)
        content += zoom_kids
    content += inner.build(m)
    content += [snow.layer(m, k, 200 + k) for k in (4, 8, 9, 10)]
    content += chrome.strip(m)
    content += chrome.hud(m)
    content += chrome.back_buttons(m)
    content += chrome.map_panel(m)
    content += chrome.tooltip(m)
    content += chrome.pause_panel(m, walkthrough.PAGES)
    for c in content:
        m.place(c)
    labels = dict(sorted(world.LABELS.items(), key=lambda kv: kv[1]))
    header = {
        "format": 1,
        "stage": {"width": 800, "height": 480, "frameRate": 24, "background": "#141c34"},
        "module": "quenby",
        "main": "QuenbyRoot",
        "_main_symbols": {
            "QuenbyRoot": {"type": "clip", "children": [{"symbol": "QuenbyGame", "name": "gameMc"}]},
            "QuenbyGame": {"type": "clip", "class": "GameMc", "frames": 78, "labels": labels},
        },
    }
    m.finish("Game4.movie.json", header)
    return m


if __name__ == "__main__":
    build()
