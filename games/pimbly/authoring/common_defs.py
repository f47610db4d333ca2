from svgkit import lin, rad
from palette import *
def wood_defs(p=''):
    return [
        lin(p+'woodV', [(0, WOOD_L), (1, WOOD_D)]),
        lin(p+'woodH', [(0, WOOD_D), (0.5, WOOD_L), (1, WOOD_D)], 0, 0, 1, 0),
        lin(p+'darkWood', [(0, '#6e4222'), (1, '#3e2210')]),
        lin(p+'brass', [(0, '#fbe08a'), (0.55, BRASS), (1, BRASS_D)], 0, 0, 1, 1),
        lin(p+'brassV', [(0, '#fbe08a'), (0.5, BRASS), (1, BRASS_D)]),
        lin(p+'steel', [(0, '#dfe6ea'), (0.5, '#9aa6ae'), (1, '#5e6a72')], 0, 0, 1, 1),
        lin(p+'redV', [(0, '#ef6a5c'), (1, RED_D)]),
        lin(p+'blueV', [(0, '#6aa4ea'), (1, BLUE_D)]),
        lin(p+'greenV', [(0, '#70c47e'), (1, GREEN_D)]),
        lin(p+'yellowV', [(0, '#fadc6a'), (1, YELLOW_D)]),
        lin(p+'purpleV', [(0, '#b07ad0'), (1, PURPLE_D)]),
        lin(p+'orangeV', [(0, '#f8ad5c'), (1, ORANGE_D)]),
        lin(p+'paper', [(0, '#fffaf0'), (1, '#efe0c0')]),
        lin(p+'floor', [(0, '#9c6436'), (1, '#5e381c')]),
        lin(p+'wall', [(0, '#f3e3c2'), (1, '#e2c99c')]),
        rad(p+'vignette', [(0.6, '#000', 0), (1, '#1a0e06', 0.42)], 0.5, 0.45, 0.75),
        rad(p+'lampGlow', [(0, '#fff3c4', 0.75), (1, '#ffd27a', 0)]),
        rad(p+'ballShine', [(0, '#ffffff', 0.85), (1, '#ffffff', 0)], 0.35, 0.3, 0.5),
    ]
