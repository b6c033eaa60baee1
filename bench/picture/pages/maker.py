# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""A puzzle maker of its own, with habits unlike the program's maker: the longest items first,
directions weighted toward reading order, crossings sought out, filler drawn from the list's own
letters or the language's alphabet, and the list shown alphabetically, by length or as placed.
Also the program's own maker, through glimmerset-cli make."""
import os
import subprocess

from .words import answer_of

# (row step, column step) and how often each is tried first.
DIRECTIONS = [((0, 1), 30), ((1, 0), 25), ((1, 1), 14), ((-1, 1), 8), ((0, -1), 8), ((-1, 0), 6),
              ((-1, -1), 4), ((1, -1), 5)]


def _weighted_direction(rng, allowed):
    total = sum(w for d, w in allowed)
    pick = rng.uniform(0, total)
    for d, w in allowed:
        pick -= w
        if pick <= 0:
            return d
    return allowed[-1][0]


def make_puzzle(rng, items, rows, cols, alphabet, extra):
    """Places the items' answers and fills the rest. Returns (rows of the grid, items placed in
    the order the list shows them, the way the list is ordered)."""
    easy = rng.random() < 0.3
    allowed = DIRECTIONS[:3] if easy else DIRECTIONS
    grid = [[None] * cols for _ in range(rows)]
    placed = []
    for item in sorted(items, key=lambda it: -len(answer_of(it))):
        answer = answer_of(item)
        best = None
        for _ in range(60):
            dr, dc = _weighted_direction(rng, allowed)
            n = len(answer)
            r0 = rng.randrange(rows) if dr == 0 else (rng.randrange(0, rows - n + 1) if dr > 0 else rng.randrange(n - 1, rows)) if n <= rows else None
            c0 = rng.randrange(cols) if dc == 0 else (rng.randrange(0, cols - n + 1) if dc > 0 else rng.randrange(n - 1, cols)) if n <= cols else None
            if r0 is None or c0 is None:
                continue
            crossings = 0
            for k, ch in enumerate(answer):
                cell = grid[r0 + dr * k][c0 + dc * k]
                if cell is not None and cell != ch:
                    break
                crossings += cell == ch
            else:
                if best is None or crossings > best[0]:
                    best = (crossings, r0, c0, dr, dc)
        if best is None:
            continue
        _, r0, c0, dr, dc = best
        for k, ch in enumerate(answer):
            grid[r0 + dr * k][c0 + dc * k] = ch
        placed.append(item)
    from_list = rng.random() < 0.5
    list_letters = "".join(answer_of(it) for it in placed) or alphabet
    for r in range(rows):
        for c in range(cols):
            if grid[r][c] is None:
                if extra and rng.random() < 0.04:
                    grid[r][c] = rng.choice(extra)
                else:
                    grid[r][c] = rng.choice(list_letters if from_list else alphabet)
    order = rng.choice(["alphabetical", "length", "placed"])
    if order == "alphabetical":
        placed.sort(key=answer_of)
    elif order == "length":
        placed.sort(key=lambda it: (len(answer_of(it)), answer_of(it)))
    return ["".join(row) for row in grid], placed, {"filler": "list letters" if from_list else "alphabet",
                                                   "order": order, "directions": "easy" if easy else "all"}


def make_with_program(cli, work, rng, items, rows, cols, keep=None):
    """The program's own maker: glimmerset-cli make on the items, then the grid and answer files
    it wrote, kept as keep.glm and keep.ans when asked. Returns None when it could not make the
    puzzle."""
    words = os.path.join(work, "words.txt")
    with open(words, "w") as f:
        f.write("\n".join(items) + "\n")
    name = os.path.join(work, "made")
    done = subprocess.run([cli, "make", words, "--rows", str(rows), "--cols", str(cols), "--seed",
                           str(rng.randrange(1 << 30)), "--out", name, "--force", "--quiet"],
                          capture_output=True)
    if not os.path.exists(name + ".glm") or done.returncode not in (0, 1):
        return None
    lines = open(name + ".glm", newline="").read().replace("\r\n", "\n").split("\n")
    r, c = int(lines[0]), int(lines[1])
    grid = ["".join(lines[2 + i * (c + 1) + k] for k in range(c)) for i in range(r)]
    answers = [w for w in open(name + ".ans").read().split() if w]
    by_answer = {answer_of(it): it for it in items}
    for ext in (".glm", ".ans"):
        if keep:
            os.replace(name + ext, keep + ext)
        else:
            os.remove(name + ext)
    return grid, [by_answer.get(a, a) for a in answers]
