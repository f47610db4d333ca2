"""Quenby's sounds, synthesized when the movie loads."""


def _waltz():
    # A music-box waltz in G, 3/4: melody over a bass note and a chord per bar.
    melody = [
        ("D5", "G3"), ("B4", None), ("G4", None), ("A4", "D3"), ("B4", None), ("C5", None),
        ("B4", "G3"), ("A4", None), ("G4", None), ("E4", "C3"), ("F#4", None), ("G4", None),
        ("A4", "D3"), ("B4", None), ("A4", None), ("G4", "E3"), ("F#4", None), ("E4", None),
        ("D4", "D3"), ("F#4", None), ("A4", None), ("D5", "D3"), ("C5", None), ("A4", None),
        ("D5", "G3"), ("B4", None), ("G4", None), ("E5", "C3"), ("D5", None), ("C5", None),
        ("B4", "G3"), ("D5", None), ("G5", None), ("F#5", "D3"), ("E5", None), ("D5", None),
        ("C5", "A2"), ("E5", None), ("A4", None), ("B4", "D3"), ("A4", None), ("F#4", None),
        ("G4", "G2"), ("D4", None), ("B3", None), ("G4", "G2"), (None, None), (None, None),
    ]
    notes = []
    for top, bass in melody:
        if top is None:
            notes.append({"freq": "G2", "ms": 560, "volume": 0.001, "gap": 40})
            continue
        chord = [top] if bass is None else [top, bass]
        n = {"chord": chord, "ms": 560, "gap": 40}
        if bass is None:
            n["volume"] = 0.75
        notes.append(n)
    return {"synth": {"wave": "triangle", "notes": notes,
                      "envelope": {"attack": 6, "decay": 420, "sustain": 0.18, "release": 120},
                      "volume": 0.3, "tone": 3200}}


def build(m):
    m.sounds.update({
        "soundBg": _waltz(),
        "arrowsnd": {"synth": {"wave": "sine", "notes": [{"freq": "E5", "ms": 70, "slideTo": "B5"}],
                               "envelope": {"attack": 3, "decay": 30, "sustain": 0.4, "release": 30}, "volume": 0.3}},
        "fix": {"synth": {"wave": "triangle", "notes": [{"chord": ["G5", "D6"], "ms": 90}, {"chord": ["C6", "G6"], "ms": 260}],
                          "envelope": {"attack": 2, "decay": 140, "sustain": 0.3, "release": 110}, "volume": 0.4, "tone": 5000}},
        "change": {"synth": {"wave": "square", "notes": [{"freq": "A3", "ms": 28, "slideTo": "E3"}],
                             "envelope": {"attack": 1, "decay": 18, "sustain": 0.2, "release": 8}, "volume": 0.25, "tone": 1800}},
        "dropfail": {"synth": {"wave": "square", "notes": [{"freq": "D4", "ms": 90}, {"freq": "A3", "ms": 150, "slideTo": "G3"}],
                               "envelope": {"attack": 3, "decay": 50, "sustain": 0.6, "release": 60}, "volume": 0.25,
                               "tone": 1400}},
        "jam": {"synth": {"wave": "square", "notes": [{"freq": "C3", "ms": 60}, {"freq": "G2", "ms": 60, "gap": 30},
                                                       {"freq": "C3", "ms": 60}, {"freq": "G2", "ms": 220, "slideTo": "D2"}],
                          "envelope": {"attack": 2, "decay": 40, "sustain": 0.5, "release": 60}, "volume": 0.3, "tone": 1100}},
        "pickup": {"synth": {"wave": "sine", "notes": [{"freq": "G5", "ms": 60}, {"freq": "B5", "ms": 60}, {"freq": "D6", "ms": 160}],
                              "envelope": {"attack": 3, "decay": 60, "sustain": 0.5, "release": 60}, "volume": 0.3}},
        "unlock": {"synth": {"wave": "triangle", "notes": [{"freq": "C5", "ms": 60}, {"freq": "E5", "ms": 60}, {"freq": "G5", "ms": 60},
                                                             {"chord": ["C6", "E6"], "ms": 300}],
                             "envelope": {"attack": 2, "decay": 80, "sustain": 0.4, "release": 120}, "volume": 0.35,
                             "tone": 5000}},
    })
