WOOD='#b97a43'; WOOD_L='#d59a5c'; WOOD_D='#7a4a24'; WOOD_DD='#4a2a12'
INK='#3a2212'
CREAM='#f7ecd4'; CREAM_D='#e8d6b2'
RED='#d9473a'; RED_D='#9c2a22'
ORANGE='#ee8a2a'; ORANGE_D='#b45e14'
YELLOW='#f4c534'; YELLOW_D='#b88b12'
GREEN='#4aa35a'; GREEN_D='#2c6c38'
BLUE='#3f7fd0'; BLUE_D='#244f8e'
PURPLE='#8a4fb0'; PURPLE_D='#5a2d7a'
BRASS='#e2b448'; BRASS_D='#946816'
TEAL='#2f9c9a'
# the colour sort's four groups, as the game's rules give them
G1='#D73131'; G2='#1130E9'; G3='#821B8E'; G4='#18561E'
RINGS=[RED, ORANGE, YELLOW, GREEN, BLUE]          # round1..round5
BARS=[RED, ORANGE, YELLOW, GREEN, BLUE]           # stick1..stick5
