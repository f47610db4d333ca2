#!/usr/bin/env python3
"""Start-up, idle CPU and peak memory of the escape-quartet binary, each run N times.

Needs a display for the window runs (e.g. Xvfb :88, DISPLAY=:88). Prints one line per
run and the medians. Usage:
  bench/present/measure_app.py [--app build/release/app/escape-quartet] [--runs 3]
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIRST_FRAME = re.compile(r"first frame presented after (\d+) ms")
MAX_RSS = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_of(pid):
    """(utime+stime in seconds from /proc/<pid>/stat, on-CPU seconds of its live threads
    from schedstat, which counts in ns rather than clock ticks)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime, stime
    ns = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ns += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # the thread ended
    return ticks / TICKS, ns / 1e9


def drain(stream, lines):
    for line in stream:
        lines.append(line)


def startup_and_idle(app, data, settle, idle):
    """First frame (logged and from outside) and idle CPU on the opening screen."""
    t0 = time.monotonic()
    p = subprocess.Popen([app, "--data", data], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    logged = outside = None
    lines = []
    for line in p.stderr:
        lines.append(line)
        m = FIRST_FRAME.search(line)
        if m:
            outside = (time.monotonic() - t0) * 1000
            logged = int(m.group(1))
            break
    threading.Thread(target=drain, args=(p.stderr, lines), daemon=True).start()
    if logged is None:
        p.wait()
        sys.exit("no first frame logged:\n" + "".join(lines))
    time.sleep(settle)
    ticks0, ns0 = cpu_of(p.pid)
    w0 = time.monotonic()
    time.sleep(idle)
    ticks1, ns1 = cpu_of(p.pid)
    wall = time.monotonic() - w0
    p.send_signal(2)  # SIGINT: SDL turns it into a quit
    p.wait(timeout=10)
    return logged, outside, 100 * (ticks1 - ticks0) / wall, 100 * (ns1 - ns0) / wall


def max_rss_mb(cmd):
    r = subprocess.run(["/usr/bin/time", "-v"] + cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    m = MAX_RSS.search(r.stderr)
    if not m:
        sys.exit("no max RSS from /usr/bin/time:\n" + r.stderr)
    return int(m.group(1)) / 1024


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", default=os.path.join(ROOT, "build/release/app/escape-quartet"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--settle", type=float, default=1.0, help="seconds after the first frame before idle timing")
    ap.add_argument("--idle", type=float, default=10.0)
    a = ap.parse_args()
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        print("measure_app: no display (set DISPLAY, e.g. run under Xvfb); nothing measured")
        return 0
    with open(os.path.join(ROOT, "tests/launcher/walk.eqs")) as f:
        walk = f.read()
    rows = []
    for run in range(a.runs):
        with tempfile.TemporaryDirectory(prefix="eq_measure_") as work:
            logged, outside, idle_ticks, idle_sched = startup_and_idle(a.app, work + "/d1", a.settle, a.idle)
            window = max_rss_mb(["timeout", "-s", "INT", "10", a.app, "--data", work + "/d2"])
            os.makedirs(work + "/shots")
            with open(work + "/walk.eqs", "w") as f:
                f.write(walk.replace("SHOTS/", work + "/shots/"))
            t0 = time.monotonic()
            headless = max_rss_mb([a.app, "--headless", "--script", work + "/walk.eqs", "--data", work + "/d3"])
            headless_s = time.monotonic() - t0
        row = (logged, outside, idle_ticks, idle_sched, window, headless, headless_s)
        rows.append(row)
        print(f"run {run + 1}: first frame logged {logged} ms, exec->log line {outside:.0f} ms, "
              f"idle {idle_ticks:.2f}% (stat) {idle_sched:.3f}% (schedstat), "
              f"max RSS window {window:.1f} MB, headless walk {headless:.1f} MB ({headless_s:.2f} s)", flush=True)
    med = [statistics.median(c) for c in zip(*rows)]
    print(f"median: first frame logged {med[0]:.0f} ms, exec->log line {med[1]:.0f} ms, "
          f"idle {med[2]:.2f}% (stat) {med[3]:.3f}% (schedstat), "
          f"max RSS window {med[4]:.1f} MB, headless walk {med[5]:.1f} MB ({med[6]:.2f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
