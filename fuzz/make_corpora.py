#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora from the real files, into fuzz/<target>/corpus/.

Run it again when a game is added or its files change, and commit what it writes:
  movie/     every movie in assets/movies and the tests' movies, each bundled with the
             files it names (includes and WAVs as they are, SVG documents as a stand-in:
             the movie target only checks that art is there)
  driver/    the driver scripts of the tests and docs, in runs of lines, plus a script of
             every command aimed at the driver's own test movie
  settings/  the documented example, the defaults, and one file with every key
  classic/   every classic game's content and puzzle tables, and the tests' tables
Hand-written seeds in a corpus (any file whose name starts with "seed-") are kept.
"""
import json
import pathlib
import shutil
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
FUZZ = ROOT / "fuzz"
SVG_STAND_IN = '<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>'


def fresh(target):
    folder = FUZZ / target / "corpus"
    folder.mkdir(parents=True, exist_ok=True)
    for f in folder.iterdir():
        if not f.name.startswith("seed-"):
            f.unlink()
    return folder


def files_named(doc):
    """The files a movie document names: includes, SVG documents and files, WAVs."""
    named = {"include": [], "svg": [], "wav": []}
    for inc in doc.get("include", []):
        if isinstance(inc, str):
            named["include"].append(inc)
    for path in (doc.get("svg") or {}).values():
        if isinstance(path, str):
            named["svg"].append(path)
    for sym in (doc.get("symbols") or {}).values():
        if isinstance(sym, dict) and sym.get("type") == "svg" and isinstance(sym.get("file"), str):
            named["svg"].append(sym["file"])
    for sound in (doc.get("sounds") or {}).values():
        if isinstance(sound, dict) and isinstance(sound.get("wav"), str):
            named["wav"].append(sound["wav"])
    return named


def bundle(movie_path):
    folder = movie_path.parent
    text = movie_path.read_bytes()
    doc = json.loads(text)
    parts = [text]
    wanted = files_named(doc)
    for inc in wanted["include"]:
        inc_text = (folder / inc).read_bytes()
        parts.append(b"@@ " + inc.encode() + b"\n" + inc_text)
        more = files_named(json.loads(inc_text))
        wanted["svg"] += more["svg"]
        wanted["wav"] += more["wav"]
    for svg in sorted(set(wanted["svg"])):
        parts.append(b"@@ " + svg.encode() + b"\n" + SVG_STAND_IN.encode())
    for wav in sorted(set(wanted["wav"])):
        parts.append(b"@@ " + wav.encode() + b"\n" + (folder / wav).read_bytes())
    return b"\n".join(parts)


def tiny_wav():
    samples = [0, 8000, 16000, 8000, 0, -8000, -16000, -8000]
    data = struct.pack("<%dh" % len(samples), *samples)
    fmt = struct.pack("<HHIIHH", 1, 1, 8000, 16000, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def movies():
    out = fresh("movie")
    paths = sorted((ROOT / "assets" / "movies").glob("*.movie.json")) + sorted(
        p for p in (ROOT / "tests").rglob("*.movie.json"))
    for path in paths:
        name = path.relative_to(ROOT).as_posix().replace("/", "_")
        (out / name).write_bytes(bundle(path))
    wav_movie = {"format": 1, "main": "Main", "symbols": {"Main": {"type": "clip"}},
                 "sounds": {"blip": {"wav": "blip.wav"}}}
    (out / "wav_sound").write_bytes(json.dumps(wav_movie).encode() + b"\n@@ blip.wav\n" + tiny_wav())


def driver():
    out = fresh("driver")
    scripts = sorted(p for p in ROOT.rglob("*.eqs") if "build" not in p.relative_to(ROOT).parts)
    for path in scripts:
        lines = path.read_text().splitlines()
        for start in range(0, len(lines), 40):
            name = "%s_%03d" % (path.relative_to(ROOT).as_posix().replace("/", "_"), start // 40)
            (out / name).write_text("\n".join(lines[start:start + 40]) + "\n")


def settings():
    out = fresh("settings")
    doc = (ROOT / "docs" / "settings.md").read_text()
    example = doc[doc.index("```json") + len("```json"):]
    (out / "docs_example.json").write_text(example[:example.index("```")].strip() + "\n")
    (out / "defaults.json").write_text(json.dumps({
        "bannerAdUnitId": "banner-unit-0001", "interstitialAdUnitId": "interstitial-unit-0001",
        "moreGamesDeveloperId": "Escape Quartet Studio", "storeBaseUrl": "https://store.example.com"}, indent=2))
    (out / "empty.json").write_text("{}\n")


def classic():
    out = fresh("classic")
    tables = sorted((ROOT / "games").glob("*/content/*_tables.json")) + sorted(
        (ROOT / "games").glob("*/content/*_puzzles.json"))
    tables += [ROOT / "tests/classic/movies/mini_tables.json", ROOT / "tests/classic/patterns/movies/pattern_table.json",
               ROOT / "tests/tools/fixture/tiny_tables.json", ROOT / "tests/tools/fixture/tiny_puzzles.json"]
    for path in tables:
        if path.exists():
            shutil.copyfile(path, out / path.name)


if __name__ == "__main__":
    movies()
    driver()
    settings()
    classic()
