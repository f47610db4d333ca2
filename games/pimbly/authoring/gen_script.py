# Writes Pimbly's play-through script for the driver (tests/games/pimbly/scripts/walkthrough.eqs);
# the marble board's moves come from colour_moves.json (colour_sort.py).
import json, sys
import os
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', '..', 'tests', 'games', 'pimbly', 'scripts')
L = []
def say(*lines):
    L.extend(lines)
def taps(name, n):
    for _ in range(n): L.append(f'tap {name}')
def section(t):
    L.append('')
    L.append(f'# --- {t} ' + '-' * max(3, 86 - len(t)))

say("# Pimbly, the whole game, played through the real app from the launcher's first screen.",
    "# The clock counts only while time passes: every wait, and one display frame (1/24 s) per",
    "# tap (seven per drag). The checks of the clock near the end pin the score.")
section('The launcher: opening screen, menu, the Pimbly button')
say('expect gameMc frame 1', 'tap nextbtn', 'wait 20', 'expect gameMc label start', 'tap b3', 'expect gameMc label s3',
    'expect comingSoon visible false', 'wait 100', 'expect playbtn visible true',
    "# At 40 running seconds the launcher plays its wait clip and shows its pause panel. Let",
    "# that happen on the title screen, before the game's clock runs.",
    'wait 42000', 'expect pauseMclip frame 2', 'tap back_btn', 'expect pauseMclip frame 1')
section('Title: play goes straight to the workbench ("p1")')
say('tap playbtn', 'wait 100', 'expect time_txt text 00:00', 'expect hit1 visible true',
    'expect left_btn visible false', 'expect right_btn visible true', 'expect back_btn visible false')

section('1. Pieces: the picture blocks (Piece1TileLock, inside the chest in "p8")')
say('# hit3 opens the chest. Every block starts on the first part of the picture; block bN',
    '# of cell k needs k - 1 presses (b9, b7 and b8 stand in cells 7, 8 and 9).')
say('tap hit3', 'expect chest.lock frame 1', 'expect back_btn visible true')
cells = ['b1', 'b2', 'b3', 'b4', 'b5', 'b6', 'b9', 'b7', 'b8', 'b10', 'b11', 'b12']
for k, b in enumerate(cells):
    if b == 'b12':
        say('expect-store box6Taken false')
    taps(f'chest.lock.{b}', k)
say('expect chest.lock.b9 frame 7', 'expect chest.lock.b7 frame 8', 'expect chest.lock.b8 frame 9',
    'expect-store box6Taken true', 'wait 700', 'expect chest.lock frame 15', 'expect piece1 visible true',
    'tap piece1', 'wait 600', 'expect invMc.mc.piece1 exists true', 'expect-store piece1Taken true', 'tap back_btn')

section('1. Pieces: the drawing ("p18") and the blue safe (FourDialPiece2Lock, "p19")')
say('tap right_btn', 'tap right_btn', 'tap right_btn', 'expect right_btn visible true', 'tap hit14',
    '# Before the drawing is seen the safe shows a padlock and its dials are dimmed.',
    'expect lock.padlock visible true', 'tap back_btn', 'tap hit13', 'expect-store clueseen1 true', 'tap back_btn', 'tap hit14',
    'expect lock.padlock visible false')
for k, n in enumerate([3, 5, 2, 4]):
    taps(f'lock.b{k + 1}', n)
say('expect-store coin2Taken true', 'wait 500', 'expect lock frame 10', 'tap piece2', 'wait 600', 'tap back_btn')

section('1. Pieces: the colour chart ("p16") and the marble board (ColourSortPuzzle, "p11")')
say('tap left_btn', 'tap hit11', 'expect-store clueseen8 true', 'tap back_btn', 'tap left_btn', 'tap hit6')
moves = json.load(open(os.path.join(HERE, 'colour_moves.json')))
for i, (ball, slot) in enumerate(moves):
    say(f'tap puzzle.a{ball}', f'tap puzzle.m{slot}', 'wait 320')
    if i == len(moves) - 2:
        say('expect-store tank2Hitted false')
say('expect-store tank2Hitted true', 'wait 500', 'expect puzzle frame 10', 'tap piece3', 'wait 600', 'tap back_btn')

section('1. Pieces: the jigsaw (piecehit_mc, "p22") takes all three and offers the card')
say('tap right_btn', 'tap right_btn', 'tap right_btn', 'expect right_btn visible false', 'tap hit17',
    'drag invMc.mc.piece1 to piecehit_mc', 'expect piecehit_mc.piece1 visible true', 'expect piecehit_mc.piece2 visible false',
    'drag invMc.mc.piece3 to piecehit_mc', 'expect piecehit_mc frame 1',
    'drag invMc.mc.piece2 to piecehit_mc', 'expect-store piece2Hitted true', 'wait 700', 'expect piecehit_mc frame 15',
    'tap paper1', 'wait 600', 'expect invMc.mc.paper1 exists true')

section('2. Screw: the card ("p27") and the easel tiles (TileSwapPuzzle, "p13")')
say('tap invMc.mc.paper1', 'expect closebtn visible true', 'expect-store clueseen5 true', 'expect-store cframe p22',
    'tap closebtn', 'expect piecehit_mc frame 15', 'expect invMc.mc.paper1 visible true', 'tap back_btn',
    'tap left_btn', 'tap left_btn', 'tap hit8')
for a, b in [(1, 2), (2, 3), (2, 5), (4, 5), (5, 8), (5, 6), (3, 6), (6, 9)]:
    say(f'tap puzzle.b{a}', f'tap puzzle.b{b}')
say('expect-store key10Hitted true', 'expect invMc.mc.paper1 exists false', 'wait 700', 'expect puzzle frame 15',
    'tap screw1', 'wait 600', 'tap back_btn')

section('2. Screw: the tin robot (screw1hit_mc, "p15") walks and offers the drum song')
say('tap hit10', 'drag invMc.mc.screw1 to screw1hit_mc', 'expect-store screw1Hitted true',
    '# The robot walks with the input locked until its frame 111.', 'wait 4000', 'expect back_btn visible true',
    'wait 1000', 'expect screw1hit_mc frame 112', 'tap paper2', 'wait 600')

section('3. Rounds: the drum song ("p28") and the drums (Round5CounterLock, "p9")')
say('tap invMc.mc.paper2', 'expect-store cframe p15', 'tap closebtn', 'tap back_btn', 'tap left_btn', 'tap left_btn', 'tap hit4')
for k, n in enumerate([5, 8, 6, 9]):
    taps(f'lock.b{k + 1}', n)
say('expect-store can17Hitted true', 'expect invMc.mc.paper2 exists false', 'wait 300', 'expect lock frame 4',
    'tap round5', 'wait 600', 'tap back_btn')

section('3. Rounds: the jack-in-the-box and the nesting doll ("p7")')
say('tap hit2', 'tap jack', 'expect-store can11Hitted true', 'wait 500', 'tap round1', 'wait 600',
    'tap doll', 'expect-store can12Hitted true', 'wait 500', 'tap round3', 'wait 600', 'tap back_btn')

section('3. Rounds: the abacus ("p14") and the red money box (FourDialRound4Lock, "p6")')
say('tap right_btn', 'tap right_btn', 'tap hit9', 'expect-store clueseen4 true', 'tap back_btn', 'tap left_btn', 'tap left_btn', 'tap hit1')
for k, n in enumerate([1, 3, 5, 1]):
    taps(f'lock.b{k + 1}', n)
say('expect-store can4Taken true', 'wait 700', 'expect lock frame 15', 'tap round4', 'wait 600', 'tap back_btn')

section('3. Rounds: the ring in the cubby ("p12") and the ring toy (roundhit_mc, "p10")')
say('tap right_btn', 'expect round2 visible true', 'tap hit7', 'tap round2', 'wait 600', 'tap back_btn', 'expect m1.#0.#0.round2 visible false',
    '# Five rings: the oldest waits beyond the fourth slot until the newer ones are used.',
    'tap hit5')
for r in ['round2', 'round4', 'round3', 'round1']:
    say(f'drag invMc.mc.{r} to roundhit_mc', f'expect roundhit_mc.{r} visible true')
say('wait 600', 'expect roundhit_mc frame 1', 'drag invMc.mc.round5 to roundhit_mc', 'wait 600', 'expect roundhit_mc frame 10',
    'tap stick5', 'wait 600', 'tap back_btn')

section('4. Sticks: the train ("p26"), the dice ("p25") and the green locker (FourDialStick4Lock, "p24")')
say('tap right_btn', 'tap right_btn', 'tap right_btn', 'expect stick1 visible true', 'tap hit21', 'tap stick1', 'wait 600', 'tap back_btn',
    'expect m1.#0.#0.stick1 visible false', 'tap hit20', 'expect-store clueseen2 true', 'tap back_btn', 'tap hit19')
for k, n in enumerate([3, 0, 2, 1]):
    taps(f'lock.b{k + 1}', n)
say('expect-store can3Hitted true', 'wait 700', 'expect lock frame 15', 'tap stick4', 'wait 600', 'tap back_btn')

section('4. Sticks: the gift box and the dollhouse ("p20"), the xylophone (stickhit_mc, "p17")')
say('tap left_btn', 'tap hit15', 'tap gift', 'wait 700', 'tap stick2', 'wait 600', 'tap house', 'wait 700', 'tap stick3', 'wait 600', 'tap back_btn',
    'tap hit12')
for s in ['stick3', 'stick2', 'stick4', 'stick1']:
    say(f'drag invMc.mc.{s} to stickhit_mc')
say('expect stickhit_mc frame 1', 'drag invMc.mc.stick5 to stickhit_mc', 'wait 700', 'expect stickhit_mc frame 15',
    'tap key1', 'wait 600', 'tap back_btn')

section('5. The end: the shop door (key1hit_mc, "p23")')
say('# Bring the clock to 01:58 first: the drop and the door\'s 29 frames end the game at',
    '# once on its last frame, at 120 counted seconds, for a score of 600000 / 120 = 5000.',
    'tap right_btn', 'tap hit18', 'expect time_txt text 00:56',
    '# The key let go on the door in the room is refused with words saying to look closer',
    '# (a tap, a drag and a tap: 9 frames of the 62 s).',
    'tap back_btn', 'drag invMc.mc.key1 to hit18', 'expect-store key1Hitted false', 'expect lookMc visible true', 'tap hit18',
    'wait 61625', 'expect time_txt text 01:58', 'wait 900',
    'drag invMc.mc.key1 to key1hit_mc', 'expect-store key1Hitted true', 'wait 600', 'expect back_btn visible true',
    'wait 800', 'expect score_txt text 5000', 'expect playtime_txt text 02:00', 'expect-store gameScore 5000', 'expect playAgain visible true', 'expect invMc exists false')
open(OUT + '/walkthrough.eqs', 'w').write('\n'.join(L) + '\n')
print(len(L), 'lines')
