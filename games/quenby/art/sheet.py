"""A contact sheet of the movie before the engine runs it: the panels that would open over
every frame (map, pause) are left out, so each screen shows as a player first sees it.
python3 sheet.py OUT.png [LABEL ...]   (labels: only those screens, at full size)"""
import json
import os
import shutil
import subprocess
import sys

from movie import MOVIES

APP = os.path.join(os.path.dirname(__file__), "../../../build/debug/app/escape-quartet")


def main():
    out = sys.argv[1]
    only = sys.argv[2:]
    folder = "/tmp/qsheet"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(MOVIES, folder)
    mv = json.load(open(folder + "/Game4.movie.json"))
    game = mv["symbols"]["QuenbyGame"]
    game["children"] = [c for c in game["children"] if c.get("name") not in ("pauseMc", "map_mc")]
    if only:
        frames = [game["labels"][l] for l in only]
        keep = []
        for c in game["children"]:
            f = c.get("frames")
            lo, hi = (f, f) if isinstance(f, int) else (f if f else (1, 78))
            if any(lo <= fr <= hi for fr in frames):
                keep.append(c)
        game["children"] = keep
        game["labels"] = {l: game["labels"][l] for l in only}
    json.dump(mv, open(folder + "/Game4.movie.json", "w"))
    subprocess.run([APP, "--contact-sheet", "Game4", "--assets", folder, "--out", out, "--data", folder + "/data",
                    "--log-level", "error"], check=True)


if __name__ == "__main__":
    main()
