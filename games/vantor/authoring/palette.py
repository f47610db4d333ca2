"""Vantor's colours and the gradients every art document defines."""

WALL = "#2f4a41"        # deep green wallpaper
WALL_DARK = "#253b34"
WALL_MOTIF = "#39574c"
PANEL = "#5a3822"       # wood panelling
PANEL_DARK = "#3f2616"
PANEL_LIGHT = "#7a5032"
FLOOR = "#3a2616"
FLOOR_LINE = "#2a1a0e"
WOOD = "#8a5a34"
WOOD_LIGHT = "#a8743f"
WOOD_DARK = "#5c3a20"
BRASS = "#d9a441"
BRASS_LIGHT = "#f3d37a"
BRASS_DARK = "#8c6418"
COPPER = "#c0673a"
STEEL = "#a9b4bb"
STEEL_DARK = "#5d6a72"
GOLD = "#e8b93a"
PEARL = "#eee8ed"       # the diagonal puzzle's first group
LIME = "#d7e531"        # its second group
CREAM = "#f3e6c8"
INK = "#2a1a10"
GLASS = "#bfe0e6"
LAMP_GREEN = "#3f8f5a"

# Rim colours of the five clock-face dials and of their clue clocks.
FIVE = ["#d24b3a", "#e89a2c", "#4f9a4a", "#3b78c2", "#8a56b8"]
# The three gear dials and their blueprint gears: copper, steel, gold.
TRIO = [COPPER, STEEL, GOLD]


def grad(gid, stops, vertical=True, x2=None):
    a = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
    if x2:
        a = x2
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" %s>%s</linearGradient>' % (gid, a, s)


def radial(gid, stops, cx="0.4", cy="0.35", r="0.7"):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % op) if op is not None else "")
                for o, c, op in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, s)


DEFS = "".join([
    grad("gWood", [(0, WOOD_LIGHT), (1, WOOD_DARK)]),
    grad("gWoodH", [(0, WOOD_DARK), (0.5, WOOD_LIGHT), (1, WOOD_DARK)], vertical=False),
    grad("gPanel", [(0, PANEL_LIGHT), (1, PANEL_DARK)]),
    grad("gFloor", [(0, "#4a3220"), (1, "#24160b")]),
    grad("gWall", [(0, "#28403a"), (0.5, WALL), (1, "#2a4239")]),
    grad("gBrass", [(0, BRASS_LIGHT), (0.55, BRASS), (1, BRASS_DARK)], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gBrassV", [(0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)]),
    grad("gSteel", [(0, "#e6ecef"), (0.5, STEEL), (1, STEEL_DARK)], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gCopper", [(0, "#f0a57a"), (0.55, COPPER), (1, "#7a3a1c")], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gGold", [(0, "#fff0a8"), (0.5, GOLD), (1, "#9a6a10")], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gPaper", [(0, "#fbf3dc"), (1, "#e6d3a6")]),
    grad("gGlass", [(0, "#e8f6f8"), (1, "#9fc8d2")]),
    grad("gSky", [(0, "#7fb2d6"), (0.7, "#cfe4ee"), (1, "#e9d9b8")]),
    grad("gDark", [(0, "#3a2618"), (1, "#1c110a")]),
    grad("gGreenLamp", [(0, "#6cc48a"), (1, "#2d6b42")]),
    grad("gIce", [(0, "#ffffff"), (0.5, "#cdeef7"), (1, "#8fc9dc")], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gStone", [(0, "#b9b4aa"), (1, "#6e6a62")], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gPearl", [(0, "#ffffff"), (0.6, PEARL), (1, "#b8aeb8")], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gLime", [(0, "#f4fb9a"), (0.6, LIME), (1, "#8a951a")], x2='x1="0" y1="0" x2="1" y2="1"'),
    grad("gBlueprint", [(0, "#2c5b8e"), (1, "#1e4068")]),
    '<linearGradient id="gTopShade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#120a05" stop-opacity="0.6"/>'
    '<stop offset="0.7" stop-color="#120a05" stop-opacity="0.35"/><stop offset="1" stop-color="#120a05" stop-opacity="0"/></linearGradient>',
    radial("rLamp", [(0, "#fff3c4", 0.9), (0.4, "#ffe08a", 0.35), (1, "#ffd27a", 0)], cx="0.5", cy="0.5", r="0.5"),
    radial("rVignette", [(0.6, "#000000", 0), (1, "#0c0704", 0.55)], cx="0.5", cy="0.45", r="0.75"),
    radial("rFace", [(0, "#fffaf0", None), (1, "#e9dcbc", None)], cx="0.45", cy="0.4", r="0.7"),
])
