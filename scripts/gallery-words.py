#!/usr/bin/env python3
"""Reads the letters of the board on a screenshot of a round and prints the
centres of the tiles of a dictionary word, one "x y" a line, for
scripts/gallery to click or drag.

  gallery-words.py SCREEN.ppm large|small SHARE_DIR [MIN_LENGTH [FIRST_ROW [LETTERS]]]

The screenshot is the 800x600 picture as a binary PPM. Each cell is matched
against the game's own tile pictures (the large board's "1".."26", the small
board's "s1".."s26"); the word follows the board's rule (touching tiles on
the large board, any tiles on the small one). Prints nothing when no word
is found. Everyday words (those of SCOWL's most common lists) come before
rarer ones. With FIRST_ROW, the word starts on that row of the board or a
lower one; with LETTERS, a word beginning with one of them is taken when
the board has one.
"""
import subprocess
import sys

BOARDS = {"large": (7, 245, 235, ""), "small": (4, 322, 260, "s")}


def read_ppm(data):
    # Header: P6, width, height, maxval, each separated by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def png_as_ppm(path):
    # Tiles are drawn over the board's dark wells: flatten onto that colour.
    out = subprocess.run(["convert", path, "-background", "#262c48", "-flatten", "ppm:-"],
                         check=True, capture_output=True).stdout
    return read_ppm(out)


def cell(pixels, width, cx, cy, half):
    rows = []
    for y in range(cy - half, cy + half):
        start = (y * width + cx - half) * 3
        rows.append(pixels[start:start + 6 * half])
    return b"".join(rows)


def distance(a, b):
    # Sum of squared differences on every second byte keeps it quick.
    return sum((x - y) * (x - y) for x, y in zip(a[::2], b[::2]))


def main():
    screen, board, share = sys.argv[1], sys.argv[2], sys.argv[3]
    min_length = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    first_row = int(sys.argv[5]) if len(sys.argv) > 5 else 0
    first_letters = sys.argv[6] if len(sys.argv) > 6 else ""
    size, x0, y0, prefix = BOARDS[board]
    with open(screen, "rb") as f:
        width, _, pixels = read_ppm(f.read())
    half = 18  # the inner 36 x 36 of a 50 x 50 tile: clear of the hover frame
    templates = {}
    for n in range(1, 27):
        w, _, tp = png_as_ppm(f"{share}/data/graphics/{prefix}{n}.png")
        templates[n] = cell(tp, w, 25, 25, half)
    letters = {}
    for r in range(size):
        for c in range(size):
            seen = cell(pixels, width, x0 + 52 * c, y0 + 52 * r, half)
            n = min(templates, key=lambda k: distance(seen, templates[k]))
            letters[(c, r)] = "qu" if n == 17 else chr(ord("a") + n - 1)
    words = set()
    prefixes = set()
    with open(f"{share}/data/graphics/words", encoding="latin-1") as f:
        for line in f:
            w = line.strip()
            if min_length <= len(w) <= 7 and w.isalpha():
                words.add(w)
                for i in range(1, len(w)):
                    prefixes.add(w[:i])
    # Everyday words first: those of SCOWL's smaller (more common) lists.
    common = set()
    for size_name in ("10", "20", "35"):
        try:
            with open(f"/usr/share/dict/scowl/english-words.{size_name}", encoding="latin-1") as f:
                common.update(line.strip() for line in f)
        except OSError:
            pass
    found = {}

    def touching(a, b):
        return board == "small" or (abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1)

    def walk(path, text):
        if text in words and text not in found:
            found[text] = list(path)
        if text not in prefixes:
            return
        for spot, letter in letters.items():
            if spot not in path and touching(path[-1], spot):
                walk(path + [spot], text + letter)

    for spot in letters:
        if spot[1] >= first_row:
            walk([spot], letters[spot])
    # A wanted first letter, an everyday word, then the longer up to five.
    best = []
    if found:
        word = max(found, key=lambda w: (w[0] in first_letters, w in common,
                                         min(len(w), 5), w))
        best = found[word]
    print(" ".join(letters[s] for s in best), file=sys.stderr)
    for c, r in best:
        print(x0 + 52 * c, y0 + 52 * r)


if __name__ == "__main__":
    main()
