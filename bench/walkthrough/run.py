#!/usr/bin/env python3
"""A game's walkthrough played in a real window: frame times, the worst frame and peak memory.

For each size and run it plays, in a window of that size:
  1. the game's walkthrough script (the one its play-through test uses), with --frame-log,
     under /usr/bin/time -v for the peak memory (maximum resident set size);
  2. the walkthrough-window scenario (bench/walkthrough/<game>_window.eqs) through the
     interactive protocol, cut into the segments its "#@ NAME" lines mark (slide, scroll);
  3. the floor: whole frames of the same size copied into a window and shown, with nothing
     rendered (present_bench --blit), in the same run, pinned to the same core.
A frame's time is render_ms + present_ms from the frame log. Figures are printed per run
and as medians over the runs. Without a display it starts Xvfb on a free display number
and stops it at the end.

  bench/walkthrough/run.py [--size 1920x1080] [--size 800x480] [--runs 3] [--cpu 5]
                           [--game ostrel] [--app PATH] [--present-bench PATH]

Build first: cmake --preset release && cmake --build --preset release
(present_bench comes with the debug and bench builds too; --present-bench finds it).
"""
import argparse
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HERE = os.path.dirname(os.path.abspath(__file__))
MAX_RSS = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")
BLIT = re.compile(r"blit \d+x\d+: median ([\d.]+) p99 ([\d.]+) max ([\d.]+)")


def walkthrough_of(game):
    return os.path.join(ROOT, "tests", "games", game, "scripts", "walkthrough.eqs")


def percentiles(ms):
    """(p50, p99, worst) by nearest rank; zeros for no frames."""
    if not ms:
        return (0.0, 0.0, 0.0)
    v = sorted(ms)
    rank = lambda p: v[min(len(v), max(1, math.ceil(p / 100 * len(v)))) - 1]
    return (rank(50), rank(99), v[-1])


def read_frames(path):
    frames = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3:
                frames.append(float(parts[1]) + float(parts[2]))
    return frames


def count_lines(path):
    with open(path) as f:
        return sum(1 for _ in f)


def pinned(cpu, cmd):
    return (["taskset", "-c", str(cpu)] if cpu is not None else []) + cmd


def peak_mb(stderr_text):
    m = MAX_RSS.search(stderr_text)
    return int(m.group(1)) / 1024 if m else float("nan")


def app_cmd(a, size, data, log, script):
    w, h = size
    return [a.app, "--width", str(w), "--height", str(h), "--data", data, "--frame-log", log,
            "--log-level", "warn", "--script", script]


def play_walkthrough(a, size, work):
    log = os.path.join(work, "walk.frames")
    cmd = ["/usr/bin/time", "-v"] + pinned(a.cpu, app_cmd(a, size, work + "/d1", log, walkthrough_of(a.game)))
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        sys.exit(f"run.py: the walkthrough failed (exit {r.returncode}):\n{r.stderr[-3000:]}")
    return read_frames(log), peak_mb(r.stderr)


def play_window(a, size, work):
    """Frame times of each marked segment of the window scenario, and the peak memory."""
    log = os.path.join(work, "window.frames")
    cmd = ["/usr/bin/time", "-v"] + pinned(a.cpu, app_cmd(a, size, work + "/d2", log, "-"))
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                         bufsize=1)
    err = []
    threading.Thread(target=lambda: err.extend(p.stderr), daemon=True).start()

    def send(line):
        p.stdin.write(line + "\n")
        p.stdin.flush()
        while True:  # output lines, then one reply
            reply = p.stdout.readline()
            if not reply:
                sys.exit("run.py: the app ended during the window scenario:\n" + "".join(err)[-3000:])
            if reply.startswith("ok"):
                return
            if reply.startswith("error:"):
                sys.exit(f"run.py: window scenario line '{line}': {reply.strip()}")

    def settled_count():
        send("frames 0")  # replied to only after every earlier wait has run
        time.sleep(0.3)   # the window draws the last command's frame after replying
        return count_lines(log)

    segments = {}  # name -> frame times
    current, start = None, 0
    with open(os.path.join(HERE, f"{a.game}_window.eqs")) as f:
        for raw in f:
            line = raw.strip()
            if line.startswith("#@"):
                at = settled_count()
                if current:
                    segments.setdefault(current, []).extend(read_frames(log)[start:at])
                name = line[2:].strip()
                current, start = (None if name == "end" else name), at
                continue
            if line and not line.startswith("#"):
                send(line)
    p.stdin.close()
    p.wait(timeout=30)
    return segments, peak_mb("".join(err))


def blit_floor(a, size):
    env = dict(os.environ, SDL_FRAMEBUFFER_ACCELERATION="0")
    cmd = pinned(a.cpu, [a.present_bench, "--blit", f"{size[0]}x{size[1]}", "--frames", str(a.blit_frames)])
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    m = BLIT.search(r.stdout)
    if not m:
        sys.exit(f"run.py: present_bench --blit gave no figures:\n{r.stdout}{r.stderr}")
    return tuple(float(g) for g in m.groups())


def start_xvfb(sizes):
    w = max(s[0] for s in sizes) + 64
    h = max(s[1] for s in sizes) + 120
    for n in range(90, 130):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{w}x{h}x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                os.environ["DISPLAY"] = f":{n}"
                return proc
            if proc.poll() is not None:
                break
            time.sleep(0.1)
        proc.kill()
    sys.exit("run.py: no display, and Xvfb could not be started")


def fmt(t):
    return f"{t[0]:6.2f} {t[1]:7.2f} {t[2]:8.2f}"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--size", action="append", help="window size WxH (repeatable; default 1920x1080)")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--cpu", type=int, default=5, help="core to pin every run to (-1: no pinning)")
    ap.add_argument("--game", default="ostrel")
    ap.add_argument("--app", default=os.path.join(ROOT, "build/release/app/escape-quartet"))
    ap.add_argument("--present-bench", default=None)
    ap.add_argument("--blit-frames", type=int, default=600)
    a = ap.parse_args()
    a.cpu = None if a.cpu < 0 else a.cpu
    sizes = []
    for s in a.size or ["1920x1080"]:
        m = re.fullmatch(r"(\d+)x(\d+)", s)
        if not m:
            sys.exit(f"run.py: --size {s}: give it as WxH, e.g. 1920x1080")
        sizes.append((int(m.group(1)), int(m.group(2))))
    if not a.present_bench:
        for build in ("release", "bench", "debug"):
            cand = os.path.join(ROOT, "build", build, "bench/present/present_bench")
            if os.path.exists(cand):
                a.present_bench = cand
                break
    for what, path in (("--app", a.app), ("--present-bench", a.present_bench)):
        if not path or not os.path.exists(path):
            sys.exit(f"run.py: {what} {path}: not built; see the usage at the top of this script")
    if not os.path.exists(walkthrough_of(a.game)):
        sys.exit(f"run.py: no walkthrough for '{a.game}' at {walkthrough_of(a.game)}")
    xvfb = None if os.environ.get("DISPLAY") else start_xvfb(sizes)
    try:
        print(f"run.py: {a.game}, {a.runs} runs per size, pinned to core {a.cpu}, display {os.environ['DISPLAY']}, "
              f"load {os.getloadavg()[0]:.1f} at start (nproc {os.cpu_count()})")
        print("ms per frame: p50 p99 worst (frame = render + present)")
        for size in sizes:
            rows = []
            for run in range(a.runs):
                with tempfile.TemporaryDirectory(prefix="eq_walk_") as work:
                    walk, walk_mb = play_walkthrough(a, size, work)
                    segs, win_mb = play_window(a, size, work)
                    blit = blit_floor(a, size)
                row = {"walk": percentiles(walk), "frames": len(walk), "walk_mb": walk_mb, "win_mb": win_mb,
                       "blit": blit, "load": os.getloadavg()[0]}
                for name, ms in segs.items():
                    row[name] = percentiles(ms)
                rows.append(row)
                print(f"{size[0]}x{size[1]} run {run + 1}: walkthrough {fmt(row['walk'])} ({row['frames']} frames) "
                      f"peak {walk_mb:.1f} MB | " +
                      " | ".join(f"{n} {fmt(row[n])}" for n in segs) +
                      f" | window peak {win_mb:.1f} MB | blit floor {fmt(blit)} | load {row['load']:.1f}", flush=True)
            med = lambda key, i: statistics.median(r[key][i] for r in rows if key in r)
            label = f"{size[0]}x{size[1]}"
            print(f"{label} median of {a.runs} runs:")
            for key in ["walk"] + [k for k in ("slide", "scroll") if k in rows[0]]:
                name = "walkthrough" if key == "walk" else f"window {key}"
                print(f"  {name:15s} p50 {med(key, 0):6.2f}  p99 {med(key, 1):7.2f}  worst {med(key, 2):8.2f}")
            print(f"  {'blit floor':15s} p50 {med('blit', 0):6.2f}  p99 {med('blit', 1):7.2f}  worst {med('blit', 2):8.2f}")
            print(f"  peak memory     walkthrough {statistics.median(r['walk_mb'] for r in rows):.1f} MB, "
                  f"window scenario {statistics.median(r['win_mb'] for r in rows):.1f} MB")
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait(timeout=10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
