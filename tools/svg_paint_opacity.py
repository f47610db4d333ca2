#!/usr/bin/env python3
"""Moves element opacity on single shapes onto their paint, in place.

    tools/svg_paint_opacity.py art/one.svg [art/two.svg ...]

A shape (path, rect, circle, ellipse, line, polyline, polygon) with no child elements and
opacity="V" gets fill-opacity and stroke-opacity of V times what it had (set on itself or
inherited), for the paints it has; the opacity attribute goes. On one shape this looks
the same (where a stroke overlaps its own fill the fill now shows faintly through the
stroke's inner half) and draws far faster: classic-validate warns about each shape left.
Groups keep their opacity, and so do shapes whose opacity is in a style attribute, which
the script lists for a hand edit. The text is edited in place, so the file keeps its
layout and comments.
"""
import re
import sys

SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
TAG = re.compile(r"<(/?)([A-Za-z][\w:.-]*)((?:[^>\"']|\"[^\"]*\"|'[^']*')*?)(/?)>", re.S)
SKIP = re.compile(r"<!--.*?-->|<!\[CDATA\[.*?\]\]>|<\?.*?\?>|<![^>]*>", re.S)


def attr_re(name):
    return re.compile(r'(\s)' + re.escape(name) + r'\s*=\s*"([^"]*)"')


OPACITY, FILL_OP, STROKE_OP = attr_re("opacity"), attr_re("fill-opacity"), attr_re("stroke-opacity")
FILL, STROKE = attr_re("fill"), attr_re("stroke")


def number(text):
    return f"{text:.4f}".rstrip("0").rstrip(".") or "0"


def convert(text):
    """(new text, shapes converted, lines of shapes left with a style opacity)"""
    skipped = [(m.start(), m.end()) for m in SKIP.finditer(text)]
    out, pos, converted, left = [], 0, 0, []
    # Inherited (fill present, stroke present, fill-opacity, stroke-opacity); the root's defaults.
    stack = [(True, False, 1.0, 1.0)]
    for m in TAG.finditer(text):
        if any(a <= m.start() < b for a, b in skipped):
            continue
        closing, tag, attrs, self_closing = m.groups()
        name = tag.split(":")[-1]
        if closing:
            if len(stack) > 1:
                stack.pop()
            continue
        fill_on, stroke_on, fill_op, stroke_op = stack[-1]
        if f := FILL.search(attrs):
            fill_on = f.group(2).strip() != "none"
        if s := STROKE.search(attrs):
            stroke_on = s.group(2).strip() != "none"
        if f := FILL_OP.search(attrs):
            fill_op = float(f.group(2))
        if s := STROKE_OP.search(attrs):
            stroke_op = float(s.group(2))
        op = OPACITY.search(attrs)
        if name in SHAPES and self_closing and op:
            v = float(op.group(2))
            new = FILL_OP.sub("", STROKE_OP.sub("", OPACITY.sub("", attrs, count=1)))
            new = new.rstrip()
            if fill_on:
                new += f' fill-opacity="{number(fill_op * v)}"'
            if stroke_on:
                new += f' stroke-opacity="{number(stroke_op * v)}"'
            out.append(text[pos:m.start()])
            out.append(f"<{tag}{new}/>")
            pos = m.end()
            converted += 1
        elif name in SHAPES and "opacity:" in attrs.replace(" ", "") and "style" in attrs:
            left.append(text.count("\n", 0, m.start()) + 1)
        if not self_closing:
            stack.append((fill_on, stroke_on, fill_op, stroke_op))
    out.append(text[pos:])
    return "".join(out), converted, left


def main(paths):
    if not paths:
        print(__doc__.strip().split("\n\n")[1].strip())
        return 2
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        new, converted, left = convert(text)
        if new != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
        note = f"; opacity in a style attribute, by hand: lines {', '.join(map(str, left))}" if left else ""
        print(f"{path}: {converted} shapes converted{note}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
