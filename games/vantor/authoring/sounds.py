"""Vantor's sounds, synthesized from these descriptions when the movie loads."""

# A music-box waltz in A minor: plucked sine notes over a soft bass, 3/4 at 160 bpm.
_MELODY = [
    ("A5", "A3"), ("E5", None), ("C5", None), ("B4", "E3"), ("C5", None), ("E5", None),
    ("A5", "A3"), ("B5", None), ("C6", None), ("B5", "G3"), ("G5", None), ("E5", None),
    ("F5", "F3"), ("A5", None), ("C6", None), ("B5", "E3"), ("G#5", None), ("E5", None),
    ("A5", "A3"), ("C6", None), ("E6", None), ("D6", "D3"), ("B5", None), ("G#5", None),
    ("A5", "A3"), ("E5", None), ("C5", None), ("D5", "D3"), ("F5", None), ("A5", None),
    ("G5", "C3"), ("E5", None), ("C5", None), ("B4", "E3"), ("D5", None), ("G#5", None),
]


def _loop():
    notes = []
    for hi, lo in _MELODY:
        pitches = [hi] + ([lo] if lo else [])
        notes.append({"chord": pitches, "ms": 375, "volume": 1.0 if lo else 0.8})
    notes.append({"chord": ["A5", "E5", "A3"], "ms": 1125,
                  "envelope": {"attack": 4, "decay": 700, "sustain": 0.2, "release": 400}})
    return {"synth": {"wave": "sine", "notes": notes,
                      "envelope": {"attack": 3, "decay": 240, "sustain": 0.25, "release": 120},
                      "volume": 0.34, "tone": 5200}}


SOUNDS = {
    "bgsnd": _loop(),
    "button": {"synth": {"wave": "triangle", "notes": [{"freq": "E5", "ms": 50}, {"freq": "A5", "ms": 100}],
                         "envelope": {"attack": 2, "decay": 50, "sustain": 0.4, "release": 40}, "volume": 0.36, "tone": 4200}},
    # A watch's tick for a tap on an item.
    "click": {"synth": {"wave": "noise", "seed": 7, "notes": [{"freq": 9000, "ms": 18}, {"freq": 5000, "ms": 14, "volume": 0.6}],
                        "envelope": {"attack": 0, "decay": 10, "sustain": 0.2, "release": 4}, "volume": 0.38, "tone": 7000}},
    "collect": {"synth": {"wave": "sine", "notes": [{"freq": "C6", "ms": 70}, {"freq": "E6", "ms": 70}, {"freq": "G6", "ms": 70},
                                                    {"freq": "C7", "ms": 220}],
                          "envelope": {"attack": 2, "decay": 80, "sustain": 0.35, "release": 90}, "volume": 0.3}},
    "catch": {"synth": {"wave": "triangle", "notes": [{"freq": "G4", "ms": 70, "slideTo": "D5"}],
                        "envelope": {"attack": 3, "decay": 40, "sustain": 0.5, "release": 30}, "volume": 0.3, "tone": 3600}},
    # A gear dropping into place: a click and a low ring.
    "drop": {"synth": {"wave": "triangle", "notes": [{"chord": ["C5", "G5"], "ms": 60}, {"chord": ["F4", "C5", "A5"], "ms": 260}],
                       "envelope": {"attack": 1, "decay": 140, "sustain": 0.2, "release": 100}, "volume": 0.42, "tone": 3200}},
    "dropfail": {"synth": {"wave": "square", "notes": [{"freq": "D4", "ms": 100}, {"freq": "A3", "ms": 170, "slideTo": "G#3"}],
                           "envelope": {"attack": 3, "decay": 60, "sustain": 0.55, "release": 70}, "volume": 0.28, "tone": 1300}},
}
