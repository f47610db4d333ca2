"""Writes the playthrough scripts in tests/games/quenby/scripts/ from the walkthrough below.

    python3 games/quenby/art/walk_script.py

The strip's slots are named by position ("i1".."i49"), and the strip packs and scrolls as
items come and go; this keeps track of both (as the engine does) so that every drag names
the slot that holds its item and every slot is scrolled into view before it is touched."""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../../.."))
OUT = os.path.join(ROOT, "tests/games/quenby/scripts")

# Scene buttons: which main scene each scene's buttons lead to.
EXITS = {1: [2, 3, 4], 2: [1, 5, 6], 3: [1], 4: [1, 7, 8, 10], 5: [2], 6: [2], 7: [4], 8: [4, 9], 9: [8, 10], 10: [4, 9]}
# Which main scene each close-up opens from.
ZOOM_OF = {1: 1, 2: 1, 4: 1, 34: 1, 5: 2, 6: 2, 13: 2, 33: 2, 7: 3, 9: 3, 10: 3, 12: 3, 17: 3, 11: 4, 14: 4, 15: 4,
           3: 5, 25: 5, 26: 5, 27: 5, 28: 6, 29: 6, 30: 6, 8: 7, 18: 7, 19: 7, 20: 7, 16: 8, 21: 8, 22: 8, 23: 9, 24: 9,
           31: 9, 32: 10, 35: 10}
FRAME_MS = 1000 / 24


class Walk:
    def __init__(self):
        self.lines = []
        self.scene = "main1"      # current label
        self.back = 1             # last main scene
        self.slots = []           # item numbers in slot order
        self.offset = 0.0         # the strip's scroll
        self.ms = 0.0

    # --- output -------------------------------------------------------------------------
    def say(self, *lines):
        self.lines.extend(lines)

    def cmd(self, line, ms=FRAME_MS):
        self.lines.append(line)
        self.ms += ms

    def wait(self, ms):
        self.cmd(f"wait {ms}", ms)

    def section(self, title):
        self.say("", f"# --- {title} " + "-" * max(3, 86 - len(title)))

    # --- moving -------------------------------------------------------------------------
    def go(self, k):
        """Walks by the scene buttons to main scene k."""
        if self.scene.startswith("zoom"):
            self.cmd("tap downbtn")
            self.wait(250)
            self.scene = f"main{self.back}"
        here = int(self.scene[4:])
        if here == k:
            return
        # breadth-first over the buttons
        prev, todo = {here: None}, [here]
        while todo:
            s = todo.pop(0)
            for t in EXITS[s]:
                if t not in prev:
                    prev[t] = s
                    todo.append(t)
        path = [k]
        while prev[path[-1]] is not None:
            path.append(prev[path[-1]])
        for s in reversed(path[:-1]):
            self.cmd(f"tap main{s}")
            self.wait(250)
            self.shot(f"main{s}")
        self.cmd(f"expect gameMc label main{k}", 0)
        self.scene, self.back = f"main{k}", k

    def look(self, z):
        self.go(ZOOM_OF[z])
        self.shot(f"main{ZOOM_OF[z]}")
        self.cmd(f"tap zoom{z}")
        self.cmd(f"expect gameMc label zoom{z}", 0)
        self.scene = f"zoom{z}"
        self.shot(f"zoom{z}")

    shots = None
    docs = None

    def doc_shot(self, name):
        """A screenshot for docs/screenshots (only when writing them)."""
        if self.docs:
            self.lines.append(f"screenshot {self.docs}/quenby-{name}.png")

    def shot(self, what):
        if self.shots:
            self.count = getattr(self, "count", 0) + 1
            self.lines.append(f"screenshot {self.shots}/{self.count:03d}-{what}.png")

    # --- the strip ----------------------------------------------------------------------
    def _snap(self):
        c = len(self.slots)
        limit = -(c * 83 - 580)
        if c >= 7 and self.offset < limit:
            self.offset = limit

    def _show(self, item):
        """Scrolls until the slot of `item` lies in the strip's window; returns its name."""
        p = self.slots.index(item) + 1
        x = 70 + 83 * p + self.offset
        if x > 651:
            n = math.ceil((x - 651) / 10)
            self.cmd("press mcUpLeft")
            self.cmd(f"frames {n}", n * FRAME_MS)
            self.cmd("release")
            self.offset -= 10 * (n + 1)
            lim = -(len(self.slots) * 83 - 590)
            self.offset = max(self.offset, lim - 10)
        elif x < 153:
            n = math.ceil((153 - x) / 10)
            self.cmd("press mcDownRight")
            self.cmd(f"frames {n}", n * FRAME_MS)
            self.cmd("release")
            self.offset = min(self.offset + 10 * (n + 1), 12)
        return f"mcContent.mcContainer.i{p}"

    def take(self, n, wait=900):
        self.shot(f"take{n}")
        self.cmd(f"tap item{n}")
        self.wait(wait if self.scene.startswith("zoom") or self.scene.startswith("iner") else 1400)
        self.cmd(f"expect-store t{n} true", 0)
        self.slots.append(n)
        p = len(self.slots)
        self.cmd(f"expect mcContent.mcContainer.i{p} frame {n}", 0)
        if p > 7:
            self.offset = -(83 * p - 580)

    def use(self, n, target, flag, wait=800, keeps=False):
        slot = self._show(n)
        self.cmd(f"expect {slot} frame {n}", 0)
        self.cmd(f"drag {slot} to {target}", 7 * FRAME_MS)
        self.wait(wait)
        self.shot(f"used{n}")
        self.cmd(f"expect-store {flag} true", 0)
        if not keeps:
            self.slots.remove(n)
            self._snap()

    def drop_refused(self, n, target):
        slot = self._show(n)
        self.cmd(f"drag {slot} to {target}", 7 * FRAME_MS)
        self.wait(600)
        self.cmd(f"expect {slot} visible true", 0)
        self.cmd(f"expect {slot} frame {n}", 0)

    def leaves(self, n):
        """Item n leaves the strip by the game's own rule."""
        self.slots.remove(n)

    def open_window(self, n, label):
        slot = self._show(n)
        self.cmd(f"tap {slot}")
        self.wait(100)
        self.cmd(f"expect gameMc label {label}", 0)
        self.from_scene = self.scene
        self.scene = label

    def close_window(self):
        self.cmd("tap closeBtn")
        self.wait(250)
        self.scene = self.from_scene
        self.cmd(f"expect gameMc label {self.scene}", 0)

    # --- doors and locks ----------------------------------------------------------------
    def door(self, name, flag, wait=600):
        self.cmd(f"tap {name}.hitmc")
        self.wait(wait)
        self.cmd(f"expect-store {flag} true", 0)

    def dials(self, lock, answer, flag):
        for i, v in enumerate(answer, start=1):
            for _ in range(v - 1):
                self.cmd(f"tap {lock}.b{i}")
        for i, v in enumerate(answer, start=1):
            self.cmd(f"expect {lock}.b{i} frame {v}", 0)
        self.wait(1200)
        self.cmd(f"expect-store {flag} true", 0)
        self.cmd(f"expect {lock} frame 10", 0)


def walkthrough(w):
    s = w.section
    s("The first room: Grandpa's note, a sleepy bee")
    w.doc_shot("living-room")
    w.look(2)
    w.doc_shot("note")
    w.say("# The note on the mantel says what the game is about.")
    w.look(1)
    w.take(1)
    s("The loft: the owl on the toy shelf")
    w.look(9)
    w.take(5)
    s("The kitchen: the pot in the cupboard, the recipe, the honey jar")
    w.look(5)
    w.door("door1", "door1")
    w.take(18)
    w.look(33)
    w.look(6)
    s("The greenhouse: the strawberry, the flower under the cold frame, the hive")
    if w.docs:
        w.go(5)
        w.doc_shot("greenhouse")
    w.look(27)
    w.take(17)
    w.look(26)
    w.door("door7", "door7")
    w.take(2)
    w.look(3)
    w.say("# The flower first is refused: the hive must wake before it takes anything else.")
    w.drop_refused(2, "board1")
    w.cmd("expect-store h2 false", 0)
    w.use(1, "board1", "h1", 500)
    w.cmd("expect board1 label s1", 0)
    w.use(2, "board1", "h2", 900, keeps=True)
    w.cmd("expect board1 label end", 0)
    w.take(3)
    s("The kitchen again: the flower opens the carved panel (lock 2's code)")
    w.look(13)
    w.use(2, "board6", "door8", 900)
    w.doc_shot("flower-panel")
    w.cmd("expect-store seen_c2 true", 0)
    w.cmd("expect board6 label end", 0)
    s("The living room: the golden flower in the cuckoo clock (lock 1's code), a green ball")
    w.look(4)
    w.use(3, "board2", "h3", 700)
    w.doc_shot("cuckoo-clock")
    w.cmd("expect-store seen_c1 true", 0)
    w.cmd("expect board2.code visible true", 0)
    w.take(22)
    s("The cellar: the lamp switch, then the cupboard (lock 5's order), then the trunk")
    w.look(29)
    w.say("# Shown before its order was seen, the trunk's buttons do nothing.")
    w.cmd("tap lock5.b1")
    w.cmd("expect lock5.b1 frame 1", 0)
    w.look(28)
    w.cmd("tap switchdoor.m1")
    w.wait(400)
    w.cmd("expect-store door3 true", 0)
    w.cmd("tap switchdoor.hitmc")
    w.wait(600)
    w.cmd("expect-store seen_c5 true", 0)
    w.look(29)
    for b in (1, 2, 3, 4):
        w.cmd(f"tap lock5.b{b}")
    w.wait(600)
    w.cmd("expect-store code_c5 true", 0)
    w.take(12)
    s("Home to the launcher's menu and back: Continue brings the game back as it was left")
    w.cmd("tap home")
    w.wait(100)
    w.cmd("expect gameMc label start", 0)
    w.cmd("tap b4")
    w.wait(100)
    w.cmd("expect continuebtn visible true", 0)
    w.doc_shot("title")
    w.cmd("tap continuebtn")
    w.wait(400)
    w.cmd("expect gameMc label zoom29", 0)
    w.cmd("expect lock5 frame 6", 0)
    w.cmd("expect-store code_c5 true", 0)
    w.cmd("expect item12.ob visible false", 0)
    w.offset = 0
    for p, n in enumerate(w.slots, start=1):
        w.cmd(f"expect mcContent.mcContainer.i{p} frame {n}", 0)
    w.cmd("tap downbtn")
    w.wait(250)
    w.cmd("expect gameMc label main6", 0)
    w.scene = "main6"
    s("The loft: the red chest opens to 1 3 4 2 (the fox, the eye)")
    w.look(7)
    w.doc_shot("red-chest")
    w.dials("lock1", [1, 3, 4, 2], "code_c1")
    w.take(6)
    w.take(20)
    s("The porch: a red ball on the lantern's hook, a paper star in the mailbox")
    w.look(15)
    w.take(19)
    w.look(11)
    w.door("door6", "door6", 700)
    w.take(27)
    s("The paper star opens in the strip: a gold star inside")
    w.open_window(27, "iner1")
    w.take(28)
    w.close_window()
    w.leaves(27)
    w.cmd("expect-store t27 true", 0)
    s("The loft: the gold star in the skylight's star map; a butterfly")
    w.look(17)
    w.use(28, "board7", "h28", 800)
    w.take(10)
    s("The pond: a reindeer by the ice hole, the sampler in the hut (lock 3), the blue box (lock 2)")
    if w.docs:
        w.go(8)
        w.doc_shot("pond")
        w.cmd("tap map_btn")
        w.wait(100)
        w.doc_shot("map")
        w.cmd("tap bck_btn")
        w.cmd("tap pausebut")
        w.cmd("tap walkbtn")
        w.cmd("tap nextbtn")
        w.cmd("tap nextbtn")
        w.doc_shot("walkthrough")
        w.cmd("tap MC")
        w.wait(100)
    w.look(21)
    w.take(7)
    w.look(16)
    w.doc_shot("sampler")
    w.cmd("expect-store seen_c3 true", 0)
    w.look(22)
    w.dials("lock2", [8, 2, 4, 5], "code_c2")
    w.take(4)
    s("The loft: the music box takes the key, the owl and the fox; the second reindeer")
    w.look(10)
    w.use(4, "board4", "h4", 200)
    w.cmd("expect board4.b4 visible true", 0)
    w.use(5, "board4", "h5", 200)
    w.use(6, "board4", "h6", 800)
    w.cmd("expect board4 label end", 0)
    w.take(8)
    s("The woodshed: two puzzle pieces; the sleigh takes its two reindeer")
    w.look(20)
    w.take(13)
    w.look(19)
    w.door("door2", "door2")
    w.take(14)
    w.look(8)
    w.use(7, "board3", "h7", 200)
    w.cmd("expect-store bullcount 1", 0)
    w.cmd("expect board3 frame 1", 0)
    w.use(8, "board3", "h8", 800)
    w.cmd("expect-store bullcount 2", 0)
    w.cmd("expect board3 label end", 0)
    w.take(21)
    s("The forest: a mushroom and an acorn by the stump; the green box opens to 1 2 3 4 5")
    w.look(24)
    w.take(16)
    w.take(15)
    w.look(23)
    w.doc_shot("green-box")
    w.dials("lock3", [1, 2, 3, 4, 5], "code_c3")
    w.take(9)
    w.take(23)
    s("The woodshed: the squirrel gets its pieces and its nut (lock 4's code)")
    w.look(18)
    w.use(13, "board8", "h13", 200)
    w.use(14, "board8", "h14", 200)
    w.use(15, "board8", "h15", 800)
    w.cmd("expect-store seen_c4 true", 0)
    s("The porch: the acorn box opens to 2 3 1 (a piece, a beetle)")
    w.look(14)
    w.dials("lock4", [2, 3, 1], "code_c4")
    w.take(11)
    w.take(24)
    s("The greenhouse: the life-cycle board takes pupa, butterfly and both pieces; a firefly")
    w.look(25)
    for n in (9, 10, 11):
        w.use(n, "board9", f"h{n}", 200)
    w.use(12, "board9", "h12", 800)
    w.take(25)
    s("The pot, opened in the strip: mushroom and strawberry wake its lid")
    w.open_window(18, "iner2")
    w.use(16, "board12", "h16", 200)
    w.cmd("expect board12.b16 visible true", 0)
    w.cmd("expect-store seen_c7 false", 0)
    w.use(17, "board12", "h17", 200)
    w.cmd("expect-store seen_c7 true", 0)
    w.wait(500)
    w.cmd("expect lock7.sleep visible false", 0)
    w.doc_shot("pot")
    w.dials("lock7", [1, 4, 3, 2], "code_c7")
    w.leaves(18)
    w.take(26)
    w.close_window()
    s("The loft: the diamond in the jewel box; the chest is open, so no code shows")
    w.look(12)
    w.use(26, "board5", "h26", 700)
    w.cmd("expect board5.lid.code visible false", 0)
    s("The living room: the tree takes its seven ornaments; the gift opens")
    w.look(34)
    for n in (19, 20, 21, 22, 23, 24):
        w.use(n, "board10", f"h{n}", 200)
    w.use(25, "board10", "h25", 900)
    w.doc_shot("tree")
    w.cmd("expect board10 label end", 0)
    w.take(29)
    s("The gate: the last piece, and the road is open")
    w.look(35)
    w.use(29, "board11", "h29", 2200, keeps=True)
    w.cmd("expect gameMc label cong", 0)
    w.doc_shot("end")


def main():
    import sys
    w = Walk()
    if len(sys.argv) > 2 and sys.argv[1] == "--shots":
        w.shots = sys.argv[2]
    if len(sys.argv) > 2 and sys.argv[1] == "--docs":
        w.docs = sys.argv[2]
        w.shots = "/tmp"
    head = [
        "# Quenby, the whole game, played through the real app from the launcher's first screen.",
        "# Generated by games/quenby/art/walk_script.py from its walkthrough: edit that and run it again.",
        "# The clock counts only while time passes: every wait, and one display frame (1/24 s) per",
        "# tap (seven per drag).",
        "",
        "# --- The launcher: opening screen, menu, the Quenby card ----------------------------------------",
        "expect gameMc frame 1",
        "tap nextbtn",
        "wait 20",
        "expect gameMc label start",
        "tap b4",
        "wait 100",
        "expect playbtn visible true",
        "# A first run: no saved game, so no Continue.",
        "expect continuebtn visible false",
        "# At 40 running seconds the launcher plays its wait clip and shows its pause panel. Let",
        "# that happen on the title, before the game's clock runs.",
        "wait 42000",
        "expect pauseMclip frame 2",
        "tap back_btn",
        "expect pauseMclip frame 1",
        "",
        "# --- New game -------------------------------------------------------------------------------------",
        "tap playbtn",
        "wait 400",
        "expect gameMc label main1",
        "expect timeText text 0:0",
        "wait 1000",
        "expect timeText text 00:01",
    ]
    w.lines = head
    w.ms = 1000
    walkthrough(w)
    if w.docs:
        w.lines = [l for l in w.lines if not l.startswith("screenshot /tmp/")]
        with open("/tmp/quenby-docs.eqs", "w") as f:
            f.write("\n".join(w.lines) + "\n")
        return
    if w.shots:
        with open(os.path.join(w.shots, "shots.eqs"), "w") as f:
            f.write("\n".join(w.lines) + "\n")
        return
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "walkthrough.eqs"), "w") as f:
        f.write("\n".join(w.lines) + "\n")
    print(f"walkthrough.eqs: {len(w.lines)} lines, about {w.ms / 1000:.0f} s of game time")


if __name__ == "__main__":
    main()
